/*
 * Feeds raw keys to the key input and checks what comes out on its two paths: remote keys, offered
 * to listeners by priority until one consumes them, and key codes with names, reported whether or
 * not a listener hears the key. Two listeners stand in for the focus stack, with priority 1, and
 * for the scene's controller behind it. The last tests cover lifetime: which key input counts as
 * the instance, and how a subscription joins, leaves and moves on to the next one.
 */
#include "NavFixture.h"

namespace navtest {
namespace {

struct KeyInputTest : NavFixture {
    Listener* high = nullptr;
    BackListener* back = nullptr;
    // Code and name of each raw key reported, filled by the handler that SetUp adds.
    std::vector<std::pair<int, std::string>> codes;

    void SetUp() override {
        NavFixture::SetUp();
        Object* o = world->CreateObject("Keys");
        keys = o->AddComponent<KeyInput_Editor>();
        high = world->CreateObject("Focus")->AddComponent<Listener>();
        high->priority = 1;
        back = world->CreateObject("Controller")->AddComponent<BackListener>();
        // Registered lowest first, to show that priority orders them.
        keys->AddListener(back);
        keys->AddListener(high);
        keys->OnKeyCodePressed().Add([this](int code, const std::string& name) { codes.emplace_back(code, name); });
        Frames();
    }
};

TEST_F(KeyInputTest, KeysOfKeyboardAndPadMapToTheSixRemoteKeys) {
    struct Case {
        Key key;
        DpadKey want;
    };
    const Case cases[] = {
        {Key::A, DpadKey::Left},      {Key::Left, DpadKey::Left},     {Key::D, DpadKey::Right},
        {Key::Right, DpadKey::Right}, {Key::W, DpadKey::Up},          {Key::Up, DpadKey::Up},
        {Key::S, DpadKey::Down},      {Key::Down, DpadKey::Down},     {Key::Space, DpadKey::Enter},
        {Key::Enter, DpadKey::Enter}, {Key::Escape, DpadKey::Return},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a size of 1 proves the key gave exactly one remote key.
        high->heard.clear();
        Press(c.key, 0);
        ASSERT_EQ(high->heard.size(), 1u) << KeyInput::KeyName(int(c.key));
        EXPECT_EQ(high->heard[0], c.want) << KeyInput::KeyName(int(c.key));
    }
    // Other keys give no remote key but are still reported by code and name.
    high->heard.clear();
    codes.clear();
    Press(Key::Q, 0);
    EXPECT_TRUE(high->heard.empty());
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0], std::make_pair(int(Key::Q), std::string("Q")));
}

TEST_F(KeyInputTest, OneKeyAFrameInReaderOrderAndAHeldKeyCountsOnce) {
    engine::platform::InputEvent up, enter;
    up.type = enter.type = engine::platform::InputEventType::KeyDown;
    up.key = Key::Up;
    enter.key = Key::Enter;
    // Enter is fed first, yet Up is the one heard: the order in which the reader checks its keys
    // decides, not the order of arrival. Enter is dropped, not saved for the next frame, as the
    // count after five more frames shows.
    engine::Input::Feed(enter);
    engine::Input::Feed(up);
    Frames();
    EXPECT_EQ(high->heard, std::vector<DpadKey>{DpadKey::Up});
    EXPECT_EQ(codes.size(), 2u);  // both codes are reported
    Frames(5);                    // still held
    EXPECT_EQ(high->heard.size(), 1u);
}

TEST_F(KeyInputTest, ThePriorityListenerFirstThenTheRestUntilConsumed) {
    // Only Right is consumed by the first listener, so back hears two of the three keys.
    high->consumes = {DpadKey::Right};
    Press(Key::Right, 0);
    Press(Key::Escape, 0);
    Press(Key::Left, 0);
    EXPECT_EQ(high->heard, (std::vector<DpadKey>{DpadKey::Right, DpadKey::Return, DpadKey::Left}));
    // Right was consumed above; Return fell through and went back; Left reached it but did nothing.
    EXPECT_EQ(back->heard, (std::vector<DpadKey>{DpadKey::Return, DpadKey::Left}));
    EXPECT_EQ(back->backs, 1);
}

TEST_F(KeyInputTest, HiddenKeysReachNoListenerUntilEveryHiderHasShownThem) {
    // Each entry stands for one hider, so the same key may be listed twice. Taking one entry out
    // leaves the other, and Return stays hidden until the list is empty.
    keys->disableKeys = {DpadKey::Return, DpadKey::Return};
    Press(Key::Escape, 0);
    EXPECT_TRUE(high->heard.empty());
    ASSERT_EQ(codes.size(), 1u);  // the code is still reported
    EXPECT_EQ(codes[0].second, "Escape");
    keys->disableKeys.erase(keys->disableKeys.begin());
    Press(Key::Escape, 0);
    EXPECT_TRUE(high->heard.empty());
    keys->disableKeys.clear();
    Press(Key::Escape, 0);
    EXPECT_EQ(back->backs, 1);
}

TEST_F(KeyInputTest, AListenerAddedTwiceIsAskedTwiceAndRemovalTakesOneOff) {
    keys->AddListener(high);
    Press(Key::Up, 0);
    // Two entries, two calls for a single press. Both are then removed, so the second Up adds
    // nothing here, while back hears both presses.
    EXPECT_EQ(high->heard.size(), 2u);
    keys->RemoveListener(high);
    keys->RemoveListener(high);
    keys->RemoveListener(high);  // absent: nothing happens
    Press(Key::Up, 0);
    EXPECT_EQ(high->heard.size(), 2u);
    EXPECT_EQ(back->heard.size(), 2u);
}

TEST_F(KeyInputTest, ADestroyedListenerThatNeverLeftIsPassedOver) {
    // The listener is destroyed without RemoveListener, so its entry is still in the list when
    // Escape comes; the key has to get past it to back.
    Object::Destroy(high->GetObject());
    Frames();
    Press(Key::Escape, 0);
    EXPECT_EQ(back->backs, 1);
}

TEST_F(KeyInputTest, InstanceIsTheLastWokenAndReadsAbsentOnceDestroyed) {
    EXPECT_EQ(KeyInput::Instance(), keys);
    KeyInput* second = world->CreateObject("Keys2")->AddComponent<KeyInput>();
    EXPECT_EQ(KeyInput::Instance(), second);
    Object::Destroy(second->GetObject());
    Frames();
    // The first key input is still alive, but the instance does not fall back to it.
    EXPECT_EQ(KeyInput::Instance(), nullptr);
}

TEST_F(KeyInputTest, ASubscriptionJoinsOnceLeavesAtItsEndAndJoinsTheNextKeyInput) {
    Listener* late = world->CreateObject("Late")->AddComponent<Listener>();
    {
        KeyInputSubscription subscription;
        // SetUp left two listeners. The first Join makes it three; the second also answers true
        // but adds nothing, which is why one Leave is enough to get back to two.
        EXPECT_TRUE(subscription.Join(late));
        EXPECT_TRUE(subscription.Join(late));
        EXPECT_EQ(keys->ListenerCount(), 3);
        subscription.Leave();
        EXPECT_EQ(keys->ListenerCount(), 2);
        EXPECT_TRUE(subscription.Join(late));
    }
    // The subscription was joined again just before its scope ended, so the count of two shows
    // that its destructor leaves.
    EXPECT_EQ(keys->ListenerCount(), 2);

    KeyInputSubscription subscription;
    Object::Destroy(keys->GetObject());
    EXPECT_FALSE(subscription.Join(late));  // a key input on its way out is not joined
    Frames();
    EXPECT_FALSE(subscription.Join(late));
    // The same subscription object can join the new key input, although the one it was offered
    // before is gone.
    KeyInput* next = world->CreateObject("NextKeys")->AddComponent<KeyInput>();
    EXPECT_TRUE(subscription.Join(late));
    EXPECT_EQ(next->ListenerCount(), 1);
}

}  // namespace
}  // namespace navtest

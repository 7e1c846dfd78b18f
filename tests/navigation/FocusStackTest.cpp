/*
 * Runs the focus manager frame by frame and checks which nodes lie on its stack, in what order,
 * and who hears a key. AddNode and RemoveNode only queue a change, so a test calls Frames before
 * it looks at the stack. The test nodes write each call into one shared log, so a single
 * comparison proves both who was called and in what order. A key that no node consumes ends at the
 * scene's back listener, which is how the tests see it fall through.
 */
#include "NavFixture.h"

namespace navtest {
namespace {

/// A node that logs what the stack does to it and answers keys as told.
class TestNode : public DpadNode {
public:
    // Points at the fixture's log once Node() has made the node; while it is null, Say records
    // nothing.
    std::vector<std::string>* log = nullptr;
    int answer = kNotConsumed;
    void Say(const char* what) {
        if (log) log->push_back(Name() + "." + what);
    }
    bool OnEnter() override {
        Say("enter");
        return true;
    }
    bool OnReturn() override {
        Say("return");
        return true;
    }
    void OnDefocus() override {
        DpadNode::OnDefocus();
        Say("defocus");
    }
    int OnKeyPressed(DpadKey) override {
        Say("key");
        return answer;
    }
};

/// A node that enters as soon as it is focused.
class AutoEnterNode : public DpadNode {
public:
    int enters = 0;
    bool IsAutoEnter() const override { return true; }
    // Counts and succeeds in one step: the first call makes enters 1, so the result is true from
    // then on.
    bool OnEnter() override { return ++enters > 0; }
};

struct FocusStackTest : NavFixture {
    std::vector<std::string> log;
    BackListener* back = nullptr;

    void SetUp() override {
        NavFixture::SetUp();
        back = MakeControlledScene();
    }
    // Makes a node but leaves it off the stack; the caller hands it to AddNode, or to a StackNode
    // of its own.
    TestNode* Node(const char* name, int index) {
        auto* n = world->CreateObject(name)->AddComponent<TestNode>();
        n->SetNodeIndex(index);
        n->log = &log;
        return n;
    }
    // Lists the stack from the bottom up. It asks each entry for its name, so an entry whose node
    // was destroyed must have been swept off before this is called.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> out;
        for (int i = 0; i < manager->Stack().Count(); ++i) out.push_back(manager->Stack().At(i)->Name());
        return out;
    }
};

TEST_F(FocusStackTest, NodesStackByIndexThenByTheFrameTheyCameIn) {
    TestNode* high = Node("High", 2);
    TestNode* low = Node("Low", 0);
    manager->AddNode(high);
    // The frames between the calls matter: Later ties with Low at index 0 and goes above it
    // because it came in a later frame. High keeps the top with index 2 although it was added
    // first.
    Frames();
    manager->AddNode(low);
    Frames();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Root", "Low", "High"}));
    TestNode* later = Node("Later", 0);
    manager->AddNode(later);
    Frames();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Root", "Low", "Later", "High"}));
    EXPECT_EQ(manager->Current(), high);
}

TEST_F(FocusStackTest, PushingBelowTheTopStillReentersTheTop) {
    TestNode* top = Node("Top", 5);
    manager->AddNode(top);
    Frames();
    // Drops what Top logged on its own arrival, so that only the effect of the second push is
    // compared.
    log.clear();
    manager->AddNode(Node("Below", 1));
    Frames();
    // Top is returned and entered again though it stays on top, while Below, arriving underneath,
    // is not entered at all.
    EXPECT_EQ(log, (std::vector<std::string>{"Top.return", "Top.enter"}));
}

TEST_F(FocusStackTest, AKeyPassedDownAndConsumedBelowPopsTheTop) {
    TestNode* below = Node("Below", 0);
    TestNode* top = Node("Top", 1);
    manager->AddNode(below);
    manager->AddNode(top);
    Frames();
    top->answer = kPassDown;
    below->answer = kConsumed;
    log.clear();
    Press(Key::Left, 2);
    EXPECT_TRUE(back->heard.empty());  // consumed
    // Both nodes are asked before anything moves; only then is Top defocused and returned, and
    // Below entered in its place. The test queues no removal: the consumed key alone takes Top
    // off.
    EXPECT_EQ(log, (std::vector<std::string>{"Top.key", "Below.key", "Top.defocus", "Top.return", "Below.enter"}));
    EXPECT_EQ(manager->Current(), below);
}

TEST_F(FocusStackTest, AKeyPassedDownOnlyGoesOneLevelAndOtherwiseFallsThrough) {
    // Whether Below refuses the key or tries to pass it further down, the result is the same: the
    // scene goes back once and Top stays current.
    for (int belowAnswer : {kNotConsumed, kPassDown}) {
        TestNode* below = Node("Below", 0);
        TestNode* top = Node("Top", 1);
        manager->AddNode(below);
        manager->AddNode(top);
        Frames();
        top->answer = kPassDown;
        below->answer = belowAnswer;
        back->backs = 0;
        Press(Key::Escape, 2);
        EXPECT_EQ(back->backs, 1) << belowAnswer;
        EXPECT_EQ(manager->Current(), top) << belowAnswer;
        // Clears the stack for the next round, which makes a fresh pair of nodes. The removals are
        // queued, so they need the Frames below.
        manager->RemoveNode(top);
        manager->RemoveNode(below);
        Frames();
    }
}

TEST_F(FocusStackTest, ATopThatIgnoresReturnLetsTheSceneGoBack) {
    TestNode* top = Node("Top", 1);
    manager->AddNode(top);
    Frames();
    Press(Key::Escape);
    EXPECT_EQ(back->backs, 1);
}

TEST_F(FocusStackTest, TheRootLayerStaysAndTheFrameStillAppliesTheRest) {
    TestNode* a = Node("A", 0);
    root->GetObject()->SetActive(false);  // queues the root's removal
    // Queued after the root's removal, so a refusal that ended the frame's work early would leave
    // A off the stack.
    manager->AddNode(a);
    Frames();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Root", "A"}));
}

TEST_F(FocusStackTest, ANodeQueuedToLeaveAndJoinInOneFrameEndsOnTheStack) {
    TestNode* a = Node("A", 0);
    manager->AddNode(a);
    Frames();
    int first = a->AddedTime();
    manager->RemoveNode(a);
    manager->AddNode(a);
    Frames();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Root", "A"}));
    // The later time shows that A really came in anew, not that the two requests cancelled out.
    EXPECT_GT(a->AddedTime(), first);
}

TEST_F(FocusStackTest, ADestroyedTopAnswersNothingAndLeavesAtTheNextChange) {
    TestNode* a = Node("A", 1);
    manager->AddNode(a);
    Frames();
    Object::Destroy(a->GetObject());
    Frames();
    // The dead entry does not block the key, which goes on to the scene. It is swept off only when
    // adding B changes the stack.
    Press(Key::Escape);
    EXPECT_EQ(back->backs, 1);
    manager->AddNode(Node("B", 0));
    Frames();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Root", "B"}));
}

TEST_F(FocusStackTest, ForwardNodeIsTheEntryBelow) {
    // A stack of its own, outside the manager, takes its entries at once and needs no frames. The
    // bottom entry has nothing below it, and root is not on this stack, so both give null.
    StackNode stack;
    TestNode* a = Node("A", 0);
    TestNode* b = Node("B", 1);
    stack.Add(a);
    stack.Add(b);
    EXPECT_EQ(stack.GetForwardNode(b), a);
    EXPECT_EQ(stack.GetForwardNode(a), nullptr);
    EXPECT_EQ(stack.GetForwardNode(root), nullptr);
    EXPECT_EQ(stack.DebugString(), "A,B,");
}

// A scene without key input does not bring the manager down; the manager
// listens once key input turns up.
struct NoKeyInputTest : NavFixture {};

TEST_F(NoKeyInputTest, TheManagerStartsAndListensOnceKeyInputComes) {
    MakeScene(/*withKeyInput=*/false);
    Frames(2);
    EXPECT_EQ(engine::log::FaultCount(), 0);
    KeyInput* late = world->CreateObject("LateKeys")->AddComponent<KeyInput_Editor>();
    Frames();
    // The manager joined by itself, and just once. Destroying it must take that one listener off
    // again.
    EXPECT_EQ(late->ListenerCount(), 1);
    Object::Destroy(manager->GetObject());
    Frames();
    EXPECT_EQ(late->ListenerCount(), 0);
}

TEST_F(FocusStackTest, ABareNodeTakesNoKeyAndOnlyTracksItsFocus) {
    auto* bare = world->CreateObject("Bare")->AddComponent<DpadNode>();
    EXPECT_EQ(bare->NodeName(), "Bare");
    EXPECT_FALSE(bare->Enter());
    EXPECT_FALSE(bare->Return());
    for (DpadKey key : {DpadKey::Up, DpadKey::Down, DpadKey::Left, DpadKey::Right, DpadKey::Enter, DpadKey::Return})
        EXPECT_EQ(bare->KeyPressed(key), kNotConsumed);
    EXPECT_FALSE(bare->IsAutoEnter());
    bare->Focus();
    EXPECT_TRUE(bare->IsFocus());
    bare->Defocus();
    EXPECT_FALSE(bare->IsFocus());

    // A node that enters by itself does so on every focus, not on a defocus.
    auto* autoEnter = world->CreateObject("Auto")->AddComponent<AutoEnterNode>();
    // The second Focus comes without a Defocus between, and still enters: enters goes 0, 1, 2.
    autoEnter->Focus();
    autoEnter->Focus();
    autoEnter->Defocus();
    EXPECT_EQ(autoEnter->enters, 2);
    EXPECT_FALSE(autoEnter->IsFocus());
}

}  // namespace
}  // namespace navtest

/*
 * Turns short binding texts such as "Close" or "ActionTestShop.Open(3)" into calls, runs them on a
 * small component tree and compares what arrived. Text goes through ActionCall::Parse, Bound
 * resolves the object path against the root, and Call or Invoke then reaches a described method,
 * which writes a line into Shop's calls. Failures come back as an error string from Call and as a
 * fault count from Invoke. The tests compare exact fault counts, so the fixture clears the counter
 * before it builds anything.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ActionList.h"

using namespace engine;

namespace {

class Shop : public Component {
public:
    static void Describe(Fields<Shop>& f) {
        f.Base<Component>().Name("ActionTestShop");
        f.Action("Open", &Shop::Open);
        f.Action("Close", &Shop::Close);
        f.Action("Greet", &Shop::Greet);
        f.Action("SetVolume", &Shop::SetVolume);
        f.Action("Show", &Shop::Show);
    }
    void Open(int tab) { calls.push_back(fmt::format("Open {}", tab)); }
    void Close() { calls.push_back("Close"); }
    void Greet(std::string who) { calls.push_back("Greet " + who); }
    void SetVolume(float v) { calls.push_back(fmt::format("SetVolume {}", v)); }
    void Show(Object* o) { calls.push_back("Show " + (o ? o->Name() : std::string("null"))); }
    std::vector<std::string> calls;
};

struct ActionListTest : ::testing::Test {
    World world;
    Object* root = nullptr;
    Shop* shop = nullptr;
    void SetUp() override {
        log::ResetFaults();
        root = world.CreateObject("Root");
        // The inner call runs first, so Panel hangs under Root and Badge under Panel, which makes
        // the path "Panel/Badge" valid from the root.
        world.CreateObject("Badge", world.CreateObject("Panel", root));
        shop = root->AddComponent<Shop>();
    }

    // Parses the text and copies the pieces over by hand, with an empty object path meaning the
    // root itself. The component may stay empty, as for "Close", which leaves the action name
    // alone to find the method. A parse failure is recorded with EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    ActionCall Bound(const std::string& text) {
        ActionCall::Parsed p;
        std::string error;
        EXPECT_TRUE(ActionCall::Parse(text, p, error)) << error;
        ActionCall c;
        c.target = p.objectPath.empty() ? root : root->Find(p.objectPath);
        c.component = p.component;
        c.action = p.action;
        c.argument = p.argument;
        c.hasArgument = p.hasArgument;
        return c;
    }
};

TEST_F(ActionListTest, ParsesTheShortForms) {
    struct Case {
        const char* text;
        const char* path;
        const char* component;
        const char* action;
        const char* argument;
        bool hasArgument;
    };
    // Outer spaces and the quotes round an argument are dropped, and a path before the colon may
    // hold slashes. Empty brackets differ from none: "Label.SetText()" has an argument that is
    // empty text, while "Dismiss" has no argument.
    const Case ok[] = {
        {"Banner.Dismiss", "", "Banner", "Dismiss", "", false},
        {" Shop.Open(3) ", "", "Shop", "Open", "3", true},
        {"Body/Close:Button.SetInteractable(false)", "Body/Close", "Button", "SetInteractable", "false", true},
        {"Sound.Play(\"click\")", "", "Sound", "Play", "click", true},
        {"Dismiss", "", "", "Dismiss", "", false},
        {"Label.SetText()", "", "Label", "SetText", "", true},
    };
    for (const Case& c : ok) {
        SCOPED_TRACE(c.text);
        ActionCall::Parsed p;
        std::string error;
        ASSERT_TRUE(ActionCall::Parse(c.text, p, error)) << error;
        EXPECT_EQ(p.objectPath, c.path);
        EXPECT_EQ(p.component, c.component);
        EXPECT_EQ(p.action, c.action);
        EXPECT_EQ(p.argument, c.argument);
        EXPECT_EQ(p.hasArgument, c.hasArgument);
    }
    // In order: nothing at all, no action after the dot, an open bracket, an empty path before the
    // colon, a space inside a name, and text after the closing bracket.
    for (const char* bad : {"", "Shop.", "Shop.Open(3", ":Shop.Open", "Sh op.Open", "Shop.Open(1)x"}) {
        SCOPED_TRACE(bad);
        ActionCall::Parsed p;
        std::string error;
        EXPECT_FALSE(ActionCall::Parse(bad, p, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(ActionListTest, CallsDescribedActionsWithTheirArgumentsThenListeners) {
    ActionList<> onClick;
    onClick.calls = {Bound("ActionTestShop.Open(3)"), Bound("Close"), Bound("ActionTestShop.Greet(Ada Lovelace)"),
                     Bound("ActionTestShop.Show(Panel/Badge)")};
    onClick.AddListener(shop, [this] { shop->calls.push_back("listener"); });
    onClick.Invoke();
    std::vector<std::string> want = {"Open 3", "Close", "Greet Ada Lovelace", "Show Badge", "listener"};
    EXPECT_EQ(shop->calls, want);
    EXPECT_EQ(log::FaultCount(), 0);

    // A copy keeps the bound calls but not the code listeners.
    ActionList<> copy = onClick;
    EXPECT_EQ(copy.calls.size(), 4u);
    EXPECT_EQ(copy.ListenerCount(), 0);
}

TEST_F(ActionListTest, AnEventsValueReachesAnActionWithoutItsOwnArgument) {
    ActionList<float> onValueChanged;
    // The first call takes the event's 0.5, while the second keeps its written 0.25 whatever the
    // event carries.
    onValueChanged.calls = {Bound("ActionTestShop.SetVolume"), Bound("ActionTestShop.SetVolume(0.25)")};
    float heard = 0;
    onValueChanged.AddListener([&](float v) { heard = v; });
    onValueChanged.Invoke(0.5f);
    std::vector<std::string> want = {"SetVolume 0.5", "SetVolume 0.25"};
    EXPECT_EQ(shop->calls, want);
    EXPECT_EQ(heard, 0.5f);

    ActionList<bool> onToggle;
    // "Object" in the component's place addresses the object itself, so the event's false switches
    // Panel off.
    onToggle.calls = {Bound("Panel:Object.SetActive")};
    onToggle.Invoke(false);
    EXPECT_FALSE(root->Find("Panel")->ActiveSelf());
}

TEST_F(ActionListTest, ABrokenCallIsAFaultAndTheRestStillRun) {
    struct Case {
        const char* text;
        const char* reason;  // a word the error names
    };
    // These texts all parse, so the failures come from Call: a word where an int is needed, no
    // argument, an unknown action, an unknown component and a path that leads nowhere.
    const Case broken[] = {
        {"ActionTestShop.Open(three)", "three"},
        {"ActionTestShop.Open", "argument"},
        {"ActionTestShop.Fly", "Fly"},
        {"NoSuchType.Open(1)", "NoSuchType"},
        {"ActionTestShop.Show(Panel/Nobody)", "Nobody"},
    };
    for (const Case& c : broken) {
        SCOPED_TRACE(c.text);
        std::string error;
        // The empty first argument means no event value, so "ActionTestShop.Open" has nothing to
        // fall back on.
        EXPECT_FALSE(Bound(c.text).Call({}, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_TRUE(shop->calls.empty());

    ActionList<> list;
    list.calls = {Bound("ActionTestShop.Fly"), Bound("Close")};
    Object* gone = world.CreateObject("Gone");
    ActionCall dead = Bound("Close");
    dead.target = gone;
    list.calls.push_back(dead);
    Object::Destroy(gone);
    world.Step(0);
    list.Invoke();
    EXPECT_EQ(shop->calls, std::vector<std::string>{"Close"});
    // One fault is for Fly and one for the destroyed target. The five direct calls above added
    // none, or the count would be higher.
    EXPECT_EQ(log::FaultCount(), 2);
    log::ResetFaults();
}

TEST_F(ActionListTest, TheFieldTableDescribesCallsForTheLoader) {
    const TypeInfo* t = TypeOf<ActionList<bool>>();
    EXPECT_EQ(t->name, "ActionList<Bool>");
    EXPECT_EQ(FindType("ActionList<Bool>"), t);
    const FieldInfo* calls = t->FindField("calls");
    ASSERT_TRUE(calls);
    ASSERT_EQ(calls->type->kind, Kind::List);
    const TypeInfo* call = calls->type->element;
    EXPECT_EQ(call->name, "ActionCall");
    for (const char* f : {"target", "component", "action", "argument", "hasArgument"})
        EXPECT_TRUE(call->FindField(f)) << f;
}

}  // namespace

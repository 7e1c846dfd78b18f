/*
 * Runs notification conditions in a small world and checks when they are evaluated, how they
 * combine and which receivers are told. Conditions are written as YAML templates into a temporary
 * folder, mounted and loaded; handing one to a receiver makes the registry create the live
 * condition as its child. The registry evaluates one condition a frame, pauses, then starts again,
 * so tests set an answer in g_truth and step enough frames for a pass to come round. `told`
 * collects what receivers hear and g_evaluated the frames of each evaluation.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "engine/ui/UiTypes.h"
#include "foundation/notification/NcHandler.h"
#include "foundation/notification/NcReceiver.h"
#include "foundation/notification/Notification.h"

using namespace Qirv::Notification;
using engine::Object;

namespace {

// What each test condition's own test answers, by condition name, and the
// frames in which each was evaluated.
std::map<std::string, bool> g_truth;
std::map<std::string, std::vector<int64_t>> g_evaluated;

// A condition whose own test is switched from outside. The key is the object's name, which is the
// last part of the template's path: dots/Shop answers with g_truth["Shop"].
class TestCondition : public NcHandler {
public:
    // Tells apart two templates that share a name.
    std::string label;
    static void Describe(engine::Fields<TestCondition>& f) {
        f.Base<NcHandler>().Name("TestCondition");
        f.Add("label", &TestCondition::label);
    }

protected:
    bool OnProcess() override {
        const std::string& name = GetObject()->Name();
        g_evaluated[name].push_back(engine::World::Current().FrameCount());
        // A name that was never set is added as false, so conditions do not hold until a test says
        // so.
        return g_truth[name];
    }
};

struct NotificationTest : ::testing::Test {
    engine::World world;
    Notification* registry = nullptr;
    std::vector<std::string> told;

    void SetUp() override {
        engine::log::ResetFaults();
        // The types must be registered before a template that names them is loaded.
        engine::Register<TestCondition>();
        engine::Register<NcHandler>();
        engine::Register<NcReceiver>();
        engine::RegisterUiTypes();  // action lists in their short written form
        g_truth.clear();
        g_evaluated.clear();
        // Each test starts with this registry in place, without starting conditions.
        registry = MakeRegistry("Notification", {});
    }
    // The starting list is filled in before FinishBuilding, so the registry finds it complete when
    // it starts.
    Notification* MakeRegistry(const std::string& name, std::vector<engine::Ref<engine::Template>> starting) {
        Object* o = world.CreateUnbuilt(name);
        auto* r = o->AddComponent<Notification>();
        r->StartingHandlers() = std::move(starting);
        world.FinishBuilding(o);
        return r;
    }
    void TearDown() override {
        EXPECT_EQ(engine::log::FaultCount(), 0);
        // The mounted content is let go before its folder is deleted.
        engine::Resources::Reset();
        std::filesystem::remove_all(dir);
    }

    // Condition templates are shipped files of a content folder of the test's own.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nc-test-" + std::to_string(::getpid()));
    // Grows with each Content call of a test: the index is rewritten as a whole, so templates
    // added earlier have to be listed again.
    std::vector<std::string> shipped;
    void Content(const std::vector<std::pair<std::string, std::string>>& files) {
        for (auto& [name, yaml] : files) {
            std::filesystem::create_directories((dir / name).parent_path());
            std::ofstream(dir / (name + ".yaml")) << yaml;
            shipped.push_back(name + ".yaml");
        }
        std::ofstream index(dir / "content.index");
        for (auto& f : shipped) index << f << "\n";
        // Closed before mounting, so that the buffered lines are on disk when the index is read.
        index.close();
        ASSERT_TRUE(engine::Resources::Mount(dir.string()));
    }
    const engine::Template* Template(const std::string& name, const std::string& yaml) {
        Content({{name, yaml}});
        return Load(name);
    }
    const engine::Template* Load(const std::string& name) {
        return engine::Resources::Load<engine::Template>(name).Get();
    }
    // Makes an object with a receiver for the template and notes each message as the name plus "
    // on" or " off". The receiver must already know its condition when the message arrives, which
    // the callback checks.
    NcReceiver* Receiver(const std::string& name, const engine::Template* tmpl) {
        NcReceiver* r = world.CreateObject(name)->AddComponent<NcReceiver>();
        r->SetHandlerRef(const_cast<engine::Template*>(tmpl));
        r->OnNotifyChanged().Add(r, [this, name](NcReceiver* self, NcHandler* h, bool done) {
            EXPECT_EQ(self->Handler(), h);
            told.push_back(name + (done ? " on" : " off"));
        });
        return r;
    }
    // Frames of 0.04 s of real time: a pass begins on every third frame of waiting.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.04);
    }
};

}  // namespace

TEST_F(NotificationTest, ReceiversAreToldAtOnceAndThenOnEveryChange) {
    auto* shop = Template("dots/Shop", "components: {TestCondition: {}}");
    Receiver("button", shop);
    // One very short frame is enough for the receiver to be told the stored result, which is still
    // false.
    world.Step(0.001);
    EXPECT_EQ(told, (std::vector<std::string>{"button off"})) << "not evaluated yet";
    Frames(10);
    EXPECT_EQ(told.size(), 1u) << "no change, nothing told";
    g_truth["Shop"] = true;
    // With one condition an evaluation comes every five frames: the evaluation itself, one frame
    // that ends the pass and three of waiting. Five frames therefore hold one evaluation.
    Frames(5);
    EXPECT_EQ(told.back(), "button on");
    NcHandler* handler = registry->GetHandler("Shop");
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler->Completed());
    EXPECT_EQ(handler->GetObject()->Parent(), registry->GetObject());

    // A late receiver hears the stored result at once; one registered twice is told twice.
    told.clear();
    NcReceiver* late = Receiver("late", shop);
    world.Step(0.001);
    EXPECT_EQ(told, (std::vector<std::string>{"late on"}));
    registry->Add(handler, late);
    // Cleared after Add, so that only the messages of the coming change are compared.
    told.clear();
    g_truth["Shop"] = false;
    Frames(5);
    EXPECT_EQ(told, (std::vector<std::string>{"button off", "late off", "late off"}));

    // A destroyed receiver leaves the list.
    Object::Destroy(late->GetObject());
    world.Step(0.001);
    // Both entries of the late receiver are gone and the button's is left.
    EXPECT_EQ(registry->Receivers(handler).size(), 1u);
}

TEST_F(NotificationTest, OneLiveConditionPerTemplateName) {
    auto* a = Template("dots/Hero", "components: {TestCondition: {label: first}}");
    auto* b = Template("other/Hero", "components: {TestCondition: {label: second}}");
    NcReceiver* ra = Receiver("a", a);
    NcReceiver* rb = Receiver("b", b);
    world.Step(0.001);
    ASSERT_TRUE(ra->Handler());
    EXPECT_EQ(ra->Handler(), rb->Handler());
    // Both paths end in "Hero", so the second template finds the condition made from the first and
    // its own label is never used.
    EXPECT_EQ(dynamic_cast<TestCondition*>(ra->Handler())->label, "first");
    EXPECT_EQ(registry->Handlers().size(), 1u);
    EXPECT_EQ(registry->GetObject()->ChildCount(), 1u);
    EXPECT_EQ(ra->Handler()->GetObject()->Name(), "Hero");
}

TEST_F(NotificationTest, SubConditionsCombineByMode) {
    // The base test holds, so All asks the sub-conditions and Any is always true.
    Content({
        {"c/SubA", "components: {TestCondition: {}}"},
        {"c/SubB", "components: {TestCondition: {}}"},
        {"c/All", "components: {Qirv.Notification.NcHandler: {subHandlerMode: All, subHandlersRef: [c/SubA, c/SubB]}}"},
        {"c/Any", "components: {Qirv.Notification.NcHandler: {subHandlerMode: Any, subHandlersRef: [c/SubA]}}"},
        {"c/Own", "components: {TestCondition: {subHandlerMode: All}}"},
    });
    auto *all = Load("c/All"), *any = Load("c/Any"), *own = Load("c/Own");
    Receiver("all", all);
    Receiver("any", any);
    Receiver("own", own);
    // The first two columns are the answers of SubA and SubB, the others the expected results. Any
    // stays true even with SubA false, because its own test already holds.
    struct Case {
        bool a, b, all, any, own;
    } cases[] = {
        {false, false, false, true, false},
        {true, false, false, true, true},
        {true, true, true, true, true},
        {false, true, false, true, false},
    };
    for (auto c : cases) {
        g_truth["SubA"] = c.a;
        g_truth["SubB"] = c.b;
        g_truth["Own"] = c.a;  // no sub-conditions: only its own test counts
        // Five conditions need nine frames a round, so 30 frames hold three rounds. That lets a
        // parent evaluated ahead of its sub-conditions see their new results in a later pass.
        Frames(30);
        EXPECT_EQ(registry->GetHandler("All")->Completed(), c.all) << c.a << c.b;
        EXPECT_EQ(registry->GetHandler("Any")->Completed(), c.any) << c.a << c.b;
        EXPECT_EQ(registry->GetHandler("Own")->Completed(), c.own) << c.a << c.b;
    }
    EXPECT_EQ(registry->GetHandler("All")->SubHandlers().size(), 2u);
    // All, Any, Own, SubA and SubB: SubA is named by two parents but made once.
    EXPECT_EQ(registry->Handlers().size(), 5u) << "sub-conditions are registered conditions of their own";
}

TEST_F(NotificationTest, GoneSubConditionsKeepTheirLastResult) {
    Content({
        {"g/Part", "components: {TestCondition: {}}"},
        {"g/Whole", "components: {Qirv.Notification.NcHandler: {subHandlerMode: All, subHandlersRef: [g/Part]}}"},
    });
    auto* whole = Load("g/Whole");
    Receiver("whole", whole);
    g_truth["Part"] = true;
    Frames(20);
    NcHandler* part = registry->GetHandler("Part");
    ASSERT_TRUE(part);
    EXPECT_TRUE(registry->GetHandler("Whole")->Completed());
    Object::Destroy(part->GetObject());
    // Set after the part is destroyed, so no evaluation can pick it up. The parent goes on with
    // the true that the part last stored.
    g_truth["Part"] = false;
    Frames(20);
    EXPECT_EQ(registry->GetHandler("Part"), nullptr) << "the look-up skips it";
    EXPECT_TRUE(registry->GetHandler("Whole")->Completed());
}

TEST_F(NotificationTest, ALatchedConditionStaysTrue) {
    auto* once = Template("l/Once", "components: {TestCondition: {allowToggle: false}}");
    Receiver("dot", once);
    g_truth["Once"] = true;
    Frames(10);
    g_truth["Once"] = false;
    // Counted before any further frame, so one more evaluation would show below.
    size_t evaluations = g_evaluated["Once"].size();
    Frames(30);
    // The "off" is the message on registering. With allowToggle false, no second one follows when
    // the answer turns false.
    EXPECT_EQ(told, (std::vector<std::string>{"dot off", "dot on"}));
    EXPECT_EQ(g_evaluated["Once"].size(), evaluations) << "no longer evaluated";
}

TEST_F(NotificationTest, OneConditionAFrameAfterAPauseOfRealTime) {
    // The order of registration is the order of evaluation that the frame numbers below rely on.
    for (const char* n : {"t/One", "t/Two", "t/Three"}) Receiver(n, Template(n, "components: {TestCondition: {}}"));
    world.SetTimeScale(0);  // game time stands still; the red dots do not
    Frames(12);
    auto one = g_evaluated["One"], two = g_evaluated["Two"], three = g_evaluated["Three"];
    ASSERT_GE(one.size(), 2u);
    EXPECT_EQ(two[0], one[0] + 1);
    EXPECT_EQ(three[0], one[0] + 2);
    // Frame +3 ends the pass; waiting starts in the next and takes three frames.
    EXPECT_EQ(one[1], three[0] + 1 + 3 + 1);
}

TEST_F(NotificationTest, StartingConditionsAreMadeOneAFrameByTheOneRegistry) {
    auto* a = Template("s/A", "components: {TestCondition: {}}");
    auto* b = Template("s/B", "components: {TestCondition: {}}");
    auto* c = Template("s/C", "components: {TestCondition: {}}");
    // Kept as a Ref because the object is about to remove itself: the Ref then tests false, where
    // a plain pointer would dangle.
    engine::Ref<Notification> copy = MakeRegistry("Copy", {const_cast<engine::Template*>(a)});
    EXPECT_EQ(Notification::Instance(), registry);
    world.Step(0.001);
    EXPECT_EQ(world.Find("Copy"), nullptr) << "a second registry removes itself";
    EXPECT_FALSE(copy);
    EXPECT_TRUE(registry->GetObject()->IsPersistent());

    // The first registry has to be gone, with a frame in between, before another can take its
    // place. Otherwise the fresh one would remove itself as the copy did.
    Object::Destroy(registry->GetObject());
    world.Step(0.001);
    Notification* fresh =
        MakeRegistry("Fresh", {const_cast<engine::Template*>(b), nullptr, const_cast<engine::Template*>(c)});
    EXPECT_EQ(Notification::Instance(), fresh);
    EXPECT_TRUE(fresh->Handlers().empty());
    world.Step(0.001);
    // The list is B, an empty entry and C: the first frame makes B, the second nothing, the third
    // C.
    EXPECT_EQ(fresh->Handlers().size(), 1u);
    world.Step(0.001);
    world.Step(0.001);
    EXPECT_EQ(fresh->Handlers().size(), 2u) << "an empty entry takes its frame and makes nothing";
    // The condition listed by the copy was never evaluated.
    EXPECT_EQ(g_evaluated.count("A"), 0u);
}

TEST_F(NotificationTest, ARedDotShowsAndHidesWithItsCondition) {
    Content({
        {"dots/Mail", "components: {TestCondition: {}}"},
        {"ui/MailButton",
         "components: {Qirv.Notification.NcReceiver: {handlerRef: dots/Mail, onNotifyChanged: "
         "\"Dot:Object.SetActive\"}}\nchildren:\n  Dot: {}\n"},
    });
    // No callback is added in code here. The action written in the template passes the result to
    // SetActive of the child Dot.
    Object* button = engine::Instantiate(Load("ui/MailButton"));
    ASSERT_TRUE(button);
    Object* dot = button->Find("Dot");
    ASSERT_TRUE(dot);
    world.Step(0.001);
    // The message on registering carries false, and that alone hides the dot before any
    // evaluation.
    EXPECT_FALSE(dot->ActiveSelf()) << "hidden until the condition holds";
    g_truth["Mail"] = true;
    Frames(5);
    EXPECT_TRUE(dot->ActiveSelf());
    g_truth["Mail"] = false;
    Frames(5);
    EXPECT_FALSE(dot->ActiveSelf());
}

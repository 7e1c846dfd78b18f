/*
 * Checks the life of objects and components in a World: waking, starting, updating, leaving, scene
 * loads and transform placement. Components record their hooks in a trace that the fixture shares
 * through a global pointer, and the tests compare it with the expected order after each Step.
 * Calls such as Destroy and LoadScene only ask for a change, which a later Step carries out, so
 * many tests step the world before they look.
 */
#include <gtest/gtest.h>

#include "engine/core/Persistent.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Points at the running test's trace. Null means hooks are not recorded, as after TearDown.
std::vector<std::string>* g_trace = nullptr;

class Probe : public Component {
public:
    std::string label = "p";
    // Fixed steps depend on time summed over frames, so tests that compare traces of several short
    // steps turn this off.
    bool traceFixed = true;
    // Each callback runs after its hook is noted, so whatever it causes appears later in the
    // trace. An empty one is skipped.
    std::function<void(Probe*)> onAwake, onStart, onUpdate;

protected:
    void Awake() override {
        note("Awake");
        if (onAwake) onAwake(this);
    }
    void OnEnable() override { note("OnEnable"); }
    void Start() override {
        note("Start");
        if (onStart) onStart(this);
    }
    void Update() override {
        note("Update");
        if (onUpdate) onUpdate(this);
    }
    void FixedUpdate() override {
        if (traceFixed) note("Fixed");
    }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* what) {
        if (g_trace) g_trace->push_back(label + "." + what);
    }
};

class Early : public Component {
public:
    // Lower numbers run earlier, so this type updates ahead of Probe, which declares no order of
    // its own.
    static void Describe(Fields<Early>& f) { f.Base<Component>().ExecutionOrder(-100); }

protected:
    void Update() override {
        if (g_trace) g_trace->push_back("early.Update");
    }
};

// A run-long service: the first one claims the slot.
class Service : public Component {
public:
    // Static, so it is shared by all worlds and outlives each of them; the test that uses it has
    // to clear it.
    static inline Ref<Service> live;
    bool claimed = false;

protected:
    void Awake() override { claimed = ClaimPersistent(live, this); }
};

struct WorldTest : ::testing::Test {
    std::vector<std::string> trace;
    World world;
    void SetUp() override {
        g_trace = &trace;
        log::ResetFaults();
    }
    // Runs before the members are destroyed, so hooks called while the world goes down do not
    // write to the trace.
    void TearDown() override { g_trace = nullptr; }
};

}  // namespace

TEST_F(WorldTest, WakeStartUpdateDestroyOrder) {
    // Building first leaves time to set the label; otherwise Awake would be noted under the
    // default "p".
    Object* o = world.CreateUnbuilt("a");
    auto* p = o->AddComponent<Probe>();
    p->label = "a";
    EXPECT_TRUE(trace.empty()) << "an unbuilt tree does not wake";
    world.FinishBuilding(o);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    trace.clear();
    world.Step(1.0 / 30);
    // 1/30 s holds one 0.02 s fixed step
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a.Fixed", "a.Update"}));
    trace.clear();
    Object::Destroy(o);
    Object::Destroy(o);  // harmless twice
    EXPECT_TRUE(trace.empty()) << "destruction waits for the end of the frame";
    // Even with the 0.0133 s left over from the last step, 0.005 s more makes 0.0183 s, short of
    // 0.02, so no fixed step shows up.
    world.Step(0.005);
    // The object still gets its Update in the frame that destroys it, and two Destroy calls give a
    // single OnDisable and OnDestroy.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(log::FaultCount(), 0);
}

TEST_F(WorldTest, AChildLeavingItsParentWhileWakingDoesNotKeepItsSiblingAsleep) {
    Object* root = world.CreateUnbuilt("root");
    Object* leaver = world.CreateUnbuilt("leaver", root);
    Object* sibling = world.CreateUnbuilt("sibling", root);
    auto* l = leaver->AddComponent<Probe>();
    l->label = "leaver";
    // Leaving changes the root's child list in the middle of the wake-up. A plain walk by index
    // would then skip the sibling that slides into the free place.
    l->onAwake = [](Probe* self) { self->GetObject()->SetParent(nullptr); };
    sibling->AddComponent<Probe>()->label = "sibling";
    world.FinishBuilding(root);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"leaver.Awake", "leaver.OnEnable", "sibling.Awake", "sibling.OnEnable"}));
    EXPECT_EQ(leaver->Parent(), nullptr);
    EXPECT_TRUE(sibling->ActiveInHierarchy());
}

TEST_F(WorldTest, InactiveObjectWakesOnlyWhenActivated) {
    Object* o = world.CreateObject("a");
    // Deactivated before the component is attached, so attaching it does not wake it.
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    world.Step(0.01);
    EXPECT_TRUE(trace.empty());
    // The transform works while the object is inactive; only the component's hooks wait.
    o->GetTransform()->SetLocalPosition({1, 2, 0});
    EXPECT_EQ(o->GetTransform()->Position().x, 1);
    o->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    (void)p;
}

TEST_F(WorldTest, StartRunsBeforeFirstUpdateEvenWhenCreatedDuringUpdate) {
    Object* a = world.CreateObject("a");
    auto* p = a->AddComponent<Probe>();
    p->label = "a";
    p->traceFixed = false;
    // Drops the Awake and OnEnable that attaching to an active object has already caused.
    trace.clear();
    bool made = false;
    p->onUpdate = [&](Probe*) {
        // Without this guard each further Update of a would create another b.
        if (made) return;
        made = true;
        Object* b = world.CreateUnbuilt("b");
        auto* q = b->AddComponent<Probe>();
        q->label = "b";
        q->traceFixed = false;
        world.FinishBuilding(b);
    };
    world.Step(0.01);
    world.Step(0.01);
    // b wakes inside a's Update, starts before the routines pass, updates next frame
    std::vector<std::string> want = {"a.Start", "a.Update", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update"};
    EXPECT_EQ(trace, want);
}

TEST_F(WorldTest, ExecutionOrderRunsEarlyTypesFirst) {
    // The Probe is attached first, so attachment order alone would put it ahead; only the
    // execution order can reverse the two.
    world.CreateObject("p")->AddComponent<Probe>()->traceFixed = false;
    world.CreateObject("e")->AddComponent<Early>();
    world.Step(0.01);
    trace.clear();
    world.Step(0.01);
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0], "early.Update");
}

TEST_F(WorldTest, DestroyTakesChildrenAndRefsGoAbsent) {
    Object* root = world.CreateObject("root");
    Object* child = world.CreateObject("child", root);
    auto* p = child->AddComponent<Probe>();
    Ref<Probe> ref(p);
    Ref<Object> childRef(child);
    EXPECT_EQ(root->Find("child"), child);
    // Only the root is destroyed, yet the refs to the child and to the child's component must both
    // go absent.
    Object::Destroy(root);
    world.Step(0.01);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // Testing a dead ref gives false, while reaching through it throws.
    EXPECT_THROW(ref->label, DeadReference);
    EXPECT_TRUE(ref == Ref<Probe>(ref)) << "a dead ref still compares by identity";
}

TEST_F(WorldTest, SceneLoadOrderAndPersistence) {
    std::vector<std::string> order;
    // Runs inside the Step that follows LoadScene, and makes one object, named after the scene,
    // whose hooks carry that name.
    world.SetSceneBuilder([&](World& w, const std::string& name) {
        Object* o = w.CreateUnbuilt(name);
        auto* p = o->AddComponent<Probe>();
        p->label = name;
        w.FinishBuilding(o);
        return true;
    });
    world.SceneLoaded.Add([&](const Scene& s) { trace.push_back("loaded " + s.name); });
    Object* keep = world.CreateObject("keep");
    // Exempts this object from the clearing that loading "two" brings, unlike the object that
    // scene "one" built.
    Object::DontDestroyOnLoad(keep);
    world.LoadScene("one");
    EXPECT_TRUE(trace.empty()) << "a load happens after the call returns";
    world.Step(0.01);
    // SceneLoaded fires after the new objects have woken and before they start, all within one
    // step.
    EXPECT_EQ(trace, (std::vector<std::string>{"one.Awake", "one.OnEnable", "loaded one", "one.Start", "one.Update"}));
    trace.clear();
    world.LoadScene("two");
    world.Step(0.01);
    // The old scene is taken down completely before the first object of the new one wakes.
    EXPECT_EQ(trace[0], "one.OnDisable");
    EXPECT_EQ(trace[1], "one.OnDestroy");
    EXPECT_EQ(trace[2], "two.Awake");
    EXPECT_NE(world.Find("keep"), nullptr);
    EXPECT_EQ(world.Find("one"), nullptr);
}

TEST_F(WorldTest, ReparentKeepsWorldOrLocalPlacement) {
    Object* a = world.CreateObject("a");
    a->GetTransform()->SetLocalPosition({10, 0, 0});
    Object* b = world.CreateObject("b");
    b->GetTransform()->SetLocalPosition({3, 4, 0});
    // With true the world position stays at 3, so under a parent at 10 the local x becomes 3 - 10
    // = -7.
    b->SetParent(a, true);
    EXPECT_FLOAT_EQ(b->GetTransform()->Position().x, 3);
    EXPECT_FLOAT_EQ(b->GetTransform()->LocalPosition().x, -7);
    Object* c = world.CreateObject("c");
    c->GetTransform()->SetLocalPosition({1, 0, 0});
    // With false the local x stays at 1, so the world x becomes 10 + 1 = 11.
    c->SetParent(a, false);
    EXPECT_FLOAT_EQ(c->GetTransform()->Position().x, 11);
}

TEST_F(WorldTest, HalfTurnAboutYMirrorsSubtree) {
    Object* a = world.CreateObject("a");
    a->GetTransform()->SetLocalEuler({0, 180, 0});
    Object* b = world.CreateObject("b", a);
    b->GetTransform()->SetLocalPosition({2, 1, 0});
    glm::vec3 p = b->GetTransform()->Position();
    // A half turn about y negates x and leaves y alone, so (2, 1) lands at (-2, 1). The tolerance
    // covers the rounding of the rotation.
    EXPECT_NEAR(p.x, -2, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    EXPECT_TRUE(b->GetTransform()->IsMirrored());
    // Re-parenting to the root keeps the mirrored placement.
    b->SetParent(nullptr, true);
    EXPECT_NEAR(b->GetTransform()->Position().x, -2, 1e-5);
    EXPECT_TRUE(b->GetTransform()->IsMirrored());
}

TEST_F(WorldTest, RectAnchorsPlaceInsideParent) {
    Object* parent = world.CreateObject("panel");
    Transform* pt = parent->GetTransform();
    pt->SetIsRect(true);
    pt->SetSizeDelta({400, 200});
    Object* child = world.CreateObject("corner", parent);
    Transform* ct = child->GetTransform();
    ct->SetIsRect(true);
    // Both anchors sit on the parent's upper right corner. The 400 by 200 parent is centred on the
    // origin, so that is (200, 100); the pivot (1, 1) puts the child's own corner there, whatever
    // its size.
    ct->SetAnchors({1, 1}, {1, 1});
    ct->SetPivot({1, 1});
    ct->SetSizeDelta({50, 20});
    EXPECT_FLOAT_EQ(ct->Position().x, 200);
    EXPECT_FLOAT_EQ(ct->Position().y, 100);
    Object* fill = world.CreateObject("fill", parent);
    Transform* ft = fill->GetTransform();
    ft->SetIsRect(true);
    // Anchors on opposite corners stretch the child, and the size delta is added to the parent's
    // size: 400 - 20 = 380, then 600 - 20 = 580.
    ft->SetAnchors({0, 0}, {1, 1});
    ft->SetSizeDelta({-20, -20});
    EXPECT_FLOAT_EQ(ft->Size().x, 380);
    pt->SetSizeDelta({600, 200});
    EXPECT_FLOAT_EQ(ft->Size().x, 580);
    EXPECT_FLOAT_EQ(ct->Position().x, 300) << "a parent's resize moves anchored children";
}

TEST_F(WorldTest, HookExceptionIsAFaultAndTheLoopGoesOn) {
    auto* p = world.CreateObject("a")->AddComponent<Probe>();
    int updates = 0;
    p->onUpdate = [&](Probe*) {
        ++updates;
        throw std::runtime_error("boom");
    };
    world.Step(0.01);
    world.Step(0.01);
    // The component that threw is not switched off: it updates again in the second step and adds a
    // second fault.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(log::FaultCount(), 2);
    log::ResetFaults();
}

// Passes keep execution order, then attachment order, while components come
// and go in numbers: newcomers of either order join in their place, and the
// destroyed (enough of them to close the lists up) are never called again.
TEST_F(WorldTest, PassesKeepTheirOrderAsComponentsComeAndGo) {
    std::vector<Object*> crowd;
    for (int i = 0; i < 100; ++i) {
        Object* o = world.CreateObject("p" + std::to_string(i));
        auto* p = o->AddComponent<Probe>();
        p->label = std::to_string(i);
        p->traceFixed = false;
        crowd.push_back(o);
    }
    world.Step(0.01);
    // Keeps each fifth object, 20 of the 100, and destroys the other 80.
    for (int i = 0; i < 100; ++i)
        if (i % 5 != 0) Object::Destroy(crowd[size_t(i)]);
    auto* first = crowd[0]->GetComponent<Probe>();
    first->onUpdate = [this](Probe* self) {
        self->onUpdate = nullptr;
        // Both newcomers are attached last, in the middle of an update pass. The Early one must
        // still end up ahead of the whole crowd, and the Probe behind it.
        world.CreateObject("late early")->AddComponent<Early>();
        auto* late = world.CreateObject("late")->AddComponent<Probe>();
        late->label = "late";
        late->traceFixed = false;
    };
    world.Step(0.01);  // the first still updates the others; they go at its end
    trace.clear();
    world.Step(0.01);
    trace.clear();
    // The two steps before let the destroyed objects go and the newcomers start, so this trace
    // holds plain updates only.
    world.Step(0.01);
    std::vector<std::string> want = {"early.Update"};
    for (int i = 0; i < 100; i += 5) want.push_back(std::to_string(i) + ".Update");
    want.push_back("late.Update");
    EXPECT_EQ(trace, want);
}

TEST_F(WorldTest, APersistentServiceKeepsItsWholeTreeAndALaterCopyRemovesItself) {
    world.SetSceneBuilder([](World& w, const std::string& name) {
        Object* root = w.CreateUnbuilt(name);
        // The service sits on a child, so keeping it through a load means keeping the root above
        // it as well.
        Object* holder = w.CreateUnbuilt("services", root);
        holder->AddComponent<Service>();
        w.FinishBuilding(root);
        return true;
    });
    world.LoadScene("one");
    world.Step(0.01);
    Service* first = Service::live.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->claimed);
    world.LoadScene("two");
    world.Step(0.01);
    // Besides the step that loads the scene, one more gives the second copy's own removal time to
    // happen.
    world.Step(0.01);
    // The first scene's root stays with its service; the second's copy is gone.
    EXPECT_EQ(Service::live.Get(), first);
    EXPECT_NE(world.Find("one"), nullptr);
    // The second scene keeps its root; only its duplicate service goes.
    EXPECT_NE(world.Find("two"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Service>().size(), 1u);
    // The slot is static and would otherwise still refer to a service of this test's world.
    Service::live = nullptr;
}

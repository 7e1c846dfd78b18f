// The pop-up stack: stacking, the HUD hand-off, back routing, the close
// controls through the tutorial's gate, and a scene without a pop-up node.
#include "SceneFixture.h"

#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/tutorial/TriggerButton.h"
#include "scenes/BaseController.h"
#include "scenes/Popup.h"

using namespace scenetest;
using F = MainHudDisplayFlag;

namespace {

// Counts calls to Close before passing them on, so a test can tell which pop-up was closed and
// that the call went through the virtual method. The base call is still needed, as it takes the
// pop-up off the stack and destroys it.
class PopupA : public Popup {
public:
    static void Describe(engine::Fields<PopupA>& f) { f.Base<Popup>(); }
    int closes = 0;
    void Close() override {
        ++closes;
        Popup::Close();
    }
};

// Adds nothing to PopupA, so the two differ in type alone. That is what the exact-type lookups
// need in order to be told apart from lookups that accept a base class.
class PopupB : public PopupA {
public:
    static void Describe(engine::Fields<PopupB>& f) { f.Base<PopupA>(); }
};

// Counts the back presses that reach the controller itself. The count stays at zero while a tip or
// a stacked pop-up takes the press.
class Controller : public BaseController {
public:
    static void Describe(engine::Fields<Controller>& f) { f.Base<BaseController>(); }
    int backs = 0;

protected:
    void OnBackPressed() override { ++backs; }
};

// Builds one of two scenes, with or without a pop-up node, and keeps pointers to its parts. Each
// Load runs Build again and replaces the pointers, so a test that loads more than once must read
// them afresh. Open then creates pop-ups in whichever scene is current.
struct Popups : SceneFixture {
    FakeHud* hud = nullptr;
    PopupNode* node = nullptr;
    Controller* controller = nullptr;
    Object* canvas = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        UseTable({{SceneType::City, "City"}});
        scenes["City"] = [this](engine::World& w) { Build(w, true); };
        scenes["Bare"] = [this](engine::World& w) { Build(w, false); };
    }
    void Build(engine::World& w, bool withNode) {
        canvas = withNode ? Stage(w) : w.CreateUnbuilt("Canvas");
        // Stage already adds these two components, so only the bare canvas needs them here.
        if (!withNode) {
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<Qirv::UI::GameCanvas>();
        }
        controller = w.CreateUnbuilt("Controller", canvas)->AddComponent<Controller>();
        hud = w.CreateUnbuilt("Hud", canvas)->AddComponent<FakeHud>();
        w.FinishBuilding(canvas);
        // Looked up only after the canvas has been finished, because the node is not awake before
        // that. In the bare scene the result is null.
        node = PopupNode::Default();
    }

    /// A pop-up with a gated close control, shown with `flag`.
    template <class T = PopupA>
    T* Open(F flag, const char* name = "popup") {
        // The object starts with no parent. Show places it under the pop-up node, or under the
        // canvas when the scene has none.
        Object* o = world->CreateUnbuilt(name);
        o->GetTransform()->SetIsRect(true);
        o->GetTransform()->SetSizeDelta({600, 400});
        Object* close = world->CreateUnbuilt("butClose", o);
        close->GetTransform()->SetIsRect(true);
        close->GetTransform()->SetSizeDelta({100, 100});
        close->AddComponent<engine::Image>();
        auto* button = close->AddComponent<engine::Button>();
        close->AddComponent<Qirv::Tutorial::TriggerButton>();
        T* popup = o->AddComponent<T>();
        // The button reference is filled in before the build is finished, so it is already there
        // when the pop-up wakes.
        uikitSetRef(popup, button);
        world->FinishBuilding(o);
        // The flag has to be set before Show, which updates the HUD at once without waiting for a
        // frame.
        popup->SetHudFlag(flag);
        popup->Show();
        return popup;
    }
    static void uikitSetRef(Popup* popup, engine::Button* button) {
        // PopupA and PopupB describe no fields of their own, so the search climbs from the actual
        // type through its bases until it finds the field.
        for (const engine::TypeInfo* t = popup->Type(); t; t = t->base)
            for (auto& f : t->fields)
                if (f.name == "butClose") {
                    // The field's accessor expects a pointer to the class that declares the field,
                    // not to the subclass, so the pointer is converted to that base first.
                    void* self = popup->Type()->ToDeclaring(popup->Type()->fromHandle(popup), t);
                    *static_cast<engine::Ref<engine::Button>*>(f.at(self)) = engine::Ref<engine::Button>(button);
                    return;
                }
    }
};

}  // namespace

// The HUD takes the flag of the highest pop-up whose flag is not None. If every open pop-up has
// None it is hidden, and once the stack is empty it returns to its normal flag, ShowCity. For
// example, with gold, resource and None stacked in that order, closing the None one leaves the
// resource flag, not the gold one.
TEST_F(Popups, TheHudFollowsTheTopmostPopupThatCares) {
    struct Step {
        const char* what;
        std::function<void(Popups&, std::map<std::string, Popup*>&)> act;
        F expected;
    };
    // Each list runs in a fresh scene.
    std::vector<std::vector<Step>> stories = {
        {
            {"open A gold", [](Popups& t, auto& p) { p["A"] = t.Open(F::Bar_Gold); }, F::Bar_Gold},
            {"open B none", [](Popups& t, auto& p) { p["B"] = t.Open(F::None); }, F::Bar_Gold},
            {"close B", [](Popups&, auto& p) { p["B"]->Close(); }, F::Bar_Gold},
            {"close A", [](Popups&, auto& p) { p["A"]->Close(); }, F::ShowCity},
        },
        {
            {"open A resource", [](Popups& t, auto& p) { p["A"] = t.Open(F::ShowOnlyResource); }, F::ShowOnlyResource},
            {"open B hidden", [](Popups& t, auto& p) { p["B"] = t.Open(F::Hidden); }, F::Hidden},
            {"close A under B", [](Popups&, auto& p) { p["A"]->Close(); }, F::Hidden},
            {"close B", [](Popups&, auto& p) { p["B"]->Close(); }, F::ShowCity},
        },
        {
            {"open A gold", [](Popups& t, auto& p) { p["A"] = t.Open(F::Bar_Gold); }, F::Bar_Gold},
            {"open B resource", [](Popups& t, auto& p) { p["B"] = t.Open(F::ShowOnlyResource); }, F::ShowOnlyResource},
            {"open C none", [](Popups& t, auto& p) { p["C"] = t.Open(F::None); }, F::ShowOnlyResource},
            {"close C: the walk starts at the top", [](Popups&, auto& p) { p["C"]->Close(); }, F::ShowOnlyResource},
            {"close B", [](Popups&, auto& p) { p["B"]->Close(); }, F::Bar_Gold},
            {"close A", [](Popups&, auto& p) { p["A"]->Close(); }, F::ShowCity},
        },
        {
            {"open A none", [](Popups& t, auto& p) { p["A"] = t.Open(F::None); }, F::Hidden},
            {"close A", [](Popups&, auto& p) { p["A"]->Close(); }, F::ShowCity},
        },
    };
    for (auto& story : stories) {
        Load("City");
        // The steps of a story share their pop-ups through this map, so a later step can close
        // what an earlier one opened, even from under another.
        std::map<std::string, Popup*> open;
        for (auto& step : story) {
            step.act(*this, open);
            // No frame runs between a step and its check, so the HUD has to change within Show or
            // Close itself.
            EXPECT_EQ(hud->shown, step.expected) << step.what;
        }
        Frames(1);
        EXPECT_EQ(node->Count(), 0);
    }
}

TEST_F(Popups, ClosedPopupsLeaveTheStackAndGoAtTheEndOfTheFrame) {
    Load("City");
    PopupA* a = Open(F::None, "A");
    PopupB* b = Open<PopupB>(F::None, "B");
    EXPECT_EQ(a->GetObject()->Parent(), node->GetObject());
    EXPECT_EQ(Popup::Top(), b);
    b->Close();
    EXPECT_EQ(Popup::Top(), a);
    // The reference turns false once its pop-up is destroyed, whereas the raw pointer would dangle
    // and could not be tested after the frame.
    engine::Ref<Popup> gone(b);
    EXPECT_TRUE(gone);  // still there for the rest of the frame
    Frames(1);
    EXPECT_FALSE(gone);

    // Closing one that was never shown keeps the stack and still destroys it.
    Object* loose = world->CreateUnbuilt("loose");
    // This one never joined the stack. Closing it must not take A off by mistake, yet its own
    // object must still go.
    auto* stray = loose->AddComponent<PopupA>();
    world->FinishBuilding(loose);
    stray->Close();
    Frames(1);
    EXPECT_EQ(node->PopupList(), (std::vector<Popup*>{a}));
    EXPECT_EQ(world->Find("loose"), nullptr);
}

TEST_F(Popups, ExactTypesForHasTopAndMoveToTop) {
    Load("City");
    EXPECT_EQ(Popup::MovetoTopAndGet<PopupA>(), nullptr);
    PopupB* lowerB = Open<PopupB>(F::None, "B1");
    PopupB* upperB = Open<PopupB>(F::None, "B2");
    PopupA* a = Open(F::None, "A");
    EXPECT_TRUE(Popup::HasTop<PopupA>());
    a->Close();
    // Closing A uncovers B2, so the top is a PopupB even though the closed pop-up has not yet had
    // a frame to be destroyed.
    EXPECT_TRUE(Popup::HasTop<PopupB>());
    EXPECT_FALSE(Popup::HasTop<PopupA>());  // a base class does not count
    EXPECT_FALSE(Popup::HasTop(nullptr));

    // Of two pop-ups of the same type, the lower one is returned. It becomes the last child of the
    // node, but only the child order changes: B2 remains the top of the stack.
    EXPECT_EQ(Popup::MovetoTopAndGet<PopupB>(), lowerB);
    EXPECT_EQ(lowerB->GetObject()->SiblingIndex(), int(node->GetObject()->ChildCount()) - 1);
    EXPECT_EQ(Popup::Top(), upperB);  // the stack order stays
    EXPECT_EQ(Popup::MovetoTopAndGet(nullptr), nullptr);
}

// Three presses in a row close the upper pop-up, then the lower one, and only then reach the
// controller. No frame runs between them, so Close has to take a pop-up off the stack at once.
TEST_F(Popups, TheBackKeyReachesOnlyTheUpperPopup) {
    Load("City");
    PopupA* lower = Open(F::None, "lower");
    PopupA* upper = Open(F::None, "upper");
    controller->BackPressed();
    EXPECT_EQ(upper->closes, 1);
    EXPECT_EQ(lower->closes, 0);
    EXPECT_EQ(controller->backs, 0);
    controller->BackPressed();
    EXPECT_EQ(lower->closes, 1);
    controller->BackPressed();
    EXPECT_EQ(controller->backs, 1);
}

// A tip is transient: the back key puts it away before anything else hears
// it, and a window that opens puts it away too; one opened over a window
// goes first and leaves the window open.
TEST_F(Popups, TheBackKeyAndANewWindowPutTheOpenTipAway) {
    Load("City");
    auto* host = Qirv::UI::GameCanvas::Default();
    ASSERT_NE(host, nullptr);
    // A tip is a plain object shown through the game canvas and not a stacked pop-up, so it is
    // tracked by CurrentTip. The returned reference lets the end of the test see whether the
    // object was destroyed.
    auto tip = [&] {
        Object* o = world->CreateObject("Tip");
        host->Show(o);
        return engine::Ref<Object>(o);
    };
    engine::Ref<Object> first = tip();
    controller->BackPressed();
    EXPECT_EQ(Qirv::UI::GameCanvas::CurrentTip(), nullptr);
    EXPECT_EQ(controller->backs, 0) << "the back key only put the tip away";

    engine::Ref<Object> second = tip();
    PopupA* popup = Open(F::None);
    EXPECT_EQ(Qirv::UI::GameCanvas::CurrentTip(), nullptr) << "a window opening puts the tip away";

    engine::Ref<Object> third = tip();
    // With a tip over an open window, one press removes one thing: the first takes the tip and
    // leaves the window's count at 0, the second closes the window.
    controller->BackPressed();
    EXPECT_EQ(Qirv::UI::GameCanvas::CurrentTip(), nullptr);
    EXPECT_EQ(popup->closes, 0);
    controller->BackPressed();
    EXPECT_EQ(popup->closes, 1);
    EXPECT_EQ(controller->backs, 0);
    Frames(1);
    // Being put away also destroys a tip, whichever way it happened: by the back key, by a new
    // window, or by the back key over a window.
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
}

// The close control runs the subclass's Close, and only when the tutorial
// gate lets the tap through.
TEST_F(Popups, TheCloseControlClosesThroughTheGate) {
    Load("City");
    PopupA* popup = Open(F::Bar_Gold);
    engine::Ref<Popup> alive(popup);
    int closings = 0;
    // The event is static while the handler captures locals of this test, so it must be removed
    // before the test ends.
    auto id = Popup::OnClosingPopup().Add([&](Popup* p) { closings += p == popup; });
    Frames(1);  // the close control is wired before the first frame
    glm::vec2 at;
    ASSERT_TRUE(engine::EventSystem::ScreenCenter(popup->CloseButton()->GetObject(), at));
    engine::Input::Scripted().Tap(at);
    // The tap is handled over several frames, and the closed pop-up needs the end of a frame to be
    // destroyed. Exactly one closing is expected from the one tap.
    Frames(4);
    Popup::OnClosingPopup().Remove(id);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(hud->shown, F::ShowCity);
}

// Mended: a scene without a pop-up node used to crash on the first pop-up.
TEST_F(Popups, ASceneWithoutANodeStillShowsAndClosesPopups) {
    Load("Bare");
    ASSERT_EQ(PopupNode::Default(), nullptr);
    PopupA* popup = Open(F::Bar_Gold);
    EXPECT_TRUE(Logged("has no pop-up node"));
    // Without a node the pop-up falls back to the canvas as its parent and joins no stack.
    EXPECT_EQ(popup->GetObject()->Parent(), canvas);
    EXPECT_EQ(Popup::Top(), nullptr);
    controller->BackPressed();
    // As there is no stack, Top is null and the back key goes to the controller although the
    // pop-up is still open.
    EXPECT_EQ(controller->backs, 1);
    popup->Close();
    Frames(1);
    EXPECT_EQ(world->Find("popup"), nullptr);
    // The HUD still gets its normal flag back, so restoring it does not depend on a node.
    EXPECT_EQ(hud->shown, F::ShowCity);
}

TEST_F(Popups, ClosingRaisesTheClosingEventFirst) {
    Load("City");
    PopupA* popup = Open(F::None);
    std::vector<int> counts;
    auto id = Popup::OnClosingPopup().Add([&](Popup* p) {
        EXPECT_EQ(p, popup);
        // The count is taken inside the handler, during Close. A value of 1 shows that the pop-up
        // is still listed at that moment, so a listener can find it there.
        counts.push_back(node->Count());
    });
    popup->Close();
    Popup::OnClosingPopup().Remove(id);
    EXPECT_EQ(counts, (std::vector<int>{1}));  // heard while still on the stack
}

// A panel beside the stack holds a flag of its own: each window opened over
// it and closed hands the HUD back with that flag, but a window between the
// two keeps its own set, and the hold ends with its release or its owner.
TEST_F(Popups, AHeldFlagJoinsTheHandBackWhereItWasHeld) {
    // The flags combine as bits, so a held flag adds to the one beneath it and does not replace
    // it.
    auto with = [](F a, F b) { return F(int32_t(a) | int32_t(b)); };
    Load("City");
    Object* panel = world->CreateObject("panel");
    PopupA* a = Open(F::Bar_Gold, "A");
    // The hold is tied to the panel's transform, which is also what releases it, and to its place
    // in the stack: here it is taken while A is on top.
    node->HoldHudFlag(panel->GetTransform(), F::Bar_Diamond);
    EXPECT_EQ(hud->shown, with(F::Bar_Gold, F::Bar_Diamond)) << "held at once";
    PopupA* b = Open(F::ShowOnlyResource, "B");
    EXPECT_EQ(hud->shown, F::ShowOnlyResource);
    // C opens and closes above B. The search from the top meets B first, so the flag held down at
    // A's level is not joined.
    Open(F::None, "C")->Close();
    EXPECT_EQ(hud->shown, F::ShowOnlyResource) << "B is on top, not A";
    // With B gone, A is the topmost again and the held flag counts once more.
    b->Close();
    EXPECT_EQ(hud->shown, with(F::Bar_Gold, F::Bar_Diamond));
    // The hold outlives the pop-up it was taken over and now joins the HUD's normal flag.
    a->Close();
    EXPECT_EQ(hud->shown, with(F::ShowCity, F::Bar_Diamond)) << "A gone: the bare screen";
    Frames(1);
    Open(F::Bar_Gold, "D")->Close();
    EXPECT_EQ(hud->shown, with(F::ShowCity, F::Bar_Diamond));

    node->ReleaseHudFlag(panel->GetTransform());
    Open(F::Bar_Gold, "E")->Close();
    EXPECT_EQ(hud->shown, F::ShowCity) << "released";

    node->HoldHudFlag(panel->GetTransform(), F::Bar_Diamond);
    // Here the panel is destroyed without releasing its hold. After the frame the hold must have
    // lapsed by itself, so opening and closing G leaves the plain normal flag.
    engine::Object::Destroy(panel);
    Frames(1);
    Open(F::Bar_Gold, "G")->Close();
    EXPECT_EQ(hud->shown, F::ShowCity) << "its owner gone";
}

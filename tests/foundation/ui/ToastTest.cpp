#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "UiTestKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "foundation/text/TweenAnimationMove.h"
#include "foundation/ui/BouncingUI.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/InfoText.h"
#include "foundation/ui/Toast.h"
#include "foundation/ui/ToastSMB.h"
#include "foundation/ui/UiHooks.h"

using namespace Qirv;
using engine::Object;

namespace {

// A canvas and a toast stack whose message plays a one-second state that
// then gives way to an empty one.
struct Toasts : uikit::WorldTest {
    engine::AnimationClip show;
    engine::AnimatorController controller;
    UI::GameCanvas* canvas = nullptr;
    engine::Ref<Toast::Toast> stack;
    std::map<Object*, int> moves;

    void SetUp() override {
        WorldTest::SetUp();
        engine::Register<Toast::ToastSMB>();
        show.length = 1;
        controller.AddState("Show", &show).transitions = {{"Done", {}, true, 1}};
        controller.states[0].behaviours.push_back(std::make_shared<Toast::ToastSMB>());
        controller.AddState("Done", nullptr);
        UI::UiHooks::replayTween = [this](Object* o) {
            ++moves[o];
            return true;
        };
        Object* c = world.CreateUnbuilt("Canvas");
        c->AddComponent<engine::Canvas>();
        canvas = c->AddComponent<UI::GameCanvas>();
        world.FinishBuilding(c);
    }
    void TearDown() override {
        UI::UiHooks::Reset();
        WorldTest::TearDown();
    }
    void MakeStack() {
        Object* root = Rect("Toast", canvas->GetObject(), {0, 0}, {800, 400});
        Object* message = Rect("Message", root, {0, 0}, {800, 60});
        message->AddComponent<engine::Text>();
        message->AddComponent<engine::Animator>()->SetController(&controller);
        auto* t = root->AddComponent<Toast::Toast>();
        uikit::SetRef(t, "messageRef", message);
        stack = engine::Ref<Toast::Toast>(t);
        world.FinishBuilding(root);
    }
    // A stack whose room holds `holds` plates of `plate` units, a step of
    // `step` apart, each plate really sliding a step higher per newer message.
    Object* MakeSlidingStack(int holds, float plate, float step) {
        UI::UiHooks::replayTween = &UI::UiHooks::ReplayMove;
        const float room = plate + step * float(holds - 1);
        Object* root = Rect("Toast", canvas->GetObject(), {0, 0}, {800, room});
        Object* message = Rect("Message", root, {0, (plate - room) / 2}, {800, plate});
        message->AddComponent<engine::Text>();
        message->AddComponent<engine::Animator>()->SetController(&controller);
        Object* sliding = Rect("Plate", message, {0, 0}, {800, plate});
        Object* above = Rect("Above", sliding, {0, step}, {10, 10});
        auto* move = sliding->AddComponent<TweenAnimationMove>();
        move->duration = 0.25f;
        move->autoPlay = false;
        move->target = engine::Ref<engine::Transform>(above->GetTransform());
        auto* t = root->AddComponent<Toast::Toast>();
        uikit::SetRef(t, "messageRef", message);
        stack = engine::Ref<Toast::Toast>(t);
        world.FinishBuilding(root);
        return root;
    }
    // The foot of a message's sliding plate, in its stack's units.
    float Foot(Object* message, float plate) const {
        Object* sliding = message->GetComponentInChildren<TweenAnimationMove>(true)->GetObject();
        return stack->GetTransform()->InverseTransformPoint(sliding->GetTransform()->Position()).y - plate / 2;
    }
};

TEST_F(Toasts, OlderMessagesMoveUpAndTheStackGoesWithTheLast) {
    MakeStack();
    EXPECT_FALSE(stack->GetObject()->Child(0)->ActiveSelf());  // the template stays hidden
    Toast::Toast::Message("first");
    Toast::Toast::Warning("second");
    Toast::Toast::Noti("third");
    auto children = stack->Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(moves[children[0].Get()], 2);
    EXPECT_EQ(moves[children[1].Get()], 1);
    EXPECT_EQ(moves[children[2].Get()], 0);
    EXPECT_EQ(children[1]->GetComponent<engine::Text>()->GetText(), "second");
    EXPECT_EQ(children[1]->GetComponent<engine::Text>()->GetColor(), Toast::Toast::kRed);
    EXPECT_EQ(children[2]->GetComponent<engine::Text>()->GetColor(), (engine::Color{0, 1, 0, 1}));
    Frames(40);
    EXPECT_FALSE(stack);
    EXPECT_EQ(Toast::Toast::Instance(), nullptr);
}

TEST_F(Toasts, ALateToastJoinsTheStackStillShowing) {
    MakeStack();
    Toast::Toast::Message("first");
    Frames(20);
    Toast::Toast::Message("Gold {0} of {1}", {"3", "5"});
    ASSERT_EQ(stack->Children().size(), 2u);
    Object* older = stack->Children()[0].Get();
    EXPECT_EQ(moves[older], 1);
    EXPECT_EQ(stack->Children()[1]->GetComponent<engine::Text>()->GetText(), "Gold 3 of 5");
    Frames(16);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->Children().size(), 1u);
    Frames(20);
    EXPECT_FALSE(stack);
}

// Each message puts the stack, older messages and all, in the place the
// screens keep for it as it is shown: the one under the stack's own tag,
// or the one a message names; without one, where the stack was made.
TEST_F(Toasts, EachMessageStandsInThePlaceTheScreenKeepsForIt) {
    MakeStack();
    stack->tag = "Notices";
    Object* window = Rect("Notices", canvas->GetObject(), {0, 271}, {960, 96});
    Object* field = Rect("Field", canvas->GetObject(), {0, 150}, {960, 96});
    field->GetTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    world.FinishBuilding(window);
    world.FinishBuilding(field);
    std::map<std::string, Object*, std::less<>> kept;
    UI::UiHooks::taggedPlace = [&kept](std::string_view tag) {
        auto at = kept.find(tag);
        return at == kept.end() ? nullptr : at->second;
    };
    engine::Transform* t = stack->GetTransform();
    const glm::vec2 made = t->AnchoredPosition();
    const glm::vec2 size = t->SizeDelta();
    ASSERT_NE(made, (glm::vec2{0, 271}));

    Toast::Toast::Message("nowhere kept");
    EXPECT_EQ(t->AnchoredPosition(), made);
    kept["Notices"] = window;
    Toast::Toast::Message("a window keeps a place");
    EXPECT_EQ(t->AnchoredPosition(), (glm::vec2{0, 271}));
    EXPECT_EQ(t->SizeDelta(), (glm::vec2{960, 96}));
    kept["Field"] = field;
    Toast::Toast::Warning("named for this message", {}, "Field");
    EXPECT_EQ(t->AnchoredPosition(), (glm::vec2{0, 150}));
    EXPECT_EQ(t->AnchorMin(), (glm::vec2{0.5f, 1}));
    EXPECT_EQ(stack->Children().size(), 3u) << "the older messages go along";
    kept.clear();
    Toast::Toast::Noti("the window has gone");
    EXPECT_EQ(t->AnchoredPosition(), made);
    EXPECT_EQ(t->SizeDelta(), size);
    EXPECT_EQ(t->AnchorMin(), (glm::vec2{0.5f, 0.5f}));
}

// Stacks whose rooms hold one, two or three messages, each with a plate
// that really slides a step higher per newer message. Three messages in a
// row: none ever stands outside the room while it shows, the ones the room
// holds end a step apart from the newest up, the others fade away where
// they were and hide, and the stack still goes with the last animation.
TEST_F(Toasts, OlderMessagesGiveWayRatherThanLeaveTheRoom) {
    constexpr float kPlate = 60, kStep = 70;
    show.length = 2;  // long enough for all three to show at once, each after the last glide
    for (int holds : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(holds) + " held");
        const float room = kPlate + kStep * float(holds - 1);
        MakeSlidingStack(holds, kPlate, kStep);

        auto plateOf = [](Object* m) { return m->GetComponentInChildren<TweenAnimationMove>(true)->GetObject(); };
        auto bottom = [&](Object* m) { return Foot(m, kPlate); };
        auto checkInside = [&] {
            for (const auto& m : stack->Children()) {
                Object* p = plateOf(m.Get());
                auto* fade = p->GetComponent<engine::CanvasGroup>();
                if (!p->ActiveInHierarchy() || (fade && fade->Alpha() <= 0)) continue;
                const float y = bottom(m.Get());
                EXPECT_GE(y, -room / 2 - 0.5f);
                EXPECT_LE(y + kPlate * p->GetTransform()->LocalScale().y, room / 2 + 0.5f);
            }
        };
        for (const char* words : {"first", "second", "third"}) {
            Toast::Toast::Message(words);
            for (int i = 0; i < 9; ++i) {
                Frames(1);
                checkInside();
            }
        }
        const auto children = stack->Children();
        ASSERT_EQ(children.size(), 3u);
        std::vector<float> leftAt;
        for (const auto& m : children) leftAt.push_back(bottom(m.Get()));
        for (int i = 0; i < 12; ++i) {
            Frames(1);
            checkInside();
        }
        for (int i = 0; i < 3; ++i) {
            const int slot = 2 - i;
            Object* p = plateOf(children[size_t(i)].Get());
            if (slot < holds) {
                EXPECT_FALSE(stack->IsLeaving(children[size_t(i)].Get())) << i;
                EXPECT_TRUE(p->ActiveInHierarchy()) << i;
                EXPECT_NEAR(bottom(children[size_t(i)].Get()), -room / 2 + kStep * float(slot), 0.5f) << i;
            } else {
                EXPECT_TRUE(stack->IsLeaving(children[size_t(i)].Get())) << i;
                EXPECT_FALSE(p->ActiveInHierarchy()) << i << " hides once faded";
                auto* fade = p->GetComponent<engine::CanvasGroup>();
                ASSERT_TRUE(fade) << i;
                EXPECT_EQ(fade->Alpha(), 0) << i;
                EXPECT_NEAR(bottom(children[size_t(i)].Get()), leftAt[size_t(i)], 0.5f) << i << " stood still";
            }
        }
        Frames(60);
        EXPECT_FALSE(stack);
    }
}

// Three messages a tenth of a second apart, quicker than a slide takes, in
// a room of three: a message whose slide is cut short by a newer message
// slides on from where it stands, never dropping back, and the stack ends
// evenly spaced, each a step above the next, none over another.
TEST_F(Toasts, MessagesInQuickSuccessionEndAStepApart) {
    constexpr float kPlate = 60, kStep = 70;
    show.length = 2;
    MakeSlidingStack(3, kPlate, kStep);
    const float floor = -(kPlate + 2 * kStep) / 2;
    std::map<Object*, float> last;
    auto check = [&](const std::string& when) {
        const auto& children = stack->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            Object* m = children[i].Get();
            const float y = Foot(m, kPlate);
            if (auto was = last.find(m); was != last.end()) {
                EXPECT_GE(y, was->second - 0.01f) << when << ": message " << i << " dropped back";
            }
            last[m] = y;
            if (i + 1 < children.size()) {
                EXPECT_GE(y, Foot(children[i + 1].Get(), kPlate) - 0.01f)
                    << when << ": message " << i << " below the newer one";
            }
        }
    };
    for (int n = 0; n < 3; ++n) {
        Toast::Toast::Message("message " + std::to_string(n));
        check("as message " + std::to_string(n) + " shows");
        for (int f = 0; f < 3; ++f) {
            Frames(1);
            check("frame " + std::to_string(3 * n + f + 1));
        }
    }
    for (int f = 0; f < 12; ++f) {
        Frames(1);
        check("frame " + std::to_string(10 + f));
    }
    const auto children = stack->Children();
    ASSERT_EQ(children.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(stack->IsLeaving(children[i].Get())) << i;
        EXPECT_NEAR(Foot(children[i].Get(), kPlate), floor + kStep * float(2 - i), 0.5f) << "message " << i;
    }
}

TEST_F(Toasts, OneTipAtATime) {
    Object* a = world.CreateObject("TipA");
    Object* b = world.CreateObject("TipB");
    canvas->Show(a);
    EXPECT_EQ(a->Parent(), canvas->GetObject());
    canvas->Show(b);
    EXPECT_TRUE(a->IsDestroying());
    EXPECT_EQ(UI::GameCanvas::CurrentTip(), b);
    canvas->HideAllInfo();
    EXPECT_TRUE(b->IsDestroying());
    canvas->HideAllInfo();  // nothing left: harmless
    Frames(1);
    EXPECT_EQ(UI::GameCanvas::CurrentTip(), nullptr);
}

TEST_F(Toasts, HoldingABouncingControlKeepsItSmallAndAReleaseCallsOnce) {
    Object* o = Rect("Button", canvas->GetObject(), {0, 0}, {100, 100});
    auto* bounce = o->AddComponent<UI::BouncingUI>();
    world.FinishBuilding(o);
    int calls = 0;
    bounce->clickCallBack = [&](UI::BouncingUI&) { ++calls; };
    engine::PointerEventData e;
    bounce->OnPointerDown(e);
    for (int i = 0; i < 300; ++i) bounce->Step(1.f / 30);
    EXPECT_FLOAT_EQ(bounce->curScale, 0.95f);
    bounce->OnPointerUp(e);
    EXPECT_EQ(calls, 1);
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        bounce->Step(1.f / 30);
        peak = std::max(peak, bounce->curScale);
    }
    EXPECT_GE(peak, 1.04f);
    EXPECT_FLOAT_EQ(bounce->curScale, 1);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 1);
}

}  // namespace

// Every kind of message reads on its plate: its words stand out from the
// plate's lighter, upper end (#5c4331) at least as plainly as body text
// must (a contrast of 4.5 to 1).
TEST(ToastColours, EachKindReadsOnThePlate) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    auto luminance = [&](engine::Color c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float plate = luminance(engine::Color{0x5c / 255.f, 0x43 / 255.f, 0x31 / 255.f, 1});
    for (auto [what, colour] : {std::pair{"message", Toast::Toast::kWhite}, std::pair{"warning", Toast::Toast::kRed},
                                std::pair{"notice", Toast::Toast::kGreen}})
        EXPECT_GE((luminance(colour) + 0.05f) / (plate + 0.05f), 4.5f) << what;
}

// The tutorial's guidance on the shipped templates: a dialog takes one tap
// a phrase and ignores taps before its first phrase, an empty one still
// ends; a second note replaces the first on the overlay; the screen arrow
// stands where its step puts it and goes when its control is pressed, and
// so does the arrow on the map, hidden until then; a card focus scrolls
// its card to the middle and points above or below when the player
// scrolls it away.
#include "../scenes/SceneFixture.h"

#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "economy/cards/CardDisplay.h"
#include "economy/cards/CardTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/localization/LocalTextRichUI.h"
#include "foundation/tutorial/TutorialGate.h"
#include "scenes/widgets/WidgetTypes.h"
#include "tutorial/Automator.h"
#include "tutorial/DialogController.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/InstructionPopout.h"
#include "tutorial/ScrollViewCardFocus.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialMapArrow.h"
#include "tutorial/TutorialTypes.h"

using namespace scenetest;
using Qirv::Tutorial::TutorialGate;

namespace {

struct TutorialGuide : SceneFixture {
    Object* canvas = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        RegisterDataTypes();
        RegisterWidgetTypes();
        RegisterCardTypes();
        RegisterTutorialTypes();
        TutorialCanvas::ResetDefault();
        canvas = Stage(*world);
        world->FinishBuilding(canvas);
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        CardAsset::Cache().Reset();
        TutorialCanvas::ResetDefault();
        SceneFixture::TearDown();
    }
    void Seconds(double s) { Frames(int(s * 30 + 0.5)); }

    /// Runs `step` as the one state "Point" of a machine that moves on to
    /// "Done" on SUCCESS; the machine's animator is returned.
    engine::Animator* RunStep(std::shared_ptr<engine::StateMachineBehaviour> step) {
        machine = std::make_unique<engine::AnimatorController>();
        machine->AddParameter("SUCCESS", engine::AnimatorParameterType::Trigger);
        machine->AddState("Point", nullptr).transitions.push_back({"Done", {{"SUCCESS"}}});
        machine->states[0].behaviours.push_back(std::move(step));
        machine->AddState("Done", nullptr);
        auto* animator = world->CreateObject("Runner")->AddComponent<engine::Animator>();
        animator->SetController(machine.get());
        return animator;
    }
    std::unique_ptr<engine::AnimatorController> machine;
};

TEST_F(TutorialGuide, ADialogTakesOneTapAPhraseAndIgnoresTapsBeforeItsFirst) {
    Object* o = engine::Instantiate("Tutorial/Dialog", canvas);
    ASSERT_NE(o, nullptr);
    Frames(1);
    DialogController* dialog = DialogController::Default();
    ASSERT_NE(dialog, nullptr);
    auto* text = dialog->txtDialogContent.Get();
    ASSERT_NE(text, nullptr);
    int ended = 0;
    dialog->OnShowCompleted = [&] { ++ended; };
    dialog->ShowDialog({}, {"tutorial.sample.line1", "tutorial.sample.line2"});
    Seconds(0.8);
    dialog->OnBlackNodeClicked();  // the character is still coming in
    EXPECT_EQ(dialog->Texts().size(), 2u);
    EXPECT_NE(text->PhraseName(), "tutorial.sample.line1");
    Seconds(0.4);
    EXPECT_EQ(text->PhraseName(), "tutorial.sample.line1");
    dialog->OnBlackNodeClicked();
    dialog->OnBlackNodeClicked();  // twice on one phrase counts once
    Seconds(0.3);
    EXPECT_EQ(text->PhraseName(), "tutorial.sample.line2");
    EXPECT_EQ(ended, 0);
    dialog->OnBlackNodeClicked();
    Seconds(0.9);
    EXPECT_EQ(ended, 0);
    Seconds(0.3);
    EXPECT_EQ(ended, 1);

    // With nothing to say the character comes and goes, and the end still comes.
    dialog->OnShowCompleted = [&] { ++ended; };
    dialog->ShowDialog({}, {});
    Seconds(1.7);
    EXPECT_EQ(ended, 1);
    Seconds(0.3);
    EXPECT_EQ(ended, 2);

    // Hiding the phrase marks the dialog's own state machine.
    auto* animator = dialog->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->ResetTrigger("Hide");
    dialog->HideText();
    EXPECT_TRUE(animator->GetBool("Hide"));
}

TEST_F(TutorialGuide, ASecondNoteReplacesTheFirstOnTheOverlayAndTheArrowStandsWhereItsStepSays) {
    Object* overlay = engine::Instantiate("Tutorial/TutorialCanvas");
    ASSERT_NE(overlay, nullptr);
    Frames(2);
    InstructionPopout::Show({0, -300}, {0.5f, 0.5f}, {0.5f, 0.5f}, {700, 160}, "tutorial.sample.note");
    InstructionPopout::Show({100, 200}, {0.5f, 1}, {0.5f, 1}, {600, 150}, "tutorial.sample.line1");
    Frames(2);
    std::vector<InstructionPopout*> notes = world->FindObjectsOfType<InstructionPopout>();
    ASSERT_EQ(notes.size(), 1u);
    InstructionPopout* note = notes[0];
    EXPECT_EQ(note->GetObject()->Parent(), overlay);
    EXPECT_EQ(note->GetObject()->GetTransform()->AnchoredPosition(), glm::vec2(100, 200));
    EXPECT_EQ(note->GetObject()->GetTransform()->AnchorMin(), glm::vec2(0.5f, 1));
    EXPECT_EQ(note->txtContent.Get()->GetComponent<Qirv::Localization::LocalTextRichUI>()->PhraseName(),
              "tutorial.sample.line1");
    InstructionPopout::Hide();
    Frames(1);
    EXPECT_TRUE(world->FindObjectsOfType<InstructionPopout>().empty());

    // The arrow step, with the centre anchors it has by default.
    auto step = std::make_shared<ShowUIArrowAction>();
    step->position = {120, -80};
    step->zAngle = 90;
    step->waitingMessage = "btnGo";
    auto* animator = RunStep(step);
    Frames(2);
    engine::Object* arrow = TutorialCanvas::Default()->arrow.Get();
    ASSERT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform()->AnchorMin(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(arrow->GetTransform()->AnchoredPosition(), glm::vec2(120, -80));
    EXPECT_FALSE(TutorialGate::TriggerButtonTouch("btnOther"));
    EXPECT_TRUE(TutorialGate::TriggerButtonTouch("btnGo"));
    Frames(2);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Done"));
}

TEST_F(TutorialGuide, TheMapArrowHidesUntilItsStepPointsAndGoesWhenItsControlIsPressed) {
    Object* overlay = engine::Instantiate("Tutorial/TutorialCanvas");
    ASSERT_NE(overlay, nullptr);
    Object* arrowObject = engine::Instantiate("Tutorial/MapArrow");
    ASSERT_NE(arrowObject, nullptr);
    Frames(2);
    ASSERT_EQ(TutorialMapArrow::Default(), arrowObject->GetComponent<TutorialMapArrow>());
    EXPECT_FALSE(arrowObject->ActiveSelf());

    auto step = std::make_shared<ShowMapArrowAction>();
    step->position = {3.5f, -1, 0};
    step->angle = 45;
    step->waitingMessage = "btnMap";
    auto* animator = RunStep(step);
    Frames(2);
    EXPECT_TRUE(arrowObject->ActiveSelf());
    EXPECT_EQ(arrowObject->GetTransform()->LocalPosition(), glm::vec3(3.5f, -1, 0));
    EXPECT_EQ(arrowObject->GetTransform()->LocalEuler(), glm::vec3(0, 0, 45));
    EXPECT_FALSE(TutorialGate::TriggerButtonTouch("btnGo"));
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Point"));
    EXPECT_TRUE(TutorialGate::TriggerButtonTouch("btnMap"));
    Frames(2);
    EXPECT_FALSE(arrowObject->ActiveSelf());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Done"));
}

TEST_F(TutorialGuide, ACardFocusScrollsItsCardToTheMiddleAndPointsWhereItWent) {
    CardAsset::Cache().Load();
    Frames(1);  // the bundle finishes loading on the frame
    Player::Create("DefaultPlayer")->ResetData();
    Object* list = world->CreateUnbuilt("List", canvas);
    list->GetTransform()->SetIsRect(true);
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    // The content stays where it is put: no spring, no glide.
    scroll->movementType = engine::MovementType::Unrestricted;
    scroll->inertia = false;
    Object* content = world->CreateUnbuilt("Content", list);
    content->GetTransform()->SetIsRect(true);
    scroll->content = engine::Ref<engine::Transform>(content->GetTransform());
    Object* upper = world->CreateUnbuilt("Upper", list);
    Object* lower = world->CreateUnbuilt("Lower", list);
    auto* focus = list->AddComponent<ScrollViewCardFocus>();
    focus->_upperArrow = engine::Ref<Object>(upper);
    focus->_lowerArrow = engine::Ref<Object>(lower);
    focus->_focusArrow = engine::Resources::Load<engine::Template>("Tutorial/CardFocusMarker");
    world->FinishBuilding(list);
    Object* row = world->CreateObject("Row", content);
    row->GetTransform()->SetIsRect(true);
    row->GetTransform()->SetAnchoredPosition({0, -100});
    for (auto [id, y] : {std::pair{"Card.Swordsman", 0.0f}, std::pair{"Card.Longbowman", -200.0f}}) {
        Object* card = engine::Instantiate("Cards/CardDisplay", row);
        ASSERT_NE(card, nullptr);
        card->GetComponent<CardDisplay>()->Setup(std::string(id));
        card->GetTransform()->SetAnchoredPosition({0, y});
    }
    Frames(2);
    focus->FocusCard("Card.Longbowman");
    Frames(5);
    ASSERT_NE(focus->FocusedCard(), nullptr);
    EXPECT_EQ(focus->FocusedCard()->CardId(), "Card.Longbowman");
    EXPECT_FLOAT_EQ(focus->PositionY(), -300);
    EXPECT_FLOAT_EQ(focus->Height(), 1080);  // the canvas fills the screen
    EXPECT_FLOAT_EQ(content->GetTransform()->AnchoredPosition().y, -240);
    ASSERT_NE(focus->Marker(), nullptr);
    EXPECT_EQ(focus->Marker()->Parent(), focus->FocusedCard()->GetObject());

    struct Row {
        float y;
        bool up, down;
    };
    for (Row r : {Row{-200, false, false}, Row{350, true, false}, Row{-770, false, false}, Row{-790, false, true}}) {
        content->GetTransform()->SetLocalPosition({0, r.y, 0});
        scroll->onValueChanged.Invoke({0, 0});
        EXPECT_EQ(upper->ActiveSelf(), r.up) << r.y;
        EXPECT_EQ(lower->ActiveSelf(), r.down) << r.y;
    }
    // A card the list does not hold leaves nothing focused and nothing scrolled.
    content->GetTransform()->SetAnchoredPosition({0, 0});
    focus->FocusCard("Card.Nobody");
    Frames(5);
    EXPECT_EQ(focus->FocusedCard(), nullptr);
    EXPECT_FLOAT_EQ(content->GetTransform()->AnchoredPosition().y, 0);
}

}  // namespace

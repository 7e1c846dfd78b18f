/*
 * Exercises small interface widgets one at a time: text templates, stat and reward lines, pickers,
 * buttons, guards, gestures, counters' tips and a frame that can be shortened. Each test makes its
 * widget in the fixture's world, fills in its public fields by hand, calls the methods a click or
 * pointer would reach and reads back the text, colour, sprite or transform. Many widgets read
 * their fields only when they start or are enabled, so the tests run a frame or switch the object
 * off and on after filling them.
 */
#include <gtest/gtest.h>

#include "../hud/HudFixture.h"
#include "data/assets/CardAttributes.h"
#include "data/master/ValueAssets.h"
#include "data/records/RewardItemData.h"
#include "data/records/StringServerData.h"
#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/Popup.h"
#include "scenes/PopupNode.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Controls.h"
#include "scenes/widgets/Gestures.h"
#include "scenes/widgets/IconSetting.h"
#include "scenes/widgets/RewardItemUI.h"
#include "scenes/widgets/SceneUtilities.h"
#include "scenes/widgets/ShorteningFrame.h"
#include "scenes/widgets/StatsUpgrade.h"
#include "scenes/widgets/TextDisplays.h"
#include "scenes/widgets/TipInfo.h"

using hudtest::HudFixture;

namespace {
struct Widgets : HudFixture {
    engine::Text* Label(const char* name, engine::Object* parent = nullptr) { return Make<engine::Text>(name, parent); }

    /// A full-HD canvas and a counter's tip on it, 560 by 160, hanging
    /// from its anchor.
    Popup_ResourceInfo* TipOnCanvas(engine::Object*& canvas) {
        // The canvas goes back through the reference so that the caller can hang windows of its
        // own on it.
        canvas = Obj("Canvas");
        canvas->GetTransform()->SetIsRect(true);
        canvas->GetTransform()->SetSize({1920, 1080});
        engine::Object* made = Obj("Tip", canvas);
        made->GetTransform()->SetIsRect(true);
        // With the pivot in the middle of the top edge, the tip's position is its top centre: it
        // reaches 280 to either side and 160 down.
        made->GetTransform()->SetPivot({0.5f, 1});
        made->GetTransform()->SetSize({560, 160});
        auto* tip = made->AddComponent<Popup_ResourceInfo>();
        // The tip is its own anchor here, so moving the anchor moves the whole tip, and the tests
        // can read the result from its transform.
        tip->_popupAnchor = engine::Ref<engine::Transform>(made->GetTransform());
        return tip;
    }
};
}  // namespace

TEST_F(Widgets, TextsPourIntoTheirTemplate) {
    engine::Text* text = Label("Level");
    auto* shown = text->GetObject()->AddComponent<TextUIText>();
    struct Case {
        const char* tmpl;
        const char* shown;
    };
    // Only a template holding {0} frames the value; one without a placeholder, or an empty one,
    // gives way to the value itself.
    for (const Case& c : {Case{"Lv. {0}", "Lv. 12"}, Case{"Level", "12"}, Case{"", "12"}}) {
        shown->SetTemplate(c.tmpl);
        shown->SetText("12");
        EXPECT_EQ(text->GetText(), c.shown) << c.tmpl;
    }
    auto* running = text->GetObject()->AddComponent<TextRunningNumber>();
    running->max = 40;
    // Both components write to the same label, so the template is cleared before the running
    // number takes over.
    shown->SetTemplate("");
    // 0.59 of 40 is 23.6, and the label shows 23: the fraction is cut off and not rounded up.
    running->SetPercent(0.59f);
    EXPECT_EQ(text->GetText(), "23/40");
}

TEST_F(Widgets, AStatLineRunsFromThisLevelToTheNext) {
    auto format = std::make_unique<CardAttributeFormat>();
    format->grownRate = 1.1f;
    format->phrase = "stat.attack";
    // The last part of this path matches the attribute's formatId, which is how the stat line gets
    // from the attribute to its growth rate.
    engine::Resources::Add(std::move(format), "AttributeFormat/Attack");
    auto base = std::make_unique<FloatValueAsset>();
    base->Value = 10;
    // Resources takes over the asset and hands back a pointer to the base type, hence the cast
    // when the reference is made below.
    engine::Asset* baseAsset = engine::Resources::Add(std::move(base), "Values/AttackBase");
    AttributeData attribute;
    attribute.formatId = "Attack";
    attribute.baseAssetValue = engine::Ref<FloatValueAsset>(dynamic_cast<FloatValueAsset*>(baseAsset));

    auto* line = Make<StatsUpgrade>("Stat");
    auto* runner = Make<ProgressTextRunner>("Runner", line->GetObject());
    runner->txtTarget = engine::Ref<engine::Text>(Label("Value", runner->GetObject()));
    line->valueRunner = engine::Ref<ProgressTextRunner>(runner);
    // The base counts for level 1, so level 3 is 10 * 1.1 * 1.1 = 12.1 and the next level 13.31.
    // The runner works in whole numbers, from 12 to 13, and the growth is shown as +1.
    line->Setup(attribute, 3);  // 12.1, growing by 1.2 (1.21 rounded)
    EXPECT_FLOAT_EQ(runner->minValue, 12);
    EXPECT_FLOAT_EQ(runner->maxValue, 13);
    EXPECT_EQ(runner->format, "{0} <color=green>+1");
    // At 1 the runner stands at the end of its range, so the {0} in the format becomes maxValue.
    runner->percent = 1;
    runner->UpdateText();
    EXPECT_EQ(runner->txtTarget->GetText(), "13 <color=green>+1");

    // This form takes the value and its growth directly. The unit follows both numbers, and no
    // space is left before the colour tag.
    line->Setup(4, 2, "%");
    EXPECT_EQ(runner->format, "{0}%<color=green>+2%");
    // Halves round away from zero on both sides: 2.5 tenths become 3 and -2.5 become -3. Rounding
    // halves to even would give 0.2.
    EXPECT_DOUBLE_EQ(StatsUpgrade::RoundToTenth(0.25), 0.3);
    EXPECT_DOUBLE_EQ(StatsUpgrade::RoundToTenth(-0.25), -0.3);
}

TEST_F(Widgets, RewardLinesShowGloryWonGreenAndLostRed) {
    auto* line = Make<RewardItemUI>("Reward");
    line->txtValue = engine::Ref<engine::Text>(Label("Value", line->GetObject()));
    // A loss brings its own minus sign, while gains have a plus put in front, as the next cases
    // show.
    line->Setup(RewardItemData("Point.Glory", -15));
    EXPECT_EQ(line->txtValue->GetText(), "-15");
    EXPECT_EQ(line->txtValue->GetColor(), (engine::Color{1, 0, 0, 1}));
    line->Setup(RewardItemData("Point.Glory", 8));
    EXPECT_EQ(line->txtValue->GetText(), "+8");
    EXPECT_EQ(line->txtValue->GetColor(), (engine::Color{0, 1, 0, 1}));
    line->Setup(RewardItemData("Resource.Gold", 300));
    EXPECT_EQ(line->txtValue->GetText(), "+300");
    // The line is reused on purpose: an id it does not handle leaves the previous reward's text
    // standing instead of clearing it.
    line->Setup(RewardItemData("Point.Exp", 5));  // neither: unchanged
    EXPECT_EQ(line->txtValue->GetText(), "+300");
}

TEST_F(Widgets, AValuePickerStepsAndStopsOrWraps) {
    auto* picker = Make<ValueSelection>("Picker");
    picker->values = {"a", "b", "c"};
    std::vector<std::string> reported;
    // Each report is stored as index and value together, so a step that must stay silent shows up
    // as a missing entry.
    picker->OnIndexChanged = [&](int i, const std::string& v) { reported.push_back(std::to_string(i) + v); };
    EXPECT_TRUE(picker->SetValue("c"));
    picker->GoNext();  // the last, not circling: stays, reports nothing
    EXPECT_EQ(picker->curIndex(), 2);
    picker->goCircle = true;
    // Circling from index 2 goes on to 0, and the step back goes from 0 to 2 again; both are
    // reported.
    picker->GoNext();
    picker->GoBack();
    picker->goCircle = false;
    picker->SetCurIndex(0);
    // Already at the first value and no longer circling, so nothing moves and nothing is reported.
    picker->GoBack();
    EXPECT_FALSE(picker->SetValue("z"));
    // In order: SetValue, GoNext and GoBack while circling, then SetCurIndex. The two stopped
    // steps and the unknown value left no entry.
    EXPECT_EQ(reported, (std::vector<std::string>{"2c", "0a", "2c", "0a"}));
    EXPECT_EQ(picker->curIndex(), 0);
}

TEST_F(Widgets, ButtonsCountToggleAndSwitch) {
    auto* counter = Make<CharButton>("Counter");
    counter->_text = engine::Ref<engine::Text>(Label("Amount", counter->GetObject()));
    // Gives the counter its start before the first click.
    Frames(1);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        counter->OnClick();
        shown.push_back(counter->_text->GetText());
    }
    // Each click adds 5, and the one after 15 goes back to 0, so four clicks make a full round.
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "10", "15", "0"}));

    auto* language = Make<Button_Language>("English");
    language->indicator = engine::Ref<engine::Object>(Obj("Tick", language->GetObject()));
    language->SetSelected(true);
    EXPECT_TRUE(language->indicator->ActiveSelf());
    language->SetSelected(false);
    EXPECT_FALSE(language->indicator->ActiveSelf());

    auto* toggle = Make<ActiveToggle>("Switch");
    toggle->_targetObject = engine::Ref<engine::Object>(Obj("Target"));
    toggle->_action = ActiveToggle::Action::Deactive;
    toggle->OnTrigger();
    EXPECT_FALSE(toggle->_targetObject->ActiveSelf());
    // The same action now works on a component: the label is disabled while the object it sits on
    // is not what is being switched.
    toggle->_type = ActiveToggle::Type::Component;
    toggle->_targetComponent = engine::Ref<engine::Component>(Label("Shown"));
    toggle->OnTrigger();
    EXPECT_FALSE(toggle->_targetComponent->Enabled());

    auto* hint = Make<HintUI>("Hint");
    EXPECT_FALSE(hint->GetObject()->ActiveSelf());  // hidden from the start
    // A click on the hint's button opens it and a click on the opened popup closes it, so the two
    // handlers are opposites and not two toggles.
    hint->OnHintClick();
    EXPECT_TRUE(hint->Showed());
    hint->OnPopupClick();
    EXPECT_FALSE(hint->GetObject()->ActiveSelf());
    hint->_text = engine::Ref<engine::Text>(Label("Words", hint->GetObject()));
    hint->SetText("Pick a troop");
    EXPECT_EQ(hint->_text->GetText(), "Pick a troop");
    hint->Hide();  // already hidden: stays so
    EXPECT_FALSE(hint->Showed());
    hint->Show();
    // Showing twice is not counted: the single Hide below is enough to close the hint.
    hint->Show();
    EXPECT_TRUE(hint->GetObject()->ActiveSelf());
    hint->Hide();
    EXPECT_FALSE(hint->GetObject()->ActiveSelf());
    EXPECT_FALSE(hint->Showed());

    // A group's attack button names its team and group; a bubble's buy button hides it and names the troop.
    auto* group = Make<GroupControl>("Group");
    group->_text = engine::Ref<engine::Text>(Label("Name", group->GetObject()));
    group->SetText("Archers");
    EXPECT_EQ(group->_text->GetText(), "Archers");
    // Team and group are stored first, and the click then hands both to the listener; the button
    // itself knows nothing about the attack.
    group->SetTeam(Team::Enemy);
    group->SetGroup(2);
    std::vector<std::pair<Team, int>> attacks;
    group->SetGroupAttackListener([&](Team t, int g) { attacks.emplace_back(t, g); });
    group->OnAttackClick();
    EXPECT_EQ(attacks, (std::vector<std::pair<Team, int>>{{Team::Enemy, 2}}));
    auto* bubble = Make<BubblePopupUI>("Bubble");
    bubble->SetCharId("Troop.Inf.Pikeman");
    std::vector<std::string> bought;
    bubble->SetOnBuyCharListener([&](const std::string& id) { bought.push_back(id); });
    // One click does two things: it hides the bubble and passes on the id it was given earlier.
    bubble->OnBuyClick();
    EXPECT_FALSE(bubble->GetObject()->ActiveSelf());
    EXPECT_EQ(bought, std::vector<std::string>{"Troop.Inf.Pikeman"});
}

// The test touches only the switch and never the button, so the words and the picture can change
// only because the button listens to it. Both are checked after each flip, as one could follow
// without the other.
TEST_F(Widgets, ALocalizedToggleButtonFollowsItsSwitchWithPhraseAndPicture) {
    // Bare sprites are enough here, since they are told apart by address and never drawn.
    engine::Sprite on, off;
    auto* toggle = Make<engine::Toggle>("Switch");
    auto* words = Make<Qirv::Localization::LocalBehaviour>("Words");
    auto* picture = Make<engine::Image>("Picture");
    auto* button = Make<ToogleLocalizedButton>("Music");
    button->Toggle = engine::Ref<engine::Toggle>(toggle);
    button->TargetText = engine::Ref<Qirv::Localization::LocalBehaviour>(words);
    button->TargetGraphic = engine::Ref<engine::Image>(picture);
    button->PhraseOn = "setting.on";
    button->PhraseOff = "setting.off";
    button->SpriteOn = engine::Ref<engine::Sprite>(&on);
    button->SpriteOff = engine::Ref<engine::Sprite>(&off);
    Frames(1);  // it listens from its start
    toggle->SetIsOn(true);
    EXPECT_EQ(words->PhraseName(), "setting.on");
    EXPECT_EQ(picture->GetSprite(), &on);
    toggle->SetIsOn(false);
    EXPECT_EQ(words->PhraseName(), "setting.off");
    EXPECT_EQ(picture->GetSprite(), &off);
}

TEST_F(Widgets, ASecondBackButtonGuardRemovesItselfAndTheFirstKeepsItsButton) {
    auto* first = Make<BackButtonCheck>("Guard");
    first->backBtn = engine::Ref<engine::Object>(Obj("Back"));
    // The button to guard was assigned only after the guard had been made, so the object is
    // switched off and on to make it look at the tutorial string again with the button in place.
    first->GetObject()->SetActive(false);
    first->GetObject()->SetActive(true);
    EXPECT_TRUE(first->backBtn->ActiveSelf());  // the tutorial string is still empty
    auto* second = Make<BackButtonCheck>("Guard2");
    // The surplus guard is gone only once a frame has run, so the frame must come before the
    // count.
    Frames(1);
    // The first guard stays the shared instance; were the second to take its place, callers would
    // reach a guard that has no button.
    EXPECT_EQ(BackButtonCheck::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<BackButtonCheck>().size(), 1u);
    (void)second;

    player->SetString("String.Tutorial", "Campaign.1");
    first->GetObject()->SetActive(false);
    // The string is read when the guard is enabled, so a change to it shows only after this cycle.
    first->GetObject()->SetActive(true);
    EXPECT_FALSE(first->backBtn->ActiveSelf());
    // Shows the button even though the tutorial string is still set: the call overrides the
    // guard's own decision.
    first->EnableBackBtn();
    EXPECT_TRUE(first->backBtn->ActiveSelf());
}

TEST_F(Widgets, AClosingNoticeAfterItsDateShowsZeroAndHidesItsTarget) {
    auto* notice = Make<WaitingDisable>("Closing");
    notice->_txtText = engine::Ref<engine::Text>(Label("Text", notice->GetObject()));
    notice->_target = engine::Ref<engine::Object>(Obj("Offer"));
    // The notice compares its date with the clock once it runs, so the target goes away without
    // any further call.
    Frames(1);
    EXPECT_FALSE(notice->_target->ActiveSelf());
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with these words.
    EXPECT_EQ(notice->_txtText->GetText().rfind("closes in ", 0), 0u);
}

TEST_F(Widgets, APressedSpriteShrinksAndOnReleaseBouncesBack) {
    auto* sprite = Make<BouncingSprite>("Building");
    engine::PointerEventData e;
    sprite->OnPointerDown(e);
    // Step is called directly, so the timing is exact: ten steps of 0.02 s are 0.2 s, enough to
    // reach the floor of 0.95.
    for (int i = 0; i < 10; ++i) sprite->Step(0.02f);
    EXPECT_FLOAT_EQ(sprite->curScale, 0.95f);
    sprite->OnPointerUp(e);
    // The bounce rises above full size and turns back within these 0.2 s, so the highest value is
    // kept from every step and not read at the end.
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        sprite->Step(0.01f);
        peak = std::max(peak, sprite->curScale);
    }
    // The overshoot is compared as exactly as a float allows, so the rise has to land on 1.04 and
    // not pass it within a step.
    EXPECT_FLOAT_EQ(peak, 1.04f);
    // Another 0.2 s brings the sprite down to its normal size, where field and transform must
    // agree.
    for (int i = 0; i < 20; ++i) sprite->Step(0.01f);
    EXPECT_FLOAT_EQ(sprite->curScale, 1);
    EXPECT_FLOAT_EQ(sprite->GetTransform()->LocalScale().x, 1);
}

TEST_F(Widgets, GesturesFollowTheGamesFrames) {
    // A held sprite shrinks frame by frame and stays at its floor.
    auto* sprite = Make<BouncingSprite>("Building");
    engine::PointerEventData press;
    sprite->OnPointerDown(press);
    // The same press as in the test before, but driven by the game's own frames, which shows that
    // the widget calls its step by itself.
    Frames(10, 0.02);
    EXPECT_FLOAT_EQ(sprite->GetTransform()->LocalScale().x, 0.95f);

    // A node under a doubled parent: half its target plus a tenth of its own world scale.
    engine::Object* parent = Obj("Parent");
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto* node = Make<AdaptiveScaleNode>("Badge", parent);
    Frames(1);
    // The parent doubles everything, so a target of 1 needs a local scale of 1 / 2. The badge's
    // own world scale was 2, and a tenth of it adds 0.2, giving 0.7.
    EXPECT_FLOAT_EQ(node->GetTransform()->LocalScale().x, 0.5f + 2 * 0.1f);
    // A world scale of zero cannot be divided by, so the badge keeps the 0.7 it had and picks up
    // no infinite scale.
    parent->GetTransform()->SetLocalScale({0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(node->GetTransform()->LocalScale().x, 0.7f);  // a collapsed parent changes nothing
    auto* root = Make<AdaptiveScaleNode>("Loose");
    Frames(1);
    EXPECT_FLOAT_EQ(root->GetTransform()->LocalScale().x, 1);

    // A dragged widget goes where the pointer is and takes the turn of the rectangle under it.
    engine::Object* canvasObj = Obj("Canvas");
    canvasObj->GetTransform()->SetIsRect(true);
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    auto* drag = Make<DraggableUI>("Token", canvasObj);
    drag->GetTransform()->SetIsRect(true);
    engine::Object* tilted = Obj("Tilted", canvasObj);
    tilted->GetTransform()->SetIsRect(true);
    tilted->GetTransform()->SetLocalEuler({0, 0, 30});
    engine::PointerEventData e;
    e.position = {1200, 300};
    drag->OnBeginDrag(e);
    drag->OnDrag(e);
    // The expected place goes through the same canvas conversion as a pointer position, so the
    // check does not depend on the canvas size.
    glm::vec2 there = canvas->ScreenToWorld(e.position);
    EXPECT_FLOAT_EQ(drag->GetTransform()->Position().x, there.x);
    EXPECT_FLOAT_EQ(drag->GetTransform()->Position().y, there.y);
    // The event names no object under the pointer yet, so there is no turn to take over and the
    // token stays upright.
    EXPECT_FLOAT_EQ(drag->GetTransform()->LocalEuler().z, 0);
    // Now the pointer is over the tilted rectangle, and the token takes on its 30 degrees while it
    // still follows the pointer.
    e.pointerEnter = engine::Ref<engine::Object>(tilted);
    e.position = {400, 800};
    drag->OnDrag(e);
    EXPECT_FLOAT_EQ(drag->GetTransform()->Position().x, canvas->ScreenToWorld(e.position).x);
    EXPECT_FLOAT_EQ(drag->GetTransform()->LocalEuler().z, 30);
    // Ending the drag leaves the token where it was dropped; it does not go back to where it
    // started.
    drag->OnEndDrag(e);
    EXPECT_FLOAT_EQ(drag->GetTransform()->Position().x, canvas->ScreenToWorld(e.position).x);

    // Leaving the animator's state takes its object away.
    auto* animator = Make<engine::Animator>("Puff");
    // Held as a reference rather than a plain pointer, because the reference reads as null once
    // the object is destroyed and can still be asked afterwards.
    engine::Ref<engine::Object> puff(animator->GetObject());
    DestroyObjectStateBehaviour leave;
    // The exit is called by hand, without a running state machine; the object is gone after the
    // next frame.
    leave.OnStateExit(*animator, engine::AnimatorStateInfo{}, 0);
    Frames(1);
    EXPECT_EQ(puff.Get(), nullptr);
}

TEST_F(Widgets, TheBackgroundSwapperShowsEachInTurnAndWraps) {
    engine::Sprite dawn, noon, dusk;
    auto* swapper = Make<BackgroundSwapper>("Sky");
    // An empty list must be caught before the turn is counted, as there is no length to wrap
    // around.
    swapper->Swap();  // nothing to show: nothing breaks
    for (engine::Sprite* s : {&dawn, &noon, &dusk}) swapper->backgrounds.emplace_back(s);
    swapper->Swap();  // no target yet: the turn still passes
    auto* target = Make<engine::SpriteRenderer>("Backdrop");
    swapper->target = engine::Ref<engine::SpriteRenderer>(target);
    std::vector<engine::Sprite*> shown;
    for (int i = 0; i < 4; ++i) {
        swapper->Swap();
        shown.push_back(target->GetSprite());
    }
    // The swap without a target used up dawn's turn, so the first one seen is noon. After dusk the
    // turn wraps to dawn.
    EXPECT_EQ(shown, (std::vector<engine::Sprite*>{&noon, &dusk, &dawn, &noon}));
    // The last swap showed index 1, so the turn stands at 2, which is past the end now that only
    // two backgrounds are left.
    swapper->backgrounds.pop_back();  // the list shrank under the index: back to the first
    swapper->Swap();
    EXPECT_EQ(target->GetSprite(), &dawn);
}

TEST_F(Widgets, ThePowerBalanceOfNothingIsEmpty) {
    auto* bar = Make<PowerBar>("Power");
    bar->imgValue = engine::Ref<engine::Image>(Make<engine::Image>("Fill", bar->GetObject()));
    bar->SetValue(30, 10);
    // The fill is the first side's share of the total: 30 / (30 + 10) = 0.75.
    EXPECT_FLOAT_EQ(bar->imgValue->FillAmount(), 0.75f);
    // Two sides without power make a total of 0; the bar shows empty instead of dividing by it.
    bar->SetValue(0, 0);
    EXPECT_FLOAT_EQ(bar->imgValue->FillAmount(), 0);
}

TEST_F(Widgets, TheClanIconChooserWrapsAtBothEndsAndFindsAnIconById) {
    auto group = std::make_unique<ClanIconGroupAsset>();
    // Ids count from 1 while the chooser's index counts from 0, so index 0 holds "Clan.Icon.1".
    for (int i = 1; i <= 12; ++i) group->Data.push_back(ClanIconInfo{"Clan.Icon." + std::to_string(i), {}});
    engine::Asset* asset = engine::Resources::Add(std::move(group), "ClanIcons");
    auto* chooser = Make<IconSetting>("Chooser");
    chooser->_dataIcon = engine::Ref<ClanIconGroupAsset>(dynamic_cast<ClanIconGroupAsset*>(asset));
    chooser->_txtindexIcon = engine::Ref<engine::Text>(Label("Counter", chooser->GetObject()));
    chooser->_btnLeft = engine::Ref<engine::Button>(Make<engine::Button>("Left", chooser->GetObject()));
    chooser->_btnRight = engine::Ref<engine::Button>(Make<engine::Button>("Right", chooser->GetObject()));
    Frames(1);
    ASSERT_EQ(chooser->indexMax, 12);
    // The first icon is random, so the id is compared with whatever index was drawn and not with a
    // fixed one.
    EXPECT_EQ(chooser->DataId(), "Clan.Icon." + std::to_string(chooser->indexIcon + 1));  // a random first icon

    // Selecting an icon by id gives the random start a known place, index 0, from which a step to
    // the left has to wrap.
    chooser->Show(false, "Clan.Icon.1");
    // Raised through the button's own event, so this also shows that the chooser hooked its
    // handlers up when it started.
    chooser->_btnLeft->onClick.Invoke();
    EXPECT_EQ(chooser->_txtindexIcon->GetText(), "12/12");
    EXPECT_EQ(chooser->DataId(), "Clan.Icon.12");
    chooser->_btnRight->onClick.Invoke();
    EXPECT_EQ(chooser->_txtindexIcon->GetText(), "1/12");
    chooser->Show(false, "Clan.Icon.99");  // an unknown id changes nothing
    EXPECT_EQ(chooser->DataId(), "Clan.Icon.1");

    // This chooser has no icon group. Stepping must not wrap around a count of zero, so the
    // counter and the id stay empty.
    auto* empty = Make<IconSetting>("Empty");
    empty->_txtindexIcon = engine::Ref<engine::Text>(Label("Counter", empty->GetObject()));
    Frames(1);
    empty->ButtonGoRight();
    EXPECT_EQ(empty->_txtindexIcon->GetText(), "");
    EXPECT_EQ(empty->DataId(), "");
}

TEST_F(Widgets, ACountersTipSlidesBackInsideItsCanvas) {
    engine::Object* root = nullptr;
    auto* tip = TipOnCanvas(root);
    engine::Object* made = tip->GetObject();
    // The canvas spans -960..960; the tip is 560 wide about its anchor and
    // stays 16 clear of either edge.
    struct Case {
        // The farthest place to the right is 960 - 16 - 280 = 664, half the canvas less the margin
        // and half the tip. 680 is pulled back, 664 itself is left alone, and the left side
        // mirrors this.
        float asked, shown;
    } cases[] = {{900, 664}, {-900, -664}, {100, 100}, {664, 664}, {680, 664}};
    for (const Case& c : cases) {
        // The same tip is moved each time, so a place that was pulled back must not influence the
        // next one asked for.
        tip->RePosition({c.asked, 400, 0});
        EXPECT_FLOAT_EQ(made->GetTransform()->Position().x, c.shown) << c.asked;
        // Only the position across is corrected here; the height stays as asked, with no window
        // open to avoid.
        EXPECT_FLOAT_EQ(made->GetTransform()->Position().y, 400) << c.asked;
    }
}

namespace {
/// A window whose close control the test places.
class ClosableWindow : public Popup {
public:
    static void Describe(engine::Fields<ClosableWindow>& f) { f.Base<Popup>(); }
    // Goes through the base's own member, so the tip finds this button as it would find any
    // window's close.
    void SetClose(engine::Button* button) { butClose = engine::Ref<engine::Button>(button); }
};
}  // namespace

TEST_F(Widgets, ACountersTipDropsBelowTheOpenWindowsClose) {
    engine::Object* root = nullptr;
    auto* tip = TipOnCanvas(root);
    engine::Object* made = tip->GetObject();
    // The node has to exist before the window is shown, since the tip looks up the topmost window
    // there.
    Obj("Popups", root)->AddComponent<PopupNode>();
    engine::Object* window = Obj("Window", root);
    window->GetTransform()->SetIsRect(true);
    window->GetTransform()->SetSize({1200, 800});
    engine::Object* close = Obj("butClose", window);
    close->GetTransform()->SetIsRect(true);
    close->GetTransform()->SetSize({100, 100});
    close->GetTransform()->SetPosition({800, 380, 0});
    auto* popup = window->AddComponent<ClosableWindow>();
    // The close button is handed over before Show, so the window is complete by the time it
    // becomes the topmost one.
    popup->SetClose(close->AddComponent<engine::Button>());
    popup->Show();
    ASSERT_EQ(PopupNode::Default()->Top(), popup);

    // The close spans 750..850 across and 330..430 up; a tip hanging from
    // y 440 reaches down to 280. Clear of it across, or once the close is
    // gone, the tip stays where it was asked.
    struct Case {
        float x, y;
        bool closeShown;
        // At x 660 the tip spans 380 to 940 and covers the close, so from 440 it drops to 320,
        // which is 10 below the close's lower edge at 330. Asked for at 300 it is already below.
        // At x 100 it ends at 380, well short of 750.
        float shownY;
    } cases[] = {{660, 440, true, 320}, {660, 300, true, 300}, {100, 440, true, 440}, {660, 440, false, 440}};
    for (const Case& c : cases) {
        close->SetActive(c.closeShown);
        tip->RePosition({c.x, c.y, 0});
        EXPECT_FLOAT_EQ(made->GetTransform()->Position().y, c.shownY) << c.x << "," << c.y << "," << c.closeShown;
        // 660 lies just inside the sideways limit of 664, so the tip is moved down without also
        // being moved across.
        EXPECT_FLOAT_EQ(made->GetTransform()->Position().x, c.x) << c.x;
    }
}

// A drawn-smaller frame shortened keeps its top where it stood and raises
// its bottom by the cut as drawn; its body rises by its share of that and
// the rectangle kept under it by the whole of it; a second shortening
// changes nothing and lengthening gives the frame back.
TEST_F(Widgets, AShortenedFrameKeepsItsTopAndLiftsItsBodyByItsShare) {
    engine::Object* canvas = Obj("Canvas");
    canvas->GetTransform()->SetIsRect(true);
    canvas->GetTransform()->SetSize({1920, 1080});
    engine::Object* frameObject = Obj("Frame", canvas);
    engine::Transform* frame = frameObject->GetTransform();
    frame->SetIsRect(true);
    frame->SetSize({1000, 800});
    frame->SetAnchoredPosition({0, -100});
    // Sizes inside the frame are drawn at 0.8: its height of 800 covers 640 on the canvas, and a
    // cut of 200 covers 160.
    frame->SetLocalScale({0.8f, 0.8f, 1});
    engine::Object* bodyObject = Obj("Body", frameObject);
    bodyObject->GetTransform()->SetIsRect(true);
    bodyObject->GetTransform()->SetSize({800, 600});
    engine::Object* underObject = Obj("Under", canvas);
    engine::Transform* under = underObject->GetTransform();
    under->SetIsRect(true);
    under->SetPivot({0.5f, 1});
    under->SetSize({380, 84});
    // The frame's lower edge is at -100 - 320 = -420. This rectangle hangs from its top edge, so
    // placing it at -440 leaves a gap of 20.
    under->SetAnchoredPosition({0, -100 - 400 * 0.8f - 20});
    auto* fit = frameObject->AddComponent<ShorteningFrame>();
    fit->shortening = 200;
    fit->body = engine::Ref<engine::Transform>(bodyObject->GetTransform());
    // The body rises by a quarter of the cut: 50 in the frame's own units, 40 as drawn.
    fit->bodyRise = 0.25f;
    fit->under = engine::Ref<engine::Transform>(under);

    // Taken before anything changes; both the shortened state and the restored one are measured
    // against these.
    const engine::Rect full = frame->WorldRect(), fullBody = bodyObject->GetTransform()->WorldRect();
    const engine::Rect fullUnder = under->WorldRect();
    ASSERT_NEAR(full.y - (fullUnder.y + fullUnder.height), 20, 1e-3f);
    fit->SetShortened(true);
    // The second call must not cut again: measured from the already shortened frame, the lower
    // edge would rise by 320 instead of 160.
    fit->SetShortened(true);
    const engine::Rect cut = frame->WorldRect(), cutBody = bodyObject->GetTransform()->WorldRect();
    EXPECT_NEAR(cut.y + cut.height, full.y + full.height, 1e-3f) << "the top moved";
    EXPECT_NEAR(cut.y, full.y + 200 * 0.8f, 1e-3f);
    EXPECT_NEAR(cutBody.Center().y, fullBody.Center().y + 200 * 0.8f * 0.25f, 1e-3f);
    const engine::Rect cutUnder = under->WorldRect();
    // The rectangle belongs to the canvas and not to the frame, so it does not follow by itself;
    // it has to be raised by the drawn 160 to keep its gap of 20.
    EXPECT_NEAR(cut.y - (cutUnder.y + cutUnder.height), 20, 1e-3f) << "the rectangle under the frame stays under it";
    EXPECT_TRUE(fit->Shortened());

    fit->SetShortened(false);
    // Compared exactly and not within a tolerance, so lengthening has to bring back the original
    // values without any drift.
    EXPECT_EQ(frame->WorldRect(), full);
    EXPECT_EQ(bodyObject->GetTransform()->WorldRect(), fullBody);
    EXPECT_EQ(under->WorldRect(), fullUnder);
}

/*
 * Implements the steps that lead the player through the menus with instructions, dialogs, arrows,
 * focused cards and HUD flags. Steps that wait for the player share a pattern: entry stores the
 * animator in _animator and leaves a callback with TutorialGate or the dialog, and the callback
 * clears any pointer the step put up, then calls Succeed. Each callback holds a Ref to its step
 * and gives up when the step is gone. The remaining steps act at once and set no trigger
 * themselves.
 */
#include "tutorial/GuideSteps.h"

#include "economy/cards/CardDisplay.h"
#include "economy/deck/Popup_ManageCard.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "foundation/localization/LocalTextRich.h"
#include "foundation/tutorial/TutorialGate.h"
#include "scenes/hud/MainHud.h"
#include "scenes/info/Popup_Narrative.h"
#include "scenes/widgets/SceneUtilities.h"
#include "tutorial/DialogController.h"
#include "tutorial/InstructionPopout.h"
#include "tutorial/ScrollViewCardFocus.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialMapArrow.h"

using Qirv::Tutorial::TutorialGate;

namespace {

// The animator is resolved only when the callback runs. If its object went while the player was
// busy, Get gives null and no trigger is set.
void Succeed(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(TutorialTriggers::kSuccess);
}

// Null when there is no overlay, when the overlay has no arrow, or when the arrow is being
// destroyed. It is looked up afresh for showing and for hiding, so neither relies on an older
// pointer.
engine::Object* OverlayArrow() {
    TutorialCanvas* overlay = TutorialCanvas::Default();
    engine::Object* arrow = overlay ? overlay->arrow.Get() : nullptr;
    return arrow && !arrow->IsDestroying() ? arrow : nullptr;
}

}  // namespace

void HideInstructionAction::Describe(engine::Fields<HideInstructionAction>& f) {
    f.Base<BaseAutomatorAction>().Name("HideInstructionAction");
}

void HideInstructionAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {
    InstructionPopout::Hide();
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
}

void ShowInstructionAction::Describe(engine::Fields<ShowInstructionAction>& f) {
    f.Base<BaseAutomatorAction>().Name("ShowInstructionAction");
    f.Add("position", &ShowInstructionAction::position);
    f.Add("anchorMin", &ShowInstructionAction::anchorMin);
    f.Add("anchorMax", &ShowInstructionAction::anchorMax);
    f.Add("size", &ShowInstructionAction::size);
    f.Add("phrase", &ShowInstructionAction::phrase);
}

void ShowInstructionAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    // This step does not take the popout down again; HideInstructionAction does that.
    InstructionPopout::Show(position, anchorMin, anchorMax, size, phrase.phrase);
}

void ShowDialogAction::Describe(engine::Fields<ShowDialogAction>& f) {
    f.Base<BaseAutomatorAction>().Name("ShowDialogAction");
    f.Add("sprite", &ShowDialogAction::sprite);
    f.Add("texts", &ShowDialogAction::texts);
}

void ShowDialogAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _animator = engine::Ref<engine::Animator>(&animator);
    DialogController* dialog = DialogController::Default();
    // With no dialog available no callback is set, so this step gives no "SUCCESS".
    if (!dialog) return;
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    // The dialog erases phrases as they are tapped away, so it gets a list of its own and the
    // authored texts stay whole for the next entry.
    for (const TranslationText& t : texts) keys.push_back(t.phrase);
    dialog->ShowDialog(sprite, std::move(keys));
    engine::Ref<ShowDialogAction> self(this);
    // Setting this after ShowDialog is early enough, because the routine spends at least 1.8
    // seconds in waits before it looks at the callback, even with no phrases. The assignment
    // replaces the callback of an earlier step, which then no longer hears of a dialog's end.
    dialog->OnShowCompleted = [self] {
        if (ShowDialogAction* step = self.Get()) Succeed(step->_animator);
    };
}

void ShowNarrativeAction::Describe(engine::Fields<ShowNarrativeAction>& f) {
    f.Base<BaseAutomatorAction>().Name("ShowNarrativeAction");
    f.Add("header", &ShowNarrativeAction::header);
    f.Add("title", &ShowNarrativeAction::title);
    f.Add("_invokeOnEnter", &ShowNarrativeAction::_invokeOnEnter);
    f.Action("OnActive", &ShowNarrativeAction::OnActive);
}

void ShowNarrativeAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    // When this is false, entry only writes the step's name, and the popup is left to a call of
    // OnActive, which Describe also registers as an action.
    if (_invokeOnEnter) OnActive();
}

void ShowNarrativeAction::OnActive() { Popup_Narrative::Create(header.phrase, title.phrase); }

void ShowMapArrowAction::Describe(engine::Fields<ShowMapArrowAction>& f) {
    f.Base<BaseAutomatorAction>().Name("ShowMapArrowAction");
    f.Add("position", &ShowMapArrowAction::position);
    f.Add("angle", &ShowMapArrowAction::angle);
    f.Add("labelText", &ShowMapArrowAction::labelText);
    f.Add("waitingMessage", &ShowMapArrowAction::waitingMessage);
}

void ShowMapArrowAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _animator = engine::Ref<engine::Animator>(&animator);
    TutorialMapArrow* arrow = TutorialMapArrow::Default();
    // Without a map arrow the step returns before it reaches the gate, so it neither waits nor
    // succeeds. ShowUIArrowAction differs here: it waits even when it has no arrow to show.
    if (!arrow) return;
    arrow->GetObject()->SetActive(true);
    engine::Transform* t = arrow->GetObject()->GetTransform();
    t->SetLocalPosition(position);
    // Only z is set, so the arrow turns within its plane and any earlier tilt is cleared.
    t->SetLocalEuler({0, 0, angle});
    if (auto* label = arrow->txtLabel.Get()) label->SetPhraseName(labelText);
    engine::Ref<ShowMapArrowAction> self(this);
    TutorialGate::WaitForButtonTouch(waitingMessage, [self] {
        ShowMapArrowAction* step = self.Get();
        if (!step) return;
        // Looked up again and not captured, since the arrow of the entry may have been replaced or
        // destroyed by the time the button is touched.
        if (TutorialMapArrow* a = TutorialMapArrow::Default()) a->GetObject()->SetActive(false);
        Succeed(step->_animator);
    });
}

void ShowUIArrowAction::Describe(engine::Fields<ShowUIArrowAction>& f) {
    f.Base<BaseAutomatorAction>().Name("ShowUIArrowAction");
    f.Add("position", &ShowUIArrowAction::position);
    f.Add("yAngle", &ShowUIArrowAction::yAngle);
    f.Add("zAngle", &ShowUIArrowAction::zAngle);
    f.Add("anchorMin", &ShowUIArrowAction::anchorMin);
    f.Add("anchorMax", &ShowUIArrowAction::anchorMax);
    f.Add("buttonAllow", &ShowUIArrowAction::buttonAllow);
    f.Add("waitingMessage", &ShowUIArrowAction::waitingMessage);
}

// The base entry is not called, so the debug line keeps the name of an earlier step while this one
// waits.
void ShowUIArrowAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _animator = engine::Ref<engine::Animator>(&animator);
    if (engine::Object* arrow = OverlayArrow()) {
        arrow->SetActive(true);
        engine::Transform* t = arrow->GetTransform();
        t->SetAnchors(anchorMin, anchorMax);
        t->SetAnchoredPosition(position);
        // A yAngle of 180 mirrors the arrow left to right, while zAngle turns it in its plane.
        t->SetLocalEuler({0, yAngle, zAngle});
    }
    engine::Ref<ShowUIArrowAction> self(this);
    // Waited for even without an arrow, so the tutorial can still go on once the awaited message
    // arrives. The map arrow and card steps leave out the last argument and take the gate's
    // default for it.
    TutorialGate::WaitForButtonTouch(
        waitingMessage,
        [self] {
            ShowUIArrowAction* step = self.Get();
            if (!step) return;
            if (engine::Object* arrow = OverlayArrow()) arrow->SetActive(false);
            Succeed(step->_animator);
        },
        buttonAllow);
}

void NotTouchButtonAction::Describe(engine::Fields<NotTouchButtonAction>& f) {
    f.Base<BaseAutomatorAction>().Name("NotTouchButtonAction");
}

void NotTouchButtonAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    NottouchButton::Show();
}

void NotTouchButtonAction::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // Paired with the Show on entry, so the blocker lasts as long as the state, whichever
    // transition ends it.
    NottouchButton::Hide();
}

void SetMainHudFlagAction::Describe(engine::Fields<SetMainHudFlagAction>& f) {
    f.Base<BaseAutomatorAction>().Name("SetMainHudFlagAction");
    f.Add("NormalFlag", &SetMainHudFlagAction::NormalFlag);
    f.Add("PopupFlag", &SetMainHudFlagAction::PopupFlag);
    f.Add("_invokeOnEnter", &SetMainHudFlagAction::_invokeOnEnter);
    f.Action("OnActive", &SetMainHudFlagAction::OnActive);
}

void SetMainHudFlagAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    // As in ShowNarrativeAction, a false value leaves the change to a later call of OnActive.
    if (_invokeOnEnter) OnActive();
}

void SetMainHudFlagAction::OnActive() {
    MainHud* hud = MainHud::Default();
    if (!hud) return;
    hud->NormalFlag = NormalFlag;
    hud->PopupFlag = PopupFlag;
    // NormalFlag is applied at once, while PopupFlag is only stored on the HUD by this step.
    hud->SetDisplayFlag(NormalFlag);
    hud->ChinaFlag = NormalFlag;
}

void SetFocusCardAction::Describe(engine::Fields<SetFocusCardAction>& f) {
    f.Base<BaseAutomatorAction>().Name("SetFocusCardAction");
    f.Add("cardId", &SetFocusCardAction::cardId);
}

void SetFocusCardAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    _animator = engine::Ref<engine::Animator>(&animator);
    // Without the card manager, or without the card in it, there is nothing
    // to point at: the step waits for the card's message all the same.
    engine::Ref<CardDisplay> card;
    if (Popup_ManageCard* manager = Popup_ManageCard::Default()) {
        // find is used so that an unknown id adds no empty entry to the manager's cards.
        auto it = manager->AllCards.find(cardId);
        if (it != manager->AllCards.end()) card = it->second;
    }
    if (CardDisplay* c = card.Get())
        if (auto* a = c->GetComponent<engine::Animator>()) a->SetTrigger("Focus");
    engine::Ref<SetFocusCardAction> self(this);
    // The card's id doubles as the message the gate waits for. The card itself is captured along
    // with the step, so the one that received "Focus" is the one put back to "Normal", even if the
    // manager's list has changed by then.
    TutorialGate::WaitForButtonTouch(cardId, [self, card] {
        SetFocusCardAction* step = self.Get();
        if (!step) return;
        // The card may have gone with its popup in the meantime; the step succeeds all the same.
        if (CardDisplay* c = card.Get())
            if (auto* a = c->GetComponent<engine::Animator>()) a->SetTrigger("Normal");
        Succeed(step->_animator);
    });
}

void ScrollViewCardFocusAction::Describe(engine::Fields<ScrollViewCardFocusAction>& f) {
    f.Base<BaseAutomatorAction>().Name("ScrollViewCardFocusAction");
    f.Add("cardId", &ScrollViewCardFocusAction::cardId);
}

void ScrollViewCardFocusAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                             int layer) {
    BaseAutomatorAction::OnStateEnter(animator, state, layer);
    // Without a focus component only the debug line is written. No trigger is set in either case,
    // so the way out of this state has to come from elsewhere.
    if (ScrollViewCardFocus* focus = ScrollViewCardFocus::Default()) focus->FocusCard(cardId);
}

/*
 * Plays a character's dialog as a timed routine driven by the player's taps. `flag` is the
 * handshake between the two sides: true lets RunDialog show the front phrase, false means a phrase
 * is up and waits for a tap. OnBlackNodeClicked drops that phrase and sets the flag again;
 * RunDialog then shows the next one, or plays the exit once the list is empty.
 */
#include "tutorial/DialogController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "foundation/localization/LocalTextRichUI.h"

namespace {

void Trigger(engine::Component* on, const char* name) {
    if (!on) return;
    if (auto* animator = on->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

}  // namespace

void DialogController::Describe(engine::Fields<DialogController>& f) {
    f.Base<engine::Component>().Name("DialogController");
    f.Add("character", &DialogController::character);
    f.Add("txtDialogContent", &DialogController::txtDialogContent);
    f.Action("OnBlackNodeClicked", &DialogController::OnBlackNodeClicked);
    f.Action("HideText", &DialogController::HideText);
}

DialogController* DialogController::Default() {
    DialogController* dialog = _default.Get();
    // A dialog whose object is being destroyed counts as gone, so no caller starts a routine on
    // it.
    return dialog && dialog->GetObject() && !dialog->GetObject()->IsDestroying() ? dialog : nullptr;
}

void DialogController::OnEnable() { _default = engine::Ref<DialogController>(this); }

void DialogController::OnDestroy() {
    // Only the current default clears the reference; a newer dialog keeps its place.
    if (_default.Get() == this) _default = {};
}

void DialogController::ShowDialog(engine::Ref<engine::Sprite> sprite, std::vector<std::string> texts) {
    _texts = std::move(texts);
    _sprite = std::move(sprite);
    StartRoutine(RunDialog());
}

engine::Routine DialogController::RunDialog() {
    // The character comes in.
    Trigger(this, "FadeIn");
    co_await engine::WaitSeconds(0.5);
    if (engine::Image* image = character.Get()) {
        image->SetSprite(_sprite.Get());
        Trigger(image, "Show");
    }
    co_await engine::WaitSeconds(0.5);
    // One phrase a tap.
    while (!_texts.empty()) {
        if (flag) {
            ShowText(_texts.front());
            flag = false;
        }
        // Taps are noticed by polling, so the next phrase can come about 0.2 seconds after one.
        // With two phrases, the first tap leaves one in the list, the second leaves none and the
        // loop ends.
        co_await engine::WaitSeconds(0.2);
    }
    // The character leaves.
    Trigger(this, "Hide");
    co_await engine::WaitSeconds(0.5);
    Trigger(character.Get(), "Hide");
    co_await engine::WaitSeconds(0.3);
    Trigger(this, "FadeOut");
    if (OnShowCompleted) {
        auto completed = OnShowCompleted;  // the callback may start the next dialog
        completed();
    }
}

void DialogController::ShowText(const std::string& text) {
    if (auto* content = txtDialogContent.Get()) content->SetPhraseName(text);
    Trigger(this, "Show");
}

void DialogController::OnBlackNodeClicked() {
    // A set flag means the front phrase has not been shown yet; erasing it now would skip it
    // unseen.
    if (flag) return;
    flag = true;
    if (!_texts.empty()) _texts.erase(_texts.begin());
}

void DialogController::HideText() { Trigger(this, "Hide"); }

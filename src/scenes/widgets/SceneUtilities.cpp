/*
 * Implements several small widgets that share no state with one another. The touch blocker and the
 * back-button guard store themselves in a static reference on Awake, which their static accessors
 * return. The background swapper and the sound button act when called, while the countdown
 * recomputes its text from server time on every update.
 */
#include "scenes/widgets/SceneUtilities.h"

#include <algorithm>

#include "data/player/Player.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/time/ServerTime.h"
#include "foundation/utility/Formatter.h"

// The reference is stored before the object is hidden, so Show can still reach the inactive
// blocker.
void NottouchButton::Awake() {
    _instance = engine::Ref<NottouchButton>(this);
    GetObject()->SetActive(false);
}

void NottouchButton::Show() {
    // Until a blocker has awoken the instance is null and the call does nothing.
    if (auto* blocker = Instance()) blocker->GetObject()->SetActive(true);
}

void NottouchButton::Hide() {
    if (auto* blocker = Instance()) blocker->GetObject()->SetActive(false);
}

void BackButtonCheck::Describe(engine::Fields<BackButtonCheck>& f) {
    f.Base<engine::Component>().Name("BackButtonCheck");
    f.Add("backBtn", &BackButtonCheck::backBtn);
    f.Action("EnableBackBtn", &BackButtonCheck::EnableBackBtn);
}

void BackButtonCheck::Awake() {
    // A second guard destroys its own object and leaves the first one registered.
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = engine::Ref<BackButtonCheck>(this);
}

void BackButtonCheck::OnEnable() {
    if (_instance.Get() != this || !backBtn) return;
    Player* player = Player::Default();
    std::string tutorial = player ? player->GetString("String.Tutorial", "") : "";
    // The button shows while the stored tutorial string is empty; the choice is made again each
    // time the guard is enabled.
    backBtn->SetActive(tutorial.empty());
}

// Shows the button whatever the tutorial string says, until OnEnable next decides.
void BackButtonCheck::EnableBackBtn() {
    if (backBtn) backBtn->SetActive(true);
}

void BackgroundSwapper::Describe(engine::Fields<BackgroundSwapper>& f) {
    f.Base<engine::Component>().Name("BackgroundSwapper");
    f.Add("backgrounds", &BackgroundSwapper::backgrounds);
    f.Add("target", &BackgroundSwapper::target);
    f.Action("Swap", &BackgroundSwapper::Swap);
}

void BackgroundSwapper::Swap() {
    if (backgrounds.empty()) return;
    // The list is public and may have shrunk since the last call, so an index past its end
    // restarts at 0.
    if (_index >= backgrounds.size()) _index = 0;
    if (target) target->SetSprite(backgrounds[_index].Get());
    // The index names the background to show next: with three entries successive calls show 0, 1,
    // 2, then 0 again.
    _index = (_index + 1) % backgrounds.size();
}

void CustomSoundPlayer::Describe(engine::Fields<CustomSoundPlayer>& f) {
    f.Base<engine::Component>().Name("CustomSoundPlayer");
    f.Add("targetSound", &CustomSoundPlayer::_targetSound);
    f.Action("PlaySound", &CustomSoundPlayer::PlaySound);
}

void CustomSoundPlayer::PlaySound() {
    if (_targetSound) Qirv::Sound::SoundManager::SFX_Play(_targetSound.Get());
}

void BuildingButton::Describe(engine::Fields<BuildingButton>& f) {
    f.Base<engine::Component>().Name("BuildingButton");
    f.Add("txtValue", &BuildingButton::txtValue);
    f.Add("txtLabel", &BuildingButton::txtLabel);
    f.Add("button", &BuildingButton::button);
}

void WaitingDisable::Describe(engine::Fields<WaitingDisable>& f) {
    f.Base<engine::Component>().Name("WaitingDisable");
    f.Add("target", &WaitingDisable::_target);
    f.Add("txtText", &WaitingDisable::_txtText);
}

void WaitingDisable::Update() {
    // Both times are in milliseconds: a date 90000 ahead gives 90 seconds. Clamping at zero keeps
    // a past date from counting negative and makes the exact comparison with 0 below work.
    double remaining = std::max(0.0, (_time - Qirv::PlayFab::ServerTime::Now()) / 1000.0);
    if (_txtText) _txtText->SetText("closes in " + Qirv::Utility::Formatter::TimeToString(remaining));
    if (remaining == 0 && _target) _target->SetActive(false);
}

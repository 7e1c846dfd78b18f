/*
 * Counts a number up from currentValue to targetValue, either as card progress against a required
 * amount or as a plain currency total. StartAnimation waits briefly and then sets the flag that
 * lets Tick work; from there Update feeds Tick the frame time, and StepFor picks the size and pace
 * of each step. CheckProgress settles the end of the count with its trigger and sound.
 */
#include "economy/chests/OpenChestProgressBar.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "foundation/sound/SoundManager.h"

void OpenChestProgressBar::Describe(engine::Fields<OpenChestProgressBar>& f) {
    f.Base<engine::Component>().Name("OpenChestProgressBar");
    f.Add("cardMode", &OpenChestProgressBar::cardMode);
    f.Add("currentValue", &OpenChestProgressBar::currentValue);
    f.Add("targetValue", &OpenChestProgressBar::targetValue);
    f.Add("requiredValue", &OpenChestProgressBar::requiredValue);
    f.Add("slider", &OpenChestProgressBar::slider);
    f.Add("txtProgress", &OpenChestProgressBar::txtProgress);
    f.Add("txtMaxLevel", &OpenChestProgressBar::txtMaxLevel);
    f.Add("imgIcon", &OpenChestProgressBar::imgIcon);
    f.Add("imgMask", &OpenChestProgressBar::imgMask);
    f.Add("imgBar", &OpenChestProgressBar::imgBar);
    f.Add("sprArrowNormal", &OpenChestProgressBar::sprArrowNormal);
    f.Add("sprArrowUpgrade", &OpenChestProgressBar::sprArrowUpgrade);
    f.Add("sprBarNormal", &OpenChestProgressBar::sprBarNormal);
    f.Add("sprBarUpgrade", &OpenChestProgressBar::sprBarUpgrade);
    f.Add("_sfxEndSound", &OpenChestProgressBar::_sfxEndSound);
    f.Action("CheckProgress", &OpenChestProgressBar::CheckProgress);
    f.Action("StartAnimation", &OpenChestProgressBar::StartAnimation);
}

void OpenChestProgressBar::Awake() {
    _animator = engine::Ref<engine::Animator>(GetObject()->GetComponent<engine::Animator>());
}

void OpenChestProgressBar::Start() {
    // The count starts from currentValue, so that must be set before Start runs; a later change to
    // it is not picked up here.
    _valueCount = currentValue;
    UpdateUI();
}

void OpenChestProgressBar::SetSprite(engine::Sprite* sprite) {
    if (imgIcon) imgIcon->SetSprite(sprite);
    if (imgMask) imgMask->SetSprite(sprite);
}

void OpenChestProgressBar::StartAnimation() { StartRoutine(RunAnimation()); }

engine::Routine OpenChestProgressBar::RunAnimation() {
    Qirv::Sound::SoundManager::SFX_Play(_sfxEndSound.Get());
    co_await engine::WaitSeconds(0.15);
    _animated = true;
    if (_animator) _animator->SetTrigger("Start");
}

// Larger gaps take larger steps, so the count slows as it nears the target. For cards a gap of 120
// moves by 8, one of 300 by 37, and the last four go one at a time at twice the wait. No step
// exceeds a positive gap, so the target is not overshot.
int OpenChestProgressBar::StepFor(bool card, int diff, float& wait) {
    if (card) {
        wait = 0.06f;
        if (diff < 5) {
            wait = 0.12f;
            return 1;
        }
        if (diff < 20) return 2;
        if (diff < 50) return 4;
        if (diff <= 199) return diff / 15;
        return diff / 8;
    }
    wait = 0;
    // Below 8 the division would give 0 and the count would never finish, so the rest is added at
    // once. A gap of 100 moves by 12.
    return diff <= 7 ? diff : diff / 8;
}

void OpenChestProgressBar::Tick(float seconds) {
    if (!_animated || _valueCount >= targetValue) return;
    _timeCount -= seconds;
    if (_timeCount > 0) return;
    float wait = 0;
    int step = StepFor(cardMode, targetValue - _valueCount, wait);
    // The wait starts afresh and overrun time is dropped, so one call makes at most one step.
    // Currency has a wait of 0 and steps at each frame.
    _timeCount = wait;
    _valueCount += step;
    UpdateUI();
}

void OpenChestProgressBar::Update() { Tick(float(engine::Time::deltaTime())); }

void OpenChestProgressBar::UpdateUI() {
    if (!cardMode) {
        if (txtProgress) txtProgress->SetText(std::to_string(_valueCount));
        return;
    }
    if (txtProgress) txtProgress->SetText(std::to_string(_valueCount) + "/" + std::to_string(requiredValue));
    // A required amount of 0 leaves the slider at 0 without dividing, though the test below still
    // counts it as enough. With 5 of 20 the slider stands at 0.25.
    if (slider) slider->SetValueWithoutNotify(requiredValue == 0 ? 0.0f : float(_valueCount) / float(requiredValue));
    bool enough = _valueCount >= requiredValue;
    SetSprite(enough ? sprArrowUpgrade.Get() : sprArrowNormal.Get());
    if (imgBar) imgBar->SetSprite(enough ? sprBarUpgrade.Get() : sprBarNormal.Get());
}

void OpenChestProgressBar::CheckProgress() {
    if (_valueCount < targetValue) {
        if (_animator) _animator->SetTrigger("Start");
    } else {
        // Brings a count that began above the target down to it before the last redraw.
        _valueCount = targetValue;
        if (_animator) _animator->SetTrigger("Stop");
        Qirv::Sound::SoundManager::SFX_Play(_sfxEndSound.Get());
    }
    UpdateUI();
}

/*
 * Counts a displayed number up to a target and reports when it is reached. `StartAnimation` plays
 * the sound and, after a short wait, sets `animated`, which lets `Update` raise `valueCount`.
 * `CheckProgress`, called from outside, then decides whether the animation goes on or ends and
 * tells the listeners.
 */
#include "economy/quests/QuestProgressBar.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/sound/SoundManager.h"

void QuestProgressBar::Describe(engine::Fields<QuestProgressBar>& f) {
    f.Base<engine::Component>().Name("QuestProgressBar");
    f.Add("currentValue", &QuestProgressBar::currentValue);
    f.Add("targetValue", &QuestProgressBar::targetValue);
    f.Add("reqValue", &QuestProgressBar::reqValue);
    f.Add("slider", &QuestProgressBar::slider);
    f.Add("txtProgress", &QuestProgressBar::txtProgress);
    f.Add("txtDone", &QuestProgressBar::txtDone);
    f.Add("sfxEndSound", &QuestProgressBar::sfxEndSound);
    f.Action("StartAnimation", &QuestProgressBar::StartAnimation);
    f.Action("CheckProgress", &QuestProgressBar::CheckProgress);
    f.Action("UpdateUI", &QuestProgressBar::UpdateUI);
}

void QuestProgressBar::Awake() { animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void QuestProgressBar::Start() {
    valueCount = currentValue;
    UpdateUI();
}

void QuestProgressBar::Update() {
    // Both conditions gate the count: it waits for the start and never steps past `targetValue`.
    if (valueCount >= targetValue || !animated) return;
    timeCount -= static_cast<float>(engine::Time::deltaTime());
    // `timeCount` starts at 0 and is put back to 0, so each frame takes one step: from 2 to 5
    // needs three frames.
    if (timeCount <= 0) {
        timeCount = 0;
        ++valueCount;
        UpdateUI();
    }
}

void QuestProgressBar::UpdateUI() {
    if (auto* text = txtProgress.Get()) text->SetText(std::to_string(valueCount) + "/" + std::to_string(reqValue));
    if (auto* s = slider.Get())
        s->SetValue(reqValue != 0 ? static_cast<float>(valueCount) / static_cast<float>(reqValue) : 0.f);
    // Measured against `reqValue`, not `targetValue`. With a target of 4 and a requirement of 5
    // the count ends at "4/5" and the done mark stays as it was.
    if (valueCount >= reqValue) {
        if (auto* text = txtProgress.Get()) text->GetObject()->SetActive(false);
        if (auto* done = txtDone.Get()) done->SetActive(true);
    }
}

void QuestProgressBar::CheckProgress() {
    if (valueCount < targetValue) {
        if (auto* a = animator.Get()) a->SetTrigger("Start");
    } else {
        // Brings a count that began above the target back to it, so listeners and text see the
        // final value.
        valueCount = targetValue;
        if (auto* a = animator.Get()) a->SetTrigger("Stop");
        if (sfxEndSound) Qirv::Sound::SoundManager::SFX_Play(sfxEndSound.Get());
        onAnimationDone.Invoke();
    }
    UpdateUI();
}

void QuestProgressBar::StartAnimation() { StartRoutine(StartRoutineSteps()); }

engine::Routine QuestProgressBar::StartRoutineSteps() {
    if (sfxEndSound) Qirv::Sound::SoundManager::SFX_Play(sfxEndSound.Get());
    co_await engine::WaitSeconds(0.05);
    // Counting is held back until after the wait, so the sound is heard first.
    animated = true;
    if (auto* a = animator.Get()) a->SetTrigger("Start");
}

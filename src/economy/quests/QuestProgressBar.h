#pragma once
// QuestProgressBar: a progress bar that counts up one a frame from its
// current to its target value once started, then stops with a sound. The
// scene sets its values and starts it (clip events or bound controls).

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/sound/AudioAsset.h"

class QuestProgressBar : public engine::Component {
public:
    static void Describe(engine::Fields<QuestProgressBar>& f);

    void StartAnimation();
    void CheckProgress();
    void AddOnAnimationDone(const engine::Handle* owner, std::function<void()> listener) {
        onAnimationDone.Add(owner, std::move(listener));
    }
    void UpdateUI();
    int ValueCount() const { return valueCount; }
    bool Animated() const { return animated; }
    void SetValues(int current, int target, int required) {
        currentValue = current;
        targetValue = target;
        reqValue = required;
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine StartRoutineSteps();

    engine::Event<> onAnimationDone;
    int currentValue = 0, targetValue = 0, reqValue = 0;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Object> txtDone;
    int valueCount = 0;
    engine::Ref<engine::Animator> animator;
    float timeCount = 0;
    bool animated = false;
    engine::Ref<Qirv::Sound::AudioAsset> sfxEndSound;
};

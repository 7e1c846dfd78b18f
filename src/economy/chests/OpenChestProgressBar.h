#pragma once
// OpenChestProgressBar: the count-up bar under a revealed card. A card bar
// counts the player's copies towards the next level ("n/needed", the fill
// and the arrow turn to the upgrade look once enough); a resource bar
// counts a balance up from its old value. Counting begins when the bar's
// animation is started, and each "Start" clip calls CheckProgress, which
// either starts it again or stops it at the target.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/sound/AudioAsset.h"

class OpenChestProgressBar : public engine::Component {
public:
    static void Describe(engine::Fields<OpenChestProgressBar>& f);

    void SetSprite(engine::Sprite* sprite);
    void StartAnimation();
    engine::Routine RunAnimation();
    void UpdateUI();
    void CheckProgress();

    /// Steps the count by `seconds` of game time (Update does this each frame).
    void Tick(float seconds);
    int ValueCount() const { return _valueCount; }
    bool Animated() const { return _animated; }
    /// The step and the wait after it for `diff` still to count.
    static int StepFor(bool cardMode, int diff, float& wait);

    bool cardMode = true;
    int currentValue = 0;
    int targetValue = 0;
    int requiredValue = 0;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtMaxLevel;
    engine::Ref<engine::Image> imgIcon, imgMask;
    engine::Ref<engine::Image> imgBar;
    engine::Ref<engine::Sprite> sprArrowNormal, sprArrowUpgrade, sprBarNormal, sprBarUpgrade;
    engine::Ref<Qirv::Sound::AudioAsset> _sfxEndSound;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int _valueCount = 0;
    engine::Ref<engine::Animator> _animator;
    float _timeCount = 0;
    bool _animated = false;
};

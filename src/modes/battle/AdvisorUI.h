#pragma once
// The advisor widget of the battle HUD: one advisor's icon, with a row of
// dots for the turns it needs between two skills and a turn circle that
// fills as those turns pass. When the advisor casts, the widget plays its
// "Activate" clip; the clip's end fires the advisor's skill.
//
// The battle knows the widget only through its small interface of the same
// name; the scene's component lives in this namespace and is known to
// content as "AdvisorUI".

#include "battle/driver/AdvisorUI.h"
#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"

class Advisor;

namespace BattleHud {

class AdvisorUI : public engine::Component, public ::AdvisorUI {
public:
    static void Describe(engine::Fields<AdvisorUI>& f);

    /// Plays the activation clip; called by the advisor once per cast.
    void Activate() override;
    /// The activation clip's end.
    void OnAnimationCompleted();
    void SetUIDot(int turnToCast);
    ::Advisor* GetAdvisor() const;
    void SetAdvisor(::Advisor* advisor);
    void SetTurnCircle(int currentTurn, int turnMax, bool animate);
    void SetTargetFill(float fill, bool animate);
    float TargetFill() const { return _targetFill; }
    void SetEnergy(int energy, int maxEnergy, float percent);
    void SetIcon(engine::Sprite* sprite);
    /// One frame of the circle's easing toward its target.
    static float StepFill(float fill, float target, float deltaTime);

    engine::Ref<engine::Slider> _pbEnergy;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Transform> _dotTransform;
    engine::Ref<engine::Image> _imgCircle;
    engine::Ref<engine::Template> _2Dot, _3Dot, _4Dot, _5Dot, _6Dot, _8Dot;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<::Advisor> _advisor;
    float _targetFill = 1;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _dots;
};

}  // namespace BattleHud

/*
 * Shows an advisor's energy, icon and turn circle, and delays its action until the activation
 * animation is over. Activate starts the animation, and OnAnimationCompleted then raises the event
 * that listeners wait for. The circle works through a target: SetTurnCircle sets it, and Update
 * moves the image towards it frame by frame.
 */
#include "modes/battle/AdvisorUI.h"

#include "battle/driver/Advisor.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/file/MathUtils.h"

namespace BattleHud {

void AdvisorUI::Describe(engine::Fields<AdvisorUI>& f) {
    f.Base<engine::Component>().Name("AdvisorUI");
    f.Add("_pbEnergy", &AdvisorUI::_pbEnergy);
    f.Add("_icon", &AdvisorUI::_icon);
    f.Add("_dotTransform", &AdvisorUI::_dotTransform);
    f.Add("_imgCircle", &AdvisorUI::_imgCircle);
    f.Add("_2Dot", &AdvisorUI::_2Dot);
    f.Add("_3Dot", &AdvisorUI::_3Dot);
    f.Add("_4Dot", &AdvisorUI::_4Dot);
    f.Add("_5Dot", &AdvisorUI::_5Dot);
    f.Add("_6Dot", &AdvisorUI::_6Dot);
    f.Add("_8Dot", &AdvisorUI::_8Dot);
    f.Action("Activate", &AdvisorUI::Activate);
    f.Action("OnAnimationCompleted", &AdvisorUI::OnAnimationCompleted);
}

void AdvisorUI::Awake() { _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void AdvisorUI::Activate() {
    if (_animator)
        _animator->SetTrigger("Activate");
    else
        OnAnimationCompleted();  // nothing to play: the cast goes at once
}

// Registered by name in Describe, so that it can be called from outside the code; Activate calls
// it directly when there is no animator.
void AdvisorUI::OnAnimationCompleted() { _onActionCompleted.Invoke(); }

::Advisor* AdvisorUI::GetAdvisor() const { return _advisor.Get(); }

// Links both ways, so the advisor can reach this display too. Null clears only this side.
void AdvisorUI::SetAdvisor(::Advisor* advisor) {
    _advisor = engine::Ref<::Advisor>(advisor);
    if (advisor) advisor->SetAdvisorUI(this);
}

void AdvisorUI::SetUIDot(int turnToCast) {
    engine::Ref<engine::Template> row;
    switch (turnToCast) {
        case 3:
            row = _3Dot;
            break;
        case 4:
            row = _4Dot;
            break;
        case 5:
            row = _5Dot;
            break;
        case 6:
            row = _6Dot;
            break;
        case 8:
            row = _8Dot;
            break;
        // Any other count, 7 included, gets the row of two dots.
        default:
            row = _2Dot;
            break;
    }
    if (!row || !_dotTransform) return;
    if (engine::Object* dots = engine::Instantiate(row, _dotTransform->GetObject()))
        _dots = engine::Ref<engine::Object>(dots);
}

void AdvisorUI::SetTargetFill(float fill, bool animate) {
    _targetFill = fill;
    // Without animation the image jumps to the target, and Update then finds nothing to do.
    if (!animate && _imgCircle) _imgCircle->SetFillAmount(fill);
}

void AdvisorUI::SetTurnCircle(int currentTurn, int turnMax, bool animate) {
    // Guards the division below. With 8 turns in all and 2 gone, the fill is 6 / 8 = 0.75; at the
    // last turn it is 0.
    if (turnMax == 0) return;
    SetTargetFill(float(turnMax - currentTurn) / float(turnMax), animate);
}

void AdvisorUI::SetEnergy(int /*energy*/, int /*maxEnergy*/, float percent) {
    if (_pbEnergy) _pbEnergy->SetValue(percent);
}

void AdvisorUI::SetIcon(engine::Sprite* sprite) {
    if (!_icon) return;
    if (sprite) {
        _icon->SetSprite(sprite);
        _icon->GetObject()->SetActive(true);
    } else {
        // The old sprite stays on the hidden image until another is set.
        _icon->GetObject()->SetActive(false);
    }
}

float AdvisorUI::StepFill(float fill, float target, float deltaTime) {
    // The share of the way grows with the frame time: a frame of 0.05 seconds gives a factor of
    // 0.2.
    return MathUtils::Lerp(fill, target, deltaTime * 4, 0.02f);
}

void AdvisorUI::Update() {
    if (!_imgCircle) return;
    float fill = _imgCircle->FillAmount();
    // An exact comparison, so the steps end only once the image holds the target itself.
    if (fill == _targetFill) return;
    _imgCircle->SetFillAmount(StepFill(fill, _targetFill, float(engine::World::Current().DeltaTime())));
}

}  // namespace BattleHud

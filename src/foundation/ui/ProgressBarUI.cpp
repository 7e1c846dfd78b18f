/*
 * Eases two layer fractions towards one target value and reports their falls as events. SetPercent
 * stores the target and Calc picks the fraction both layers start from; Tick then moves each layer
 * every frame and hands the new fraction to the virtual draw methods. _oldPercent is the last
 * value at which the mid-ground settled.
 */
#include "foundation/ui/ProgressBarUI.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/ui/UiHooks.h"

namespace Qirv {

void ProgressBarUI::Describe(engine::Fields<ProgressBarUI>& f) {
    f.Base<engine::Component>().Name("ProgressBarUI");
    f.Add("background", &ProgressBarUI::_background);
    f.Add("foreground", &ProgressBarUI::_foreground).Required();
    f.Add("midground", &ProgressBarUI::_midground).Required();
    f.Add("foregroundSpeed", &ProgressBarUI::_foregroundSpeed);
    f.Add("midgroundSpeed", &ProgressBarUI::_midgroundSpeed);
    f.Add("lerpTolerance", &ProgressBarUI::_lerpTolerance);
    f.Add("midGroundLerpTolerance", &ProgressBarUI::_midGroundLerpTolerance);
    f.Add("invert", &ProgressBarUI::_invert);
    f.Add("midGroundAutoLerp", &ProgressBarUI::_midGroundAutoLerp);
    f.Add("holdMidGroundLerp", &ProgressBarUI::_holdMidGroundLerp);
    f.Add("txtValue", &ProgressBarUI::_txtValue);
    f.Action("SetPercent", &ProgressBarUI::SetPercent);
    f.Action("ManualLearpMidground", &ProgressBarUI::ManualLearpMidground);
}

void ProgressBarUI::Measure() {
    _rt = GetTransform();
    _pos = _rt->AnchoredPosition();
    _size = _rt->Size();
    if (auto* mg = _midground.Get()) {
        _mgSize = mg->Size();
        _mgPos = mg->AnchoredPosition();
        // Both layers take the bar's full size, and the position read before the resize is put
        // back after it.
        mg->SetSize(_size);
        mg->SetAnchoredPosition(_mgPos);
    }
    if (auto* fg = _foreground.Get()) {
        _fgSize = fg->Size();
        _fgPos = fg->AnchoredPosition();
        fg->SetSize(_size);
        fg->SetAnchoredPosition(_fgPos);
    }
}

void ProgressBarUI::Awake() {
    Measure();
    _percent = _oldPercent = _midPercent = _forePercent = 1;
    // Runs before the first draw so that subclasses can look up what they draw with.
    OnAwake();
    OnMidgroundChanged(_percent);
    OnForegroundChanged(_percent);
}

// Unlike Awake, this keeps the current value and redraws both layers at it.
void ProgressBarUI::Validate() {
    Measure();
    OnEditorValidate();
    OnMidgroundChanged(_percent);
    OnForegroundChanged(_percent);
}

void ProgressBarUI::Start() {
    // With automatic following off, the mid-ground waits until ManualLearpMidground lets it go.
    if (!_midGroundAutoLerp) _holdMidGroundLerp = true;
}

void ProgressBarUI::SetPercent(float percent) {
    _percent = percent;
    Calc();
}

void ProgressBarUI::Calc() {
    // Going back to the settled value restarts nothing; the layers ease back from where they are.
    if (_percent == _oldPercent) return;
    if (_percent > _oldPercent) {
        _midPercent = _forePercent = _oldPercent;
        return;
    }
    // A drop during an earlier one starts from where the mid-ground has got to. Settled at 1 with
    // the mid-ground at 0.8, a new target of 0.3 restarts both layers at 0.8.
    if (_midPercent < _oldPercent) _oldPercent = _midPercent;
    _midPercent = _forePercent = _oldPercent;
    // The hit effect; a foreground without a tween simply shows none.
    if (auto* fg = _foreground.Get()) UI::UiHooks::replayTween(fg->GetObject());
}

void ProgressBarUI::SetProgressWithoutAnim(float percent) {
    _percent = _midPercent = _forePercent = percent;
    OnMidgroundChanged(percent);
    OnForegroundChanged(percent);
}

void ProgressBarUI::SetText(const std::string& text) {
    if (auto* t = _txtValue.Get()) t->SetText(text);
}

void ProgressBarUI::ManualLearpMidground() {
    if (!_midGroundAutoLerp) _holdMidGroundLerp = false;
}

// Moves by the share per of the gap, but by at least min, and lands exactly on b once the gap is
// min or less. From 1 to 0.6 with per 0.5 and min 0.004 the step gives 0.8. The final max stops an
// overshoot when per exceeds 1.
float ProgressBarUI::LerpDown(float a, float b, float per, float min) {
    float d = b - a;
    if (d >= -min) return b;
    float v = a + std::min(d * per, -min);
    return std::max(v, b);
}

float ProgressBarUI::LerpUp(float a, float b, float per, float min) {
    float d = b - a;
    if (d <= min) return b;
    float v = a + std::max(d * per, min);
    return std::min(v, b);
}

// Gives the point where a layer of this fraction ends, taking _pos as the bar's centre. For a bar
// 200 wide at x 0, 0.75 gives 50, or -50 when inverted.
glm::vec2 ProgressBarUI::Edge(float value) const {
    float v = _invert ? 1 - value : value;
    return {_pos.x + _size.x * (v - 0.5f), _pos.y};
}

void ProgressBarUI::Update() { Tick(float(engine::World::Current().DeltaTime())); }

void ProgressBarUI::Tick(float dt) {
    if (_forePercent > _percent) {
        _forePercent = LerpDown(_forePercent, _percent, float(_foregroundSpeed) * dt, _lerpTolerance);
        OnForegroundChanged(_forePercent);
        // The first step of a fall raises begin and the later ones update; end follows on the next
        // Tick after arrival. A fall that turns into a rise keeps the flag, so its end comes when
        // the rise is done.
        if (_isFgBegin) {
            _onFgUpdate.Invoke(_forePercent, Edge(_forePercent));
        } else {
            _isFgBegin = true;
            _onFgBegin.Invoke(_forePercent);
        }
    } else if (_forePercent < _percent) {
        _forePercent = LerpUp(_forePercent, _percent, float(_foregroundSpeed) * dt, _lerpTolerance);
        OnForegroundChanged(_forePercent);
    } else if (_isFgBegin) {
        _isFgBegin = false;
        _onFgEnd.Invoke(_forePercent);
    }

    if (_midPercent > _percent) {
        if (_holdMidGroundLerp) return;
        _midPercent = LerpDown(_midPercent, _percent, float(_midgroundSpeed) * dt, _midGroundLerpTolerance);
        // Exact comparison works because the easing returns the target itself on landing.
        if (_midPercent == _percent) _oldPercent = _percent;
        OnMidgroundChanged(_midPercent);
        if (_isMgBegin) {
            _onMgUpdate.Invoke(_midPercent, Edge(_midPercent));
        } else {
            _isMgBegin = true;
            _onMgBegin.Invoke(_midPercent);
        }
    } else if (_midPercent < _percent) {
        if (_holdMidGroundLerp) return;
        _midPercent = LerpUp(_midPercent, _percent, float(_midgroundSpeed) * dt, _lerpTolerance);
        if (_midPercent == _percent) _oldPercent = _percent;
        OnMidgroundChanged(_midPercent);
    } else if (_isMgBegin) {
        _isMgBegin = false;
        _onMgEnd.Invoke(_midPercent);
        // Takes hold again after the fall, so the next drop waits for another manual release.
        if (!_midGroundAutoLerp) _holdMidGroundLerp = true;
    }
}

}  // namespace Qirv

#pragma once
// ProgressBarUI: a bar of two coloured layers over a background. The
// foreground follows the value quickly; the mid-ground trails it slowly, so
// that a drop first shows the lost part in the mid-ground's colour and then
// shrinks it. Falls raise begin, update and end events per layer; rises
// raise none. Every drop replays the tween carried by the foreground (a hit
// effect), when it carries one. Subclasses draw the layers.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"

namespace Qirv {

class ProgressBarUI : public engine::Component {
public:
    using OnGroundBegan = engine::Event<float>;
    using OnGroundUpdated = engine::Event<float, glm::vec2>;
    using OnGroundEnded = engine::Event<float>;

    static void Describe(engine::Fields<ProgressBarUI>& f);

    float Percent() const { return _percent; }
    void SetPercent(float percent);
    /// Shows `percent` on both layers at once; the last settled value stays.
    void SetProgressWithoutAnim(float percent);
    void SetText(const std::string& text);
    /// With the mid-ground's own following off: lets it catch up once.
    void ManualLearpMidground();

    void SetOnForegroungBegin(std::function<void(float)> fn) { _onFgBegin.Add(std::move(fn)); }
    void SetOnForegroungUpdate(std::function<void(float, glm::vec2)> fn) { _onFgUpdate.Add(std::move(fn)); }
    void SetOnForegroungEnd(std::function<void(float)> fn) { _onFgEnd.Add(std::move(fn)); }
    void SetOnMidgroungBegin(std::function<void(float)> fn) { _onMgBegin.Add(std::move(fn)); }
    void SetOnMidgroungUpdate(std::function<void(float, glm::vec2)> fn) { _onMgUpdate.Add(std::move(fn)); }
    void SetOnMidgroungEnd(std::function<void(float)> fn) { _onMgEnd.Add(std::move(fn)); }

    /// One easing step towards `b` when falling / rising; never passes `b`.
    static float LerpDown(float a, float b, float per, float min);
    static float LerpUp(float a, float b, float per, float min);

    /// One frame of easing over `dt` seconds of game time.
    void Tick(float dt);
    /// Measures the layers again after the designer changed the bar.
    void Validate();

    float MidPercent() const { return _midPercent; }
    float ForePercent() const { return _forePercent; }
    float OldPercent() const { return _oldPercent; }

    // Designer values
    int _foregroundSpeed = 35;
    int _midgroundSpeed = 4;
    float _lerpTolerance = 0.004f;
    float _midGroundLerpTolerance = 1;
    bool _invert = false;
    bool _midGroundAutoLerp = true;
    bool _holdMidGroundLerp = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void OnEditorValidate() {}
    virtual void OnAwake() {}
    virtual void OnForegroundChanged(float foregroundPercent) { (void)foregroundPercent; }
    virtual void OnMidgroundChanged(float midgroundPercent) { (void)midgroundPercent; }

    OnGroundBegan _onFgBegin, _onMgBegin;
    OnGroundUpdated _onFgUpdate, _onMgUpdate;
    OnGroundEnded _onFgEnd, _onMgEnd;

    engine::Ref<engine::Transform> _background, _foreground, _midground;
    engine::Ref<engine::Text> _txtValue;

    float _percent = 1;
    float _oldPercent = 1;
    float _midPercent = 1;
    float _forePercent = 1;

    engine::Transform* _rt = nullptr;
    glm::vec2 _pos{0}, _size{0}, _mgSize{0}, _fgSize{0}, _mgPos{0}, _fgPos{0};

    bool _isMgBegin = false;
    bool _isFgBegin = false;

private:
    void Measure();
    void Calc();
    glm::vec2 Edge(float value) const;
};

}  // namespace Qirv

/*
 * Moves an object along a curved path as a function of elapsed time. Awake settles the life time
 * from the set time, and Start may replace it with one taken from distance and speed. Each active
 * Update advances the tick, has Evaluate work out offset and tilt, then applies them to the
 * transform. Both points must be set before Start, which measures between them.
 */
#include "battle/projectiles/MovementGraph.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "data/catalogue/Configs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/util/RandomSource.h"

void MovementGraph::Describe(engine::Fields<MovementGraph>& f) {
    f.Base<engine::Component>();
    f.Add("curve", &MovementGraph::_curve);
    f.Add("rotatedByGraph", &MovementGraph::_rotatedByGraph);
    f.Add("useVelocity", &MovementGraph::_useVelocity);
    f.Add("velocity", &MovementGraph::_velocity);
    f.Add("time", &MovementGraph::_time);
    f.Add("tolerances", &MovementGraph::_tolerances);
    f.Add("useFixRange", &MovementGraph::_useFixRange);
    f.Add("range", &MovementGraph::_range);
    f.Add("onMovementFinished", &MovementGraph::_onMovementFinished);
}

void MovementGraph::Awake() {
    float spread = 0;
    // Keeps the set time above zero, because Evaluate divides by the life time.
    if (!(_time > 0))
        _time = 0.001f;
    else if (Configs::USE_RANDOM_VAR && _tolerances > 0)
        spread = engine::RandomSource::Default().Gameplay().Range(-_tolerances, _tolerances);
    _lifeTime = _time + spread;
}

void MovementGraph::Start() {
    _battleTime = BattleTimeManager::Instance();
    // The range comes before the speed, so that the speed works on the shortened or lengthened
    // path: a range of 6 at speed 3 takes 2 seconds.
    if (_useFixRange) {
        glm::vec3 d = _endPosition - _startPosition;
        float len = glm::length(d);
        glm::vec3 dir = len > 0.00001f ? d / len : glm::vec3(0);
        _endPosition = _startPosition + dir * _range;
    }
    if (_useVelocity) {
        float d = glm::length(_endPosition - _startPosition);
        if (_velocity == 0) _velocity = 1;
        _lifeTime = d / _velocity;
        float frame = float(engine::Time::deltaTime());
        // A flight shorter than one frame is stretched just past it, so that it moves once before
        // it finishes and the life time is never zero here.
        if (_lifeTime < frame) _lifeTime = frame + 0.001f;
    }
}

float MovementGraph::FrameDelta() const {
    // Without a battle clock (a flight outside a battle) the game's own
    // scaled frame time is the same value.
    BattleTimeManager* clock = _battleTime.Get();
    return clock ? clock->DeltaTime() : float(engine::Time::deltaTime());
}

void MovementGraph::Update() {
    if (!_active) return;
    if (!(_lifeTime > _tick)) {
        _active = false;
        _onMovementFinished.Invoke();
        return;
    }
    // Capped so that the last step falls exactly on the end of the path: 0.99 + 0.02 in a flight
    // of 1 second gives 1. The next Update then finds no time left and finishes.
    _tick = std::min(_tick + FrameDelta(), _lifeTime);
    Evaluate(_tick);
    UpdatePosition();
    if (_rotatedByGraph) UpdateRotation();
}

glm::vec2 MovementGraph::Offset(float u) const {
    float dx = _endPosition.x - _startPosition.x;
    float dy = _endPosition.y - _startPosition.y;
    // The lift scales with the horizontal distance, whichever way the flight goes: a curve value
    // of 0.5 over 8 units lifts by 4, and a purely vertical flight gets none.
    return {u * dx, u * dy + _curve.Evaluate(u) * std::fabs(dx)};
}

void MovementGraph::Evaluate(float t) {
    glm::vec2 now = Offset(t / _lifeTime);
    _relPosition = {now.x, now.y, _startPosition.z};
    glm::vec2 next = Offset((t + FrameDelta()) / _lifeTime);
    // The step to the point one frame ahead gives the slope. As the second argument of atan2 is a
    // square, the tilt stays within -90 to 90 degrees: a step of (1, 1) gives 45, (-1, 1) gives
    // -45.
    float hx = next.x - now.x, hy = next.y - now.y;
    // The turn from (hx, 0) to (hx, hy): a flight to the left tilts the
    // other way round from the same flight to the right.
    _rotation = std::atan2(hx * hy, hx * hx) * (180.0f / 3.14159265358979f);
}

glm::vec3 MovementGraph::EvaluatePosition(float t, float length) const {
    glm::vec2 at = Offset(t / length);
    return {at.x, at.y, _startPosition.z};
}

void MovementGraph::UpdateEndPoint(glm::vec3 point) {
    // The life time is not worked out again, so moving the end point changes the speed and not the
    // moment of arrival.
    if (!_useFixRange) _endPosition = point;
}

void MovementGraph::UpdatePosition() { GetTransform()->SetPosition(_startPosition + _relPosition); }

void MovementGraph::UpdateRotation() { GetTransform()->SetLocalEuler({0, 0, _rotation}); }

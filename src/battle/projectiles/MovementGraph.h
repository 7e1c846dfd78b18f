#pragma once
// MovementGraph: the flight of a projectile from a start point to an end
// point over its life time. A designer curve lifts the path (an arc for
// arrows and stones, in units of the horizontal distance) and the object
// tilts with the slope of its path. The life time is a set time, or comes
// from a speed; a flight may instead cover a fixed range toward its end
// point. It advances on the battle clock, so it halts while the battle
// does, and raises its finished event once, on the frame after it arrived.
// The projectile's creator sets both points and activates it before its
// first frame.

#include <glm/vec3.hpp>

#include "battle/BattleTimeManager.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/ui/ActionList.h"

class MovementGraph : public engine::Component {
public:
    using OnMovementFinished = engine::ActionList<>;

    static void Describe(engine::Fields<MovementGraph>& f);

    float Tick() const { return _tick; }
    float LifeTime() const { return _lifeTime; }
    void SetLifeTime(float seconds) { _lifeTime = seconds; }
    glm::vec3 StartPoint() const { return _startPosition; }
    void SetStartPoint(glm::vec3 p) { _startPosition = p; }
    glm::vec3 EndPoint() const { return _endPosition; }
    void SetEndPoint(glm::vec3 p) { _endPosition = p; }
    void SetActive(bool active) { _active = active; }
    OnMovementFinished& MovementFinished() { return _onMovementFinished; }

    /// The offset from the start point and the heading at elapsed time t.
    void Evaluate(float t);
    /// The offset at time t of a flight lasting `length` seconds.
    glm::vec3 EvaluatePosition(float t, float length) const;
    /// The current offset from the start point.
    glm::vec3 RelPosition() const { return _relPosition; }
    /// The current tilt about the z axis, in degrees.
    float Rotation() const { return _rotation; }

    /// Moves the end point, unless the flight covers a fixed range.
    void UpdateEndPoint(glm::vec3 point);
    void UpdatePosition();
    void UpdateRotation();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float FrameDelta() const;
    glm::vec2 Offset(float u) const;

    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
    bool _rotatedByGraph = true;
    bool _useVelocity = false;
    float _velocity = 1;
    float _time = 1;
    float _tolerances = 0;
    bool _useFixRange = false;
    float _range = 1;
    OnMovementFinished _onMovementFinished;
    float _lifeTime = 0;
    bool _active = false;
    float _tick = 0;
    glm::vec3 _startPosition{0};
    glm::vec3 _endPosition{0};
    glm::vec3 _relPosition{0};
    float _rotation = 0;
    engine::Ref<BattleTimeManager> _battleTime;
};

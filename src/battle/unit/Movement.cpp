/*
 * Advances a unit's position frame by frame, either to a fixed point or after another transform,
 * which takes precedence while it is set. Update checks the unit's state and hands battle-clock
 * time to Step, which settles the speed, then the direction, then the position. Reaching the point
 * snaps the unit onto it, calls the unit and only then raises the finish event; closing up on a
 * followed transform calls Idle without that event.
 */
#include "battle/unit/Movement.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/BattleTimeManager.h"
#include "battle/unit/Character.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/file/MathUtils.h"

void DescribeEnum(engine::EnumFields<MovementAccelType>& e) {
    e("None", MovementAccelType::None)("SpeedUp", MovementAccelType::SpeedUp)(
        "SpeedDown", MovementAccelType::SpeedDown)("LinearLow", MovementAccelType::LinearLow)(
        "Linear", MovementAccelType::Linear);
}

void Movement::Describe(engine::Fields<Movement>& f) {
    f.Base<engine::Component>();
    f.Add("accelType", &Movement::_accelType);
    f.Add("speed", &Movement::_speed);
    f.Add("toleranceSpeed", &Movement::_toleranceSpeed);
    f.Add("boost", &Movement::_boost);
}

void Movement::Awake() {
    _moveType = MoveType::ToEndLine;
    _curSpeed = _speed;
    // Derived once from the speed held at this moment, so a later SetSpeed leaves the low speed as
    // it was.
    _lowSpeed = 0.75f * _speed;
}

void Movement::Start() {
    _time = BattleTimeManager::Instance();
    _character = GetComponent<Character>();
}

// The direction set here serves readers until the next Step, which works it out again. A point
// closer than 0.00001 gives a zero direction, which avoids dividing by almost nothing.
void Movement::SetTarget(glm::vec3 point) {
    _target = point;
    glm::vec3 d = point - GetTransform()->Position();
    float len = glm::length(d);
    _direction = len > 0.00001f ? d / len : glm::vec3(0);
}

// With a speed of 4 at Awake the low speed is 3: SpeedUp then starts at 3 and heads for 4, while
// SpeedDown starts at 4 and heads for 3.
void Movement::ResetSpeed(AccelType type) {
    _accelType = type;
    _curSpeed = (type == AccelType::SpeedUp || type == AccelType::LinearLow) ? _lowSpeed : _speed;
}

engine::Transform* Movement::FollowTarget() const { return _targetFollow.Get(); }
void Movement::SetFollowTarget(engine::Transform* node) { _targetFollow = node; }

void Movement::SetOnMoveFinishListener(OnMoveFinished::Function l) { _onMoveFinished.Add(std::move(l)); }
void Movement::SetOnMoveFinishListener(const engine::Handle* owner, OnMoveFinished::Function l) {
    _onMoveFinished.Add(owner, std::move(l));
}

void Movement::Update() {
    Character* c = _character.Get();
    if (!c) return;
    if (c->State() != HeroState::Run && c->State() != HeroState::MoveBack) return;
    BattleTimeManager* clock = _time.Get();
    // Without a clock the step covers no distance, yet the arrival test still runs.
    Step(clock ? clock->DeltaTime() : 0.f);
}

void Movement::UpdateAccelerate(float dt) {
    switch (_accelType) {
        case AccelType::SpeedUp:
            // The factor grows with the frame time: at 0.02 seconds it is 0.12 here and 0.08 for
            // SpeedDown.
            _curSpeed = MathUtils::Lerp(_curSpeed, _speed, dt * 6, 0.05f);
            break;
        case AccelType::SpeedDown:
            _curSpeed = MathUtils::Lerp(_curSpeed, _lowSpeed, dt * 4, 0.05f);
            break;
        case AccelType::LinearLow:
            _curSpeed = _lowSpeed;
            break;
        case AccelType::None:
        case AccelType::Linear:
            _curSpeed = _speed;
            break;
    }
}

// A direction with zero x keeps the present facing, so a move along the other axes does not turn
// the unit.
void Movement::UpdateDirection() {
    Character* c = _character.Get();
    if (!c) return;
    if (_direction.x > 0 && c->Direction() == FaceDirection::Left)
        c->SetDirection(FaceDirection::Right);
    else if (_direction.x < 0 && c->Direction() == FaceDirection::Right)
        c->SetDirection(FaceDirection::Left);
}

void Movement::Step(float dt) {
    UpdateAccelerate(dt);
    engine::Transform* self = GetTransform();
    glm::vec3 pos = self->Position();
    engine::Transform* follow = _targetFollow.Get();
    if (!follow) {
        glm::vec3 d = _target - pos;
        float sq = glm::dot(d, d);
        float len = std::sqrt(sq);
        _direction = len > 0.00001f ? d / len : glm::vec3(0);
        if (sq > 0.00001f) {
            // The boost is a fraction added to the speed: 0.5 at a speed of 2 moves 3 units a
            // second. It has no effect while following.
            glm::vec3 step = _direction * (_curSpeed * (1 + _boost) * dt);
            // Squares are compared to catch the last step: with 0.5 left and a step of 0.6, 0.36
            // is not below 0.25, so the unit lands on the target and does not overshoot.
            if (glm::dot(step, step) < sq) {
                UpdateDirection();
                self->SetPosition(pos + step);
                return;
            }
        }
        self->SetPosition(_target);
        if (Character* c = _character.Get()) {
            if (_moveType == MoveType::ToEndLine) {
                c->MeetEndLine();
            } else {
                c->Idle();
                _boost = 1;
            }
        }
        _onMoveFinished.Invoke(_moveType);
        return;
    }
    glm::vec3 f = follow->Position();
    // Height is left out, so the follower keeps its own y and the gap is measured in x and z
    // alone.
    glm::vec3 d(f.x - pos.x, 0, f.z - pos.z);
    float sq = glm::dot(d, d);
    float len = std::sqrt(sq);
    _direction = len > 0.00001f ? d / len : glm::vec3(0);
    UpdateDirection();
    // The limit is a squared distance: a gap of 0.6 gives 0.36, which is near enough to stop.
    if (sq < MIN_SQT_INF_FOLLOW_DISTANCE) {
        if (Character* c = _character.Get()) c->Idle();
        return;
    }
    self->SetPosition(pos + _direction * (_curSpeed * dt));
}

#pragma once
// Movement: moves a battle unit in a straight line toward a point, or
// behind another unit, with a speed law, a boost and an arrival test, and
// tells the unit when a move to a point ends. It moves only while the
// unit's state in force is Run or MoveBack, on the battle clock. The AIs
// set targets, speeds and laws; the battle sets the boost when it walks
// units back to their places.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BattleTimeManager;
class Character;
namespace engine {
class Transform;
}

/// The purpose of a move (Movement::MoveType).
enum class MovementMoveType { ToEnemy = 0, ToHome = 1, ToEndLine = 2 };
/// The speed law of a move (Movement::AccelType).
enum class MovementAccelType { None = 0, SpeedUp = 1, SpeedDown = 2, LinearLow = 3, Linear = 4 };
void DescribeEnum(engine::EnumFields<MovementAccelType>& e);

class Movement : public engine::Component {
public:
    using MoveType = MovementMoveType;
    using AccelType = MovementAccelType;
    using OnMoveFinished = engine::Event<MoveType>;

    static constexpr float MIN_INFANTRY_FOLLOW_DISTANCE = 0.65f;
    static constexpr float MIN_SQT_INF_FOLLOW_DISTANCE = 0.42249995f;

    static void Describe(engine::Fields<Movement>& f);

    void SetTarget(glm::vec3 point);
    glm::vec3 Target() const { return _target; }
    void SetMoveType(MoveType type) { _moveType = type; }
    MoveType GetMoveType() const { return _moveType; }
    void SetAccel(AccelType type) { _accelType = type; }
    AccelType GetAccel() const { return _accelType; }
    /// Sets the law and starts from its initial speed.
    void ResetSpeed(AccelType type);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float LowSpeed() const { return _lowSpeed; }
    float Boost() const { return _boost; }
    void SetBoost(float boost) { _boost = boost; }
    engine::Transform* FollowTarget() const;
    void SetFollowTarget(engine::Transform* node);
    glm::vec3 Direction() const { return _direction; }
    float CurrentSpeed() const { return _curSpeed; }
    void SetCurrentSpeed(float speed) { _curSpeed = speed; }
    float ToleranceSpeed() const { return _toleranceSpeed; }
    static constexpr float MinSqrDistanceToFollow() { return MIN_SQT_INF_FOLLOW_DISTANCE; }
    void SetOnMoveFinishListener(OnMoveFinished::Function l);
    void SetOnMoveFinishListener(const engine::Handle* owner, OnMoveFinished::Function l);

    /// One move step over dt seconds (the per-frame step calls it with the battle clock's frame time).
    void Step(float dt);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateAccelerate(float dt);
    void UpdateDirection();

    OnMoveFinished _onMoveFinished;
    AccelType _accelType = AccelType::None;
    float _speed = 1;
    float _toleranceSpeed = 0;
    float _boost = 0;
    engine::Ref<BattleTimeManager> _time;
    MoveType _moveType = MoveType::ToEndLine;
    glm::vec3 _direction{0};
    engine::Ref<Character> _character;
    float _lowSpeed = 0.75f;
    float _curSpeed = 1;
    glm::vec3 _target{0};
    engine::Ref<engine::Transform> _targetFollow;
};

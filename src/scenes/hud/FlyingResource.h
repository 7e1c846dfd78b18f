#pragma once
// FlyingResource: one packet of a reward burst. It bursts out in a random
// direction, then homes in on its target so that it arrives as its flight
// time runs out, and destroys itself. Whenever it goes (on arrival, or with
// its scene) it tells its finish callback, which credits its share: every
// packet that was launched is credited exactly once.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/sound/AudioAsset.h"

enum class FlyingResMode { NORMAL = 0, SPREAD_OUT = 1 };
void DescribeEnum(engine::EnumFields<FlyingResMode>& e);

class FlyingResource : public engine::Component {
public:
    static void Describe(engine::Fields<FlyingResource>& f);

    void FlyToTarget(glm::vec2 target, float time, std::function<void(bool)> finishCallBack);
    /// Moves by `speed` along `direction` for this frame.
    void ApplySpeed(float speed, float direction);
    bool Flying() const { return _flying; }
    float TargetTime() const { return _targetTime; }

    glm::vec2 _targetPos{0};
    float _targetTime = 0;
    float extraSpeed = 0;
    float direction = 0;
    float decaySpeed = 0.95f;
    float accSpeed = 0.5f;
    float startSpeed = 4;
    float randomSpeed = 4;
    engine::Ref<Qirv::Sound::AudioAsset> _finishSfx;
    glm::vec2 target1{0};
    float timeCount = 0;
    FlyingResMode mode = FlyingResMode::SPREAD_OUT;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Move(glm::vec2 by);

    std::function<void(bool)> _finishCallBack;
    bool _flying = false;
};

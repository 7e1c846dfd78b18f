/*
 * Flies a packet to a target in two movements, driven by Update once FlyToTarget has set the
 * flight up. In SPREAD_OUT mode a short burst comes first; after it, or at once in NORMAL mode,
 * homing towards the target is combined with a sideways drift that fades. When the time is up the
 * object is destroyed, and OnDestroy plays the sound and reports to the callback.
 */
#include "scenes/hud/FlyingResource.h"

#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/util/RandomSource.h"
#include "foundation/sound/SoundManager.h"

void DescribeEnum(engine::EnumFields<FlyingResMode>& e) {
    e("NORMAL", FlyingResMode::NORMAL)("SPREAD_OUT", FlyingResMode::SPREAD_OUT);
}

void FlyingResource::Describe(engine::Fields<FlyingResource>& f) {
    f.Base<engine::Component>().Name("FlyingResource");
    f.Add("extraSpeed", &FlyingResource::extraSpeed);
    f.Add("direction", &FlyingResource::direction);
    f.Add("decaySpeed", &FlyingResource::decaySpeed);
    f.Add("accSpeed", &FlyingResource::accSpeed);
    f.Add("startSpeed", &FlyingResource::startSpeed);
    f.Add("randomSpeed", &FlyingResource::randomSpeed);
    f.Add("finishSfx", &FlyingResource::_finishSfx);
    f.Add("mode", &FlyingResource::mode);
}

void FlyingResource::FlyToTarget(glm::vec2 target, float time, std::function<void(bool)> finishCallBack) {
    _finishCallBack = std::move(finishCallBack);
    _targetPos = target;
    _targetTime = time;
    auto& random = engine::RandomSource::Default().Cosmetic();
    direction = random.Value01() * 2 * std::numbers::pi_v<float>;
    // With the default speeds of 4 and 4 this gives 4 to 8 units a second. NORMAL mode takes a
    // fifth off at once, SPREAD_OUT only when its burst ends.
    extraSpeed = randomSpeed + random.Value01() * startSpeed;
    _flying = true;
    if (mode == FlyingResMode::SPREAD_OUT) {
        timeCount = 0.4f;
        glm::vec3 p = GetTransform()->Position();
        target1 = glm::vec2(p.x, p.y) + extraSpeed * glm::vec2(std::cos(direction), std::sin(direction));
    } else {
        extraSpeed *= 0.8f;
    }
}

void FlyingResource::Move(glm::vec2 by) {
    glm::vec3 p = GetTransform()->Position();
    GetTransform()->SetPosition({p.x + by.x, p.y + by.y, p.z});
}

void FlyingResource::ApplySpeed(float speed, float dir) {
    float dt = float(engine::Time::deltaTime());
    Move(glm::vec2(std::cos(dir), std::sin(dir)) * speed * dt);
}

void FlyingResource::Update() {
    if (!_flying) return;
    float dt = float(engine::Time::deltaTime());
    glm::vec2 along(std::cos(direction), std::sin(direction));
    if (mode == FlyingResMode::SPREAD_OUT && timeCount > 0) {
        // The burst runs at full speed for its first 0.2 seconds and at 30 percent for the rest.
        // At a speed of 6 that covers about 1.2 + 0.36 = 1.56 units.
        Move(along * extraSpeed * (timeCount > 0.2f ? 1.0f : 0.3f) * dt);
        timeCount -= dt;
        if (timeCount <= 0) extraSpeed *= 0.8f;
        // Returning here leaves _targetTime untouched, so the burst's 0.4 seconds come on top of
        // the flight time the caller gave.
        return;
    }
    glm::vec3 p = GetTransform()->Position();
    glm::vec2 to = _targetPos - glm::vec2(p.x, p.y);
    float angle = std::atan2(to.y, to.x);
    // The remaining time shrinks towards zero, so the speed rises to arrive on time.
    float speed = _targetTime > 0 ? std::hypot(to.x, to.y) / _targetTime * accSpeed : 0;
    Move(glm::vec2(std::cos(angle), std::sin(angle)) * speed * dt);
    // Homing starts damped and strengthens to about full. From 0.5 that takes some ten frames in
    // SPREAD_OUT mode and a quarter of a second in NORMAL mode.
    if (accSpeed < 1) accSpeed += mode == FlyingResMode::SPREAD_OUT ? 0.05f : 2 * dt;
    Move(along * extraSpeed * dt);
    extraSpeed *= decaySpeed;
    _targetTime -= dt;
    if (_targetTime <= 0) {
        _flying = false;
        engine::Object::Destroy(GetObject());
    }
}

void FlyingResource::OnDestroy() {
    if (_finishSfx) Qirv::Sound::SoundManager::SFX_Play(_finishSfx.Get());
    // The callback is emptied before it is called, so it cannot run a second time.
    if (auto callback = std::exchange(_finishCallBack, nullptr)) callback(true);
}

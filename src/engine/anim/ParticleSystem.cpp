/*
 * Runs a particle effect step by step: Simulate ages, culls and moves the live particles, then
 * emits new ones through EmitOver, Emit and EmitOne. Two flags carry the state: _emitting covers
 * the time in which the cycle makes particles, while _playing lasts until the last of them has
 * died. Play reseeds the random stream only from a full stop, and the order of the draws in
 * EmitOne decides how a given seed looks. Enabled systems also sit in one shared list, in which
 * each knows its own index.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/mat3x3.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void FloatRange::Describe(Fields<FloatRange>& f) {
    f.Name("FloatRange");
    f.Add("min", &FloatRange::min);
    f.Add("max", &FloatRange::max);
}

void ColorRange::Describe(Fields<ColorRange>& f) {
    f.Name("ColorRange");
    f.Add("min", &ColorRange::min);
    f.Add("max", &ColorRange::max);
}

void ParticleBurst::Describe(Fields<ParticleBurst>& f) {
    f.Name("ParticleBurst");
    f.Add("time", &ParticleBurst::time);
    f.Add("count", &ParticleBurst::count);
    f.Add("cycles", &ParticleBurst::cycles);
    f.Add("interval", &ParticleBurst::interval);
}

void DescribeEnum(EnumFields<ParticleShape>& e) {
    e("Cone", ParticleShape::Cone)("Circle", ParticleShape::Circle)("Box", ParticleShape::Box);
}

void DescribeEnum(EnumFields<SimulationSpace>& e) {
    e("Local", SimulationSpace::Local)("World", SimulationSpace::World);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f.Base<Component>().Name("ParticleSystem");
    f.Add("duration", &ParticleSystem::duration);
    f.Add("looping", &ParticleSystem::looping);
    f.Add("playOnAwake", &ParticleSystem::playOnAwake);
    f.Add("rateOverTime", &ParticleSystem::rateOverTime);
    f.Add("bursts", &ParticleSystem::bursts);
    f.Add("maxParticles", &ParticleSystem::maxParticles);
    f.Add("seed", &ParticleSystem::seed);
    f.Add("autoDestroy", &ParticleSystem::autoDestroy);
    f.Add("startLifetime", &ParticleSystem::startLifetime);
    f.Add("startSpeed", &ParticleSystem::startSpeed);
    f.Add("startSize", &ParticleSystem::startSize);
    f.Add("startRotation", &ParticleSystem::startRotation);
    f.Add("startColor", &ParticleSystem::startColor);
    f.Add("gravity", &ParticleSystem::gravity);
    f.Add("shape", &ParticleSystem::shape);
    f.Add("angle", &ParticleSystem::angle);
    f.Add("radius", &ParticleSystem::radius);
    f.Add("boxSize", &ParticleSystem::boxSize);
    f.Add("simulationSpace", &ParticleSystem::simulationSpace);
    f.Add("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    f.Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    f.Add("sprite", &ParticleSystem::sprite);
    f.Add("sortingLayer", &ParticleSystem::sortingLayer);
    f.Add("sortingOrder", &ParticleSystem::sortingOrder);
    f.Action("Play", &ParticleSystem::Play);
    f.Action("Stop", &ParticleSystem::StopEmitting);
    f.Action("Clear", &ParticleSystem::Clear);
}

namespace {
std::vector<ParticleSystem*>& EnabledSystems() {
    // Built on first use, so it exists before the first system registers, whatever the order of
    // static initialisation.
    static std::vector<ParticleSystem*> list;
    return list;
}
}  // namespace

ParticleSystem::~ParticleSystem() {
    // A system destroyed while enabled must leave the list, or its pointer there would dangle.
    if (_slot != size_t(-1)) OnDisable();
}

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() { return EnabledSystems(); }

void ParticleSystem::OnEnable() {
    // _slot doubles as the "registered" flag; a second entry for one system would break the
    // swap-remove.
    if (_slot != size_t(-1)) return;
    _slot = EnabledSystems().size();
    EnabledSystems().push_back(this);
}

void ParticleSystem::OnDisable() {
    if (_slot == size_t(-1)) return;
    // Swap-remove: the draw system sorts anyway.
    auto& list = EnabledSystems();
    // Removing A from [A, B, C] gives [C, B], and C's _slot becomes 0. If this system is itself
    // the last entry, the next line writes to its own _slot, so that is reset only at the end.
    list[_slot] = list.back();
    list[_slot]->_slot = _slot;
    list.pop_back();
    _slot = size_t(-1);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::LateUpdate() {
    if (World* w = World::CurrentOrNull()) Simulate(float(w->DeltaTime()));
}

void ParticleSystem::Play() {
    // No effect while emitting. After Stop(false), with particles still alive, Play begins a new
    // cycle but keeps those particles and carries on the random stream.
    if (_playing && _emitting) return;
    if (!_playing) _random.Seed(seed);
    _playing = true;
    _emitting = true;
    _cycleTime = 0;
    _emitCarry = 0;
    _burstsPrimed = false;
}

void ParticleSystem::StopEmitting() { Stop(false); }

void ParticleSystem::Stop(bool clear) {
    // Without `clear`, _playing stays set until Simulate finds the last particle gone. With it,
    // play ends here, so the finish step in Simulate, autoDestroy included, does not run.
    _emitting = false;
    if (clear) {
        Clear();
        _playing = false;  // nothing left: the next Play starts afresh from the seed
    }
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // A full system drops the particle instead of queueing it, and makes no random draws for it.
    if (int(_particles.size()) >= maxParticles) return;
    Particle p;
    // Simulate divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(0.001f, _random.Range(startLifetime.min, startLifetime.max));
    p.startSize = p.size = _random.Range(startSize.min, startSize.max);
    p.rotation = _random.Range(startRotation.min, startRotation.max);
    // One draw for all channels keeps the colour on the straight blend between the two bounds.
    float mix = _random.Unit();
    p.startColor = p.color = LerpColor(startColor.min, startColor.max, mix);
    float speed = _random.Range(startSpeed.min, startSpeed.max);
    constexpr float kDeg = std::numbers::pi_v<float> / 180;
    glm::vec3 at(0), dir(0, 1, 0);
    switch (shape) {
        case ParticleShape::Cone: {
            // The fan is flat, in the x-y plane: 0 degrees is +y and positive angles lean towards
            // -x.
            float a = _random.Range(-angle, angle) * kDeg;
            dir = {-std::sin(a), std::cos(a), 0};
            break;
        }
        case ParticleShape::Circle: {
            float a = _random.Range(0, 2 * std::numbers::pi_v<float>);
            // A draw of 0.25 gives half the radius, and the disc inside that holds a quarter of
            // the area.
            float r = radius * std::sqrt(_random.Unit());  // even over the disc
            dir = {std::cos(a), std::sin(a), 0};
            at = dir * r;
            break;
        }
        case ParticleShape::Box:
            at = {_random.Range(-0.5f, 0.5f) * boxSize.x, _random.Range(-0.5f, 0.5f) * boxSize.y,
                  _random.Range(-0.5f, 0.5f) * boxSize.z};
            break;
    }
    p.position = at;
    p.velocity = dir * speed;
    if (simulationSpace == SimulationSpace::World) {
        if (Transform* t = GetTransform()) {
            p.position = t->TransformPoint(at);
            // The 3x3 part leaves out the translation; the system's rotation and scale still act
            // on the velocity.
            p.velocity = glm::mat3(t->LocalToWorld()) * p.velocity;
        }
    }
    _particles.push_back(p);
}

void ParticleSystem::EmitOver(double from, double to) {
    // From time `from` to `to` within one cycle.
    _emitCarry += rateOverTime * (to - from);
    int n = int(std::floor(_emitCarry));
    _emitCarry -= n;
    Emit(n);
    for (const ParticleBurst& b : bursts)
        for (int c = 0; c < std::max(1, b.cycles); ++c) {
            double t = b.time + c * double(b.interval);
            bool first = !_burstsPrimed && from == 0;
            // Steps cover (from, to], so a burst at 0.5 fires in the step 0.25 to 0.5 and not
            // again in 0.5 to 0.75. A burst at 0 would fall outside that range, so the first step
            // of a cycle lets it in.
            if ((t > from || (first && t == from)) && t <= to) Emit(b.count);
        }
    // Set after the loop, so that all the bursts at time 0 get their chance in the same step.
    _burstsPrimed = true;
}

void ParticleSystem::Simulate(float seconds) {
    double dt = std::max(0.f, seconds);
    // Age and move what is alive, then emit; new particles start this frame unaged.
    for (Particle& p : _particles) p.age += float(dt);
    // Culling before the move keeps `life` below 1 in the loop that follows.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    glm::vec3 fall(0, -gravity, 0);
    if (simulationSpace == SimulationSpace::Local) {
        // Gravity pulls down the world, whatever the system's turn.
        if (Transform* t = GetTransform()) fall = glm::inverse(glm::mat3(t->LocalToWorld())) * fall;
    }
    for (Particle& p : _particles) {
        p.velocity += fall * float(dt);
        p.position += p.velocity * float(dt);
        float life = p.age / p.lifetime;
        p.color = p.startColor;
        // An unset gradient is skipped, not evaluated, which leaves the start colour as it was.
        if (!colorOverLifetime.keys.empty()) {
            Color g = colorOverLifetime.Evaluate(life);
            p.color = {p.startColor.r * g.r, p.startColor.g * g.g, p.startColor.b * g.b, p.startColor.a * g.a};
        }
        p.size = sizeOverLifetime.keys.empty() ? p.startSize : p.startSize * sizeOverLifetime.Evaluate(life);
    }

    if (_emitting) {
        double left = dt;
        // A long step is cut at each cycle's end, so no burst of any cycle is lost.
        while (_emitting && left > 0) {
            // With a duration of 1 and _cycleTime at 0.9, a step of 0.3 runs 0.1 to the cycle's
            // end and the other 0.2 in the next cycle.
            double room = std::max(0.0, double(duration) - _cycleTime);
            double step = std::min(left, room);
            EmitOver(_cycleTime, _cycleTime + step);
            _cycleTime += step;
            left -= step;
            if (_cycleTime >= duration) {
                // With a duration of 0 the step is empty and `left` would never shrink, so
                // emission ends even when looping. Bursts at time 0 have fired by then.
                if (!looping || duration <= 0) {
                    _emitting = false;
                } else {
                    _cycleTime = 0;
                    _burstsPrimed = false;
                }
            }
        }
    }
    // Particles made by Emit without Play do not count as a finished effect, since _playing is
    // false.
    if (_playing && !_emitting && _particles.empty()) {
        _playing = false;
        if (autoDestroy) Object::Destroy(GetObject());
    }
    if (!_particles.empty())
        if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == SimulationSpace::World) return p.position;
    Transform* t = GetTransform();
    return t ? t->TransformPoint(p.position) : p.position;
}

}  // namespace engine

#pragma once
// ParticleSystem: an emitter of short-lived sprites (sparks, dust, smoke,
// coins). It runs on the game's scaled clock in LateUpdate, from its own
// seeded random stream, so an effect repeats exactly. Drawing is the render
// side's business: it reads Particles() (positions in the system's space,
// see WorldPosition), their sizes, rotations and colours, and the sprite.
//
//   ParticleSystem:
//     duration: 1
//     looping: false
//     rateOverTime: 0
//     bursts: [{time: 0, count: 30}]
//     startLifetime: {min: 0.4, max: 0.8}
//     startSpeed: {min: 3, max: 6}
//     shape: Circle
//     colorOverLifetime: {keys: [{t: 0, color: [1, 0.9, 0.5, 1]}, {t: 1, color: [1, 0.4, 0, 0]}]}
//     autoDestroy: true

#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/anim/ParticleRandom.h"
#include "engine/core/Component.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A value drawn evenly between two bounds for each particle.
struct FloatRange {
    float min = 0, max = 0;
    static void Describe(Fields<FloatRange>& f);
    bool operator==(const FloatRange&) const = default;
};

/// A colour drawn between two colours for each particle.
struct ColorRange {
    Color min, max;
    static void Describe(Fields<ColorRange>& f);
    bool operator==(const ColorRange&) const = default;
};

/// `count` particles at `time` seconds into each cycle of the emitter,
/// repeated `cycles` times `interval` seconds apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
    static void Describe(Fields<ParticleBurst>& f);
    bool operator==(const ParticleBurst&) const = default;
};

/// Where particles start and which way they fly (the system's local up is +y).
enum class ParticleShape : uint8_t {
    Cone,    // from the centre, up within `angle` degrees either side
    Circle,  // from inside a circle of `radius`, outwards
    Box,     // from inside a box of `boxSize`, up
};
void DescribeEnum(EnumFields<ParticleShape>& e);

/// Local: particles move with the system. World: they stay where they were emitted.
enum class SimulationSpace : uint8_t { Local, World };
void DescribeEnum(EnumFields<SimulationSpace>& e);

struct Particle {
    glm::vec3 position{0};  // in the system's space
    glm::vec3 velocity{0};
    float size = 1, startSize = 1;
    float rotation = 0;  // degrees about the view axis
    Color color, startColor;
    float age = 0, lifetime = 1;
};

class ParticleSystem : public Component {
public:
    static void Describe(Fields<ParticleSystem>& f);
    ~ParticleSystem() override;
    /// Every enabled system on an active object (the draw system's list).
    static const std::vector<ParticleSystem*>& Enabled();

    // Emitter
    float duration = 5;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    uint32_t seed = 1;
    bool autoDestroy = false;  // destroys its object once it has finished

    // Each particle's start
    FloatRange startLifetime{5, 5};
    FloatRange startSpeed{5, 5};
    FloatRange startSize{1, 1};
    FloatRange startRotation{0, 0};
    ColorRange startColor;
    float gravity = 0;  // world units a second squared, downwards

    // Shape and space
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25;
    float radius = 1;
    glm::vec3 boxSize{1};
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Over each particle's life (unset: unchanged)
    Gradient colorOverLifetime;       // multiplies the start colour
    AnimationCurve sizeOverLifetime;  // multiplies the start size

    // Drawing: sorted with sprites by layer, then order in layer.
    Ref<Sprite> sprite;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Creation order among everything drawn, to break sorting ties.
    uint64_t GetSequence() const { return _drawSequence; }

    // Control
    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Emits `count` particles now (up to the limit).
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return int(_particles.size()); }
    /// Seconds into the current cycle.
    float time() const { return float(_cycleTime); }

    /// Advances by `seconds` (LateUpdate does this with the frame's time).
    void Simulate(float seconds);
    const std::vector<Particle>& Particles() const { return _particles; }
    /// A particle's position in world units, whatever the simulation space.
    glm::vec3 WorldPosition(const Particle& p) const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopEmitting();  // the content action, which takes no argument
    void EmitOne();
    void EmitOver(double from, double to);

    std::vector<Particle> _particles;
    ParticleRandom _random;
    double _cycleTime = 0;
    double _emitCarry = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _burstsPrimed = false;
    size_t _slot = size_t(-1);  // index in the enabled list  // a burst at a cycle's very start has had its chance
    uint64_t _drawSequence = DrawOrder::Next();
};

}  // namespace engine

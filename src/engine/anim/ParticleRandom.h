#pragma once
// ParticleRandom: the small random stream a particle system draws from.
// Seeded, so the same seed gives the same effect in every run; kept apart
// from the game's streams, so effects never shift gameplay results.

#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed) {
        _state = 0;
        _increment = (seed << 1u) | 1u;
        Next();
        _state += seed;
        Next();
    }
    /// 32 random bits (a permuted congruential generator).
    uint32_t Next() {
        uint64_t old = _state;
        _state = old * 6364136223846793005ULL + _increment;
        auto shifted = uint32_t(((old >> 18u) ^ old) >> 27u);
        auto rot = uint32_t(old >> 59u);
        return (shifted >> rot) | (shifted << ((32 - rot) & 31));
    }
    /// Uniform in [0, 1).
    float Unit() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t _state = 0;
    uint64_t _increment = 1;
};

}  // namespace engine

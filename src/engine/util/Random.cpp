#include "engine/util/Random.h"

namespace engine {

Random::Random(uint64_t seed, uint64_t stream) { Seed(seed, stream); }

void Random::Seed(uint64_t seed, uint64_t stream) {
    // The increment must be odd; the stream number picks which odd one.
    _state = 0;
    _increment = (stream << 1u) | 1u;
    Next();
    _state += seed;
    Next();
}

uint32_t Random::Next() {
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The span fits in 32 bits even for the whole int range.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Multiply-and-shift with rejection of the few values that would bias
    // the low results.
    uint64_t m = uint64_t(Next()) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = uint64_t(Next()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32u));
}

float Random::Range(float min, float max) {
    // 24 bits divided by 2^24 - 1 reaches both 0 and 1 exactly.
    float t = float(Next() >> 8u) / float((1u << 24u) - 1u);
    float v = min + (max - min) * t;
    // Rounding can step a hair outside; keep the promise of [min, max].
    if (min <= max) return v < min ? min : (v > max ? max : v);
    return v < max ? max : (v > min ? min : v);
}

float Random::Value01() { return float(Next() >> 8u) * (1.0f / float(1u << 24u)); }

bool Random::Chance(float p) {
    if (p <= 0) return false;
    if (p >= 1) return true;
    return Value01() < p;
}

}  // namespace engine

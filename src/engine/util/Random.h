#pragma once
// A small random generator whose output is the same on every machine and
// with every standard library: the game's replays and seeded runs rely on it.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// One stream of random numbers: a 32-bit permuted congruential generator
/// (64 bits of state, an odd increment chosen by the stream). It owns no
/// resources and copies freely; a copy continues the same sequence. Usually
/// obtained from a RandomSource, which keeps one per named purpose, but it
/// can stand alone for a local, throw-away sequence.
class Random {
public:
    /// The same seed and stream give the same sequence everywhere.
    explicit Random(uint64_t seed = 0, uint64_t stream = 0);

    void Seed(uint64_t seed, uint64_t stream = 0);

    /// The next raw 32 bits.
    uint32_t Next();

    /// An integer in [min, maxExclusive), without modulo bias. An empty
    /// range (maxExclusive <= min) gives min and draws nothing.
    int Range(int min, int maxExclusive);

    /// A float in [min, max], both ends included (24 bits of resolution).
    float Range(float min, float max);

    /// A float in [0, 1).
    float Value01();

    /// True with probability p: never for p <= 0, always for p >= 1.
    bool Chance(float p);

    /// Shuffles a random-access range in place (Fisher-Yates, back to front).
    template <class R>
    void Shuffle(R& range) {
        auto first = std::begin(range);
        auto n = static_cast<std::ptrdiff_t>(std::distance(first, std::end(range)));
        for (std::ptrdiff_t i = n - 1; i > 0; --i) {
            auto j = Range(0, static_cast<int>(i + 1));
            using std::swap;
            swap(first[i], first[j]);
        }
    }

private:
    uint64_t _state = 0;
    uint64_t _increment = 1;
};

}  // namespace engine

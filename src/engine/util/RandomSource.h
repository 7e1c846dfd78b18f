#pragma once
// The game's random numbers, split by purpose so that a cosmetic effect
// never shifts what happens in a battle.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/util/Random.h"

namespace engine {

/// A seed and the named streams derived from it. Each stream's sequence
/// depends only on the seed and its name, not on what other streams drew or
/// in what order they were first asked for. The game keeps one default
/// instance for the whole run (seeded from the command line, or from the
/// clock when no seed is given); tests make their own. Streams live as long
/// as the source; references to them stay valid until it is destroyed.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0);

    /// Restarts every stream, existing and future, from this seed.
    void Seed(uint64_t seed);
    uint64_t GetSeed() const { return _seed; }

    /// The stream of that name, made on first use.
    Random& Stream(std::string_view name);

    /// Everything that changes the outcome of play.
    Random& Gameplay() { return Stream("gameplay"); }
    /// Looks and sound only: particles, idle animations, voice variations.
    Random& Cosmetic() { return Stream("cosmetic"); }

    /// The run's shared instance.
    static RandomSource& Default();

private:
    Random Make(std::string_view name) const;

    uint64_t _seed;
    std::map<std::string, Random, std::less<>> _streams;
};

}  // namespace engine

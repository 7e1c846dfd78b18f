#include "engine/util/RandomSource.h"

#include <chrono>

namespace engine {
namespace {

// FNV-1a: a fixed, byte-order-free hash so a name means the same stream on
// every machine.
uint64_t hashName(std::string_view name) {
    uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// Spreads the bits of the seed so that neighbouring seeds and names do not
// give related streams.
uint64_t mix(uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30u)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27u)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31u);
}

}  // namespace

RandomSource::RandomSource(uint64_t seed) : _seed(seed) {}

void RandomSource::Seed(uint64_t seed) {
    _seed = seed;
    for (auto& [name, stream] : _streams) stream = Make(name);
}

Random& RandomSource::Stream(std::string_view name) {
    auto it = _streams.find(name);
    if (it == _streams.end()) it = _streams.emplace(std::string(name), Make(name)).first;
    return it->second;
}

Random RandomSource::Make(std::string_view name) const {
    uint64_t h = hashName(name);
    return Random(mix(_seed ^ h), mix(h));
}

RandomSource& RandomSource::Default() {
    static RandomSource source(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}

}  // namespace engine

/*
 * Fills a table from a seeded generator and reads it by one running index, either on an asset
 * directly or through the shared cache.
 */
#include "battle/graphics/RandomValueAsset.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/util/Random.h"

void RandomValueAsset::Describe(engine::Fields<RandomValueAsset>& f) {
    f.Base<engine::Asset>();
    f.Add("seed", &RandomValueAsset::seed);
    f.Add("maxValue", &RandomValueAsset::maxValue);
}

RandomValueAsset::RandomValueAsset() = default;

const RandomValueAsset::Table& RandomValueAsset::Values() {
    if (!_initialized) {
        Init();
        _initialized = true;
    }
    return values;
}

void RandomValueAsset::Init() {
    // A new generator on each call makes a refill repeat the same numbers. The cast through 32
    // bits stops a negative seed from being sign-extended: -1 becomes 4294967295.
    engine::Random random{uint64_t(uint32_t(seed))};
    // Draw k sits at row k mod 10, column k / 10.
    for (int col = 0; col < COL; ++col)
        for (int row = 0; row < ROW; ++row) values[row][col] = random.Range(0, maxValue);
}

int RandomValueAsset::GetValue(int index) {
    if (index < 0 || index >= Count()) return -1;
    // Index 37 reads row 7, column 3.
    return Values()[index % ROW][index / ROW];
}

int RandomValueAsset::GetCacheValue(int index, int seed) {
    auto it = _cache.find(seed);
    // An entry whose reference is empty counts as a miss and is overwritten below.
    if (it == _cache.end() || !it->second) {
        engine::Ref<RandomValueAsset> asset =
            engine::Resources::Load<RandomValueAsset>("RandomValues/Random." + std::to_string(index));
        if (!asset) return -1;
        asset->Generate();
        it = _cache.insert_or_assign(seed, asset).first;
    }
    return it->second->GetValue(index);
}

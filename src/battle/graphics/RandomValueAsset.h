#pragma once
// RandomValueAsset: a fixed table of a hundred pseudo-random integers made
// from a seed, so that the same formation slot always gets the same look.
// Tables are also kept in a cache by seed for the whole run: the first
// asset loaded for a seed serves it from then on.

#include <array>
#include <map>

#include "engine/core/Asset.h"

class RandomValueAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<RandomValueAsset>& f);
    static constexpr int COL = 10;
    static constexpr int ROW = 10;
    using Table = std::array<std::array<int, COL>, ROW>;  // [row][column]

    RandomValueAsset();

    /// The table, generated first when it has not been yet.
    const Table& Values();
    /// Generates the table; does not mark it generated.
    void Init();
    void Generate() { Init(); }
    int Count() const { return COL * ROW; }
    /// Draw number `index`, or -1 outside 0..99.
    int GetValue(int index);

    /// Draw `index` of the table cached for `seed`; on a miss the asset
    /// "RandomValues/Random.<index>" is loaded and cached under `seed`.
    /// -1 when nothing can be had.
    static int GetCacheValue(int index, int seed);
    /// Empties the cache (tests).
    static void ClearCache() { _cache.clear(); }

    int seed = 0;
    int maxValue = 1;

private:
    bool _initialized = false;
    Table values{};
    static inline std::map<int, engine::Ref<RandomValueAsset>> _cache;
};

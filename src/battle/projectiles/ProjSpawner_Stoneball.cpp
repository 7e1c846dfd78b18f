#include "battle/projectiles/ProjSpawner_Stoneball.h"

std::vector<int> ProjSpawner_Stoneball::PickTargets(int poolSize, int count, engine::Random& random) {
    std::vector<int> picks;
    if (poolSize <= 0) return picks;
    std::vector<int> pool;
    auto refill = [&] {
        pool.clear();
        for (int i = 0; i < poolSize; ++i) pool.push_back(i);
    };
    refill();
    for (int n = 0; n < count; ++n) {
        int at = random.Range(0, int(pool.size()));
        picks.push_back(pool[size_t(at)]);
        pool.erase(pool.begin() + at);
        if (pool.empty()) refill();
    }
    return picks;
}

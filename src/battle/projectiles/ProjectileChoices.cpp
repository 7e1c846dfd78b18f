// The pure choices of the projectile family: the area test, the arrow
// rain's landing pattern, the ward's ranking, the random picks of stones
// and bolts, the bomb chain's pauses and the volley's split between shield
// and hit points. They need no battle, so they live apart from the classes
// that act on units.

#include <cmath>

#include "battle/projectiles/ProjSpawner_ArrowRain.h"
#include "battle/projectiles/ProjSpawner_Bomb.h"
#include "battle/projectiles/ProjSpawner_DefensiveWard.h"
#include "battle/projectiles/ProjSpawner_Stoneball.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/arrow_skill.h"

bool Projectile::IsInAOE(glm::vec2 position, glm::vec2 target, AOEType type, float radius, glm::vec2 radiusXY) {
    float dx = target.x - position.x;
    float dy = target.y - position.y;
    switch (type) {
        case AOEType::Circle:
            return dx * dx + dy * dy <= radius * radius;
        case AOEType::Rect:
            return std::fabs(dx) <= radiusXY.x && std::fabs(dy) <= radiusXY.y;
        default:
            return false;
    }
}

std::vector<glm::vec2> ProjSpawner_ArrowRain::BuildOffsets(bool fixedPosition) {
    // A volley aimed at the formation's middle spreads wider than one aimed
    // at a single unit.
    const float w = fixedPosition ? 0.6f : 0.3f;
    const float k = fixedPosition ? 1.0f : 0.8f;
    return {{-k, w / 2},  {k, -w / 2}, {0, 0},     {0, 1.5f * w}, {0, -1.5f * w},
            {-k, -w / 2}, {k, w / 2},  {0, w / 2}, {0, -w / 2}};
}

int ProjSpawner_DefensiveWard::SortKey(CharClass charClass, int row, int column, int rowSpace) {
    int bonus = charClass == CharClass::Cav ? 3000 : charClass == CharClass::Inf ? 2000 : 1000;
    // Toward the middle of the row scores higher, from either end. The first
    // half of an odd row includes its middle column.
    int centred = column * 2 < rowSpace ? column : rowSpace - column - 2;
    return bonus + 12 * (10 - row) + centred;
}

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

bool ProjSpawner_Bomb::WaitsAfter(int index, int numOfChild, float intervalSpawn) {
    // The first bomb, then each ring of two, is followed by a pause while
    // more children are wanted than have left.
    return intervalSpawn > 0 && index < numOfChild - 1 && index % 2 == 0;
}

std::pair<int, int> arrow_skill::Split(int shield, int damage) {
    if (shield < damage) return {shield - damage, shield};
    return {0, damage};
}

#include "battle/projectiles/ProjSpawner_ArrowRain.h"

std::vector<glm::vec2> ProjSpawner_ArrowRain::BuildOffsets(bool fixedPosition) {
    // A volley aimed at the formation's middle spreads wider than one aimed
    // at a single unit.
    const float w = fixedPosition ? 0.6f : 0.3f;
    const float k = fixedPosition ? 1.0f : 0.8f;
    return {{-k, w / 2}, {k, -w / 2}, {0, 0},      {0, 1.5f * w}, {0, -1.5f * w},
            {-k, -w / 2}, {k, w / 2}, {0, w / 2}, {0, -w / 2}};
}

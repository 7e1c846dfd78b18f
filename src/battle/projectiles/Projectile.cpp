#include "battle/projectiles/Projectile.h"

#include <cmath>

bool Projectile::IsInAOE(glm::vec2 position, glm::vec2 target, AOEType type, float radius, glm::vec2 radiusXY) {
    float dx = target.x - position.x;
    float dy = target.y - position.y;
    switch (type) {
        case AOEType::Circle: return dx * dx + dy * dy <= radius * radius;
        case AOEType::Rect: return std::abs(dx) <= radiusXY.x && std::abs(dy) <= radiusXY.y;
        default: return false;
    }
}

#include "battle/projectiles/arrow_skill.h"

std::pair<int, int> arrow_skill::Split(int shield, int damage) {
    if (shield < damage) return {shield - damage, shield};
    return {0, damage};
}

/*
 * Turns units into the plain health lines that LogUtils formats; null units are skipped, and one
 * without Health reads as 0 of 1.
 */
#include "battle/driver/LogUtils.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"

namespace LogUtils {

std::vector<UnitHealthLine> HealthLines(const std::vector<Character*>& chars) {
    std::vector<UnitHealthLine> lines;
    for (Character* c : chars) {
        if (!c) continue;
        Health* h = c->GetHealth();
        lines.push_back({c->CharId(), c->Id(), h ? h->Hp() : 0, h ? h->MaxHp() : 1});
    }
    return lines;
}

}  // namespace LogUtils

/*
 * Keeps one process-wide lookup function and forwards level questions to it; until one is
 * installed, the answer is nothing.
 */
#include "data/player/PlayerLevels.h"

namespace {
PlayerLevels::Lookup& Installed() {
    static PlayerLevels::Lookup lookup;
    return lookup;
}
}  // namespace

void PlayerLevels::Install(Lookup lookup) { Installed() = std::move(lookup); }

std::optional<int> PlayerLevels::RequiredExp(int level) {
    if (!Installed()) return std::nullopt;
    return Installed()(level);
}

#pragma once

#include <string_view>

#include "data/army/CharEnums.h"

/// The barracks' answer to a troop change. Troops are changed through the
/// army records, so this keeps nothing.
class BarrackHandler {
public:
    static void ChangeTroop(CharClass /*troopClass*/, std::string_view /*troopId*/) {}
};

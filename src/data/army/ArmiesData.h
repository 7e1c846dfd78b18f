/*
 * Carries the two armies and their technology lists into a battle as one value. The armies are
 * held by shared pointer, so copies of this object refer to the same armies, while each copy has
 * its own technology lists.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/army/ArmyData_Battle.h"
#include "data/battle/TechData.h"

/// Both sides of a battle with their technologies.
class ArmiesData {
public:
    // Leaves both army pointers null.
    ArmiesData() = default;
    ArmiesData(std::shared_ptr<ArmyData_Battle> playerArmy, std::shared_ptr<ArmyData_Battle> enemyArmy,
               std::vector<TechData> playerTech, std::vector<TechData> enemyTech)
        : _playerArmy(std::move(playerArmy)),
          _enemyArmy(std::move(enemyArmy)),
          _playerTech(std::move(playerTech)),
          _enemyTech(std::move(enemyTech)) {}

    std::shared_ptr<ArmyData_Battle> _playerArmy;
    std::shared_ptr<ArmyData_Battle> _enemyArmy;
    std::vector<TechData> _playerTech;
    std::vector<TechData> _enemyTech;
};

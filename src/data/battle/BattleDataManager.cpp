/*
 * Stores what the next battle needs per side, replacing contents in place so that holders of an
 * army or list see the update. The newest manager registers itself as the shared instance when
 * constructed.
 */
#include "data/battle/BattleDataManager.h"

namespace {
BattleDataManager*& Latest() {
    static BattleDataManager* latest = nullptr;
    return latest;
}
}  // namespace

BattleDataManager::BattleDataManager() { Latest() = this; }

BattleDataManager* BattleDataManager::Instance() { return Latest(); }

const std::shared_ptr<ArmyData_Battle>& BattleDataManager::GetArmyData(Team team) const {
    return team == Team::Player ? _playerArmyData : _enemyArmyData;
}

void BattleDataManager::SetArmyData(const ArmyData_Battle& army, Team team) {
    // A reference to the army itself, not to the pointer: the object stays the same and only its
    // two members change.
    ArmyData_Battle& stored = *GetArmyData(team);
    // Copy first: the army handed over may be the stored one itself.
    std::vector<std::shared_ptr<CharData_Battle>> entries = army.charDatas;
    std::shared_ptr<CharData_Battle> advisor = army.advisorData;
    stored.charDatas = std::move(entries);
    stored.advisorData = std::move(advisor);
}

std::vector<TechData>& BattleDataManager::GetTechData(Team team) {
    return team == Team::Player ? _playerTechData : _enemyTechData;
}

void BattleDataManager::SetTechData(const std::vector<TechData>& techs, Team team) {
    // The argument may be the very list GetTechData returned, so it is copied before the
    // assignment.
    std::vector<TechData> copy = techs;
    GetTechData(team) = std::move(copy);
}

int BattleDataManager::GetTechLevel(Team team, std::string_view techId) const {
    const auto& list = team == Team::Player ? _playerTechData : _enemyTechData;
    // With duplicate ids the earliest entry wins, even if a later one has a higher level.
    for (const auto& tech : list)
        if (tech.Id() == techId) return tech.Level();
    return 0;
}

#pragma once
// BattleObjs: the registry of the live battle. The set-up registers every
// unit it creates (by id, by team and by formation group) together with the
// battle record of each character; towers register themselves; the driver
// takes dead units out; every search of the unit AI reaches units through
// it. It refers to units and towers, never owns them: the scene does, so a
// unit destroyed without being removed reads as absent.
//
// Team::Player selects the player's containers; any other team value the
// enemy's. BattleObjs is the registry of the game's units and towers; the
// template form lets the bookkeeping be exercised on its own.

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/BattleUnitTraits.h"
#include "data/models/BattleModels.h"
#include "engine/core/Handle.h"
#include "foundation/collections/ConstList.h"

template <class TUnit, class TTower>
class BasicBattleObjs {
public:
    using UnitRef = engine::Ref<TUnit>;
    using TowerRef = engine::Ref<TTower>;
    using Units = std::vector<UnitRef>;
    using Unit = BattleUnitTraits<TUnit>;

    std::vector<int>& PlayerCharIds() { return _playerCharIds; }
    std::vector<int>& EnemyCharIds() { return _enemyCharIds; }
    Units& PlayerChars() { return _playerChars; }
    Units& EnemyChars() { return _enemyChars; }
    std::vector<TowerRef>& Tower_Player() { return Player_tower; }
    std::vector<TowerRef>& Tower_Enemy() { return Enemy_tower; }

    /// Registers the unit under its id (replacing an earlier entry), in its
    /// team's lists and in its formation group.
    void AddChar(TUnit* unit) {
        if (!unit) return;
        int id = Unit::Id(*unit);
        Team team = Unit::GetTeam(*unit);
        _charById[id] = UnitRef(unit);
        (team == Team::Player ? _playerChars : _enemyChars).push_back(UnitRef(unit));
        (team == Team::Player ? _playerCharIds : _enemyCharIds).push_back(id);
        AddCharToGroup(team, unit, Unit::GroupId(*unit));
    }

    void AddCharToGroup(Team team, TUnit* unit, int groupIndex) {
        (team == Team::Player ? _playerCharsByGroup : _enemyCharsByGroup)[groupIndex].push_back(UnitRef(unit));
    }

    void AddCharBattle(std::shared_ptr<CharBattleModel> record) {
        if (!record) return;
        _charBattleById[record->_charUid] = record;
        (record->_team == Team::Player ? _playerBattleChars : _enemyBattleChars).push_back(std::move(record));
    }

    void AddBattleTower(TTower* tower) {
        if (!tower) return;
        TowerList(BattleTowerTraits<TTower>::GetTeam(*tower)).push_back(TowerRef(tower));
    }
    void RemoveTower(TTower* tower) {
        if (!tower) return;
        EraseFirst(TowerList(BattleTowerTraits<TTower>::GetTeam(*tower)), TowerRef(tower));
    }

    /// Takes the unit out of every list; what is not listed is ignored.
    void RemoveChar(TUnit* unit) {
        if (!unit) return;
        int id = Unit::Id(*unit);
        _charById.erase(id);
        EraseFirst(_playerCharIds, id);
        EraseFirst(_enemyCharIds, id);
        EraseFirst(_playerChars, UnitRef(unit));
        EraseFirst(_enemyChars, UnitRef(unit));
        RemoveCharFromGroup(unit);
    }

    /// Takes the unit out of its group's list; the units left there, or 0
    /// when the group has no list.
    int RemoveCharFromGroup(TUnit* unit) {
        if (!unit) return 0;
        auto& groups = Unit::GetTeam(*unit) == Team::Player ? _playerCharsByGroup : _enemyCharsByGroup;
        auto it = groups.find(Unit::GroupId(*unit));
        if (it == groups.end()) return 0;
        EraseFirst(it->second, UnitRef(unit));
        return int(it->second.size());
    }

    bool HasChar(int id) const { return _charById.count(id) != 0; }
    /// The unit of that id, or null (also once its object is gone).
    TUnit* GetChar(int id) const {
        auto it = _charById.find(id);
        return it == _charById.end() ? nullptr : it->second.Get();
    }
    std::shared_ptr<CharBattleModel> GetCharBattle(int id) const {
        auto it = _charBattleById.find(id);
        return it == _charBattleById.end() ? nullptr : it->second;
    }
    const std::vector<std::shared_ptr<CharBattleModel>>& PlayerBattleChars() const { return _playerBattleChars; }
    const std::vector<std::shared_ptr<CharBattleModel>>& EnemyBattleChars() const { return _enemyBattleChars; }

    /// The live id list: the enemy's for Team::Enemy, the player's otherwise.
    std::vector<int>& GetCharIds(Team team) { return team == Team::Enemy ? _enemyCharIds : _playerCharIds; }

    /// The team's live list for the group; a group without one gives a
    /// fresh empty list that is not kept.
    Units GetCharsFromGroup(Team team, int groupIndex) const {
        auto& groups = team == Team::Player ? _playerCharsByGroup : _enemyCharsByGroup;
        auto it = groups.find(groupIndex);
        return it == groups.end() ? Units{} : it->second;
    }
    /// The team's live list itself, the enemy's for Team::Enemy and the
    /// player's otherwise: for a walk that neither adds nor removes a unit.
    const Units& LiveChars(Team team) const { return team == Team::Enemy ? _enemyChars : _playerChars; }
    /// The team's snapshot, refreshed from its current units (same order).
    /// Every call for a team returns the same list object: the enemy's for
    /// Team::Enemy, the player's otherwise.
    ConstList<UnitRef>& GetChars(Team team) {
        bool enemy = team == Team::Enemy;
        auto& snapshot = enemy ? _constEnemyChars : _constPlayerChars;
        snapshot.Unlock();
        // Refilled in place: the AI asks for it often, and the list keeps
        // its storage from one call to the next.
        snapshot.Clear();
        for (const UnitRef& u : enemy ? _enemyChars : _playerChars) snapshot.Add(u);
        snapshot.Lock();
        return snapshot;
    }

private:
    template <class V, class T>
    static void EraseFirst(std::vector<V>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    std::vector<TowerRef>& TowerList(Team team) { return team == Team::Player ? Player_tower : Enemy_tower; }

    std::unordered_map<int, UnitRef> _charById;
    std::unordered_map<int, std::shared_ptr<CharBattleModel>> _charBattleById;
    std::unordered_map<int, Units> _playerCharsByGroup;
    std::unordered_map<int, Units> _enemyCharsByGroup;
    std::vector<int> _playerCharIds;
    std::vector<int> _enemyCharIds;
    Units _playerChars;
    Units _enemyChars;
    std::vector<std::shared_ptr<CharBattleModel>> _playerBattleChars;
    std::vector<std::shared_ptr<CharBattleModel>> _enemyBattleChars;
    ConstList<UnitRef> _constPlayerChars;
    ConstList<UnitRef> _constEnemyChars;

public:
    std::vector<TowerRef> Player_tower;
    std::vector<TowerRef> Enemy_tower;
};

class Character;
class Tower_Handler;
using BattleObjs = BasicBattleObjs<Character, Tower_Handler>;

/*
 * Declares value types with public members and next to no behaviour: one filling constructor, one
 * field listing and one comparison. Numbers and enums carry starting values and the strings and
 * vectors start empty, so a default-made record can be read before it is filled.
 */
#pragma once
// Plain records the battle fills and its screens read: a unit's identity,
// one change of hit points, an opponent entry, a reward line and the kill
// counters of one battle.

#include <string>
#include <vector>

#include "data/assets/AssetEnums.h"
#include "engine/core/Fields.h"

class CharBattleModel {
public:
    Team _team = Team::Player;
    std::string _charId;
    int _charUid = 0;
    CharType _charType = CharType::Troop;
    CharClass _charClass = CharClass::None;
    CharTag _charTag = CharTag::Inf;
    int _level = 0;
    int _trainLevel = 0;
};

class HpChangeModel {
public:
    HpChangeModel() = default;
    // Stores the numbers as given, without checking that they agree. A hit of 50 on a unit with 30
    // points and no shield can be kept as oldHp 30, hp 0 and damageRecv -50.
    HpChangeModel(std::string owner, int ownerId, std::string actor, int actorId, int oldHp, int hp, int oldShield,
                  int shield, int damageRecv)
        : _owner(std::move(owner)), _ownerId(ownerId), _actor(std::move(actor)), _actorId(actorId), _oldHp(oldHp),
          _hp(hp), _oldShield(oldShield), _shield(shield), _damageRecv(damageRecv) {}

    std::string _owner;
    int _ownerId = 0;
    std::string _actor;
    int _actorId = 0;
    // Both sides of the change are kept so that the real loss can be worked out: 30 before and 0
    // after is 30 lost, even where _damageRecv says -50.
    int _oldHp = 0, _hp = 0, _oldShield = 0, _shield = 0;
    /// The change asked for; negative for damage.
    int _damageRecv = 0;
};

class OpponentModel {
public:
    class Character {
    public:
        std::string _charId;
        CharType _charType = CharType::Troop;
        CharClass _charClass = CharClass::None;
        std::string _name;
        int _level = 0;
        int _quantity = 0;
    };
    std::string _name;
    std::vector<Character> _characters;
};

class RewardItemModel {
public:
    // The numbers are written out, so reordering the names leaves the values alone; a new kind
    // needs a number not yet taken, such as 9.
    enum class Type { Diamond = 0, Gold = 1, Food = 2, Steel = 3, Glory = 4, Exp = 5, DarkSoul = 6, Fame = 7, GoldIngot = 8 };
    std::string _id;
    Type _type = Type::Diamond;
    int _quantity = 0;
};

struct BattleStats {
    int kill_count_any_adventure = 0, kill_count_skr_adventure = 0, kill_count_inf_adventure = 0,
        kill_count_cav_adventure = 0;
    int kill_count_any_conquest = 0, kill_count_skr_conquest = 0, kill_count_inf_conquest = 0,
        kill_count_cav_conquest = 0;
    int kill_with_adv_adventure = 0, kill_with_gen_adventure = 0, kill_with_skr_adventure = 0,
        kill_with_inf_adventure = 0, kill_with_cav_adventure = 0;
    int kill_with_adv_conquest = 0, kill_with_gen_conquest = 0, kill_with_skr_conquest = 0,
        kill_with_inf_conquest = 0, kill_with_cav_conquest = 0;
    static void Describe(engine::Fields<BattleStats>& f);
    // Compares member by member: one differing counter makes two records unequal.
    bool operator==(const BattleStats&) const = default;
};

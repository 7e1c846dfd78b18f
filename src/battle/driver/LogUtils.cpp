/*
 * Builds debug texts by appending formatted lines to a string and returning it. Log_BattleResult
 * is the composite: it writes the plain fields of the result itself and takes the loss, reward and
 * health sections from the helpers, whose lines start with a tab and end with a newline. The
 * health and position builders work on small line structs instead of units, so the formatting
 * needs no unit headers. No state is kept between calls.
 */
#include "battle/driver/LogUtils.h"

#include <fmt/format.h>

#include "data/battle/BattleType.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace LogUtils {

namespace {

template <class E>
std::string EnumName(E value) {
    // The name comes from the engine's type description of E, looked up by the value widened to 64
    // bits.
    return std::string(engine::TypeOf<E>()->EnumName(int64_t(value)));
}

}  // namespace

void Log_ArmyData(const IArmyData* armyData) {
    if (!armyData) return;
    // Only which slots are filled matters here; no text is made.
    [[maybe_unused]] bool filled[] = {armyData->Infantry() != nullptr, armyData->Skirmisher() != nullptr,
                                      armyData->Cavalry() != nullptr, armyData->General() != nullptr,
                                      armyData->Advisor() != nullptr};
}

std::string Casaulties_To_String(const CasualtyList& casualtyModels) {
    std::string out;
    // Null entries are skipped, so an empty list and a list of nulls both give an empty text.
    for (const auto& m : casualtyModels)
        if (m) out += fmt::format("\t{}: {}\n", m->_charId, m->_quantity);
    return out;
}

std::string Reward_To_String(const std::vector<RewardItemData>& rewardItemDatas) {
    std::string out;
    for (const auto& r : rewardItemDatas) out += fmt::format("\t{}: {}\n", r.Id, r.Qty);
    return out;
}

// The width of 5 counts the point and both decimals: 0.05 gives "05.00%", 0.5 gives "50.00%", and
// 1.0 simply runs wider as "100.00%".
std::string FormatPercent(double fraction) { return fmt::format("{:05.2f}%", fraction * 100.0); }

std::string CharacterHealth_To_String(const std::vector<UnitHealthLine>& chars) {
    std::string out;
    for (const auto& c : chars) {
        // A maximum of zero would divide by zero, so such a unit shows a share of 0. With 30 of
        // 120 hit points the share is 0.25, printed as "25.00%".
        double share = c.maxHp != 0 ? double(c.hp) / double(c.maxHp) : 0.0;
        out += fmt::format("\t{} {}, remain hp: {:>4}({})\n", c.charId, c.id, c.hp, FormatPercent(share));
    }
    return out;
}

std::string Log_BattleResult(const BattleResultData& r, const std::vector<UnitHealthLine>& playerCharsAlive,
                             const std::vector<UnitHealthLine>& enemyCharsAlive) {
    std::string out = "BattleResult:\n";
    out += "BattleId: " + r._battleId + "\n";
    out += "BattleType: " + EnumName(r._battleType) + "\n";
    out += "Result: " + EnumName(r._result) + "\n";
    out += fmt::format("Crown: {}\n", r._score);
    out += fmt::format("AtkCasualties: {}\n", r._casualtiesRateAtk);
    out += fmt::format("DefCasualties: {}\n", r._casualtiesRateDef);
    out += fmt::format("BattleTime: {}\n", r._battleTime);
    out += fmt::format("BattleTurn: {}\n", r._battleTurn);
    out += "Atk dead:\n" + Casaulties_To_String(r._atkCasualtyModels);
    out += "Def dead:\n" + Casaulties_To_String(r._defCasualtyModels);
    out += Reward_To_String(r._rewardItems);
    out += "Atk alive:\n" + CharacterHealth_To_String(playerCharsAlive);
    out += "Def alive:\n" + CharacterHealth_To_String(enemyCharsAlive);
    return out;
}

std::string Log_HpChange(const std::string& charId, int charUid, const std::vector<HpChangeModel>& hpChangeModels) {
    // The heading is written even when there are no changes to list; the changes then follow in
    // the order given.
    std::string out = fmt::format("{}({}) is Dead \n", charId, charUid);
    for (const auto& m : hpChangeModels)
        out += fmt::format("\tOwner: {} ({}), Actor: {} ({}), Damage: {}, Hp: {} -> {}, Shield: {} -> {}\n", m._owner,
                           m._ownerId, m._actor, m._actorId, m._damageRecv, m._oldHp, m._hp, m._oldShield, m._shield);
    return out;
}

std::string Log_CharPosition(int /*battleFrame*/, const std::vector<UnitPositionLine>& chars) {
    std::string out = "Character position:\n";
    for (const auto& c : chars) out += fmt::format("\t{}, Pos: ({}, {}, {})\n", c.name, c.x, c.y, c.z);
    return out;
}

std::string Log_DestroyProjectile(int /*battleFrame*/, const std::string& objName,
                                  const std::vector<int>& explodedTargetIds) {
    std::string out = fmt::format("{} all ({}) target was exploded: ", objName, explodedTargetIds.size());
    // A comma follows each id but the last, which ends the line: ids 4 and 7 give "4, 7" and a
    // newline.
    for (size_t i = 0; i < explodedTargetIds.size(); ++i)
        out += fmt::format("{}{}", explodedTargetIds[i], i + 1 < explodedTargetIds.size() ? ", " : "\n");
    return out;
}

std::string Log_AccountInfo(const std::string& tag, const AccountLine* a) {
    if (!a) return "";
    std::string out = "Tag: " + tag + "\n";
    out += "\tEditorAccount: " + a->editorAccount + "\n";
    out += "\tGoogleAccount: " + a->googleAccount + "\n";
    out += "\tAppleAccount: " + a->appleAccount + "\n";
    out += "\tUsername: " + a->username + "\n";
    out += "\tDisplayName: " + a->displayName + "\n";
    out += fmt::format("\tLevel: {}\n", a->level);
    return out;
}

}  // namespace LogUtils

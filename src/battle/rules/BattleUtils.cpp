/*
 * Holds the rules that pick no target from a list: moving a whole team in the formation grid, the
 * class, range and counter tables, the buff bonus, and the reading of opponents and scouted armies
 * from JSON. The formation moves fan out into one grid call per group id of the team. The buff
 * bonus tests each buff's filter against the skill and the attack role before adding its share.
 * The opponent readers check the kind of each node first, so a malformed entry is dropped while
 * the rest still load.
 */
#include "battle/rules/BattleUtils.h"

#include <cmath>

#include "battle/formation/Group.h"
#include "battle/formation/Node.h"
#include "battle/formation/NodeManager.h"
#include "battle/rules/Buffstat.h"
#include "data/army/CharData_Server.h"
#include "data/army/GameUtils_Ids.h"
#include "data/models/SkillModel.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "foundation/json/JsonReader.h"

// Column i pairs a height with a reach, and the box search tries the columns from left to right,
// so their order ranks the targets. The search stops at the end of the shorter row, so a new box
// needs an entry in both.
const BattleUtils::AreaTable BattleUtils::FIND_AREA_INF = {
    std::vector<float>{1.3f, 2.3f, 3.3f, 4.3f, 5.3f, 6.3f, 7.3f, 2.3f, 3.3f, 4.3f, 5.3f, 6.3f, 7.3f, 2.3f, 3.3f, 4.3f,
                       5.3f, 6.3f, 7.3f},
    std::vector<float>{3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 5.6f, 5.6f, 5.6f, 5.6f, 5.6f, 5.6f, 8.6f, 8.6f, 8.6f,
                       8.6f, 8.6f, 8.6f},
};

namespace {

// A reader without data matches no kind, so callers need no null test of their own.
bool IsKind(const Qirv::Json::JsonReader& r, Qirv::Json::NodeKind kind) {
    const auto& v = r.Data();
    return v && v->Kind() == kind;
}

template <class Step>
void ForEachGroup(Formation::NodeManager& nodeManager, Team team, Step step) {
    for (int groupId : nodeManager.GetGroupIds(team)) step(groupId);
}

}  // namespace

void BattleUtils::Reform(Formation::NodeManager& nodeManager, Team team,
                         const Formation::Funcs::NodeCoordUpdated& func) {
    ForEachGroup(nodeManager, team, [&](int g) { nodeManager.Reformat(team, g, func); });
}

void BattleUtils::MoveUpFitInLine(Formation::NodeManager& nodeManager, Team team,
                                  const Formation::Funcs::NodeCoordUpdated& func) {
    ForEachGroup(nodeManager, team, [&](int g) { nodeManager.MoveUpFitLine(team, g, func); });
}

void BattleUtils::MoveUp(Formation::NodeManager& nodeManager, Team team,
                         const Formation::Funcs::NodeCoordUpdated& func) {
    ForEachGroup(nodeManager, team, [&](int g) { nodeManager.MoveUp(team, g, func); });
}

void BattleUtils::MoveCenter(Formation::NodeManager& nodeManager, Team team,
                             const Formation::Funcs::NodeCoordUpdated& func) {
    ForEachGroup(nodeManager, team, [&](int g) { nodeManager.AlignFormationLine_Center(team, g, func); });
}

glm::vec3 BattleUtils::GetCenterOfFormationTeam(Team team) {
    Formation::NodeManager& grid = Formation::NodeManager::Instance();
    glm::vec3 sum{0, 0, 0};
    int count = 0;
    for (int groupId : grid.GetGroupIds(team)) {
        Formation::Group* group = grid.GetGroup(team, groupId);
        if (!group) continue;
        for (const auto& node : group->GetNodes()) {
            // Each node weighs the same, so a large group pulls the centre towards itself: nodes
            // at x 0, 0 and 6 give 2.
            sum += node->Position();
            ++count;
        }
    }
    return count == 0 ? glm::vec3{0, 0, 0} : sum / float(count);
}

// The inverse of GetCharClass(int): the two switches must change together. A class without a group
// gives -1, which GetCharClass turns back into None.
int BattleUtils::GetGroupId(CharClass charClass) {
    switch (charClass) {
        case CharClass::Inf:
            return 0;
        case CharClass::Skr:
            return 1;
        case CharClass::Cav:
            return 2;
        default:
            return -1;
    }
}

CharClass BattleUtils::GetCharClass(int groupId) {
    switch (groupId) {
        case 0:
            return CharClass::Inf;
        case 1:
            return CharClass::Skr;
        case 2:
            return CharClass::Cav;
        default:
            return CharClass::None;
    }
}

// Unlike the fixed mapping above, this one follows the caller's pairs, so a group id may stand for
// another class here.
CharClass BattleUtils::GetCharClass(int groupId, const std::vector<std::pair<CharClass, int>>& groups) {
    for (const auto& [charClass, id] : groups)
        if (id == groupId) return charClass;
    return CharClass::None;
}

float BattleUtils::GetLineWidth(CharClass charClass) {
    switch (charClass) {
        case CharClass::Inf:
            return LINE_WIDTH_INF;
        case CharClass::Skr:
            return LINE_WIDTH_SKR;
        case CharClass::Cav:
            return LINE_WIDTH_CAV;
        default:
            return 1;
    }
}

float BattleUtils::GetSkillRange(SkillRange range) {
    switch (range) {
        case SkillRange::Ranged:
            return 9;
        case SkillRange::Charge:
            return 5;
        default:
            return 1;
    }
}

// Squared so that it compares directly with dx * dx + dy * dy, without a root: Ranged gives 81,
// Charge 25, the rest 1.
float BattleUtils::GetSquareSkillRange(SkillRange range) {
    float r = GetSkillRange(range);
    return r * r;
}

// One step of a nearest-search that the caller drives: minSqrRange carries the best squared
// distance from call to call and must start above any distance worth taking. lineWidth is the
// reach to each side, so a width of 2 covers a band 4 high. On a tie the earlier candidate stays,
// because the comparison with minSqrRange is strict.
bool BattleUtils::IsInMinRange(glm::vec3 srcPosition, glm::vec3 targetPosition, float lineWidth, float sqrRangeAtk,
                               float& minSqrRange) {
    float dx = targetPosition.x - srcPosition.x;
    float dy = targetPosition.y - srcPosition.y;
    if (std::fabs(dy) > lineWidth) return false;
    float d2 = dx * dx + dy * dy;
    if (d2 <= sqrRangeAtk && d2 < minSqrRange) {
        minSqrRange = d2;
        return true;
    }
    return false;
}

// The result is a share to add, not a factor: with 0.5, Inf hitting Skr for 100 comes to 150 in
// ApplyDamage. The losing side of the triangle gets 0, so it pays no penalty.
float BattleUtils::CalcCounterModifer(CharClass ownerClass, CharClass targetClass, float counterModifier) {
    bool beats = (ownerClass == CharClass::Inf && targetClass == CharClass::Skr) ||
                 (ownerClass == CharClass::Skr && targetClass == CharClass::Cav) ||
                 (ownerClass == CharClass::Cav && targetClass == CharClass::Inf);
    return beats ? counterModifier : 0;
}

// modifer is a share of the damage: 0.2 turns 50 into 60, and -1 cancels it.
float BattleUtils::CalcDamageModifier(float damage, float modifer) { return damage + damage * modifer; }

namespace {

// Bits of one group are alternatives, and a group with no bit set places no condition. A filter
// with SkillRanged and SkillCharge passes for either range and fails for Melee; one without skill
// bits passes for all three.
bool GroupPasses(BuffFilter f, std::initializer_list<std::pair<BuffFilter, bool>> bits) {
    bool any = false;
    for (auto [bit, matches] : bits) {
        if (!HasBits(f, bit)) continue;
        any = true;
        if (matches) return true;
    }
    return !any;
}

}  // namespace

int BattleUtils::GetBuffDamage(const Buffs& buffStats, const SkillModel& skillModel, AttackRole attackRole,
                               float originalDamage) {
    float sum = 0;
    for (const auto& buff : buffStats) {
        if (!buff) continue;
        BuffFilter f = buff->GetBuffFilter();
        SkillRange range = skillModel._skillRange;
        // The three groups are joined by "and": a buff must fit the skill's range, its preferred
        // target and the attack role at once.
        bool passes =
            GroupPasses(f, {{BuffFilter::SkillMelee, range == SkillRange::Melee},
                            {BuffFilter::SkillRanged, range == SkillRange::Ranged},
                            {BuffFilter::SkillCharge, range == SkillRange::Charge}}) &&
            GroupPasses(f, {{BuffFilter::TargetOpponent, skillModel._preferredTarget == PreferredTarget::Opponent},
                            {BuffFilter::TargetAlly, skillModel._preferredTarget == PreferredTarget::Ally}}) &&
            GroupPasses(f, {{BuffFilter::RoleAggressive, attackRole == AttackRole::Aggressive},
                            {BuffFilter::RoleDefensive, attackRole == AttackRole::Defensive}});
        if (!passes) continue;
        // The concrete type decides how a buff counts; a buff of another type, or a value buff
        // that is not for Damage, adds nothing.
        if (auto* value = dynamic_cast<const Buffstat_Value*>(buff.get())) {
            if (value->Type() == BuffType::Damage)
                sum += value->UsePercent() ? value->Percent() * originalDamage : value->Value();
        } else if (auto* fire = dynamic_cast<const Buffstat_DamFireCav*>(buff.get())) {
            // This share is taken from the skill's own _damage, not from originalDamage as in the
            // percent case above.
            sum += fire->IncreaseDamagePercent() * float(skillModel._damage);
        }
    }
    // Fractions are summed first and cut once at the end: 25% of 40 plus a flat 3.7 makes 13.7, so
    // 13.
    return int(sum);
}

std::vector<OpponentModel> BattleUtils::ParseOpponents() {
    std::vector<OpponentModel> models;
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>("opponents");
    // A missing asset reads as an empty array, so the result is an empty list rather than a
    // failure.
    Qirv::Json::JsonReader root(text ? text->Text() : std::string("[]"));
    if (!IsKind(root, Qirv::Json::NodeKind::Array)) return models;
    for (int i = 0, n = root.Count(); i < n; ++i) {
        Qirv::Json::JsonReader entry = root.Get(i);
        if (!IsKind(entry, Qirv::Json::NodeKind::Object)) continue;
        OpponentModel model;
        model._name = entry.GetString("Name");
        // An opponent without "Chars" is still listed, with no characters.
        if (auto chars = entry.Get("Chars")) ParseOponentChar(*chars, model);
        models.push_back(std::move(model));
    }
    return models;
}

void BattleUtils::ParseOponentChar(const Qirv::Json::JsonReader& jChars, OpponentModel& model) {
    // Cleared before the kind check, so a node that is no array leaves the model empty instead of
    // with old entries.
    model._characters.clear();
    if (!IsKind(jChars, Qirv::Json::NodeKind::Array)) return;
    for (int i = 0, n = jChars.Count(); i < n; ++i) {
        Qirv::Json::JsonReader entry = jChars.Get(i);
        if (!IsKind(entry, Qirv::Json::NodeKind::Object)) continue;
        OpponentModel::Character c;
        c._charId = entry.GetString("Id");
        GameUtils::ParseCharId(c._charId, c._charType, c._charClass, c._name);
        c._level = entry.GetInt("Lvl");
        c._quantity = entry.GetInt("Qty");
        model._characters.push_back(std::move(c));
    }
}

void BattleUtils::ParseScoutCharData(const Qirv::Json::JsonReader& jReaderArmy,
                                     std::vector<std::shared_ptr<CharData_Server>>& list) {
    // The object's keys are the unit ids and each value is one record. Records are appended, so
    // what list already holds stays.
    for (const std::string& key : jReaderArmy.Keys()) {
        auto record = jReaderArmy.Deserialize<CharData_Server>(key);
        if (!record) continue;
        // The id comes from the key and overwrites whatever the record itself carried.
        record->Id = key;
        list.push_back(std::move(record));
    }
}

#pragma once
// BattleUtils: the battle's rules of engagement. The damage rule turns a
// hit into a change of hit points (the counter triangle, shield effects and
// two special cases); the buff bonus adds buffs to an attack; the searches
// find, rank and lock targets (in front, in a line, in a box, lowest hit
// points, near-to-far over the formation grid, the skirmishers' shared
// assignment). Beside them sit the formation and class helpers of the
// driver and the AI, the making of impact effects, and the reading of the
// opponent list. Static functions only; nothing is kept between calls but
// constants.
//
// Lists of units are the registry's lists of references: a unit that is
// gone reads as null and the searches step over it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/BattleConfigs.h"
#include "battle/BattleEnums.h"
#include "battle/formation/Funcs.h"
#include "data/assets/AssetEnums.h"
#include "data/models/BattleModels.h"
#include "engine/core/Handle.h"
#include "foundation/collections/ConstList.h"

class Battle;
class Buffstat;
class Character;
class CharacterAI;
class CharData_Server;
class Damage;
class SkillModel;
namespace engine {
class Object;
class Template;
}  // namespace engine
namespace Formation {
class NodeManager;
}
namespace Qirv::Json {
class JsonReader;
}

class BattleUtils {
public:
    BattleUtils() = delete;

    using Chars = std::vector<engine::Ref<Character>>;
    using CharAIs = std::vector<engine::Ref<CharacterAI>>;
    using Buffs = std::vector<std::shared_ptr<Buffstat>>;
    /// Search boxes: row 0 the heights (in UnitY), row 1 the reaches (in UnitX).
    using AreaTable = std::array<std::vector<float>, 2>;

    static constexpr float FIND_OPPONENT_MAX_RANGE = 7;
    static constexpr float LINE_WIDTH_INF = BattleConfigs::UnitY * 6.5f;
    static constexpr float LINE_WIDTH_SKR = 2;
    static constexpr float LINE_WIDTH_CAV = 2;
    /// Growing boxes: seven heights at reach 3.3, six at 5.6, six at 8.6.
    static const AreaTable FIND_AREA_INF;

    // Formation and class helpers.
    static void Reform(Formation::NodeManager& nodeManager, Team team, const Formation::Funcs::NodeCoordUpdated& func);
    static void MoveUpFitInLine(Formation::NodeManager& nodeManager, Team team,
                                const Formation::Funcs::NodeCoordUpdated& func);
    static void MoveUp(Formation::NodeManager& nodeManager, Team team, const Formation::Funcs::NodeCoordUpdated& func);
    static void MoveCenter(Formation::NodeManager& nodeManager, Team team,
                           const Formation::Funcs::NodeCoordUpdated& func);
    /// Mean position of the team's nodes in the grid; zero without nodes.
    static glm::vec3 GetCenterOfFormationTeam(Team team);
    static int GetGroupId(CharClass charClass);
    static CharClass GetCharClass(int groupId);
    /// The first class, in the list's order, mapped to groupId; None without one.
    static CharClass GetCharClass(int groupId, const std::vector<std::pair<CharClass, int>>& groups);
    static float GetLineWidth(CharClass charClass);
    static float GetSkillRange(SkillRange range);
    static float GetSquareSkillRange(SkillRange range);

    // Searches; each returns null when nothing qualifies.
    static Character* FindOpponentInFront(const Character& character, const Chars& chars, float range, float lineWidth);
    /// FindOpponentInFront tried with each line width in turn, the first
    /// that finds someone winning, done in one pass over the units.
    static Character* FindOpponentInFront_Widening(const Character& character, const Chars& chars, float range,
                                                   const float* lineWidths, size_t count);
    static Character* FindOpponentInFront_MaxRange(const Character& character, const Chars& chars, float lineWidth);
    static Character* FindOpponentNearest(const engine::Object& goSource, const Chars& chars, float range);
    static Character* FindNearestTargetInRange(const Character& attacker, const Chars& targetChars,
                                               const std::vector<glm::vec3>& targetPositions, float rangeHeight,
                                               float rangeFar, bool findInFront);
    static Character* FindNearestTargetInLine(const Character& attacker, const Chars& targetChars,
                                              const std::vector<glm::vec3>& targetPositions, float lineWidth,
                                              float range, bool findInFront);
    /// FindNearestTargetInLine tried with each line width in turn, the
    /// first that finds someone winning, done in one pass over the units
    /// (their places read as the pass goes).
    static Character* FindNearestTargetInLine_Widening(const Character& attacker, const Chars& targetChars,
                                                       const float* lineWidths, size_t count, float range,
                                                       bool findInFront);
    static Character* FindTarget_Nearest_InArea(const Character& attacker, const Chars& targetChars,
                                                const AreaTable& area);
    static Character* FindTarget_Lowest_Hp(const Character& attacker, const Chars& targetChars);
    static Chars FindTargets_Lowest_Hp(const Character& attacker, const Chars& targetChars);
    static bool IsInMinRange(glm::vec3 srcPosition, glm::vec3 targetPosition, float lineWidth, float sqrRangeAtk,
                             float& minSqrRange);
    static Character* GetChar(int charId, const Chars& chars);
    static void GetCharPosition(const Chars& chars, std::vector<glm::vec3>& positions);
    static void Remove_DeadCharacter(Chars& chars);
    static void Sort_NearToFar(Chars& chars);
    static void Sort_NearToFar(CharAIs& ais);
    static void Sort_FarToNear(Chars& chars);
    static void Sort_FarToNear(CharAIs& ais);
    /// Locks every taunted attacker that is not about to die onto its
    /// taunter; the rest that are not about to die go to notAttacked.
    /// True when some attacker was locked.
    static bool Group_Skirmisher_FindAndLockTarget_Taunted(Battle& battle,
                                                           const ConstList<engine::Ref<CharacterAI>>& attackerAIs,
                                                           CharAIs& attacked, CharAIs& notAttacked);
    /// Deals the attackers out over the living opponents from the nearest
    /// outwards; a target takes a few sure hits, further locks on it miss.
    /// False when no opponent lives.
    static bool Group_Skirmisher_FindAndLockTarget_NearToFar(Battle& battle, Team team, const CharAIs& attackerAIs);

    // Damage, buffs and effects.
    /// Applies the hit to target; the change of hit points or shield
    /// (negative for damage, positive for a heal, 0 for nothing).
    static int ApplyDamage(const Damage& damage, Character& target, float counterModifier, float damageModifier,
                           bool& willShake);
    /// counterModifier when the owner's class beats the target's, else 0.
    static float CalcCounterModifer(CharClass ownerClass, CharClass targetClass, float counterModifier);
    static float CalcDamageModifier(float damage, float modifer);
    /// The bonus the buffs whose filter passes add to an attack.
    static int GetBuffDamage(const Buffs& buffStats, const SkillModel& skillModel, AttackRole attackRole,
                             float originalDamage);
    /// Places a new impact effect on target at preferedPosition.
    static void CreateImpact(const std::string& projtileName, Battle* battle, Character* target,
                             glm::vec3 preferedPosition, const engine::Ref<engine::Template>& impactRef);

    // The opponent list.
    static std::vector<OpponentModel> ParseOpponents();
    static void ParseOponentChar(const Qirv::Json::JsonReader& jChars, OpponentModel& model);
    static void ParseScoutCharData(const Qirv::Json::JsonReader& jReaderArmy,
                                   std::vector<std::shared_ptr<CharData_Server>>& list);
};

// The searches, sorts and target assignment of the battle's rules.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"
#include "battle/driver/Battle.h"
#include "battle/formation/Node.h"
#include "battle/rules/Affect.h"
#include "battle/rules/AffectData.h"
#include "battle/rules/BattleUtils.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

// A unit whose next state is Die already counts, so it is not picked in the gap before the state
// changes.
bool IsDying(const Character& c) { return c.State() == HeroState::Die || c.NextState() == HeroState::Die; }

// A unit without a Health reads as 0 and is therefore treated like a dead one, for instance by
// Remove_DeadCharacter.
int HpOf(const Character& c) {
    Health* h = c.GetHealth();
    return h ? h->Hp() : 0;
}

// A unit's component always sits on its object.
glm::vec3 PositionOf(const Character& c) { return c.GetObject()->GetTransform()->Position(); }

// Measured in the x-y plane only; z plays no part in any range here.
float SqrDistance(glm::vec3 p, glm::vec3 q) {
    float dx = q.x - p.x, dy = q.y - p.y;
    return dx * dx + dy * dy;
}

// A unit without a place on the grid sorts after every placed one.
int FormationKey(const Character* c) {
    const Formation::Node* n = c ? c->Node() : nullptr;
    if (!n) return std::numeric_limits<int>::max();
    // Ranks by group, then row, then column: group 1, row 2, column 3 gives 1203. The order holds
    // only while rows stay below 10 and columns below 100, as a larger value would spill into the
    // next rank.
    return n->GroupId() * 1000 + n->Row() * 100 + n->Col();
}

int FormationKey(const CharacterAI* ai) { return FormationKey(ai ? ai->GetCharacter() : nullptr); }

// Lets the sorts treat units and their AIs alike. A reference whose object is gone yields null and
// so gets the key of an unplaced unit.
template <class T>
int KeyOf(const engine::Ref<T>& r) {
    return FormationKey(r.Get());
}

// Where `c` stands when it is alive and level with or ahead of `from` on
// the side `facing` looks to; nothing otherwise.
std::optional<glm::vec3> LivingInFront(const Character* c, glm::vec3 from, FaceDirection facing) {
    if (!c || IsDying(*c)) return std::nullopt;
    glm::vec3 q = PositionOf(*c);
    // Level counts as in front on both sides, and any other facing finds no one.
    bool inFront =
        (facing == FaceDirection::Right && q.x >= from.x) || (facing == FaceDirection::Left && q.x <= from.x);
    if (!inFront) return std::nullopt;
    return q;
}

// Shared core of the range and line searches. targetPositions[i] must belong to targetChars[i], as
// GetCharPosition builds it. Neither state nor hit points are tested here, so the caller's list
// decides who can be chosen.
Character* NearestInBand(const Character& attacker, const BattleUtils::Chars& targetChars,
                         const std::vector<glm::vec3>& targetPositions, float halfBand, float range, bool findInFront) {
    glm::vec3 p = PositionOf(attacker);
    Team team = attacker.GetTeam();
    float best = std::numeric_limits<float>::max();
    Character* found = nullptr;
    // Stopping at the shorter list keeps both indices valid when the lengths differ.
    size_t n = std::min(targetChars.size(), targetPositions.size());
    for (size_t i = 0; i < n; ++i) {
        Character* c = targetChars[i].Get();
        if (!c) continue;
        glm::vec3 q = targetPositions[i];
        float dx = q.x - p.x, dy = q.y - p.y;
        if (findInFront) {
            // Ahead depends on the team, not on the unit's facing: Player looks towards larger x
            // and every other team towards smaller. A target at exactly the same x is not ahead,
            // unlike in LivingInFront.
            bool ahead = team == Team::Player ? dx > 0 : dx < 0;
            if (!ahead) continue;
        }
        if (std::fabs(dy) > halfBand) continue;
        float d2 = dx * dx + dy * dy;
        // Compares squares, so a range of 3 accepts d2 up to 9. The strict test against best keeps
        // the first listed of two equally near targets.
        if (d2 <= range * range && d2 < best) {
            best = d2;
            found = c;
        }
    }
    return found;
}

}  // namespace

// A single width is the widening search with one line, so both follow the same rules.
Character* BattleUtils::FindOpponentInFront(const Character& character, const Chars& chars, float range,
                                            float lineWidth) {
    return FindOpponentInFront_Widening(character, chars, range, &lineWidth, 1);
}

Character* BattleUtils::FindOpponentInFront_Widening(const Character& character, const Chars& chars, float range,
                                                     const float* lineWidths, size_t count) {
    // Each unit belongs to the narrowest line that holds it; the narrowest
    // line holding anyone wins, and within it the nearest, the first listed
    // on a tie: what trying the widths one after the other would find.
    glm::vec3 p = PositionOf(character);
    FaceDirection facing = character.Direction();
    // count stands for "no line yet", so the first unit inside any line always replaces it. With
    // no widths at all, every unit is dropped and the result is null.
    size_t bestLine = count;
    float best = std::numeric_limits<float>::max();
    Character* found = nullptr;
    for (const auto& ref : chars) {
        Character* c = ref.Get();
        std::optional<glm::vec3> q = LivingInFront(c, p, facing);
        if (!q) continue;
        float d2 = SqrDistance(p, *q);
        if (d2 > range * range) continue;
        float dy = std::fabs(q->y - p.y);
        size_t line = 0;
        while (line < count && dy > lineWidths[line]) ++line;
        if (line == count || line > bestLine) continue;
        if (line < bestLine) {
            bestLine = line;
            best = d2;
            found = c;
        } else if (d2 < best) {
            best = d2;
            found = c;
        }
    }
    return found;
}

Character* BattleUtils::FindOpponentInFront_MaxRange(const Character& character, const Chars& chars, float lineWidth) {
    return FindOpponentInFront(character, chars, FIND_OPPONENT_MAX_RANGE, lineWidth);
}

// Looks in all directions from any object, not only a unit. goSource itself is not excluded, so a
// source that is listed in chars would find itself at distance 0.
Character* BattleUtils::FindOpponentNearest(const engine::Object& goSource, const Chars& chars, float range) {
    glm::vec3 p = goSource.GetTransform()->Position();
    float best = std::numeric_limits<float>::max();
    Character* found = nullptr;
    for (const auto& ref : chars) {
        Character* c = ref.Get();
        if (!c || IsDying(*c)) continue;
        float d2 = SqrDistance(p, PositionOf(*c));
        if (d2 <= range * range && d2 < best) {
            best = d2;
            found = c;
        }
    }
    return found;
}

Character* BattleUtils::FindNearestTargetInRange(const Character& attacker, const Chars& targetChars,
                                                 const std::vector<glm::vec3>& targetPositions, float rangeHeight,
                                                 float rangeFar, bool findInFront) {
    // rangeHeight is the full height of a box centred on the attacker, hence the half: a height of
    // 2 reaches 1 up and 1 down. FindNearestTargetInLine passes its lineWidth unhalved, so there 2
    // reaches 2 each way.
    return NearestInBand(attacker, targetChars, targetPositions, rangeHeight * 0.5f, rangeFar, findInFront);
}

Character* BattleUtils::FindNearestTargetInLine(const Character& attacker, const Chars& targetChars,
                                                const std::vector<glm::vec3>& targetPositions, float lineWidth,
                                                float range, bool findInFront) {
    return NearestInBand(attacker, targetChars, targetPositions, lineWidth, range, findInFront);
}

// Differs from FindOpponentInFront_Widening in who qualifies: the team sets the direction, looking
// ahead is optional, and dying units are not stepped over.
Character* BattleUtils::FindNearestTargetInLine_Widening(const Character& attacker, const Chars& targetChars,
                                                         const float* lineWidths, size_t count, float range,
                                                         bool findInFront) {
    // As with the charge's line: each unit belongs to the narrowest line
    // that holds it, the narrowest line holding anyone wins, and within it
    // the nearest, the first listed on a tie.
    glm::vec3 p = PositionOf(attacker);
    Team team = attacker.GetTeam();
    const float maxD2 = std::numeric_limits<float>::max();
    size_t bestLine = count;
    float best = maxD2;
    Character* found = nullptr;
    for (const auto& ref : targetChars) {
        Character* c = ref.Get();
        if (!c) continue;
        glm::vec3 q = PositionOf(*c);
        float dx = q.x - p.x, dy = q.y - p.y;
        if (findInFront) {
            bool ahead = team == Team::Player ? dx > 0 : dx < 0;
            if (!ahead) continue;
        }
        float d2 = dx * dx + dy * dy;
        // Out of reach in every line (a distance no smaller than the start
        // of the nearest-search is never taken either).
        if (!(d2 <= range * range) || !(d2 < maxD2)) continue;
        float ady = std::fabs(dy);
        size_t line = 0;
        while (line < count && ady > lineWidths[line]) ++line;
        if (line == count || line > bestLine) continue;
        // Wider lines were dropped just above, so a unit that is not in a narrower line is in the
        // same one, and there only a smaller distance wins.
        if (line < bestLine || d2 < best) {
            bestLine = line;
            best = d2;
            found = c;
        }
    }
    return found;
}

// Box order outranks distance between boxes: with FIND_AREA_INF, the first try is 1.3 UnitY high
// and 3.3 UnitX far, and a target there wins over a nearer one that only fits a higher box.
Character* BattleUtils::FindTarget_Nearest_InArea(const Character& attacker, const Chars& targetChars,
                                                  const AreaTable& area) {
    std::vector<glm::vec3> positions;
    // Read once and reused for every box, so all the tries see the same places.
    GetCharPosition(targetChars, positions);
    size_t boxes = std::min(area[0].size(), area[1].size());
    for (size_t i = 0; i < boxes; ++i) {
        Character* found = FindNearestTargetInRange(attacker, targetChars, positions, area[0][i] * BattleConfigs::UnitY,
                                                    area[1][i] * BattleConfigs::UnitX, true);
        if (found) return found;
    }
    return nullptr;
}

// On equal hit points the first listed wins. The attacker has no influence on the choice.
Character* BattleUtils::FindTarget_Lowest_Hp(const Character& /*attacker*/, const Chars& targetChars) {
    int min = std::numeric_limits<int>::max();
    Character* found = nullptr;
    for (const auto& ref : targetChars) {
        Character* c = ref.Get();
        if (!c) continue;
        int hp = HpOf(*c);
        if (hp < min) {
            min = hp;
            found = c;
        }
    }
    return found;
}

// Returns everyone who shares the lowest value, in list order: hit points 5, 3, 8, 3 give the
// second and fourth unit.
BattleUtils::Chars BattleUtils::FindTargets_Lowest_Hp(const Character& /*attacker*/, const Chars& targetChars) {
    Chars lowest;
    int min = std::numeric_limits<int>::max();
    for (const auto& ref : targetChars) {
        Character* c = ref.Get();
        if (!c) continue;
        int hp = HpOf(*c);
        if (hp < min) {
            // A new minimum voids all those collected so far, as they tied on a higher value.
            lowest.clear();
            lowest.push_back(ref);
            min = hp;
        } else if (hp == min) {
            lowest.push_back(ref);
        }
    }
    return lowest;
}

Character* BattleUtils::GetChar(int charId, const Chars& chars) {
    for (const auto& ref : chars)
        if (Character* c = ref.Get(); c && c->Id() == charId) return c;
    return nullptr;
}

void BattleUtils::GetCharPosition(const Chars& chars, std::vector<glm::vec3>& positions) {
    positions.clear();
    // A unit that is gone keeps its slot so that indices still match.
    for (const auto& ref : chars) positions.push_back(ref ? PositionOf(*ref) : glm::vec3{0, 0, 0});
}

// Also drops units that are gone. The others keep their order, so a sorted list stays sorted.
void BattleUtils::Remove_DeadCharacter(Chars& chars) {
    std::erase_if(chars, [](const engine::Ref<Character>& r) { return !r || HpOf(*r) <= 0; });
}

void BattleUtils::Sort_NearToFar(Chars& chars) {
    static const auto nearFirst = [](const engine::Ref<Character>& a, const engine::Ref<Character>& b) {
        return KeyOf(a) < KeyOf(b);
    };
    // std::sort does not keep the order of equal keys, so units that share a key, such as those
    // off the grid, may come out in any order among themselves.
    std::sort(chars.begin(), chars.end(), nearFirst);
}

void BattleUtils::Sort_NearToFar(CharAIs& ais) {
    static const auto nearFirst = [](const engine::Ref<CharacterAI>& a, const engine::Ref<CharacterAI>& b) {
        return KeyOf(a) < KeyOf(b);
    };
    std::sort(ais.begin(), ais.end(), nearFirst);
}

// Reversing the comparison also brings units without a place, whose key is the largest, to the
// front.
void BattleUtils::Sort_FarToNear(Chars& chars) {
    static const auto farFirst = [](const engine::Ref<Character>& a, const engine::Ref<Character>& b) {
        return KeyOf(a) > KeyOf(b);
    };
    std::sort(chars.begin(), chars.end(), farFirst);
}

void BattleUtils::Sort_FarToNear(CharAIs& ais) {
    static const auto farFirst = [](const engine::Ref<CharacterAI>& a, const engine::Ref<CharacterAI>& b) {
        return KeyOf(a) > KeyOf(b);
    };
    std::sort(ais.begin(), ais.end(), farFirst);
}

// Two passes: the first locks and records the taunted, the second collects whoever was not
// recorded. Both output lists are appended to, not cleared, so entries already in attacked count
// towards the result and are kept out of notAttacked.
bool BattleUtils::Group_Skirmisher_FindAndLockTarget_Taunted(Battle& battle,
                                                             const ConstList<engine::Ref<CharacterAI>>& attackerAIs,
                                                             CharAIs& attacked, CharAIs& notAttacked) {
    for (const auto& ref : attackerAIs) {
        CharacterAI* ai = ref.Get();
        Character* unit = ai ? ai->GetCharacter() : nullptr;
        // The same test stands in both passes, so a unit about to die ends up in neither list.
        if (!unit || unit->IsGoingToDie()) continue;
        AffectData* taunt = unit->GetAffectData(AffectData::AffectType::Taunt);
        if (!taunt) continue;
        // A taunter that has left the battle counts as one without hit points.
        Character* taunter = battle.GetChar(taunt->OwnCharId());
        // A taunt whose caster is dead binds no one: the attacker stays unrecorded and the second
        // pass hands it to notAttacked.
        if (!taunter || HpOf(*taunter) <= 0) continue;
        ai->AI_LockTarget(taunter, Accuracy::None);
        attacked.push_back(ref);
    }
    for (const auto& ref : attackerAIs) {
        CharacterAI* ai = ref.Get();
        Character* unit = ai ? ai->GetCharacter() : nullptr;
        if (!unit || unit->IsGoingToDie()) continue;
        if (std::find(attacked.begin(), attacked.end(), ref) == attacked.end()) notAttacked.push_back(ref);
    }
    return !attacked.empty();
}

// Round robin over targets sorted by formation key, with a count of locks per target. With five
// attackers, targets A and B and a limit of 2, the locks run A, B, A, B, A and the fifth is a
// Miss.
bool BattleUtils::Group_Skirmisher_FindAndLockTarget_NearToFar(Battle& battle, Team team, const CharAIs& attackerAIs) {
    Team opponents = team == Team::Player ? Team::Enemy : Team::Player;
    Chars targets;
    for (const auto& ref : battle.GetChars(opponents)) targets.push_back(ref);
    // The caller's list is const, so sorting needs a copy.
    CharAIs attackers = attackerAIs;
    Sort_NearToFar(targets);
    Sort_NearToFar(attackers);
    // Besides the dead this removes references that are gone, which is why the loop below can use
    // targets[k] without a null test.
    Remove_DeadCharacter(targets);
    // Must come before the loop, where an empty list would make both targets[k] and the modulo
    // invalid.
    if (targets.empty()) return false;
    // Still true: the result tells whether opponents live, not whether anyone was locked.
    if (attackers.empty()) return true;

    std::unordered_map<int, int> locks;
    size_t k = 0;
    for (const auto& ref : attackers) {
        CharacterAI* ai = ref.Get();
        // Skipped before k moves on, so an AI that is gone uses up no target's turn.
        if (!ai) continue;
        Character* target = targets[k].Get();
        // Wraps to the first target after the last, so lock counts differ by at most one and the
        // first in the order take the extras.
        k = (k + 1) % targets.size();
        int& count = locks[target->Id()];
        // n is the number of locks before this one, as the map starts a new id at 0. With a limit
        // of 3, n of 0, 1 and 2 are Definite and 3 is a Miss.
        int n = count++;
        // The limit depends on the target, with generals and troops each having their own.
        int limit = target->GetCharType() == CharType::General ? BattleConfigs::MAX_SKIRMISHER_PROJTILE_ON_HERO
                                                               : BattleConfigs::MAX_SKIRMISHER_PROJTILE_ON_TROOP;
        ai->AI_LockTarget(target, n < limit ? Accuracy::Definite : Accuracy::Miss);
    }
    return true;
}

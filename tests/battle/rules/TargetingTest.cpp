/*
 * Checks the searches that pick a target from a list of units, along with the sorting and list
 * helpers and the Target and TargetLocked records. Units are placed by hand at exact points, so
 * that a result depends on one edge at a time: facing, line width, range or a tie. The two
 * widening searches are instead compared, over scattered units, with a plain loop over the
 * single-width search, which serves as the reference. List order matters throughout, since ties go
 * to the unit listed first.
 */
#include "UnitFixture.h"

#include <cmath>
#include <vector>

#include "battle/rules/BattleUtils.h"
#include "battle/rules/Target.h"

namespace {

using Targeting = RulesUnitFixture;

// Keeps the order given, which the tests rely on wherever a tie is decided by position in the
// list.
BattleUtils::Chars List(std::initializer_list<Character*> units) {
    BattleUtils::Chars out;
    for (Character* u : units) out.emplace_back(u);
    return out;
}

}  // namespace

TEST_F(Targeting, InFrontFollowsFacingLineAndRange) {
    Character* me = Unit(CharClass::Inf, Team::Player, 100, {0, 0, 0});
    me->SetDirection(FaceDirection::Right);
    Character* level = Unit(CharClass::Inf, Team::Enemy, 100, {0, 0.5f, 0});  // same x counts
    Character* ahead = Unit(CharClass::Inf, Team::Enemy, 100, {2, 0, 0});
    Character* behind = Unit(CharClass::Inf, Team::Enemy, 100, {-0.1f, 0, 0});
    // About 1.51 away, so nearer than the unit ahead and well within range 5. Only its distance
    // from the line rules it out.
    Character* wide = Unit(CharClass::Inf, Team::Enemy, 100, {0.2f, 1.5f, 0});
    Character* far = Unit(CharClass::Inf, Team::Enemy, 100, {8, 0, 0});

    // The level unit wins at 0.5 against 2 for the one ahead, though it is listed after it.
    EXPECT_EQ(BattleUtils::FindOpponentInFront(*me, List({ahead, behind, level, wide}), 5, 1), level);
    EXPECT_EQ(BattleUtils::FindOpponentInFront(*me, List({behind, wide}), 5, 1), nullptr);
    EXPECT_EQ(BattleUtils::FindOpponentInFront(*me, List({far}), 5, 1), nullptr);
    EXPECT_EQ(BattleUtils::FindOpponentInFront_MaxRange(*me, List({far}), 1), nullptr);
    // Together with the unit at 8 this pins the built-in range: 7 is inside, 8 is outside.
    Character* reach7 = Unit(CharClass::Inf, Team::Enemy, 100, {7, 0, 0});
    EXPECT_EQ(BattleUtils::FindOpponentInFront_MaxRange(*me, List({reach7}), 1), reach7);

    // Turning round swaps the sides: the unit at -0.1 is now in front and the one at 2 is not.
    me->SetDirection(FaceDirection::Left);
    EXPECT_EQ(BattleUtils::FindOpponentInFront(*me, List({ahead, behind}), 5, 1), behind);

    // Dying units are passed over; among equals the first listed wins.
    me->SetDirection(FaceDirection::Right);
    // Stands on the same point as the unit ahead, to make a tie.
    Character* twin = Unit(CharClass::Inf, Team::Enemy, 100, {2, 0, 0});
    level->Die();
    EXPECT_EQ(BattleUtils::FindOpponentInFront(*me, List({level, twin, ahead}), 5, 1), twin);
    // This search goes by distance from an object and takes no facing. It passes over the dying
    // unit as well, and with the order of the twins reversed the other one wins.
    EXPECT_EQ(BattleUtils::FindOpponentNearest(*me->GetObject(), List({level, ahead, twin}), 5), ahead);
    EXPECT_EQ(BattleUtils::FindOpponentNearest(*me->GetObject(), {}, 5), nullptr);
}

// The charge's widening line in one pass must pick what trying each width
// in turn picks, nearest-first and first-listed on ties, over scattered units.
TEST_F(Targeting, WideningLineFindsWhatEachWidthInTurnFinds) {
    Character* me = Unit(CharClass::Cav, Team::Player, 100, {0, 0, 0});
    std::vector<Character*> units;
    // A fixed seed gives the same scatter on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition.
    uint32_t r = 12345;
    auto next = [&r](float lo, float hi) {
        r = r * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 give a fraction from 0 up to but not including 1, and a float
        // holds 24 bits exactly.
        return lo + (hi - lo) * float(r >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 40; ++i) {
        // Snapped to a coarse grid, so that equal distances and lines occur.
        float x = std::round(next(-3, 12) * 2) / 2, y = std::round(next(-3, 3) * 4) / 4;
        units.push_back(Unit(CharClass::Inf, Team::Enemy, 100, {x, y, 0}));
    }
    // Index 3 is part of the list that starts at 0 and of no later one, so the search is tried
    // both with and without a dying unit.
    units[3]->Die();
    const float widths[] = {0.26f, 0.52f, 0.78f, 1.04f, 1.3f};
    for (FaceDirection facing : {FaceDirection::Right, FaceDirection::Left}) {
        me->SetDirection(facing);
        // Dropping units from the front changes which of two tied units is listed first.
        for (size_t first = 0; first < units.size(); first += 7) {
            BattleUtils::Chars chars;
            for (size_t i = first; i < units.size(); ++i) chars.emplace_back(units[i]);
            for (float range : {2.f, 10.f}) {
                Character* expected = nullptr;
                // The first width that finds someone ends the loop, so a far unit close to the
                // line beats a near one that needs a wider line. The single pass has to keep that
                // preference, and the widths must rise for the loop to express it.
                for (float w : widths)
                    if ((expected = BattleUtils::FindOpponentInFront(*me, chars, range, w))) break;
                EXPECT_EQ(BattleUtils::FindOpponentInFront_Widening(*me, chars, range, widths, 5), expected)
                    << "from unit " << first << ", range " << range;
            }
        }
    }
    // No units, or a width count of 0, gives null.
    EXPECT_EQ(BattleUtils::FindOpponentInFront_Widening(*me, {}, 10, widths, 5), nullptr);
    EXPECT_EQ(BattleUtils::FindOpponentInFront_Widening(*me, BattleUtils::Chars{units[0]}, 10, widths, 0), nullptr);
}

// The target search's widening line in one pass must pick what trying each
// width in turn picks, for both teams, looking ahead or all round.
TEST_F(Targeting, WideningTargetLineFindsWhatEachWidthInTurnFinds) {
    Character* player = Unit(CharClass::Inf, Team::Player, 100, {0, 0, 0});
    // Its y of 0.1 lies off the grid of eighths used below. Mirrored pairs are therefore equally
    // far from the player's line but not from this unit's.
    Character* enemy = Unit(CharClass::Inf, Team::Enemy, 100, {4, 0.1f, 0});
    uint32_t r = 777;
    auto next = [&r](float lo, float hi) {
        r = r * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(r >> 8) / float(1u << 24);
    };
    BattleUtils::Chars all;
    for (int i = 0; i < 40; ++i) {
        // Snapped to a coarse grid, and every fourth with a mirror image
        // across the line, so that equal distances and lines occur.
        float x = std::round(next(-6, 10) * 2) / 2, y = std::round(next(-2, 2) * 8) / 8;
        all.emplace_back(Unit(CharClass::Inf, Team::Enemy, 100, {x, y, 0}));
        if (i % 4 == 0) all.emplace_back(Unit(CharClass::Inf, Team::Enemy, 100, {x, -y, 0}));
    }
    // Placed at index 5, so only the list that starts at 0 contains the empty reference; the next
    // one starts at 6.
    all.insert(all.begin() + 5, engine::Ref<Character>());  // a unit that is gone
    const float widths[] = {0.26f, 0.351f, 0.442f, 0.533f, 0.624f, 1.5f};
    for (Character* me : {player, enemy})
        for (size_t first = 0; first < all.size(); first += 6) {
            BattleUtils::Chars chars(all.begin() + long(first), all.end());
            std::vector<glm::vec3> positions;
            // The single-width search takes the positions beside the units, so they are gathered
            // anew for each shortened list. The widening search takes the units alone.
            BattleUtils::GetCharPosition(chars, positions);
            for (float range : {1.5f, 4.f, 30.f})
                for (bool ahead : {true, false}) {
                    // As in the test above, the narrowest width with a hit decides, even when a
                    // wider one would reach a nearer unit.
                    Character* expected = nullptr;
                    for (float w : widths)
                        if ((expected = BattleUtils::FindNearestTargetInLine(*me, chars, positions, w, range, ahead)))
                            break;
                    EXPECT_EQ(BattleUtils::FindNearestTargetInLine_Widening(*me, chars, widths, 6, range, ahead),
                              expected)
                        << "from unit " << first << ", range " << range << ", ahead " << ahead;
                }
        }
    EXPECT_EQ(BattleUtils::FindNearestTargetInLine_Widening(*player, {}, widths, 6, 30, true), nullptr);
    EXPECT_EQ(BattleUtils::FindNearestTargetInLine_Widening(*player, all, widths, 0, 30, true), nullptr);
}

TEST_F(Targeting, BandSearchesLookAheadByTeam) {
    Character* player = Unit(CharClass::Skr, Team::Player, 100, {0, 0, 0});
    Character* enemy = Unit(CharClass::Skr, Team::Enemy, 100, {0, 0, 0});
    Character* level = Unit(CharClass::Inf, Team::Enemy, 100, {0, 0.1f, 0});
    Character* right = Unit(CharClass::Inf, Team::Enemy, 100, {3, 0.4f, 0});
    Character* left = Unit(CharClass::Inf, Team::Enemy, 100, {-2, 0, 0});
    BattleUtils::Chars chars = List({level, right, left});
    std::vector<glm::vec3> positions;
    BattleUtils::GetCharPosition(chars, positions);
    ASSERT_EQ(positions.size(), 3u);

    // At equal x the level unit does not count as ahead here, unlike in FindOpponentInFront, and
    // the left one is behind. That leaves the right one, at y 0.4 within half of 1.
    EXPECT_EQ(BattleUtils::FindNearestTargetInRange(*player, chars, positions, 1, 5, true), right);
    // The enemy side looks towards negative x. It finds a unit of its own team, so the search uses
    // the team for the direction and not to filter the list.
    EXPECT_EQ(BattleUtils::FindNearestTargetInRange(*enemy, chars, positions, 1, 5, true), left);
    // Without the look-ahead the nearest unit wins, at distance 0.1.
    EXPECT_EQ(BattleUtils::FindNearestTargetInRange(*player, chars, positions, 1, 5, false), level);
    // The range band is halved, the line is not.
    EXPECT_EQ(BattleUtils::FindNearestTargetInRange(*player, chars, positions, 0.6f, 5, true), nullptr);
    // The line reaches 0.4 to the side and its edge counts. Halved, as the band above is (0.6
    // gives 0.3), it would miss the unit at y 0.4.
    EXPECT_EQ(BattleUtils::FindNearestTargetInLine(*player, chars, positions, 0.4f, 5, true), right);
    EXPECT_EQ(BattleUtils::FindNearestTargetInLine(*player, chars, positions, 0.4f, 2.9f, true), nullptr);
}

TEST_F(Targeting, AreaBoxesFindTheNearestOfTheFirstBoxThatHoldsOne) {
    Character* me = Unit(CharClass::Inf, Team::Player, 100, {0, 0, 0});
    Character* ahead = Unit(CharClass::Inf, Team::Enemy, 100, {3, 0, 0});  // found by the reach-4.3 boxes
    EXPECT_EQ(BattleUtils::FindTarget_Nearest_InArea(*me, List({ahead}), BattleUtils::FIND_AREA_INF), ahead);
    Character* offLine = Unit(CharClass::Inf, Team::Enemy, 100, {1, 1.2f, 0});  // outside every height
    EXPECT_EQ(BattleUtils::FindTarget_Nearest_InArea(*me, List({offLine}), BattleUtils::FIND_AREA_INF), nullptr);
    // A nearer unit in a later, taller box loses to one in an earlier box.
    Character* near = Unit(CharClass::Inf, Team::Enemy, 100, {0.8f, 0.8f, 0});
    // At 1.5 this unit is further away than the other, which is about 1.13 from the searcher, yet
    // it has to win.
    Character* close = Unit(CharClass::Inf, Team::Enemy, 100, {1.5f, 0, 0});
    EXPECT_EQ(BattleUtils::FindTarget_Nearest_InArea(*me, List({near, close}), BattleUtils::FIND_AREA_INF), close);
}

TEST_F(Targeting, LowestHitPointsAndListHelpers) {
    Character* me = Unit(CharClass::Inf, Team::Player);
    Character* a = Unit(CharClass::Inf, Team::Enemy, 50);
    Character* b = Unit(CharClass::Inf, Team::Enemy, 20);
    Character* c = Unit(CharClass::Inf, Team::Enemy, 20);
    Character* dead = Unit(CharClass::Inf, Team::Enemy, 20);
    dead->GetHealth()->SetHp(0);

    // Units b and c tie at 20; the single search returns the first listed, the plural one returns
    // both in list order.
    EXPECT_EQ(BattleUtils::FindTarget_Lowest_Hp(*me, List({a, b, c})), b);
    EXPECT_EQ(BattleUtils::FindTarget_Lowest_Hp(*me, {}), nullptr);
    EXPECT_EQ(BattleUtils::FindTargets_Lowest_Hp(*me, List({a, b, c})), List({b, c}));
    // The search does not skip the dead: a unit at 0 hit points is the lowest of all. A caller
    // that wants living units has to take the dead out first.
    EXPECT_EQ(BattleUtils::FindTargets_Lowest_Hp(*me, List({b, dead, c})), List({dead}));

    BattleUtils::Chars all = List({a, dead, b});
    // Works on the list in place and keeps the order of those that remain.
    BattleUtils::Remove_DeadCharacter(all);
    EXPECT_EQ(all, List({a, b}));
    EXPECT_EQ(BattleUtils::GetChar(b->Id(), all), b);
    // The fixture hands out ids from 20001 upwards, so this one belongs to nobody.
    EXPECT_EQ(BattleUtils::GetChar(12345, all), nullptr);
}

TEST_F(Targeting, FormationOrderIsGroupThenRowThenColumn) {
    Character* back = Unit(CharClass::Inf, Team::Enemy);
    Character* nextGroup = Unit(CharClass::Skr, Team::Enemy);
    Character* front = Unit(CharClass::Inf, Team::Enemy);
    Character* side = Unit(CharClass::Inf, Team::Enemy);
    // The next group has the lowest row and column of all and must still sort last. Within group 0
    // the row decides, then column 3 comes before column 5.
    Place(back, 0, 9, 11);
    Place(nextGroup, 1, 0, 0);
    Place(front, 0, 0, 3);
    Place(side, 0, 0, 5);
    BattleUtils::Chars chars = List({nextGroup, side, back, front});
    BattleUtils::Sort_NearToFar(chars);
    EXPECT_EQ(chars, List({front, side, back, nextGroup}));
    BattleUtils::Sort_FarToNear(chars);
    EXPECT_EQ(chars, List({nextGroup, back, side, front}));
}

TEST_F(Targeting, TargetsRememberWhatTheyAimAt) {
    Character* unit = Unit(CharClass::Cav, Team::Enemy, 100, {1, 2, 0}, "Troop.Cav.Rider", 20007);
    Target t(unit);
    EXPECT_EQ(t.Info(), "FromCharacter");
    EXPECT_EQ(t.Id(), 20007);
    EXPECT_EQ(t.CharId(), "Troop.Cav.Rider");
    EXPECT_EQ(t.BasePosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(t.GetCharacter(), unit);
    // A target made without an accuracy has None.
    EXPECT_EQ(t.GetAccuracy(), Accuracy::None);

    // A target can also be described by values alone. It then has no unit behind it, so code that
    // uses GetCharacter or Aim must expect null.
    Target point("Troop.Inf.X", 5, {1, 1, 0}, {2, 2, 0});
    EXPECT_EQ(point.Info(), "FromInfo");
    EXPECT_EQ(point.GetCharacter(), nullptr);
    EXPECT_EQ(point.Aim(), nullptr);

    TargetLocked lock(unit, Accuracy::Definite);
    EXPECT_TRUE(lock.HasTarget());
    EXPECT_TRUE(lock.Alive());
    EXPECT_EQ(lock.Id(), 20007);
    unit->GetTransform()->SetPosition({3, -1, 0});
    EXPECT_EQ(lock.Position(), glm::vec3(3, -1, 0)) << "a lock follows its unit";
    unit->Die();
    EXPECT_FALSE(lock.Alive());
    // A lock outlives its unit's fall: HasTarget says that a unit was locked, Alive whether it can
    // still be fought. Code that needs a living target has to ask Alive.
    EXPECT_TRUE(lock.HasTarget());
    EXPECT_FALSE(TargetLocked().HasTarget());
}

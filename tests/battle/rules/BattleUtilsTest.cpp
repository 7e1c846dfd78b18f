/*
 * Pins the battle helpers: lookups by class and range, damage modifiers, target distance,
 * formation centres and moves, offset boxes, and reading opponents from JSON. The lookup tests
 * pass plain values, while the formation tests fill the one shared NodeManager and clear it before
 * and after, so that no nodes leak between tests. The shipped opponent list is the exception that
 * needs real content, mounted from a directory named by an environment variable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "battle/formation/Node.h"
#include "battle/formation/NodeManager.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/OffsetRange.h"
#include "data/army/CharData_Server.h"
#include "engine/content/Resources.h"
#include "foundation/json/JsonReader.h"

TEST(BattleUtilsMapping, ClassesGroupsWidthsAndRanges) {
    const std::pair<CharClass, int> groups[] = {
        {CharClass::Inf, 0}, {CharClass::Skr, 1}, {CharClass::Cav, 2}, {CharClass::None, -1}};
    // Each pair is checked in both directions, so None and -1 stand for each other. A group that
    // is not listed, such as 5, also reads as None.
    for (auto [cls, group] : groups) {
        EXPECT_EQ(BattleUtils::GetGroupId(cls), group);
        EXPECT_EQ(BattleUtils::GetCharClass(group), cls);
    }
    EXPECT_EQ(BattleUtils::GetCharClass(5), CharClass::None);

    EXPECT_FLOAT_EQ(BattleUtils::GetLineWidth(CharClass::Inf), 1.69f);
    EXPECT_FLOAT_EQ(BattleUtils::GetLineWidth(CharClass::Skr), 2);
    EXPECT_FLOAT_EQ(BattleUtils::GetLineWidth(CharClass::Cav), 2);
    EXPECT_FLOAT_EQ(BattleUtils::GetLineWidth(CharClass::None), 1);

    const std::pair<SkillRange, float> ranges[] = {
        {SkillRange::Ranged, 9}, {SkillRange::Charge, 5}, {SkillRange::Melee, 1}, {SkillRange::None, 1}};
    for (auto [range, reach] : ranges) {
        EXPECT_FLOAT_EQ(BattleUtils::GetSkillRange(range), reach);
        // The squared form lets callers compare squared distances without a root: a reach of 9
        // gives 81. A skill without a range reaches as far as a melee one.
        EXPECT_FLOAT_EQ(BattleUtils::GetSquareSkillRange(range), reach * reach);
    }

    // The first class listed for a group wins.
    std::vector<std::pair<CharClass, int>> custom{{CharClass::Cav, 0}, {CharClass::Inf, 0}, {CharClass::Skr, 4}};
    EXPECT_EQ(BattleUtils::GetCharClass(0, custom), CharClass::Cav);
    EXPECT_EQ(BattleUtils::GetCharClass(4, custom), CharClass::Skr);
    // Group 1 belongs to a class in the default mapping but is absent here, so a list passed in
    // replaces the default instead of adding to it.
    EXPECT_EQ(BattleUtils::GetCharClass(1, custom), CharClass::None);
}

TEST(BattleUtilsMapping, CounterTriangleAndDamageModifier) {
    const CharClass classes[] = {CharClass::None, CharClass::Inf, CharClass::Skr, CharClass::Cav};
    // All sixteen pairs are tried, so a class against itself and None on either side must give no
    // bonus.
    for (CharClass owner : classes)
        for (CharClass target : classes) {
            bool beats = (owner == CharClass::Inf && target == CharClass::Skr) ||
                         (owner == CharClass::Skr && target == CharClass::Cav) ||
                         (owner == CharClass::Cav && target == CharClass::Inf);
            EXPECT_FLOAT_EQ(BattleUtils::CalcCounterModifer(owner, target, 0.3f), beats ? 0.3f : 0)
                << int(owner) << " on " << int(target);
        }
    // The modifier is added to one before multiplying: 130 * 1.2 = 156.
    EXPECT_FLOAT_EQ(BattleUtils::CalcDamageModifier(130, 0.2f), 156);
}

TEST(BattleUtilsMapping, InMinRangeKeepsTheNearest) {
    // This is both input and output: it holds the smallest squared distance so far and changes
    // only when a call returns true. The first target gives 3 * 3 + 1 * 1 = 10, and its height of
    // 1 still fits a line limit of 1. The same spot then fails because 10 is not below 10, so on a
    // tie the earlier target stays.
    float best = 100;
    EXPECT_TRUE(BattleUtils::IsInMinRange({0, 0, 0}, {3, 1, 9}, 1, 25, best));
    EXPECT_FLOAT_EQ(best, 10);                                                      // z is not measured
    EXPECT_FALSE(BattleUtils::IsInMinRange({0, 0, 0}, {3, 1, 0}, 1, 25, best));     // not nearer
    EXPECT_FALSE(BattleUtils::IsInMinRange({0, 0, 0}, {0, 1.5f, 0}, 1, 25, best));  // outside the line
    EXPECT_FALSE(BattleUtils::IsInMinRange({0, 0, 0}, {6, 0, 0}, 1, 25, best));     // beyond reach
    // The squared distance is 4, below both the limit of 25 and the best of 10.
    EXPECT_TRUE(BattleUtils::IsInMinRange({0, 0, 0}, {2, 0, 0}, 1, 25, best));
    EXPECT_FLOAT_EQ(best, 4);
}

TEST(BattleUtilsMapping, SearchBoxesGrowFromTheSmallest) {
    const auto& area = BattleUtils::FIND_AREA_INF;
    // The sizes are asserted, not just expected, because the indexing below would run past the end
    // of shorter lists.
    ASSERT_EQ(area[0].size(), 19u);
    ASSERT_EQ(area[1].size(), 19u);
    EXPECT_FLOAT_EQ(area[0][0], 1.3f);
    EXPECT_FLOAT_EQ(area[0][6], 7.3f);
    EXPECT_FLOAT_EQ(area[1][6], 3.3f);
    // The first list is not one rising run: after 7.3 at index 6 it drops back to 2.3.
    EXPECT_FLOAT_EQ(area[0][7], 2.3f);
    EXPECT_FLOAT_EQ(area[1][12], 5.6f);
    EXPECT_FLOAT_EQ(area[1][13], 8.6f);
}

TEST(BattleUtilsFormation, CentreOfATeamIsTheMeanOfItsNodes) {
    auto& grid = Formation::NodeManager::Instance();
    grid.Clear();
    // A team without nodes has its centre at the origin, so the mean must not divide by a count of
    // zero.
    EXPECT_EQ(BattleUtils::GetCenterOfFormationTeam(Team::Player), glm::vec3(0, 0, 0));

    // Two calls for the same group give two separate nodes. The mean is taken over nodes, not over
    // groups: x is (1 + 3 - 1) / 3 = 1, y is (2 + 0 + 1) / 3 = 1 and z is 3 / 3 = 1. Averaging the
    // two groups first would give x 0.5.
    grid.Obtain(Team::Player, 0)->SetPosition4({1, 2, 0});
    grid.Obtain(Team::Player, 0)->SetPosition4({3, 0, 0});
    grid.Obtain(Team::Player, 2)->SetPosition4({-1, 1, 3});
    grid.Obtain(Team::Enemy, 0)->SetPosition4({100, 100, 100});
    EXPECT_EQ(BattleUtils::GetCenterOfFormationTeam(Team::Player), glm::vec3(1, 1, 1));
    EXPECT_EQ(BattleUtils::GetCenterOfFormationTeam(Team::Enemy), glm::vec3(100, 100, 100));

    // Reforming walks every group of the team and reports moved nodes.
    int reported = 0;
    BattleUtils::Reform(grid, Team::Player, [&](float, Formation::Node*) { ++reported; });
    EXPECT_GE(reported, 3);
    grid.Clear();
    // With no groups left the walk must not call back at all.
    BattleUtils::Reform(grid, Team::Player, [&](float, Formation::Node*) { FAIL() << "no groups"; });
}

TEST(BattleUtilsOpponents, ReadsCharactersOfAnOpponent) {
    Qirv::Json::JsonReader chars(R"([
        {"Id": "Troop.Inf.Swordsman", "Lvl": 3, "Qty": 12},
        {"Id": "General.Cav.Drevik", "Lvl": 5, "Qty": 1}
    ])");
    OpponentModel model;
    model._characters.resize(4);  // refilled, not appended to
    BattleUtils::ParseOponentChar(chars, model);
    ASSERT_EQ(model._characters.size(), 2u);
    // The dotted id is split into type, class and name, so General.Cav.Drevik fills three fields
    // besides the id itself.
    const auto& c = model._characters[1];
    EXPECT_EQ(c._charId, "General.Cav.Drevik");
    EXPECT_EQ(c._charType, CharType::General);
    EXPECT_EQ(c._charClass, CharClass::Cav);
    EXPECT_EQ(c._name, "Drevik");
    EXPECT_EQ(c._level, 5);
    EXPECT_EQ(c._quantity, 1);
    EXPECT_EQ(model._characters[0]._quantity, 12);

    // A reader without data still clears the list, so characters of the opponent read before do
    // not linger.
    BattleUtils::ParseOponentChar(Qirv::Json::JsonReader(), model);
    EXPECT_TRUE(model._characters.empty());
}

TEST(BattleUtilsOpponents, ScoutDataTakesEachKeyAsTheId) {
    Qirv::Json::JsonReader army(R"({"Troop.Skr.Bowman": {"Lvl": 2, "Qty": 8}, "General.Inf.Aldric": {"Lvl": 4}})");
    std::vector<std::shared_ptr<CharData_Server>> list;
    BattleUtils::ParseScoutCharData(army, list);
    ASSERT_EQ(list.size(), 2u);
    // Entries keep the order of the text. Sorted by key, the general would come first.
    EXPECT_EQ(list[0]->Id, "Troop.Skr.Bowman");
    EXPECT_EQ(list[0]->Qty, 8);
    EXPECT_EQ(list[1]->Id, "General.Inf.Aldric");
    EXPECT_EQ(list[1]->Lvl, 4);
}

TEST(OffsetRangeTest, EdgesComeFromCentreAndSize) {
    OffsetRange box;
    // A fresh box is centred on the origin with a size of one, so each edge lies half a unit out.
    EXPECT_FLOAT_EQ(box.Left(), -0.5f);
    EXPECT_FLOAT_EQ(box.Top(), 0.5f);
    box.SetOffset({2, -1, 0});
    box.SetRange({4, 1});
    // Each edge is the centre plus or minus half the size: 2 - 4 / 2 = 0 on the left and -1 + 1 /
    // 2 = -0.5 at the top. Y grows upwards, so Top is the larger value.
    EXPECT_FLOAT_EQ(box.Left(), 0);
    EXPECT_FLOAT_EQ(box.Right(), 4);
    EXPECT_FLOAT_EQ(box.Top(), -0.5f);
    EXPECT_FLOAT_EQ(box.Bottom(), -1.5f);
}

TEST(BattleUtilsOpponents, TheShippedListReadsInOrder) {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    ASSERT_TRUE(dir) << "the tests are run with VELLMARK_CONTENT set to the built content";
    ASSERT_TRUE(engine::Resources::Mount(dir));
    std::vector<OpponentModel> opponents = BattleUtils::ParseOpponents();
    // The content is unmounted before the list is asserted on, because a failing ASSERT leaves the
    // test at once and would keep it mounted for later tests.
    engine::Resources::Reset();
    ASSERT_GE(opponents.size(), 2u);
    EXPECT_EQ(opponents[0]._name, "Border Watch");
    ASSERT_FALSE(opponents[0]._characters.empty());
    EXPECT_EQ(opponents[0]._characters[0]._charType, CharType::General);
    for (const OpponentModel& o : opponents)
        for (const auto& c : o._characters) {
            // Comparing two conditions for inequality demands that exactly one holds: an advisor
            // must have no class, and every other type must have one.
            EXPECT_NE(c._charClass == CharClass::None, c._charType != CharType::Advisor) << c._charId;
            EXPECT_GT(c._quantity, 0) << c._charId;
        }
}

// The whole-team moves walk every group of the team and leave the other
// team alone.
TEST(BattleUtilsFormation, TeamMovesReachEveryGroup) {
    auto& grid = Formation::NodeManager::Instance();
    using Move = void (*)(Formation::NodeManager&, Team, const Formation::Funcs::NodeCoordUpdated&);
    // The moves share one signature, so one table runs the same check on each, and the name tells
    // which one failed.
    const std::pair<const char*, Move> moves[] = {
        {"MoveUp", &BattleUtils::MoveUp},
        {"MoveUpFitInLine", &BattleUtils::MoveUpFitInLine},
        {"MoveCenter", &BattleUtils::MoveCenter},
        {"Reform", &BattleUtils::Reform},
    };
    for (auto [name, move] : moves) {
        grid.Clear();
        // One unit at the back corner of each of two blocks, and one of the enemy's.
        std::vector<Formation::Node*> nodes;
        // The player's groups are 0 and 2, so a walk that stops at the gap left by group 1 would
        // miss the second node.
        for (auto [team, group] : {std::pair{Team::Player, 0}, std::pair{Team::Player, 2}, std::pair{Team::Enemy, 0}}) {
            auto node = grid.Obtain(team, group);
            node->SetRow(3);
            node->SetCol(0);
            node->SetSpace(2);
            node->GetGroup()->AddNodeToRow(3, 0, node.get());
            grid.UpdateNodeForCells(team, group);
            // The raw pointers serve only to compare identity with what the callback reports.
            nodes.push_back(node.get());
        }
        std::vector<Formation::Node*> moved;
        move(grid, Team::Player, [&](float, Formation::Node* n) { moved.push_back(n); });
        EXPECT_NE(std::find(moved.begin(), moved.end(), nodes[0]), moved.end()) << name;
        EXPECT_NE(std::find(moved.begin(), moved.end(), nodes[1]), moved.end()) << name;
        EXPECT_EQ(std::find(moved.begin(), moved.end(), nodes[2]), moved.end()) << name;
    }
    grid.Clear();
}

// The searches no battle flow calls: the editor's area-search walker, the
// skirmisher's random pick from a class and the swordsman's nearest gap.
#include "AIFixture.h"

#include <set>

#include "battle/BattleConfigs.h"
#include "battle/ai/SkirmisherAI.h"
#include "battle/ai/SwordsmanAI.h"
#include "battle/ai/TestFindAI.h"

using namespace aitest;

namespace {

struct SearchAidsTest : AIFixture {};

}  // namespace

TEST_F(SearchAidsTest, TheAreaWalkerVisitsOpponentsInTheOrderTheSearchFindsThem) {
    CharacterAI* attacker = Make<CharacterAI>({"Troop.Inf.Swordsman", Team::Player, {0, 0, 0}});
    CharacterAI* far = Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Enemy, {2, 0, 0}, 100, {}, 0, 2});
    CharacterAI* near = Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Enemy, {1, 0, 0}, 100, {}, 0, 4});
    Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Enemy, {-1, 0, 0}, 100, {}, 0, 6});  // behind it

    engine::Object* marker = world.CreateObject("Marker");
    engine::Object* o = world.CreateUnbuilt("Walker");
    auto* walker = o->AddComponent<TestFindAI>();
    SetField(walker, "_battle", engine::Ref<Battle>(battle));
    SetField(walker, "_attacker", engine::Ref<Character>(UnitOf(attacker)));
    SetField(walker, "_indicator", engine::Ref<engine::Object>(marker));
    world.FinishBuilding(o);

    walker->Find();
    EXPECT_EQ(walker->Found(), UnitOf(near));
    EXPECT_EQ(marker->GetTransform()->Position().x, 1.f);
    walker->Find();  // the nearest is taken: the next box reaches the farther one
    EXPECT_EQ(walker->Found(), UnitOf(far));
    EXPECT_EQ(marker->GetTransform()->Position().x, 2.f);
    walker->Find();  // the one behind is never found; the marker stays
    EXPECT_EQ(walker->Found(), nullptr);
    EXPECT_EQ(marker->GetTransform()->Position().x, 2.f);

    // The drawn box of a step; past the table's last column it starts over.
    walker->UpdateBox();
    EXPECT_FLOAT_EQ(walker->Height(), 1.3f * 2 * BattleConfigs::UnitY);
    EXPECT_FLOAT_EQ(walker->Far(), 3.3f * BattleConfigs::UnitX);
    for (int i = 0; i < 7; ++i) walker->Increase();
    walker->UpdateBox();
    EXPECT_FLOAT_EQ(walker->Far(), 5.6f * BattleConfigs::UnitX);
    for (int i = 0; i < 12; ++i) walker->Increase();
    walker->UpdateBox();
    EXPECT_EQ(walker->Step(), 0);
    EXPECT_FLOAT_EQ(walker->Far(), 3.3f * BattleConfigs::UnitX);
}

TEST_F(SearchAidsTest, ARandomPickComesFromTheAskedClassOnly) {
    auto* archer = Make<SkirmisherAI>({"Troop.Skr.Bowman", Team::Player, {0, 0, 0}});
    EXPECT_EQ(archer->FindRandomTarget(9, CharClass::Cav), nullptr);  // no riders on the other side
    std::set<Character*> riders;
    for (int i = 0; i < 3; ++i)
        riders.insert(
            UnitOf(Make<CharacterAI>({"Troop.Cav.Horseman", Team::Enemy, {3, float(i), 0}, 100, {}, 0, 2 * i})));
    Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Enemy, {2, 0, 0}});
    Make<CharacterAI>({"Troop.Cav.Horseman", Team::Player, {-3, 0, 0}});  // a rider of its own side
    std::set<Character*> picked;
    for (int i = 0; i < 60; ++i) {
        Character* c = archer->FindRandomTarget(9, CharClass::Cav);
        ASSERT_TRUE(riders.count(c));
        picked.insert(c);
    }
    EXPECT_EQ(picked.size(), riders.size());
}

TEST_F(SearchAidsTest, TheNearestGapIgnoresUnitsBehind) {
    auto* sword = Make<SwordsmanAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0, 0}});
    std::vector<engine::Ref<Character>> targets = {
        engine::Ref<Character>(UnitOf(Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Player, {-2.5f, 0, 0}}))),
        engine::Ref<Character>(UnitOf(Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Player, {1.5f, 0, 0}}))),
        engine::Ref<Character>(UnitOf(Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Player, {-0.5f, 3, 0}}))),
    };
    // An enemy unit looks left: the one at x 1.5 stands behind it.
    EXPECT_FLOAT_EQ(sword->GetNearestTargetX(targets), 1.5f);
    targets.erase(targets.begin() + 2);
    EXPECT_FLOAT_EQ(sword->GetNearestTargetX(targets), 3.5f);
}

TEST_F(SearchAidsTest, ASwordsmanRemembersTheLastUnitItLocked) {
    auto* sword = Make<SwordsmanAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0, 0}});
    Character* first = UnitOf(Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Player, {-1, 0, 0}}));
    Character* second = UnitOf(Make<CharacterAI>({"Troop.Inf.Pikeman", Team::Player, {-2, 0, 0}}));
    EXPECT_EQ(sword->Last(), nullptr);
    sword->AI_LockTarget(first, Accuracy::None);
    EXPECT_EQ(sword->Last(), first);
    sword->AI_LockTarget(second, Accuracy::None);
    EXPECT_EQ(sword->Last(), second) << "a new lock replaces the old one";
}

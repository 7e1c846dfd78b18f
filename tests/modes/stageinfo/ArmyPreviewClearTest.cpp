// Clearing a preview army: every unit leaves its list and its grid place,
// the grid is emptied, and the army can be filled again from scratch.
#include <gtest/gtest.h>

#include "battle/formation/NodeManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTypes.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoTypes.h"

namespace {

// Fills a preview army, empties it and fills it again, checking the army's own lists and the
// shared formation grid at each stage. SetUp builds one army, hands it to a field as its left army
// and puts the player on the left, so its units are filed on the grid under Team::Player.
struct ArmyPreviewClear : ::testing::Test {
    std::unique_ptr<engine::World> world;
    ArmyPreview* army = nullptr;

    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterStageInfoTypes();
        world = std::make_unique<engine::World>();
        // The grid is one instance for the whole process, so places left by an earlier test would
        // spoil the counts here.
        Formation::NodeManager::Instance().Clear();
        engine::Object* o = world->CreateUnbuilt("Left");
        engine::Object* pivot = world->CreateUnbuilt("Pivot", o);
        army = o->AddComponent<ArmyPreview>();
        army->_pivot = pivot->GetTransform();
        army->_sign = -1;
        world->FinishBuilding(o);
        engine::Object* f = world->CreateUnbuilt("Field");
        auto* field = f->AddComponent<BattlePreview>();
        field->_leftArmy = army;
        world->FinishBuilding(f);
        field->SetPlayerSide(BattleSide::Left);
    }
    void TearDown() override {
        world.reset();
        Formation::NodeManager::Instance().Clear();
    }
};

}  // namespace

TEST_F(ArmyPreviewClear, EveryUnitLeavesItsListAndTheGrid) {
    auto& grid = Formation::NodeManager::Instance();
    army->AddChar(1, 4, 2, "Troop.Inf.Swordsman", nullptr);
    army->AddChar(2, 3, 2, "Troop.Skr.Bowman", nullptr);
    // Both groups count: 4 swordsmen and 3 bowmen.
    ASSERT_EQ(army->GetAllCharData().size(), 7u);
    ASSERT_NE(grid.GetGroup(Team::Player, 1), nullptr);

    army->RemoveAllChar(true);
    EXPECT_TRUE(army->GetAllCharData().empty());
    EXPECT_TRUE(army->UnitsOf("Troop.Inf.Swordsman").empty());
    EXPECT_TRUE(grid.GetGroupIds(Team::Player).empty());

    // Filled again, the army starts from an empty grid.
    army->AddChar(1, 2, 2, "Troop.Cav.Horseman", nullptr);
    EXPECT_EQ(army->GetAllCharData().size(), 2u);
    ASSERT_NE(grid.GetGroup(Team::Player, 1), nullptr);
    // Group number 1 is used again: had the 4 old swordsmen kept their places, this would be 6,
    // not 2.
    EXPECT_EQ(grid.GetGroup(Team::Player, 1)->Count(), 2);
}

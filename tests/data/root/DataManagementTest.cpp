/*
 * Checks DataManagement, the root object that makes the run's managers and hands them out.
 * Factories registered by slot in ManagerRegistry supply the fakes, and the root also makes
 * managers of its own, such as the battle and database ones, which are then reachable through
 * their static accessors. The first root stays the instance, and a later copy must remove itself
 * without making managers again. The second test covers the values that the root keeps for the run
 * and its lookup of a manager through a display component.
 */
#include <gtest/gtest.h>

#include "data/battle/BattleDataManager.h"
#include "data/economy/ResearchManager.h"
#include "data/economy/ShopManager.h"
#include "data/master/DatabaseManager.h"
#include "data/root/DataManagement.h"
#include "data/server/ServerDataManager.h"
#include "engine/core/World.h"

namespace {

struct FakeShop : IManager {
    // Counts constructions over the whole process, so SetUp sets it back to 0 before each test.
    static inline int made = 0;
    FakeShop() { ++made; }
};
struct FakeQuests : IManager {};

/// A display that shows a manager of its own.
class ShopDisplay : public engine::Component {
public:
    std::shared_ptr<FakeShop> shown;
    // Check uses this accessor to get the manager from a display; shown may be null.
    std::shared_ptr<FakeShop> GetManager() const { return shown; }
};

struct DataRoot : ::testing::Test {
    engine::World world;
    void SetUp() override {
        // The fault count is global. Clearing it here lets TearDown blame only the current test
        // for a logged fault.
        engine::log::ResetFaults();
        FakeShop::made = 0;
        ManagerRegistry::Register(ManagerSlot::ConquerManager, [] { return std::make_shared<FakeShop>(); });
        ManagerRegistry::Register(ManagerSlot::QuestManager, [] { return std::make_shared<FakeQuests>(); });
    }
    void TearDown() override {
        // The registry is static too, so factories left in it would reach later tests.
        ManagerRegistry::Clear();
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
};

}  // namespace

TEST_F(DataRoot, TheFirstRootKeepsItsManagersAndLaterCopiesGo) {
    engine::Object* first = world.CreateObject("DataManagement");
    auto* root = first->AddComponent<DataManagement>();
    ASSERT_EQ(DataManagement::Instance(), root);
    auto battle = root->GetBattleDataManager();
    ASSERT_NE(battle, nullptr);
    // The static instance and the shared pointer refer to one object.
    EXPECT_EQ(BattleDataManager::Instance(), battle.get());
    ASSERT_NE(root->GetServerDataManager(), nullptr);
    ASSERT_NE(root->GetDatabaseManager(), nullptr);
    EXPECT_EQ(&DatabaseManager::Current(), root->GetDatabaseManager().get());
    EXPECT_NE(root->GetManager<FakeShop>(ManagerSlot::ConquerManager), nullptr);
    EXPECT_EQ(ShopManager::Instance(), root->GetShopManager().get());
    EXPECT_NE(root->GetResearchManager(), nullptr);
    EXPECT_NE(root->GetManager<FakeQuests>(ManagerSlot::QuestManager), nullptr);
    ManagerRegistry::Register(ManagerSlot::BattleTestData, nullptr);
    EXPECT_EQ(root->GetManager(ManagerSlot::BattleTestData), nullptr) << "no factory, no manager";
    EXPECT_EQ(root->GetServerConfigManager(), nullptr);

    engine::Object* again = world.CreateObject("DataManagement");
    again->AddComponent<DataManagement>();
    // The copy's removal is checked only after the world has stepped once.
    world.Step(1.0 / 30);
    EXPECT_EQ(DataManagement::Instance(), root);
    EXPECT_EQ(world.Find("DataManagement"), nullptr) << "the copy is gone and the root's object is inactive";
    EXPECT_FALSE(first->IsDestroying());
    // The second root was added while the factories were still registered, so a count of 1 shows
    // that it did not call them again.
    EXPECT_EQ(FakeShop::made, 1) << "managers are made once a run";
    EXPECT_EQ(root->GetBattleDataManager(), battle);
    EXPECT_EQ(BattleDataManager::Instance(), battle.get());
}

TEST_F(DataRoot, RunWideValuesAndTheDisplayCheck) {
    auto* root = world.CreateObject("DataManagement")->AddComponent<DataManagement>();
    root->SetNormalChapterCompleted("Campaign.5");
    // Only a higher chapter replaces the kept one, so 3 after 5 changes nothing. Ids without a
    // number are ignored.
    root->SetNormalChapterCompleted("Campaign.3");
    root->SetNormalChapterCompleted("");
    root->SetNormalChapterCompleted("Campaign");
    root->SetNormalChapterCompleted("Campaign.x");
    EXPECT_EQ(root->LastNormalChapterCompleted(), 5);
    // The number is read from the second part, so the stage suffix does no harm: 7 replaces 5.
    root->SetNormalChapterCompleted("Campaign.7.Stage.1");
    EXPECT_EQ(root->LastNormalChapterCompleted(), 7);
    root->SetCurrentChapter("Campaign.2");
    root->SetSelectedServerId("eu");
    EXPECT_EQ(root->CurrentChapter(), "Campaign.2");
    EXPECT_EQ(root->SelectedServerId(), "eu");
    // The last stage's result is kept for the campaign map across scenes.
    auto result = std::make_shared<StageResultCache>(1, 3, nullptr);
    DataManagement::Instance()->SetStageResultCache(result);
    EXPECT_EQ(root->StageResultCache(), result);

    // The inner parentheses are needed because the macro would otherwise split its arguments at
    // the comma between the template types.
    EXPECT_NE((root->Check<FakeShop, ShopDisplay>()), nullptr) << "no display: a new manager";
    // The display is made a child of the root's object so that Check finds it. From then on the
    // display's answer counts, even when it is null, and no new manager is made.
    engine::Object* child = world.CreateObject("display", root->GetObject());
    auto* display = child->AddComponent<ShopDisplay>();
    EXPECT_EQ((root->Check<FakeShop, ShopDisplay>()), nullptr) << "a display that shows none gives none";
    display->shown = std::make_shared<FakeShop>();
    EXPECT_EQ((root->Check<FakeShop, ShopDisplay>()), display->shown);
}

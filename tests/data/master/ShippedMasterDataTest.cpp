#include <gtest/gtest.h>

#include <optional>

#include "MasterFixture.h"
#include "data/economy/ResearchAssets.h"
#include "data/master/MasterDataCheck.h"
#include "engine/content/ContentErrors.h"

namespace {

class ShippedMasterData : public MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        std::optional<std::filesystem::path> dir = engine::Paths::FindContent();
        ASSERT_TRUE(dir) << "no built content found";
        ResetCaches();
        engine::Resources::Reset();
        ASSERT_TRUE(engine::Resources::Mount(dir->string()));
        if (engine::Resources::FindFile(engine::TypeOf<FloatValueAsset_Container>(), "BattleData_Container").empty())
            GTEST_SKIP() << "this build ships no master data";
    }
};

// The game's own content, as the build ships it, must check clean.
TEST_F(ShippedMasterData, HoldsTogether) {
    for (const MasterDataProblem& p : CheckMasterData()) ADD_FAILURE() << p.where << ": " << p.what;
}

// The research screen promises a troop card 4 + 2 x level units; the stage
// screen gives 2 x N + 2 with N = 1 + step x level. Only a step of 1 keeps
// the promise.
TEST_F(ShippedMasterData, EachTroopResearchLevelBringsTwoUnits) {
    ResearchItemsAsset* items = ResearchItemsAsset::Load();
    ASSERT_NE(items, nullptr);
    const TechAsset* troop = nullptr;
    for (const auto& tech : items->ManagementItems)
        if (tech && tech->Id() == "Tech_Eco_Troop") troop = tech.Get();
    ASSERT_NE(troop, nullptr);
    for (int level = 0; level <= 10; ++level) {
        int n = int(std::nearbyint(1 + troop->Step() * level));
        EXPECT_EQ(2 * n + 2, 4 + 2 * level) << "level " << level;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <optional>

#include "MasterFixture.h"
#include "data/master/MasterDataCheck.h"
#include "engine/content/ContentErrors.h"

namespace {

// The game's own content, as the build ships it, must check clean.
TEST_F(MasterDataTest, TheShippedMasterDataHoldsTogether) {
    std::optional<std::filesystem::path> dir = engine::Paths::FindContent();
    ASSERT_TRUE(dir) << "no built content found";
    ResetCaches();
    engine::Resources::Reset();
    ASSERT_TRUE(engine::Resources::Mount(dir->string()));
    if (engine::Resources::FindFile(engine::TypeOf<FloatValueAsset_Container>(), "BattleData_Container").empty())
        GTEST_SKIP() << "this build ships no master data";
    for (const MasterDataProblem& p : CheckMasterData()) ADD_FAILURE() << p.where << ": " << p.what;
}

}  // namespace

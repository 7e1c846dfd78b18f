#include <gtest/gtest.h>

#include <cstdlib>

#include "MasterFixture.h"
#include "data/master/MasterDataCheck.h"
#include "engine/content/ContentErrors.h"

namespace {

// The game's own content, as the build ships it, must check clean.
TEST_F(MasterDataTest, TheShippedMasterDataHoldsTogether) {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    ASSERT_NE(dir, nullptr);
    ResetCaches();
    engine::Resources::Reset();
    ASSERT_TRUE(engine::Resources::Mount(dir));
    if (engine::Resources::FindFile(engine::TypeOf<FloatValueAsset_Container>(), "BattleData_Container").empty())
        GTEST_SKIP() << "this build ships no master data";
    for (const MasterDataProblem& p : CheckMasterData()) ADD_FAILURE() << p.where << ": " << p.what;
}

}  // namespace

// The small holders beside the file helpers: a transfer's outcome, the cloud
// store's limits, and the baked-texture asset as content names its fields.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/file/FormularUtils.h"
#include "foundation/file/TextureCacheAsset.h"
#include "foundation/file/firebase/FirebaseFileManager.h"
#include "foundation/file/firebase/FirebaseTaskResult.h"

TEST(FileHolders, KeepWhatTheyAreGivenAndStartEmpty) {
    Qirv::Firebase::FirebaseTaskResult failed(false, {});
    Qirv::Firebase::FirebaseTaskResult done(true, {1, 2, 3});
    EXPECT_FALSE(failed.Success);
    EXPECT_TRUE(failed.Data.empty());
    EXPECT_TRUE(done.Success);
    EXPECT_EQ(done.Data, (std::vector<uint8_t>{1, 2, 3}));

    using Qirv::Firebase::FirebaseFileManager;
    EXPECT_EQ(FirebaseFileManager::MAX_FILE_SIZE, 2 * 1024 * 1024);
    // No cloud store is configured in this game.
    EXPECT_TRUE(FirebaseFileManager::BUCKET_TEST.empty());
    EXPECT_TRUE(FirebaseFileManager::BUCKET_DATABASE_TEST.empty());
    FirebaseFileManager::LogProgress(1, 2);
    static_assert(std::is_empty_v<FormularUtils>);

    TextureCacheAsset asset;
    EXPECT_TRUE(asset.sprites.empty());
    EXPECT_TRUE(asset.format.empty());
    std::vector<std::string> names;
    engine::TypeOf<TextureCacheAsset>()->ForEachField(
        &asset, [&](const engine::FieldInfo& f, void*) { names.push_back(f.name); });
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"texture", "sprites", "format"}));
}

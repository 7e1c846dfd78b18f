/*
 * Checks a key-value cache against a real preferences store kept in a temporary folder. The
 * fixture lends the store to DataCache, whose static functions go on using it until another
 * pointer is set. Values go in through DataCache and are read back through it or straight from the
 * store, which shows the full key each one landed under.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/utility/DataCache.h"

using Qirv::DataCache::DataCache;

namespace {

struct PrefsFolder : ::testing::Test {
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not share a folder.
        dir = std::filesystem::temp_directory_path() /
              ("vm_datacache_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        prefs = std::make_unique<engine::Prefs>(dir);
        DataCache::SetPrefs(prefs.get());
    }
    void TearDown() override {
        // DataCache lets go first, then the store is destroyed, then its folder deleted. Resetting
        // the store first would leave DataCache holding a dangling pointer.
        DataCache::SetPrefs(nullptr);
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::Prefs> prefs;
};

}  // namespace

TEST_F(PrefsFolder, KeysArePrefixedWithTheProfile) {
    EXPECT_EQ(DataCache::MasterKey(), "Profile.Server.Beta");
    EXPECT_EQ(DataCache::GetFullKey("x"), "Profile.Server.Beta_x");
    DataCache::SetInt("gold", 5);
    EXPECT_EQ(prefs->GetInt("Profile.Server.Beta_gold"), 5);
    DataCache::SetMasterKey("Live");
    // The chosen profile is itself saved, under a key that carries no profile prefix.
    EXPECT_EQ(prefs->GetString("Profilel.Id"), "Live");
    EXPECT_EQ(DataCache::GetInt("gold", -1), -1) << "another profile's values are apart";
    DataCache::SetMasterKey("");
    EXPECT_EQ(DataCache::GetFullKey("x"), "x");
}

TEST_F(PrefsFolder, TypedValuesAndDefaults) {
    DataCache::SetBool("muted", true);
    EXPECT_TRUE(DataCache::GetBool("muted"));
    // A bool is kept as an integer, so true reads back as 1.
    EXPECT_EQ(prefs->GetInt(DataCache::GetFullKey("muted")), 1);
    EXPECT_TRUE(DataCache::GetBool("absent", true));
    DataCache::SetFloat("volume", 0.25f);
    EXPECT_FLOAT_EQ(DataCache::GetFloat("volume"), 0.25f);
    DataCache::SetString("name", "Ana");
    EXPECT_EQ(DataCache::GetString("name"), "Ana");
    EXPECT_EQ(DataCache::GetInt("name", 9), 9) << "a value of another type reads as the default";
}

TEST_F(PrefsFolder, WithoutOthersTheGamesOwnPreferencesServe) {
    // Nested in the fixture's folder, so TearDown removes it too.
    std::filesystem::create_directories(dir / "game");
    engine::Prefs game(dir / "game");
    engine::Application::Install(&game, nullptr);
    DataCache::SetPrefs(nullptr);
    DataCache::SetMasterKey("Live");
    DataCache::SetString("name", "Bo");
    EXPECT_EQ(game.GetString("Profilel.Id"), "Live");
    EXPECT_EQ(game.GetString("Live_name"), "Bo");
    EXPECT_EQ(DataCache::GetString("name"), "Bo");
    EXPECT_FALSE(prefs->HasKey("Live_name"));
    // `game` is a local that dies before TearDown runs, so the application must drop it here.
    engine::Application::Install(nullptr, nullptr);
}

/*
 * Checks the lookups behind the game's constants and settings: chapter ids turned into checkpoint
 * flags, checkpoints gathered as bits in stored preferences, and test accounts split out of a
 * setting and drawn at random. The tests on DataFixture work through the application's
 * preferences, writing by one path and reading by the other. Some settings are read once and then
 * kept, so the order of writing and first use matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "../support/DataFixture.h"
#include "data/catalogue/Configs.h"
#include "data/catalogue/DebugConfigs.h"
#include "data/catalogue/Define.h"
#include "data/catalogue/DesignCheckPoint.h"
#include "data/catalogue/KEYS.h"
#include "engine/util/Random.h"

using datatest::DataFixture;

TEST(Catalogue, ChapterIdsToCheckPoints) {
    struct Case {
        const char* id;
        int flag;
    };
    // Chapter n from 1 to 10 gives the flag 1 << n, so 3 gives 8 and 10 gives 1024. The number is
    // the part after the first dot, with spaces around it ignored and later parts left out. A
    // number outside that range, text or a missing part gives 1.
    for (Case c : {Case{"Campaign.1", 2},
                   {"Campaign.10", 1024},
                   {"Campaign.0", 1},
                   {"Campaign.11", 1},
                   {"Campaign.x", 1},
                   {"Campaign", 1},
                   {"", 1},
                   {"Campaign. 3 ", 8},
                   {"Campaign.4.Stage.2", 16},
                   {"Campaign.-2", 1}}) {
        EXPECT_EQ(int(DesignCheckPoint::ChapterId_2_CheckPoint(c.id)), c.flag) << c.id;
    }
}

TEST_F(DataFixture, CheckPointsAreBitsInStoredPreferences) {
    DesignCheckPoint::SetCheckPoint(CheckPoint_General::City);
    // Setting the same checkpoint twice must leave the value at 1, which holds for a bitwise or
    // but not for a sum. Raid then adds the bit 2, making 3.
    DesignCheckPoint::SetCheckPoint(CheckPoint_General::City);
    EXPECT_EQ(engine::Application::Preferences().GetInt("CheckPointGeneral"), 1);
    DesignCheckPoint::SetCheckPoint(CheckPoint_General::Raid);
    EXPECT_EQ(engine::Application::Preferences().GetInt("CheckPointGeneral"), 3);
    EXPECT_TRUE(DesignCheckPoint::HasCheckPoint(CheckPoint_General::Raid));
    DesignCheckPoint::SetCheckPoint_Campaign_End(CheckPoint_Campaign::Campaign_1);
    EXPECT_FALSE(DesignCheckPoint::HasCheckPoint_Campaign_End(CheckPoint_Campaign::Campaign_2));
    EXPECT_TRUE(DesignCheckPoint::HasCheckPoint_Campaign_End(CheckPoint_Campaign::Campaign_1));
    // Start and end marks are kept apart: ending a chapter does not mark it as started.
    EXPECT_FALSE(DesignCheckPoint::HasCheckPoint_Campaign_Start(CheckPoint_Campaign::Campaign_1));
    DesignCheckPoint::SetCheckPoint_Campaign_Start(CheckPoint_Campaign::Campaign_10);
    EXPECT_EQ(engine::Application::Preferences().GetInt("CheckPointCampaignStart"), 1024);
    DesignCheckPoint::SetCheckPoint(4, "Custom");
    EXPECT_TRUE(DesignCheckPoint::HasCheckPoint(4, "Custom"));
}

TEST(Catalogue, TestAccountsAreDrawnEvenly) {
    std::vector<std::string> ids;
    for (int i = 0; i < 11; ++i) ids.push_back("ID" + std::to_string(i));
    // The fixed seed makes the draws repeatable. An even draw takes each of the 11 ids about 45
    // times in 500, so an id never seen points to an index that cannot be reached, such as the
    // last.
    engine::Random random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) seen.insert(Configs::GetRandomPlayfabId(ids, random));
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(Configs::GetRandomPlayfabId({}, random), "");
}

TEST_F(DataFixture, TestAccountsComeFromTheirSettingSplitAtCommas) {
    // Read once a run, on first use: nothing else in these tests asks for it.
    engine::Application::Preferences().SetString("Configs.BATTLE_TEST_PLAYFAB_IDS", "7A2F,,B0C1,E9");
    // The two commas in a row enclose an empty piece, which is dropped, leaving three ids.
    EXPECT_EQ(Configs::BATTLE_TEST_PLAYFAB_IDS(), (std::vector<std::string>{"7A2F", "B0C1", "E9"}));
    engine::Application::Preferences().SetString("Configs.BATTLE_TEST_PLAYFAB_IDS", "other");
    // The list from the first read is kept, so the changed preference has no effect on it.
    EXPECT_EQ(Configs::BATTLE_TEST_PLAYFAB_IDS().size(), 3u);
    engine::Random random(3);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Configs::GetRandomPlayfabId(random));
    EXPECT_EQ(seen, (std::set<std::string>{"7A2F", "B0C1", "E9"}));
    EXPECT_TRUE(seen.contains(Configs::GetRandomPlayfabId()));
}

TEST_F(DataFixture, SettingsComeFromTheStoredPreferences) {
    engine::Application::Preferences().SetString("Configs.URL_TERM", "https://example.org/terms");
    EXPECT_EQ(Configs::URL_TERM(), "https://example.org/terms");
    EXPECT_EQ(Configs::URL_POLICY(), "") << "shipped empty";
    EXPECT_EQ(Configs::SettingKey("URL_POLICY"), "Configs.URL_POLICY");
    // Addresses are compared, not texts: the general setting must return the very same string
    // object as the specific one.
    EXPECT_EQ(&Configs::APPODEAL_KEY(), &Configs::APPODEAL_KEY_ANDROID());
    EXPECT_EQ(&Configs::SUPPORT_EMAIL(), &Configs::SUPPORT_EMAIL_DEFAULT());
    EXPECT_EQ(std::string(KEYS::ICON.EXP), "<sprite name=xp>");
    EXPECT_EQ(std::string(KEYS::PREFS.PROFILE_ID), "Profilel.Id");
    EXPECT_EQ(std::string(KEYS::PRICE_TYPE.RESOURCE.DIAMOND), "Resource.Diamond");
    // The index counts from 0 but the slot names from 1.
    EXPECT_EQ(std::string(Define::Scout_Slot_Ids[3]), "Slot.Loot.4");
    EXPECT_EQ(DebugConfigs::DebugScene, SceneType::City);
}

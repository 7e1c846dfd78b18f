/*
 * Runs a Player through new games, loads, rewards, purchases and saves, and checks both its
 * records in memory and the exact JSON text kept in the preferences under "DefaultPlayer".
 * ResetData starts from the "player_data" text that the fixture adds, while LoadLocalSave and
 * LoadGame build the records from existing JSON. SaveGame puts the text into the preferences
 * object, and prefs->Save() then writes it out for another process. The first two tests are a
 * pair: one starts this same binary again with a filter that picks the other, and an environment
 * variable passes the folder. Player and Application are reached through static calls, so the
 * order of installing, loading and clearing matters.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "../support/DataFixture.h"
#include "data/economy/ShopModels.h"
#include "data/master/DatabaseManager.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CardProgressData.h"
#include "data/records/StringServerData.h"
#include "data/records/TechProgressData.h"

using datatest::DataFixture;

namespace {

// The new game that ResetData loads. Later numbers start from it: 100 gold, 20 diamonds, 5 glory,
// and a single card that is in neither card list used below. Saves are compared as text, so the
// order of keys here is also the order expected at the front of kSaved.
const char* kTemplate =
    R"({"Profile.Default":{"Name":"Ana","Gp":5,"Lvl":1,"Exp":0,"MaxAtkDeck":2,"gold":100,"diamond":20},)"
    R"("Card.Caldor":{"Qty":3,"Lvl":1,"TrainLvl":0},)"
    R"("Campaign.1.Stage.0":{"Score":2,"Reward3StarClaimed":false},)"
    R"("Army.Attack.1":{"Inf":{"Id":"Troop.Inf.Spear","Lvl":1,"Qty":10,"TrainLvl":0},"Skr":null,"Cav":null,)"
    R"("Gen":{"Id":"General.Inf.Caldor","Lvl":1,"Qty":1,"TrainLvl":0},"Adv":null},)"
    R"("String.Tutorial":{"value":"done"}})";

struct PlayerSave : DataFixture {
    void SetUp() override {
        DataFixture::SetUp();
        // Adding the template does not create a save. Only a test that calls ResetData starts from
        // it; LoadLocalSave over empty preferences still finds no profile.
        AddText("player_data", kTemplate);
    }
    // Reads what the preferences object holds now, which can be newer than what prefs->Save() last
    // wrote out.
    std::string Stored() { return engine::Application::Preferences().GetString("DefaultPlayer"); }
};

// The save text a new game holds after a reward, a purchase and a
// technology level.
const char* kSaved =
    R"({"Profile.Default":{"Name":"Ana","Gp":5,"Lvl":1,"Exp":0,"MaxAtkDeck":2,"gold":120,"diamond":20},)"
    R"("Card.Caldor":{"Qty":3,"Lvl":1,"TrainLvl":0},)"
    R"("Campaign.1.Stage.0":{"Score":2,"Reward3StarClaimed":false},)"
    R"("Army.Attack.1":{"Inf":{"Id":"Troop.Inf.Spear","Lvl":1,"Qty":10,"TrainLvl":0},"Skr":null,)"
    R"("Cav":null,"Gen":{"Id":"General.Inf.Caldor","Lvl":1,"Qty":1,"TrainLvl":0},"Adv":null},)"
    R"("String.Tutorial":{"value":"done"},"Card.Sorhan":{"Qty":2,"Lvl":1,"TrainLvl":0},)"
    R"("Tech_Inf_Health":{"Level":2},"String.LastStageFocus":{"value":"Campaign.1.Stage.0"}})";

// Names the environment variable that carries the preferences folder to the child process. When it
// is absent, SecondProcessHalf knows that it was not started by its parent and skips.
constexpr const char* kSecondRunFolder = "VELLMARK_SECOND_RUN_PREFS";

}  // namespace

// A new game, a reward and a technology bought with gold; then another
// process, started over the same preferences folder, continues with exactly
// that state and writes it back unchanged.
TEST_F(PlayerSave, ASecondProcessContinuesWithTheSameState) {
    Player* first = Player::Create("DefaultPlayer");
    first->ResetData();
    ASSERT_NE(first->Profile(), nullptr);
    // Gold goes from 100 to 150. Card.Sorhan has no record yet, so one is made at level 1 and
    // follows the template's records in the save.
    first->ReceiveRewards(
        {std::make_shared<RewardItemData>("Resource.Gold", 50), std::make_shared<RewardItemData>("Card.Sorhan", 2)});
    // 150 - 30 leaves the 120 gold that kSaved expects.
    ASSERT_TRUE(first->Profile()->SpendGold(30));
    auto tech = std::make_shared<TechProgressData>();
    tech->Level = 2;
    // New records are written in the order they were added: the card, then this technology, then
    // the string set below. Swapping these steps changes the text and fails the comparison with
    // kSaved.
    first->Data().Set("Tech_Inf_Health", tech);
    first->SetString("String.LastStageFocus", "Campaign.1.Stage.0");
    ASSERT_TRUE(first->SaveGame());
    EXPECT_EQ(Stored(), kSaved);
    // SaveGame only has to reach the preferences object for the check above to pass. The child
    // opens the folder for itself, so the preferences must be written out before it starts.
    ASSERT_TRUE(prefs->Save());
    Player::ClearDefaultData(false);

    // On Linux this link points to the running executable, so the child is the same test build
    // whatever the working directory is.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The quotes keep a path with spaces in one piece. The filter selects the continuing half
    // alone; without it the child would run this test too and start children of its own.
    const std::string command = "'" + self + "' --gtest_filter=PlayerSave.SecondProcessHalf";
    ::setenv(kSecondRunFolder, folder.path().c_str(), 1);
    // Blocks until the child has ended, so its writes are finished before the preferences are
    // opened again. The variable has to be set before this call, because a skipped test also gives
    // exit code 0.
    int status = std::system(command.c_str());
    ::unsetenv(kSecondRunFolder);
    // WEXITSTATUS has a meaning only after a normal exit, hence the assertion first. A googletest
    // run exits with a nonzero code when a test fails, which is how the child's failed checks show
    // up here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process found another state";

    OpenPrefs();  // read what the second process left
    EXPECT_EQ(Stored(), kSaved) << "a reload writes back the same text";
}

// The continuing half of the test above, run in a process of its own.
TEST_F(PlayerSave, SecondProcessHalf) {
    const char* dir = std::getenv(kSecondRunFolder);
    if (!dir) GTEST_SKIP() << "started by ASecondProcessContinuesWithTheSameState";
    // Application is given a raw pointer to the preferences. Detaching first means it holds none
    // while the assignment below destroys the previous object.
    engine::Application::Install(nullptr, nullptr);
    prefs = std::make_unique<engine::Prefs>(std::filesystem::path(dir));
    engine::Application::Install(prefs.get(), nullptr);
    Player* second = Player::Create("DefaultPlayer");
    // Reads the stored save. ResetData would begin again from the template, and the gold below
    // would be 100 instead of 120.
    second->LoadLocalSave();
    ASSERT_NE(second->Profile(), nullptr);
    EXPECT_EQ(second->Profile()->DisplayName, "Ana");
    EXPECT_EQ(second->Gold(), 120);
    EXPECT_EQ(second->Diamond(), 20);
    EXPECT_EQ(second->GloryPoint(), 5);
    EXPECT_EQ(second->Profile()->Level(), 1);
    EXPECT_EQ(second->Profile()->MaxAttackDeck(), 2);
    EXPECT_EQ(second->Data().Get<CardProgressData>("Card.Sorhan")->Qty, 2);
    EXPECT_EQ(second->Data().Get<CampaignProgressData>("Campaign.1.Stage.0")->Score, 2);
    EXPECT_EQ(second->GetArmySetup("Army.Attack.1")->Gen->Id, "General.Inf.Caldor");
    // A null slot in the JSON comes back as a null pointer, not as an empty unit.
    EXPECT_EQ(second->GetArmySetup("Army.Attack.1")->Skr, nullptr);
    EXPECT_EQ(second->GetString("String.Tutorial", ""), "done");
    ASSERT_NE(second->Data().Get<TechProgressData>("Tech_Inf_Health"), nullptr) << "the technology survives";
    EXPECT_EQ(second->Data().Get<TechProgressData>("Tech_Inf_Health")->Level, 2);
    // Saves again without a change, so that the parent can compare the text and notice a field or
    // record that loading lost or reordered.
    ASSERT_TRUE(second->SaveGame());
    ASSERT_TRUE(prefs->Save());
}

// The id decides whether a record is kept. "Tech_Gen_Attack" stays while "Techno_X" goes, so
// sharing the letters "Tech" is not enough.
TEST_F(PlayerSave, LoadingKeepsItsKindsOfRecordsOnly) {
    Player* p = Player::Create("DefaultPlayer");
    p->LoadGame(R"({"Profile.Default":{"Lvl":3},"TimeCurrency.Key":{"Value":3},"Slot.Research.1":{"TechId":"x"},)"
                R"("Chapter.Current":{"value":"1"},"Quest.Daily.1":{},"Tech_Gen_Attack":{"Lvl":4},)"
                R"("Techno_X":{"Level":1},"String.X":{"value":"y"}})");
    EXPECT_TRUE(p->Data().Contains("Profile.Default"));
    EXPECT_TRUE(p->Data().Contains("String.X"));
    for (const char* id : {"TimeCurrency.Key", "Slot.Research.1", "Chapter.Current", "Quest.Daily.1", "Techno_X"})
        EXPECT_FALSE(p->Data().Contains(id)) << id;
    // A technology level is also read from "Lvl", although saves write it as "Level".
    EXPECT_EQ(p->Data().Get<TechProgressData>("Tech_Gen_Attack")->Level, 4) << "server data's key";
}

TEST_F(PlayerSave, ContinueWithoutASaveHasNoProfileAndWritesNothing) {
    Player* p = Player::Create("DefaultPlayer");
    p->LoadLocalSave();
    EXPECT_EQ(p->Data().Count(), 0u);
    EXPECT_EQ(p->Profile(), nullptr);
    // With no profile to hold the gold, the reward must neither crash nor create a save.
    p->ReceiveRewards({std::make_shared<RewardItemData>("Resource.Gold", 5)});
    EXPECT_FALSE(p->SaveGame());
    EXPECT_FALSE(engine::Application::Preferences().HasKey("DefaultPlayer"));
}

// Damaged saves: nothing crashes, the readable records are kept, and
// loading leaves the stored text as it was.
TEST_F(PlayerSave, DamagedSavesKeepTheSoundRecordsAndTheStoredText) {
    // One damaged text, the ids that must survive it, and whether a profile is among them.
    struct Case {
        const char* name;
        const char* text;
        std::vector<const char*> kept;
        bool profile;
    };
    // Damage to the syntax loses everything: the truncated text drops even the complete profile
    // before the break. In well-formed text, a bad field costs only its own record, so Card.A with
    // "many" goes and Card.B stays. A number too large for its field also drops the record instead
    // of being clamped.
    const std::vector<Case> cases = {
        {"empty", "", {}, false},
        {"truncated", R"({"Profile.Default":{"Name":"A","gold":5},"Card.A":{"Qty":)", {}, false},
        {"an array", R"([{"Profile.Default":{}}])", {}, false},
        {"a number", "42", {}, false},
        {"wrong kinds",
         R"({"Card.A":{"Qty":"many"},"Card.B":{"Qty":2},"Profile.Default":[1],"Army.Attack.1":{"Inf":5},)"
         R"("Campaign.1.Stage.0":{"Score":null},"String.S":{"value":"ok"}})",
         {"Card.B", "String.S"},
         false},
        {"unknown ids",
         R"({"Zzz.1":{"Qty":1},"":{},"Profile.Default":{"gold":7},"Card.B":{"Qty":1}})",
         {"Profile.Default", "Card.B"},
         true},
        {"huge numbers",
         R"({"Profile.Default":{"gold":99999999999999,"Name":"A"},"Card.B":{"Qty":1e300},"Card.C":{"Qty":4}})",
         {"Card.C"},
         false},
        {"a record that is not an object", R"({"Profile.Default":"x","Card.C":{"Lvl":1}})", {"Card.C"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::Preferences().SetString("DefaultPlayer", c.text);
        Player* p = Player::Create("DefaultPlayer");
        p->LoadLocalSave();
        // Makes the list exact: the loop below would not notice a surplus record, but the count
        // does.
        EXPECT_EQ(p->Data().Count(), c.kept.size());
        for (const char* id : c.kept) EXPECT_TRUE(p->Data().Contains(id)) << id;
        EXPECT_EQ(p->Profile() != nullptr, c.profile);
        // Saving is tried only without a profile, where it must refuse. With a profile it would
        // replace the stored text and break the comparison that follows.
        if (!c.profile) {
            EXPECT_FALSE(p->SaveGame()) << "a save without its profile is never overwritten";
        }
        EXPECT_EQ(engine::Application::Preferences().GetString("DefaultPlayer"), c.text);
    }
    EXPECT_FALSE(warnings.empty()) << "damage is logged";
}

TEST_F(PlayerSave, RewardsGrantCardsAndResourcesAndSaveOnce) {
    Player* p = Player::Create("DefaultPlayer");
    p->ResetData();
    // Replaces whatever is stored, so a text other than "marker" further down proves that
    // ReceiveRewards saved by itself.
    engine::Application::Preferences().SetString("DefaultPlayer", "marker");
    p->ReceiveRewards(
        {std::make_shared<RewardItemData>("Resource.Gold", 7), std::make_shared<RewardItemData>("Card.New", 3),
         std::make_shared<RewardItemData>("Point.Glory", 9), std::make_shared<RewardItemData>("Resource.Key", 5)});
    EXPECT_EQ(p->Gold(), 107);
    // The Point.Glory reward leaves the profile's glory at the template's 5.
    EXPECT_EQ(p->GloryPoint(), 5);
    // Get returns a pointer to the live record, so the later AddCard calls are visible through it
    // without fetching it again.
    auto card = p->Data().Get<CardProgressData>("Card.New");
    EXPECT_EQ(card->Lvl, 1);
    EXPECT_EQ(card->Qty, 3);
    p->AddCard("Card.New", 2);
    EXPECT_EQ(card->Qty, 5);
    EXPECT_EQ(card->Lvl, 1);
    EXPECT_NE(engine::Application::Preferences().GetString("DefaultPlayer"), "marker");
    // Sums stop at the top instead of wrapping to a debt.
    p->AddResource("Resource.Gold", INT_MAX);
    p->AddResource("Resource.Diamond", INT_MAX);
    p->AddCard("Card.New", INT_MAX);
    EXPECT_EQ(p->Gold(), INT_MAX);
    EXPECT_EQ(p->Diamond(), INT_MAX);
    EXPECT_EQ(card->Qty, INT_MAX);
}

TEST_F(PlayerSave, SmallQuestionsOfTheScreens) {
    // Card ids, one a line, a blank line among them and none after the last.
    AddText("card_list_gen", "Card.Fenwold\n\nCard.Sorhan");
    AddText("card_list_adv", "Card.Luomei");
    Player* p = Player::Create("DefaultPlayer");
    p->ResetData();
    // The template's only card, Card.Caldor, is not listed in card_list_gen, so it does not count
    // as a general.
    EXPECT_FALSE(p->HasGeneral());
    p->AddCard("Card.Sorhan", 1);
    EXPECT_TRUE(p->HasGeneral()) << "the last id counts though no line feed ends it";
    EXPECT_FALSE(p->HasAdvisor());
    p->Data().Set("Card.Luomei", std::make_shared<CardProgressData>());
    EXPECT_FALSE(p->HasAdvisor()) << "a card shown but never held has level 0";
    std::string message = "stale";
    // A gold price passes here even at 1e9 with 100 gold in hand, while diamonds are compared with
    // the balance. Success also clears the stale message.
    EXPECT_TRUE(p->CanBuy("Resource.Gold", 1e9f, message));
    EXPECT_EQ(message, "");
    EXPECT_FALSE(p->CanBuy("Resource.Diamond", 21, message));
    EXPECT_EQ(message, "common.not_enough_diamond");
    EXPECT_TRUE(p->CanBuy("Resource.Diamond", 20, message));
    ShopItemModel offer;
    offer._priceType = "Resource.Diamond";
    // The fraction counts: cut down to 20, this price would be affordable with 20 diamonds.
    offer._price = 20.5f;
    EXPECT_FALSE(p->CanBuy(offer, message));
    EXPECT_EQ(p->GetString("String.None", "fallback"), "fallback");
    auto army = p->GetArmySetup("Army.Defence");
    EXPECT_TRUE(army->IsEmpty());
    EXPECT_EQ(p->GetArmySetup("Army.Defence"), army) << "made once and stored";
    EXPECT_EQ(Player::GetData<CardProgressData>("Army.Defence"), nullptr) << "another kind reads as none";
    Player::ClearDefaultData(true);
    EXPECT_EQ(Player::GetData<ArmyData_Server>("Army.Defence"), nullptr);
    // The fallback "x" would come back if the key were missing, so the key is present and holds
    // empty text.
    EXPECT_EQ(engine::Application::Preferences().GetString("PlayFab.Username", "x"), "");
}

// The name change, the tutorial id and the time currencies belong to the
// back end: asked locally, they leave every record and the save as they were
// and never answer.
TEST_F(PlayerSave, TheBackEndsQuestionsChangeNothingLocally) {
    Player* p = Player::Create("DefaultPlayer");
    p->ResetData();
    // ResetData has already stored the new game, so this is a full save to compare with.
    const std::string before = Stored();
    const size_t records = p->Data().Count();
    p->ChangeDisplayName("Bo");
    p->ChangeDisplayName("Bo _");
    bool answered = false;
    p->GetTutorialIdAsync([&](std::string) { answered = true; });
    p->Profile()->LoadTimeCurrency(R"({"TimeCurrency.Energy":{"Value":3,"NextDate":0}})");
    // Writes out the current records, so a change the calls above made only in memory would show
    // up in the stored text.
    p->SaveGame();
    EXPECT_FALSE(answered);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(p->Data().Count(), records);
    EXPECT_FALSE(p->Data().Contains("TimeCurrency.Energy"));
}

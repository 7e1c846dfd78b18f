/*
 * Feeds JSON lists of server actions to ServerActionController and checks what they change in the
 * player's data. Run parses the text and lets the controller go through the list; an element names
 * a kind in Type, a target in Id and usually a payload in Value. Results are read back from the
 * profile, from the record store under the action's Id, and from hooks or counters that a case
 * installs. Elements that are unknown, incomplete or misshapen are passed over without stopping
 * the list. The last case compares action objects directly, without running them.
 */
#include <gtest/gtest.h>

#include <map>

#include "../support/DataFixture.h"
#include "data/army/GameUtils_NewCards.h"
#include "data/player/TimeCurrency.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CardProgressData.h"
#include "data/records/QuestData.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/TechProgressData.h"
#include "data/server/ServerActionController.h"
#include "data/server/ServerActionHooks.h"
#include "data/server/actions/UpdateArmyAction.h"
#include "data/server/actions/UpdateCardAction.h"
#include "data/server/actions/UpdateExpAction.h"
#include "data/server/actions/UpdateResourceAction.h"
#include "foundation/json/JsonReader.h"

using datatest::DataFixture;
using Qirv::Json::JsonReader;

namespace {

struct ServerActions : DataFixture {
    Player* player = nullptr;
    std::shared_ptr<ProfileData> profile = std::make_shared<ProfileData>();
    void SetUp() override {
        DataFixture::SetUp();
        player = Player::Create("DefaultPlayer");
        profile->gold = 30;
        // The same profile object is stored as a record and set on the player, so changes made by
        // actions can be read through this pointer. It also counts as one record in the store.
        player->Data().Set("Profile.Default", profile);
        player->SetProfile(profile);
    }
    void TearDown() override {
        // The hooks are global and may hold lambdas that refer to a case's local variables, so
        // they must be gone before the next case runs.
        ServerActionHooks::QuestChanged = nullptr;
        ServerActionHooks::ShowTechUpgrade = nullptr;
        engine::Application::ClearQuitRequest();
        DataFixture::TearDown();
    }
    static void Run(const char* json) {
        JsonReader reader(json);
        ServerActionController::RunActions(&reader);
    }
};

// Serves as registry and counter in one: asked for the key currency it hands out itself, and it
// answers null for other ids.
struct Counter : IResourceCounter, IResourceCounterRegistry {
    int refreshed = 0;
    void RefreshValue() override { ++refreshed; }
    void SetValue(int) override {}
    IResourceCounter* Get(std::string_view id) override { return id == "TimeCurrency.Key" ? this : nullptr; }
};

}  // namespace

TEST_F(ServerActions, RunInOrderSkippingUnknownKindsAndMissingValues) {
    Run(R"([{"Type":"Update.Glory","Id":"Point.Glory","Value":4},)"
        R"({"Type":"Update.Nothing","Id":"x","Value":1},)"
        R"({"Type":"Update.Glory","Id":"Point.Glory"},)"
        R"({"Type":"Update.Card","Id":"Card.B"},)"
        R"({"Type":"Update.Card","Id":"Card.C","Value":null},)"
        R"({"Type":"Update.Glory","Id":"Point.Glory","Value":9}])");
    // 9 and not 13: the value replaces the points instead of adding to them. That it arrives also
    // shows that the incomplete elements before it did not end the run.
    EXPECT_EQ(profile->GloryPoint, 9);
    EXPECT_FALSE(player->Data().Contains("Card.B"));
    EXPECT_FALSE(player->Data().Contains("Card.C"));
    ServerActionController::RunActions(nullptr);
    EXPECT_FALSE(engine::Application::Preferences().HasKey("DefaultPlayer")) << "actions save nothing";
}

TEST_F(ServerActions, AnElementOfTheWrongShapeIsSkippedAndTheRestRuns) {
    Run(R"([{"Type":"Update.Glory","Id":"Point.Glory","Value":"lots"},)"
        R"({"Type":"Update.Card","Id":"Card.D","Value":{"Qty":"many"}},)"
        R"({"Type":7,"Id":"x"},)"
        R"(5,)"
        R"({"Type":"Update.Card","Id":"Card.E","Value":{"Qty":2,"Lvl":1}},)"
        R"({"Type":"Update.Glory","Id":"Point.Glory","Value":6}])");
    EXPECT_EQ(profile->GloryPoint, 6);
    // A payload that fails to read leaves no half-filled card behind.
    EXPECT_FALSE(player->Data().Contains("Card.D"));
    ASSERT_TRUE(player->Data().Contains("Card.E"));
    EXPECT_EQ(player->Data().Get<CardProgressData>("Card.E")->Qty, 2);
    // Three of the four bad elements warn: the text given for a number, the bad Qty and the bare
    // 5.
    EXPECT_EQ(warnings.size(), 3u) << "a kind that is no text names no kind and is passed over quietly";
}

TEST_F(ServerActions, GoldOnlyAndNeverIntoDebt) {
    Run(R"([{"Type":"Update.Resource","Id":"Resource.Diamond","Value":{"Delta":50}},)"
        R"({"Type":"Update.Resource","Id":"Resource.Gold","Value":{"Delta":-50}}])");
    // A diamond change is ignored, and a spend larger than the purse is dropped whole: 30 gold
    // stay 30 and are not cut to 0.
    EXPECT_EQ(profile->diamond, 0);
    EXPECT_EQ(profile->gold, 30);
    Run(R"([{"Type":"Update.Resource","Id":"Resource.Gold","Value":{"Delta":-20,"Purpose":"x"}},)"
        R"({"Type":"Update.Resource","Id":"Resource.Gold","Value":{"Delta":5}}])");
    EXPECT_EQ(profile->gold, 15);
    // The largest spend an int can carry is still more than the purse.
    Run(R"([{"Type":"Update.Resource","Id":"Resource.Gold","Value":{"Delta":-2147483648}}])");
    // Negating this delta to compare it with the gold would overflow an int, so the check has to
    // avoid that.
    EXPECT_EQ(profile->gold, 15);
}

TEST_F(ServerActions, CardsCampaignAndExperience) {
    auto held = std::make_shared<CardProgressData>();
    held->Qty = 1;
    held->Lvl = 1;
    // held stays shared with the store, so an update must write into this object; replacing the
    // record would leave holders of the pointer with old values.
    player->Data().Set("Card.Held", held);
    Run(R"([{"Type":"Update.Card","Id":"Card.New","Value":{"Qty":2,"Lvl":1,"TrainLvl":3}},)"
        R"({"Type":"Update.Card","Id":"Card.Held","Value":{"Qty":5,"Lvl":2}},)"
        R"({"Type":"Update.Campaign","Id":"Campaign.1.Stage.2","Value":{"Score":3,"Reward3StarClaimed":true}},)"
        R"({"Type":"Update.Exp","Id":"Point.Exp","Value":40}])");
    auto added = player->Data().Get<CardProgressData>("Card.New");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->TrainLvl, 3);
    EXPECT_TRUE(GameUtils::FlagNewCard_IsNew("Card.New"));
    EXPECT_EQ(held->Qty, 5) << "changed in place";
    EXPECT_FALSE(GameUtils::FlagNewCard_IsNew("Card.Held"));
    EXPECT_TRUE(player->Data().Get<CampaignProgressData>("Campaign.1.Stage.2")->Reward3StarClaimed);
    EXPECT_EQ(profile->Exp(), 40);
}

TEST_F(ServerActions, RecordsAreStoredUnderTheirIds) {
    std::vector<std::string> quests;
    std::vector<std::pair<std::string, std::string>> shown;
    // Both hooks are set before the run, since they are called while the list is processed.
    ServerActionHooks::QuestChanged = [&](const std::string& id) { quests.push_back(id); };
    ServerActionHooks::ShowTechUpgrade = [&](const std::string& tech, const std::string& slot) {
        shown.emplace_back(tech, slot);
    };
    Run(R"([{"Type":"Update.Research","Id":"Slot.Research.1","Value":{"TechId":"Tech_Gen_Attack","Duration":5}},)"
        R"({"Type":"Update.Tech","Id":"Tech_Gen_Attack","Value":{"Lvl":2}},)"
        R"({"Type":"Update.Quest","Id":"Quest.Daily.1","Value":{"Key":"win","Reward":{"Id":"Resource.Gold","Qty":3}}},)"
        R"({"Type":"Update.Army","Id":"Army.Defence","Value":{"Gen":{"Id":"General.Inf.G","Lvl":1,"Qty":1}}},)"
        R"({"Type":"Update.Slot","Id":"Slot.Caravan.1","Value":{"ChestId":"Chest.A"}},)"
        R"({"Type":"Update.SlotLoot","Id":"Slot.Loot.1","Value":{"KeyReq":2}},)"
        R"({"Type":"Update.Reward","Id":"Package.Gold.1","Value":{"Claimed":true}},)"
        R"({"Type":"Update.ConquerProgress","Id":"Conquer.1.Stage.1","Value":{"Score":2}},)"
        R"({"Type":"Update.ChallengeProgress","Id":"Challenge.A","Value":{"Complete":true}},)"
        R"({"Type":"Show.TechUpgrade","Id":"Tech_Gen_Attack","Value":"Slot.Research.1"},)"
        R"({"Type":"Update.Skin","Id":"Skin.Level.A","Value":{"Id":"Skin.Level.A"}},)"
        R"({"Type":"Update.League","Id":"League","Value":3},)"
        R"({"Type":"Update.ClanId","Id":"Clan","Value":"c"}])");
    // The payload carried no Id; the record takes it from the action.
    EXPECT_EQ(player->Data().Get<ResearchSlotData>("Slot.Research.1")->Id, "Slot.Research.1");
    EXPECT_EQ(player->Data().Get<TechProgressData>("Tech_Gen_Attack")->Level, 2);
    auto quest = player->Data().Get<QuestData>("Quest.Daily.1");
    EXPECT_EQ(quest->Id, "Quest.Daily.1");
    EXPECT_EQ(quest->Reward->Qty, 3);
    EXPECT_EQ(quests, (std::vector<std::string>{"Quest.Daily.1"}));
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"Tech_Gen_Attack", "Slot.Research.1"}}));
    EXPECT_EQ(player->Data().Get<ArmyData_Server>("Army.Defence")->Gen->Id, "General.Inf.G");
    for (const char* id : {"Slot.Caravan.1", "Slot.Loot.1", "Package.Gold.1", "Conquer.1.Stage.1", "Challenge.A"})
        EXPECT_TRUE(player->Data().Contains(id)) << id;
    for (const char* id : {"Skin.Level.A", "League", "Clan"}) EXPECT_FALSE(player->Data().Contains(id)) << id;
    // Nine records from the list plus the profile from SetUp. The Show.TechUpgrade, skin, league
    // and clan elements add none.
    EXPECT_EQ(player->Data().Count(), 10u);
}

TEST_F(ServerActions, TimeCurrenciesAndQuitting) {
    Counter hud;
    ResourceCounters::Install(&hud);
    Run(R"([{"Type":"Update.TimeCurrency","Id":"TimeCurrency.Key","Value":{"Qty":4,"NextKeyDate":900}}])");
    // The update does not create a missing currency; it only fills a record that is already there.
    EXPECT_FALSE(player->Data().Contains("TimeCurrency.Key"));
    EXPECT_EQ(hud.refreshed, 1) << "the counter refreshes even without a record";
    auto key = std::make_shared<TimeCurrency>();
    player->Data().Set("TimeCurrency.Key", key);
    Run(R"([{"Type":"Update.TimeCurrency","Id":"TimeCurrency.Key","Value":{"Qty":4,"NextKeyDate":900}}])");
    EXPECT_EQ(key->Value, 4);
    EXPECT_DOUBLE_EQ(key->NextDate(), 900);
    // hud is a local variable, so the registry must let go of it before the case ends.
    ResourceCounters::Install(nullptr);
    EXPECT_FALSE(engine::Application::QuitRequested());
    // Quitting needs no Value, unlike the updates that are skipped without one.
    Run(R"([{"Type":"Quit.App","Id":""}])");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST(ServerActionEquality, SameClassSameIdAndTheirPayloads) {
    auto card = std::make_shared<CardProgressData>();
    card->Qty = 2;
    auto other = std::make_shared<CardProgressData>(*card);
    // Cards compare by the content of their payload, not by its address.
    EXPECT_TRUE(UpdateCardAction("Card.A", card).Equals(UpdateCardAction("Card.A", other)));
    other->Lvl = 3;
    EXPECT_FALSE(UpdateCardAction("Card.A", card).Equals(UpdateCardAction("Card.A", other)));
    EXPECT_FALSE(UpdateExpAction("X", 1).Equals(UpdateCardAction("X", card)));
    // Experience actions with one id are equal even though their values differ.
    EXPECT_TRUE(UpdateExpAction("X", 1).Equals(UpdateExpAction("X", 2)));
    auto change = std::make_shared<ResourceChangeData>();
    auto copy = std::make_shared<ResourceChangeData>(*change);
    EXPECT_TRUE(UpdateResourceAction("R", change).Equals(UpdateResourceAction("R", change)));
    // Resource actions compare the payload's address, so a copy with the same content counts as
    // different.
    EXPECT_FALSE(UpdateResourceAction("R", change).Equals(UpdateResourceAction("R", copy)));
    auto army = std::make_shared<ArmyData_Server>();
    army->Inf = std::make_shared<CharData_Server>();
    army->Inf->Id = "Troop.Inf.A";
    auto army2 = std::make_shared<ArmyData_Server>(*army);
    // Copying the army copies only the pointer in Inf. Without an object of its own here, the
    // change of Qty below would reach both armies and they would still be equal.
    army2->Inf = std::make_shared<CharData_Server>(*army->Inf);
    EXPECT_TRUE(UpdateArmyAction("A", army).Equals(UpdateArmyAction("A", army2)));
    army2->Inf->Qty = 1;
    EXPECT_FALSE(UpdateArmyAction("A", army).Equals(UpdateArmyAction("A", army2)));
}

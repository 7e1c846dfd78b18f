/*
 * Checks ProfileData alone: its JSON keys, levelling, currencies, and the notices it sends to HUD
 * counters. The fixture supplies a two-level experience table through Resources and makes its own
 * DatabaseManager current, which AddExp needs to find the cost of a level. Counters, the current
 * database and the record clock are installed through static calls, so a test that installs a
 * local object must take it out again. Event resources and time currencies are not fields of the
 * profile; they are records in the default player's data.
 */
#include <gtest/gtest.h>

#include <map>

#include "../support/DataFixture.h"
#include "data/master/DatabaseManager.h"
#include "data/master/LevelTables.h"
#include "data/player/TimeCurrency.h"
#include "foundation/json/JsonParser.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"

using datatest::DataFixture;

namespace {

/// Counters that note what the profile told them.
struct FakeCounters : IResourceCounterRegistry {
    struct Counter : IResourceCounter {
        int refreshed = 0;
        // Starts at -1 so that a counter never given a value differs from one set to 0.
        int value = -1;
        void RefreshValue() override { ++refreshed; }
        void SetValue(int v) override { value = v; }
    };
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, Counter, std::less<>> counters;
    // Null means that no such counter is on screen, and the profile has to cope with that.
    IResourceCounter* Get(std::string_view id) override {
        auto it = counters.find(id);
        return it == counters.end() ? nullptr : &it->second;
    }
};

struct Profile : DataFixture {
    DatabaseManager database;
    void SetUp() override {
        DataFixture::SetUp();
        // Levels 1 and 2 need 100 and 200; the table ends at level 2.
        auto table = std::make_unique<PlayerLevelData_Container>();
        table->Data.set("Player.Level.1", PlayerLevelData{100, 0});
        table->Data.set("Player.Level.2", PlayerLevelData{200, 0});
        engine::Resources::Add(std::move(table), "PlayerLevelData_Container");
        DatabaseManager::SetCurrent(&database);
    }
    void TearDown() override {
        // The database is a member of the fixture, so the static pointer to it must be cleared
        // before the fixture is destroyed.
        DatabaseManager::SetCurrent(nullptr);
        DataFixture::TearDown();
    }
    static std::shared_ptr<ProfileData> Read(const char* json) {
        return Qirv::Json::JsonParser::Parse<ProfileData>(std::string_view(json));
    }
};

}  // namespace

TEST_F(Profile, WritesUnderTheKeysItIsReadBy) {
    // "_expRequired" is in the input but not in the output: it is neither kept nor saved.
    auto p = Read(R"({"Name":"Ana","Gp":4,"Lvl":3,"Exp":12,"MaxAtkDeck":2,"gold":9,"diamond":1,"_expRequired":5})");
    std::string json = Qirv::Json::JsonWriter::ToJson(*p);
    EXPECT_EQ(json, R"({"Name":"Ana","Gp":4,"Lvl":3,"Exp":12,"MaxAtkDeck":2,"gold":9,"diamond":1})");
    auto back = Read(json.c_str());
    EXPECT_EQ(back->DisplayName, "Ana");
    EXPECT_EQ(back->Level(), 3);
    EXPECT_EQ(back->Exp(), 12);
    EXPECT_EQ(Read("{}")->DisplayName, "");
    // Only 2 and 3 are shown as stored; 0, 4 and -1 fall back to 1.
    for (auto [stored, shown] : {std::pair{0, 1}, {4, 1}, {-1, 1}, {2, 2}, {3, 3}}) {
        ProfileData d;
        d.SetMaxAtkDeck(stored);
        EXPECT_EQ(d.MaxAttackDeck(), shown) << stored;
    }
}

TEST_F(Profile, OneLevelAPassAndTheSurplusStays) {
    auto p = Read(R"({"Lvl":1,"Exp":0})");  // just loaded: nothing cached
    p->AddExp(99);
    EXPECT_EQ(p->Level(), 1) << "compared with the table, not with an empty cache";
    // 99 + 251 = 350. One call raises one level at most: 350 - 100 leaves 250 at level 2, though
    // that already covers the next 200.
    p->AddExp(251);  // 350: worth two levels
    EXPECT_EQ(p->Level(), 2);
    EXPECT_EQ(p->Exp(), 250);
    // Adding nothing still runs the level check: 250 - 200 leaves 50 at level 3.
    p->AddExp(0);
    EXPECT_EQ(p->Level(), 3);
    EXPECT_EQ(p->Exp(), 50);
    // Level 3 is past the table: experience accumulates, and stops at the top.
    p->AddExp(1000);
    p->AddExp(INT_MAX);
    EXPECT_EQ(p->Level(), 3);
    EXPECT_EQ(p->Exp(), INT_MAX);
    EXPECT_EQ(p->ExpReqired(), 0);
}

TEST_F(Profile, TellsTheHudCountersOfEachChange) {
    FakeCounters hud;
    // Indexing the map is enough to create a counter; diamonds are left out on purpose for the
    // check at the end.
    hud.counters["Resource.Gold"];
    hud.counters["Point.Exp"];
    hud.counters["Point.Glory"];
    // The registry is a local object, so it has to be uninstalled at the end of the test.
    ResourceCounters::Install(&hud);
    auto p = Read(R"({"Lvl":1,"gold":10})");
    p->AddGold(5);
    EXPECT_FALSE(p->SpendGold(16));
    EXPECT_EQ(p->Gold(), 15);
    EXPECT_TRUE(p->SpendGold(15));
    EXPECT_EQ(hud.counters["Resource.Gold"].refreshed, 2) << "a refused spend shows nothing";
    p->AddExp(120);
    // The counter gets the experience left after the level-up, 120 - 100 = 20, not the amount
    // added.
    EXPECT_EQ(hud.counters["Point.Exp"].value, 20);
    p->SetGlory(7);
    p->SetGlory(3);
    EXPECT_EQ(p->GloryPoint, 3) << "glory is set, not added";
    EXPECT_EQ(hud.counters["Point.Glory"].refreshed, 2);
    p->AddDiamond(1);  // no counter for diamonds: nothing fails
    EXPECT_EQ(p->Diamond(), 1);
    ResourceCounters::Install(nullptr);
}

TEST_F(Profile, EventResourcesAreNumbersKeptAsText) {
    Player* player = Player::Create("DefaultPlayer");
    ProfileData p;
    // Stored in the player's data, yet read through a separate ProfileData below: the lookup goes
    // to the default player. Text that is not a number and a missing record both read as 0.
    player->Data().Set("EventResource.Fame", std::make_shared<std::string>("12"));
    player->Data().Set("EventResource.DarkSoul", std::make_shared<std::string>("x1"));
    EXPECT_EQ(p.GetEventResource("EventResource.Fame"), 12);
    EXPECT_EQ(p.GetEventResource("EventResource.DarkSoul"), 0);
    EXPECT_EQ(p.GetEventResource("EventResource.GoldIngot"), 0);
    Qirv::Json::JsonReader reader(R"({"TimeCurrency.Key":{"Max":10,"DiamondCost":4,"RefreshInterval":60000}})");
    // The short name "Key" is matched with "TimeCurrency.Key", both in the JSON and as the id of
    // the stored record. 3 and 500 become its value and next date.
    p.SetupTimeCurrency(reader, "Key", 3, 500);
    auto key = player->Data().Get<TimeCurrency>("TimeCurrency.Key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Value, 3);
    EXPECT_EQ(key->Max(), 10);
    EXPECT_EQ(key->DiamondCost(), 4);
    EXPECT_DOUBLE_EQ(key->NextDate(), 500);
}

TEST_F(Profile, TimeCurrenciesRefillUpToTheirMaximum) {
    const double now = 10'000'000;
    RecordClock::SetSource([now] { return now; });
    struct Case {
        int max;
        int value;
        double next;
    };
    // Two units were due 150 s ago and 90 s ago, and a third 30 s ago.
    for (Case c : {Case{5, 3, now + 30000}, Case{2, 2, now - 30000}}) {
        TimeCurrency t;
        t.SetMax(c.max);
        t.SetRefreshInterval(60000);
        // Starts at 0 with the first unit due 150 s ago. At one unit a minute, a maximum of 5
        // gives 3 units and a next date 30 s ahead. A maximum of 2 stops after two steps, leaving
        // the date 30 s in the past.
        t.UpdateValue(0, now - 150000);
        t.Refresh();
        EXPECT_EQ(t.Value, c.value) << c.max;
        EXPECT_DOUBLE_EQ(t.NextDate(), c.next) << c.max;
    }
    // With the interval unset, an overdue currency is filled straight to its maximum.
    TimeCurrency unset;  // no interval: no endless loop
    unset.SetMax(3);
    unset.UpdateValue(0, now - 1);
    unset.Refresh();
    EXPECT_EQ(unset.Value, 3);
}

/*
 * Checks the small record types one by one: how ids split, which JSON keys are read and written,
 * and what is worked out from dates or converted on demand. Most tests parse a short JSON text
 * with Read and then look at fields, and some write the record back. Missing keys leave defaults,
 * so "{}" is a valid record. Dated records ask RecordClock for the time, which is shared static
 * state that a test replaces and then restores.
 */
#include <gtest/gtest.h>

#include "data/records/BaseServerData.h"
#include "data/records/BattleResultServerData.h"
#include "data/records/CardProgressData.h"
#include "data/records/ConquerProgressData.h"
#include "data/records/MerchandiseData.h"
#include "data/records/RecordClock.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/RewardItemData.h"
#include "data/records/ScoutData.h"
#include "data/records/SkinData.h"
#include "data/records/TechProgressData.h"
#include "foundation/json/JsonParser.h"
#include "foundation/json/JsonWriter.h"

using Qirv::Json::JsonParser;
using Qirv::Json::JsonWriter;

// Parses one record of the given type from literal JSON, without a Player or a fixture.
template <class T>
std::shared_ptr<T> Read(const char* json) {
    return JsonParser::Parse<T>(std::string_view(json));
}

TEST(Records, IdsNameClassAndType) {
    CardProgressData card;
    // With no id set there is no class or type at all, unlike a one-part id, whose type is an
    // empty string.
    EXPECT_EQ(card.Class(), std::nullopt);
    EXPECT_EQ(card.Type(), std::nullopt);
    card.Id = "Profile.Default";
    EXPECT_EQ(card.Class(), "Profile");
    EXPECT_EQ(card.Type(), "Default");
    EXPECT_EQ(BaseServerData::GetClass("Campaign.1.Stage.0"), "Campaign");
    // The type is the second part only, not everything after the first dot.
    EXPECT_EQ(BaseServerData::GetType("Campaign.1.Stage.0"), "1");
    EXPECT_EQ(BaseServerData::GetType("Card"), "") << "an id of one part has an empty type";
    card.Id = "Card.A";
    card.Qty = 3;
    EXPECT_EQ(JsonWriter::ToJson(card), R"({"Qty":3,"Lvl":0,"TrainLvl":0})") << "the id is never written";
}

TEST(Records, CardsReadWhatIsThereAndLogThemselves) {
    auto fresh = Read<CardProgressData>("{}");
    EXPECT_EQ(fresh->Qty + fresh->Lvl + fresh->TrainLvl, 0);
    auto card = Read<CardProgressData>(R"({"Qty":3,"Lvl":2,"TrainLvl":1})");
    // The log line leaves out TrainLvl, but Equals compares it, so two cards can log alike and
    // still differ.
    EXPECT_EQ(card->Log(), "{ Qty: 3, Lvl: 2}");
    CardProgressData same = *card;
    EXPECT_TRUE(card->Equals(same));
    same.TrainLvl = 0;
    EXPECT_FALSE(card->Equals(same));
}

TEST(Records, RewardsAndTheirIds) {
    EXPECT_EQ(RewardItemData("Resource.Gold", 1).GetResourceName(), "Gold");
    EXPECT_EQ(RewardItemData("Card.Caldor", 1).GetResourceName(), "Card.Caldor");
    // The prefix is removed wherever it repeats, not just once. Ids without it, such as a card's,
    // are returned whole.
    EXPECT_EQ(RewardItemData("Resource.Resource.X", 1).GetResourceName(), "X");
    EXPECT_TRUE(RewardItemData("AnyCard.Rare", 1).ContainsCard());
    EXPECT_FALSE(RewardItemData("Point.Glory", 1).ContainsResource());
    RewardItemData_Editor designer;
    designer.Id = "Resource.Diamond";
    designer.Qty = 4;
    RewardItemData fromDesigner(designer);
    EXPECT_EQ(fromDesigner.Id, "Resource.Diamond");
    EXPECT_EQ(fromDesigner.Qty, 4);
}

TEST(Records, ConquestRewardsConvertOnce) {
    auto none = Read<ConquerProgressData>(R"({"Reward":[]})");
    auto& first = none->Rewards();
    EXPECT_TRUE(first.empty());
    // The same address shows that the converted list is kept. This holds for an empty list too, so
    // being empty must not be taken as "not converted yet".
    EXPECT_EQ(&none->Rewards(), &first);
    auto two = Read<ConquerProgressData>(
        R"({"Reward":[{"Id":"Resource.Gold","Qty":5},{"Id":"Card.A","Qty":1}],"UsedTroops":["a",1],)"
        R"("EnemyArmy":{"Gen":{"Id":"General.Inf.G","Lvl":2,"Qty":1,"TrainLvl":0}}})");
    ASSERT_EQ(two->Rewards().size(), 2u);
    EXPECT_EQ(two->Rewards()[1]->Id, "Card.A");
    // A number in a list of strings is read as its text, so 1 becomes "1".
    EXPECT_EQ(two->UsedTroops, (std::vector<std::string>{"a", "1"}));
    EXPECT_EQ(two->EnemyArmy->Gen->Lvl, 2);
    EXPECT_TRUE(Read<ConquerProgressData>("{}")->Rewards().empty());
}

TEST(Records, NestedRecordsAndOwnIds) {
    // The JSON keys "Attack" and "Defence" fill AttackerProfile and DefenderProfile.
    auto scout = Read<ScoutData>(R"({"Attack":{"Name":"A","gold":3},"Defence":{"Lvl":7},"WinGp":2})");
    EXPECT_EQ(scout->AttackerProfile->DisplayName, "A");
    EXPECT_EQ(scout->DefenderProfile->Level(), 7);
    MerchandiseData item;
    item.Id = "Shop.Gold.1";
    item.Qty = 2;
    // Unlike a card, merchandise does write its id, after the inherited Qty.
    EXPECT_EQ(JsonWriter::ToJson(item), R"({"Qty":2,"Id":"Shop.Gold.1","Price":0,"Purchased":false})");
    EXPECT_EQ(Read<TechProgressData>(R"({"Lvl":3})")->Level, 3);
}

TEST(Records, DatedRecordsFollowTheClock) {
    // Dates are in milliseconds, and a fixed now of 5000 makes the sums below exact.
    RecordClock::SetSource([] { return 5000.0; });
    auto slot = Read<ResearchSlotData>(R"({"TechId":"Tech_Inf_Health","StartDate":"1970-01-01T00:00:01Z",)"
                                       R"("Duration":3000,"BoostDuration":-500})");
    // The start is 1000 ms, and the negative boost shortens the research: 1000 + 3000 - 500 =
    // 3500, already past at 5000.
    EXPECT_DOUBLE_EQ(slot->EndDate(), 3500);
    EXPECT_EQ(slot->Status(), ResearchSlotData::SlotStatus::Completed);
    EXPECT_EQ(slot->BoostCost(), 0);
    // The end moves to 1000 + 10000 - 500 = 10500, so 5500 ms are left.
    slot->Duration = 10000;
    EXPECT_EQ(slot->Status(), ResearchSlotData::SlotStatus::Upgrading);
    EXPECT_DOUBLE_EQ(slot->TimeLeft(), 5500);
    EXPECT_GT(slot->BoostCost(), 0);
    // An empty TechId frees the slot even though its dates still describe running research.
    slot->TechId = "";
    EXPECT_EQ(slot->Status(), ResearchSlotData::SlotStatus::Available);
    SkinData skin;
    skin.EndDate = 5001;
    EXPECT_TRUE(skin.ActiveSelf());
    // The end itself is excluded: a skin that ends exactly now is no longer active.
    skin.EndDate = 5000;
    EXPECT_FALSE(skin.ActiveSelf());
    // A null source brings the device clock back, also for the tests that run later.
    RecordClock::SetSource(nullptr);
    EXPECT_GT(RecordClock::Now(), 1.7e12) << "the device clock, in milliseconds";
}

TEST(Records, EnumsReadByNumberOrNameAndAStrangeNameReadsAsTheFirst) {
    // The unknown name "Draw" does not reject the record; its status becomes Unresolved.
    const std::pair<const char*, BattleServerStatus> rows[] = {
        {R"({"Status":2})", BattleServerStatus::DefenderWon},
        {R"({"Status":"AttackerWon"})", BattleServerStatus::AttackerWon},
        {R"({"Status":"Draw"})", BattleServerStatus::Unresolved},
    };
    for (const auto& [json, status] : rows) {
        auto result = Read<BattleResultServerData>(json);
        ASSERT_NE(result, nullptr) << json;
        EXPECT_EQ(result->Status, status) << json;
    }
    auto won = Read<BattleResultServerData>(R"({"Status":"DefenderWon","Score":3})");
    // Changes another field before writing, then checks that the status survives the trip through
    // JSON.
    won->Score = 4;
    EXPECT_EQ(Read<BattleResultServerData>(JsonWriter::ToJson(*won).c_str())->Status, BattleServerStatus::DefenderWon)
        << JsonWriter::ToJson(*won);
}

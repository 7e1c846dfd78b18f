/*
 * Checks how server text becomes typed records, how configuration is kept by catalogue, and how a
 * starting state is printed. LoadFormat must come first: it maps a key and an id prefix to a
 * record class, and LoadToDict uses that map to build the records. Configuration goes through a
 * ServerDataManager, which answers by id and lists ids by catalogue. The last case turns a filled
 * PlayerDataAsset into JSON and compares the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/DataFixture.h"
#include "data/records/CardProgressData.h"
#include "data/records/StringServerData.h"
#include "data/server/PlayerDataAsset.h"
#include "data/server/ServerDataManager.h"
#include "data/server/ServerDataReader.h"
#include "engine/core/Log.h"

using datatest::DataFixture;

namespace {
struct ServerData : DataFixture {
    void TearDown() override {
        // The format outlives a case; left in place, it would prevent the throw that is expected
        // before any LoadFormat.
        ServerDataReader::ResetFormat();
        DataFixture::TearDown();
    }
};
}  // namespace

TEST_F(ServerData, FormatsChooseTheRecordKindOfEachId) {
    // Loading before a format is set throws, unlike a missing key or unreadable text later on.
    EXPECT_THROW(ServerDataReader::LoadToDict("Player", "{}"), std::logic_error);
    ServerDataReader::LoadFormat(
        R"({"OnlyDefault":{"Default":"CardProgressData"},)"
        R"("Player":{"Card.":"CardProgressData","Default":"StringServerData"},)"
        R"("NoDefault":{"Card.":"CardProgressData"},"Odd":{"Card.":"NoSuchRecord","X":"ProfileData"}})");
    ASSERT_TRUE(ServerDataReader::FormatInitialized());

    auto all = ServerDataReader::LoadToDict("OnlyDefault", R"({"Profile.Default":{"Qty":2},"x":{}})");
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 2u);
    EXPECT_EQ(all->at("Profile.Default").As<CardProgressData>()->Qty, 2);

    // Card.Caldor matches the "Card." prefix; Profile.Default matches no prefix and falls to the
    // Default entry.
    auto mixed = ServerDataReader::LoadToDict(
        "Player", R"({"Card.Caldor":{"Lvl":3},"Profile.Default":{"value":"v"},"String.A":null})");
    ASSERT_EQ(mixed->size(), 2u) << "a null record is not kept";
    EXPECT_EQ(mixed->at("Card.Caldor").As<CardProgressData>()->Lvl, 3);
    EXPECT_EQ(mixed->at("Profile.Default").As<StringServerData>()->value, "v") << "the default kind";

    warnings.clear();
    auto none = ServerDataReader::LoadToDict("NoDefault", R"({"Card.A":{},"Card.B":{}})");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty()) << "one entry that is not Default gives no kind";
    EXPECT_EQ(warnings, (std::vector<std::string>{"can't parse data id = Card.A", "can't parse data id = Card.B"}));

    auto odd = ServerDataReader::LoadToDict("Odd", R"({"Card.X":{},"X.1":{"Lvl":2}})");
    EXPECT_EQ(odd->size(), 1u) << "a class name that names no record gives no kind";

    warnings.clear();
    EXPECT_FALSE(ServerDataReader::LoadToDict("Missing", "{}").has_value());
    EXPECT_EQ(warnings, (std::vector<std::string>{"Do not contains format for key: Missing"}));
    // Unreadable text under a known key gives an empty dictionary, while an unknown key gives no
    // dictionary at all.
    EXPECT_TRUE(ServerDataReader::LoadToDict("Player", "not json")->empty());
}

TEST_F(ServerData, ConfigurationByCatalogue) {
    ServerDataManager manager;
    EXPECT_EQ(manager.GetKeysFromCatalog("Features"), nullptr);
    manager.SyncConfig("Features", R"({"Chat":{"Enable":true},"Clan":{"Enable":false}})");
    manager.SyncConfig("Features", R"({"Chat":{"Enable":false}})");
    // Syncing again appends ids without removing duplicates, so Chat is listed twice although one
    // entry answers for it.
    EXPECT_EQ(*manager.GetKeysFromCatalog("Features"), (std::vector<std::string>{"Chat", "Clan", "Chat"}));
    EXPECT_FALSE(manager.Get("Chat")->Enable) << "the later sync replaces the switch";
    EXPECT_EQ(manager.Get("Nothing"), nullptr);
    int calls = 0;
    manager.LoadAsync([&](bool ok) {
        ++calls;
        EXPECT_FALSE(ok);
    });
    EXPECT_EQ(calls, 0) << "nothing to report before initialisation";
    manager.Initialize();
    manager.LoadAsync([&](bool ok) {
        ++calls;
        EXPECT_FALSE(ok);
    });
    // A null callback is allowed and leaves the count as it was.
    manager.LoadAsync(nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(ServerData, StartingStatePrintsInTheServerForm) {
    PlayerDataAsset asset;
    asset.Lvl = 2;
    asset.Gold = 50;
    auto chapter = std::make_shared<CampaignProgress_Server>();
    // The index becomes the stage number in the printed id, so slot 0 holds the score of
    // Campaign.1.Stage.0. Stages left unset print with score 0, ten stages in all.
    chapter->Progress[0] = 3;
    chapter->Progress[1] = 2;
    asset._campaign.set("Campaign.1", chapter);
    auto card = std::make_shared<CardProgressData>();
    card->Lvl = 1;
    asset.Card.set("Card.Caldor", card);
    std::string json = asset.ToString();
    const std::string head =
        R"({"Lvl":2,"Exp":0,"Gold":50,"Diamond":0,"Gp":0,"Army":{},"Card":{"Card.Caldor":{"Qty":0,"Lvl":1,"TrainLvl":0}},)"
        R"("Campaign":{)";
    EXPECT_EQ(json.substr(0, head.size()), head);
    EXPECT_EQ(json.find("_campaign"), std::string::npos);
    // Read after ToString: the case filled only _campaign, and by now Campaign holds its ten
    // stages.
    ASSERT_EQ(asset.Campaign.size(), 10u);
    EXPECT_EQ(asset.Campaign.at("Campaign.1.Stage.0")->Score, 3);
    EXPECT_EQ(asset.Campaign.at("Campaign.1.Stage.1")->Score, 2);
    EXPECT_EQ(asset.Campaign.at("Campaign.1.Stage.9")->Score, 0);
    EXPECT_NE(json.find(R"("Campaign.1.Stage.9":{"Score":0,"Reward3StarClaimed":false}})"), std::string::npos);

    // The developer's print of the asset writes that same text to the log.
    std::vector<std::string> lines;
    int sink = engine::log::AddSink(
        [&](engine::LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    asset.DebugData();
    engine::log::RemoveSink(sink);
    EXPECT_EQ(lines, std::vector<std::string>{json});
}

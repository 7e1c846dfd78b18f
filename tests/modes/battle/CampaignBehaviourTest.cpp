// The campaign's end of battle: the stars by the player's losses, the
// stage's rewards on a win only (every win, replays too), the better score
// kept in the stage's record, and the save written.
#include "BattleHudFixture.h"
#include "battle/BattleResultData.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CardProgressData.h"
#include "modes/battle/BattleBehaviours.h"

using battlehudtest::BattleHudFixture;

namespace {

// The same id serves as the defender on the record, as the key of the player's progress and as the
// report's Target, so the checks below can look it up in all three places.
constexpr const char* kStage = "Campaign.1.Stage.3";

RewardItemData_Editor Reward(const char* id, int qty) {
    RewardItemData_Editor reward;
    reward.Id = id;
    reward.Qty = qty;
    return reward;
}

// The stage is held by a shared pointer that the record also keeps, so a test can alter it after
// SetUp and the next End works with the altered stage.
struct CampaignEnd : BattleHudFixture {
    std::shared_ptr<BattleDataManager> record = std::make_shared<BattleDataManager>();
    std::shared_ptr<StageData_Editor> stage = std::make_shared<StageData_Editor>();
    Player* player = nullptr;

    void SetUp() override {
        BattleHudFixture::SetUp();
        player = NewGame();
        record->SetDefenderId(kStage);
        stage->Reward = {Reward("Resource.Gold", 40), Reward("Card.Caldor", 2)};
        record->StageData = stage;
    }
    // Runs one end of battle on a fresh result, so nothing is carried over from an earlier call
    // except what the player's data holds. The flag is a local, so the check passes only when the
    // callback comes before EndBattle returns.
    std::shared_ptr<BattleResultData> End(ResultStatus status, float casualties) {
        auto result = std::make_shared<BattleResultData>();
        result->_result = status;
        result->_casualtiesRateAtk = casualties;
        bool answered = false;
        BattleBehaviour_Campaign(record).EndBattle({}, result, [&] { answered = true; });
        EXPECT_TRUE(answered);
        return result;
    }
    // Gives -1 for a missing record, which keeps it apart from the 0 that a first lost battle
    // stores.
    int StoredScore() const {
        auto progress = player->Data().Get<CampaignProgressData>(kStage);
        return progress ? progress->Score : -1;
    }
    std::string Saved() const { return engine::Application::Preferences().GetString("DefaultPlayer"); }
};

}  // namespace

TEST_F(CampaignEnd, StarsFollowTheLossesAndTheBetterScoreIsKept) {
    struct Row {
        ResultStatus result;
        float casualties;
        int before;  // -1: no record yet
        int stars, kept;
    };
    // The rows sit on the edges of the star bands: losses of exactly 0.5 still earn three stars
    // and exactly 0.75 still earn two. 0.5000001f is a distinct float just over a half, so it
    // drops to two. Any result but a win earns 0 however light the losses.
    const Row rows[] = {
        {ResultStatus::Win, 0.0f, -1, 3, 3},       {ResultStatus::Win, 0.5f, -1, 3, 3},
        {ResultStatus::Win, 0.5000001f, -1, 2, 2}, {ResultStatus::Win, 0.75f, -1, 2, 2},
        {ResultStatus::Win, 0.76f, -1, 1, 1},      {ResultStatus::Win, 0.9f, 3, 1, 3},
        {ResultStatus::Win, 0.1f, 1, 3, 3},        {ResultStatus::Lose, 0.2f, 2, 0, 2},
        {ResultStatus::Lose, 1.0f, -1, 0, 0},      {ResultStatus::None, 0.0f, -1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << int(row.result) << " at " << row.casualties << " over " << row.before);
        // The rows share one player, so the last row's record has to go first. Otherwise the 3
        // kept by the second row would stand where the third expects 2.
        player->Data().Destroy(kStage);
        if (row.before >= 0) {
            auto old = std::make_shared<CampaignProgressData>();
            old->Score = row.before;
            player->Data().Set(kStage, old);
        }
        auto result = End(row.result, row.casualties);
        // The result carries this battle's stars while the record keeps the better of old and new:
        // a win at 0.9 over a stored 3 reports 1 and leaves 3.
        EXPECT_EQ(result->_score, row.stars);
        EXPECT_EQ(StoredScore(), row.kept);
        // The record reaches the save at once.
        EXPECT_NE(Saved().find(std::string(kStage) + "\":{\"Score\":" + std::to_string(row.kept)), std::string::npos);
    }
}

TEST_F(CampaignEnd, EveryWinGrantsTheStageRewardsAndALossNothing) {
    auto lost = End(ResultStatus::Lose, 1.0f);
    EXPECT_TRUE(lost->_rewardItems.empty());
    // 100 is the gold the player holds before any reward, the base for the sums below.
    EXPECT_EQ(player->Gold(), 100);

    auto first = End(ResultStatus::Win, 0.2f);
    ASSERT_EQ(first->_rewardItems.size(), 2u);
    EXPECT_EQ(first->_rewardItems[0].Id, "Resource.Gold");
    EXPECT_EQ(first->_rewardItems[1].Qty, 2);
    EXPECT_EQ(player->Gold(), 140);

    // A replay of a won stage pays again; the separate card rewards never do.
    stage->CardReward = {Reward("Card.Sorhan", 5)};
    // Losses of 0.9 earn a single star, yet the gold is paid in full: 140 + 40 = 180. The amount
    // does not depend on the stars.
    End(ResultStatus::Win, 0.9f);
    EXPECT_EQ(player->Gold(), 180);
    auto caldor = player->Data().Get<CardProgressData>("Card.Caldor");
    ASSERT_NE(caldor, nullptr);
    // The two wins pay 2 cards each, so the 5 holds one more than the stage's list accounts for.
    EXPECT_EQ(caldor->Qty, 5);
    EXPECT_EQ(player->Data().Get<CardProgressData>("Card.Sorhan"), nullptr);
    EXPECT_EQ(StoredScore(), 3);
}

TEST_F(CampaignEnd, ABattleWithoutItsStageScoresButGrantsNothing) {
    // The defender id stays on the record, so the progress still has its key even though there is
    // no stage to read rewards from.
    record->StageData = nullptr;
    auto result = End(ResultStatus::Win, 0.6f);
    EXPECT_EQ(result->_score, 2);
    EXPECT_TRUE(result->_rewardItems.empty());
    EXPECT_EQ(player->Gold(), 100);
    EXPECT_EQ(StoredScore(), 2);
}

// The other modes build their report and touch nothing of the player's.
TEST_F(CampaignEnd, OtherModesLeaveThePlayerAlone) {
    std::string before = Saved();
    auto result = std::make_shared<BattleResultData>();
    // A win, since a loss would grant nothing in any case and the checks below would prove little.
    result->_result = ResultStatus::Win;
    int calls = 0;
    BattleBehaviour_Conquest(record).EndBattle({}, result, [&] { ++calls; });
    BattleBehaviour_Adventure(record).EndBattle({}, result, [&] { ++calls; });
    BattleBehaviour_BattleEvent(record).EndBattle({}, result, [&] { ++calls; });
    BattleBehaviour_KingChallenge(record).EndBattle({}, result, [&] { ++calls; });
    // None of these four has called back by the time its EndBattle returns; the tutorial below
    // does so at once.
    EXPECT_EQ(calls, 0);
    BattleBehaviour_Tutorial(record).EndBattle({}, result, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(player->Data().Get<CampaignProgressData>(kStage), nullptr);
    EXPECT_TRUE(result->_rewardItems.empty());

    // The keys are gathered in the report's own order, which is not alphabetical, so the
    // comparison fixes the order of the entries as well as their names.
    auto report = BattleBehaviour_Conquest(record).PrepareData_EndArena({}, *result);
    std::vector<std::string> keys;
    for (const auto& [key, value] : report) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Target", "Result", "TurnCount", "AtkCasualties", "AttackArmy",
                                              "BattleStats", "DefCasualties", "ReplayId"}));
    EXPECT_EQ(report.at("Target"), kStage);
    EXPECT_EQ(report.at("Result"), "True");
    // The replay id: the date, a slash and ten characters of letter and digit.
    const std::string& replay = report.at("ReplayId");
    // 10 characters of date, the slash and 10 more make 21. This is an ASSERT because the lines
    // below index into the string.
    ASSERT_EQ(replay.size(), 21u);
    EXPECT_EQ(replay[10], '/');
    // The cast matters because isdigit and islower are undefined for a negative char. Index 11 is
    // the first character after the slash, a lower-case letter, and index 13 the third, a digit.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(replay[13])));
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(replay[11])));
}

// The tax collector on a simulated clock, and a day of the daily bonus.

#include <gtest/gtest.h>

#include "../cards/CardsFixture.h"
#include "data/player/ProfileData.h"
#include "data/records/CampaignProgressData.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/bonus/DailyBonus.h"
#include "economy/bonus/TaxCollector.h"
#include "scenes/SceneStackManager.h"

namespace {

using PlayerLevel::TaxCollector;

// Gives each test a player with a new profile and a collector at level 0. The collector keeps its
// level and countdown in statics, which outlive a test, so they are set back here and not left to
// a newly made collector.
class BonusTest : public cardtest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // SetUp runs for each test, but the types are registered once per process; the static flag
        // carries that over from one fixture object to the next.
        static bool registered = false;
        if (!registered) {
            RegisterBonusTypes();
            registered = true;
        }
        profile = std::make_shared<ProfileData>();
        player->SetProfile(profile);
        TaxCollector::Level = 0;
        TaxCollector::countDown = TaxCollector::INTERVAL;
    }
    void TearDown() override {
        TaxCollector::Level = 0;
        CardsTest::TearDown();
    }
    /// Seconds of simulated time in frames of 1/30 s.
    void Seconds(double s) { Frames(int(s * 30 + 0.5)); }

    std::shared_ptr<ProfileData> profile;
};

TEST_F(BonusTest, TheCollectorPaysItsLevelEveryTenSecondsOfRealTime) {
    auto* collector = Make<TaxCollector>("TaxCollector");
    ASSERT_EQ(TaxCollector::Instance(), collector);
    TaxCollector::Level = 3;
    collector->OnSceneLoaded(SceneType::City);
    // 25 s pass the marks at 10 s and 20 s: 2 x 3 = 6 gold, with about 5 s left on the countdown.
    Seconds(25);
    EXPECT_EQ(profile->gold, 6) << "paid after about 10 s and 20 s";

    // A paused game: real time still runs.
    world.SetTimeScale(0);
    // Now 35 s in all, past the third mark at 30 s: 6 + 3 = 9.
    Seconds(10);
    EXPECT_EQ(profile->gold, 9);
    world.SetTimeScale(1);

    TaxCollector::Level = 0;
    float before = TaxCollector::countDown;
    // About 5 s of the interval are left, so 3 s do not reach its end, where the countdown would
    // start again and upset the comparison below.
    Seconds(3);
    EXPECT_EQ(profile->gold, 9) << "level 0 pays nothing";
    EXPECT_LT(TaxCollector::countDown, before) << "but the countdown runs";
}

TEST_F(BonusTest, OutsideTheCityAndTheMapTheCollectorWaits) {
    auto* collector = Make<TaxCollector>("TaxCollector");
    TaxCollector::Level = 2;
    collector->OnSceneLoaded(SceneType::BattleCampaign);
    EXPECT_FALSE(collector->GetObject()->ActiveSelf());
    float before = TaxCollector::countDown;
    // Long enough for three payments, had the collector been counting.
    Seconds(30);
    EXPECT_EQ(TaxCollector::countDown, before);
    EXPECT_EQ(profile->gold, 0);
    collector->OnSceneLoaded(SceneType::Campaign);
    EXPECT_TRUE(collector->GetObject()->ActiveSelf());
    // The countdown kept its full interval while waiting, so 11 s hold one payment of 2.
    Seconds(11);
    EXPECT_EQ(profile->gold, 2);
}

TEST_F(BonusTest, ALaterCollectorLeavesTheFirstCounting) {
    auto* first = Make<TaxCollector>("First");
    TaxCollector::Level = 1;
    Seconds(6);
    engine::Ref<TaxCollector> second(Make<TaxCollector>("Second"));
    Frames(1);
    EXPECT_FALSE(second) << "the copy removed itself";
    EXPECT_EQ(TaxCollector::Instance(), first);
    // 6 s and 5 s make 11 s, enough for one payment of 1. Had the copy restarted the countdown,
    // only 5 s would have run and the gold would still be 0.
    Seconds(5);
    EXPECT_EQ(profile->gold, 1) << "the first kept its countdown";
}

TEST_F(BonusTest, TheTaxLevelStaysZeroWhateverWasPlayed) {
    auto* collector = Make<TaxCollector>("TaxCollector");
    auto stage = std::make_shared<CampaignProgressData>();
    stage->Score = 3;
    player->Data().Set("Campaign.2.Stage.4", stage);
    // Any value but 0 would do: the 0 below must come from RefreshLevel.
    TaxCollector::Level = 5;
    collector->RefreshLevel();
    EXPECT_EQ(TaxCollector::Level, 0);
}

TEST_F(BonusTest, ADayShowsItsNumberFromOneAndTheRewardsQuantity) {
    auto* day = Make<DailyBonusItemUI>("Day");
    day->txtDay = Make<engine::Text>("DayText", day->GetObject());
    day->txtNumber = Make<engine::Text>("Number", day->GetObject());
    day->imgReward = Make<engine::Image>("Reward", day->GetObject());
    day->UpdateUI(RewardItemData("Card.Pikeman", 50), 0);
    EXPECT_EQ(day->txtDay->GetText(), "1");
    EXPECT_EQ(day->txtNumber->GetText(), "x50");
    // The day index counts from 0, so 6 shows as 7.
    day->UpdateUI(RewardItemData("Card.Unknown", 2), 6);
    EXPECT_EQ(day->txtDay->GetText(), "7");
    DailyBonusManager bonus;
    EXPECT_EQ(DailyBonusManager::Instance(), &bonus);
    EXPECT_TRUE(bonus.AllBonus().empty());
    bool called = false;
    bonus.Refresh([&](bool) { called = true; });
    EXPECT_FALSE(called) << "there is no service to answer";
}

}  // namespace

/*
 * Checks how lines of achievement steps go from in progress to done to claimed as the player's
 * progress changes. Lines puts a container of steps into Resources and has to run before Build,
 * which makes a manager and lets it build its lines from them. A test then changes `level` or
 * `campaign`, which the manager reads through callbacks, and runs a check by CheckAll or by
 * stepping the world. What the manager announces is gathered in `done` and `counts`.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/achievement/AchievementManager.h"

using namespace Qirv::Achievement;
using Status = AchievementModel::ElementStatus;

namespace {

struct Step {
    std::string id;
    AchievementType type;
    int value;
};

// A container of lines made in code, the engine on an object of its own,
// and progress the test sets.
struct AchievementTest : ::testing::Test {
    engine::World world;
    AchievementManager* manager = nullptr;
    // No value stands for having no player.
    std::optional<int> level = 1;
    int campaign = 0;
    std::set<std::string> rewardRecords;
    std::vector<std::string> done;
    std::vector<int> counts;

    void SetUp() override {
        engine::log::ResetFaults();
        engine::Register<AchievementManager>();
        // These callbacks capture the test object, so TearDown has to reset them before it is
        // gone.
        AchievementSources::playerLevel = [this] { return level; };
        AchievementSources::campaignProgress = [this] { return campaign; };
        AchievementSources::hasRewardCache = [this](const std::string& id) { return rewardRecords.count(id) > 0; };
    }
    void TearDown() override {
        EXPECT_EQ(engine::log::FaultCount(), 0);
        AchievementSources::Reset();
        engine::Resources::Reset();
    }

    // Builds from the inside out: steps go into Resources first, then the group that refers to
    // them, then the container. Ids and keys become resource names, such as "step/Rank.1" and
    // "line/Rank", so tests keep them distinct.
    void Lines(const std::vector<std::pair<std::string, std::vector<Step>>>& lines) {
        auto container = std::make_unique<AchievementData_Container>();
        for (const auto& [key, steps] : lines) {
            auto group = std::make_unique<AchievementAssetGroup>();
            group->DisplayName = "phrase." + key;
            for (const auto& s : steps) {
                auto asset = std::make_unique<AchievementAsset>();
                asset->Id = s.id;
                asset->Type = s.type;
                asset->Value = s.value;
                asset->Reward = {{0, "Resource.Diamond", s.value * 10}};
                // Ownership moves to Resources here, so the group's reference is made from the
                // pointer that Add hands back.
                auto* added = static_cast<AchievementAsset*>(engine::Resources::Add(std::move(asset), "step/" + s.id));
                group->Assets.emplace_back(added);
            }
            auto* g = static_cast<AchievementAssetGroup*>(engine::Resources::Add(std::move(group), "line/" + key));
            container->Data.set(key, engine::Ref<AchievementAssetGroup>(g));
        }
        engine::Resources::Add(std::move(container), AchievementData_Container::kContainerAsset);
    }
    // Adds the listeners before any check can run, so no announcement is missed. Managers made
    // here share `done` and `counts`, and their lines are not built until InitializeAchievement is
    // called.
    AchievementManager* Engine(const std::string& name = "Achievements") {
        auto* m = world.CreateObject(name)->AddComponent<AchievementManager>();
        m->AddAchievementDoneListener(m, [this](const AchievementManager::ElementPtr& e) { done.push_back(e->Id()); });
        m->AddAchievementDoneCountListener(m, [this](int n) { counts.push_back(n); });
        return m;
    }
    void Build() {
        manager = Engine();
        manager->InitializeAchievement();
    }
    AchievementModel& Line(size_t i) { return *manager->Achievements().at(i); }
    // A copy of the line's step states at this moment, in step order.
    std::vector<Status> States(size_t i) {
        std::vector<Status> out;
        for (const auto& e : Line(i).Elements()) out.push_back(e->Status());
        return out;
    }
};

// Thresholds with gaps, so one level can reach several steps: level 5 reaches 2, 3 and 5 and
// leaves 8 open.
const std::vector<Step> kRank = {{"Rank.1", AchievementType::LevelUp, 2},
                                 {"Rank.2", AchievementType::LevelUp, 3},
                                 {"Rank.3", AchievementType::LevelUp, 5},
                                 {"Rank.4", AchievementType::LevelUp, 8}};

}  // namespace

TEST_F(AchievementTest, AJumpPastStepsMakesThemClaimableAnnouncesTheFirstAndCountsTheLineOnce) {
    Lines({{"Rank", kRank}});
    Build();
    ASSERT_EQ(manager->Achievements().size(), 1u);
    EXPECT_EQ(Line(0).Type(), AchievementType::LevelUp);
    EXPECT_EQ(Line(0).Current()->Id(), "Rank.1");

    manager->CheckAll();
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(counts.empty()) << "no line claimable: the stored total is already 0";

    level = 5;
    manager->CheckAll();
    EXPECT_EQ(States(0), (std::vector<Status>{Status::Done, Status::Done, Status::Done, Status::InProgress}));
    EXPECT_EQ(done, (std::vector<std::string>{"Rank.1"}));
    // The count is of lines with something to claim, not of steps: three steps are done, yet it is
    // 1.
    EXPECT_EQ(counts, (std::vector<int>{1}));
    EXPECT_EQ(Line(0).Value(), 5);
    manager->CheckAll();
    EXPECT_EQ(done.size(), 1u) << "a reached step is announced once";
    EXPECT_EQ(counts.size(), 1u);
}

TEST_F(AchievementTest, EachClaimMovesTheLineOnSoQuickClaimsNeverPayAStepTwice) {
    Lines({{"Rank", kRank}});
    Build();
    level = 3;
    manager->CheckAll();
    int refreshes = 0;
    // Set after the check, so only what the claims cause is counted.
    Line(0).SetRefreshListener([&] { ++refreshes; });

    Line(0).Claim();
    EXPECT_EQ(refreshes, 1);
    ASSERT_TRUE(Line(0).Current());
    EXPECT_EQ(Line(0).Current()->Id(), "Rank.2") << "the next step is current at once, not at the next check";
    // No check runs between the two claims, so this one must take Rank.2 and not Rank.1 again.
    Line(0).Claim();
    EXPECT_EQ(States(0),
              (std::vector<Status>{Status::Claimed, Status::Claimed, Status::InProgress, Status::InProgress}));
    EXPECT_EQ(Line(0).Current()->Id(), "Rank.3");

    manager->CheckAll();
    EXPECT_EQ(counts, (std::vector<int>{1, 0})) << "claiming the last claimable step drops the count to 0";

    // Every step claimed: the current one stays the last, and further claims do nothing.
    level = 99;
    manager->CheckAll();
    // Level 99 reaches Rank.3 and Rank.4, so two of these claims take a step and the third finds
    // none left.
    Line(0).Claim();
    Line(0).Claim();
    Line(0).Claim();
    EXPECT_EQ(Line(0).Current()->Id(), "Rank.4");
    EXPECT_EQ(Line(0).Index(), 3);
}

TEST_F(AchievementTest, EachKindReadsItsOwnProgress) {
    Lines({{"Rank", kRank},
           {"Road", {{"Road.1", AchievementType::Campaign, 1}, {"Road.2", AchievementType::Campaign, 2}}},
           {"League", {{"League.1", AchievementType::League, 1}, {"League.2", AchievementType::League, 2}}},
           {"Clan", {{"Clan.1", AchievementType::JoinClan, 0}}},
           {"Empty", {}}});
    Build();
    EXPECT_EQ(Line(4).Type(), AchievementType::LevelUp) << "a line without steps";
    EXPECT_EQ(Line(4).Current(), nullptr);

    // Level and campaign differ so that a line reading the wrong one shows. League.1 is reached at
    // 1 and League.2 is not at 2, so league lines follow the campaign progress, not the level.
    level = 2;
    campaign = 1;
    manager->CheckAll();
    // Lines reaching a step in one check are announced in line order; the
    // clan never moves and the empty line never counts.
    EXPECT_EQ(done, (std::vector<std::string>{"Rank.1", "Road.1", "League.1"}));
    EXPECT_EQ(counts, (std::vector<int>{3}));
    EXPECT_EQ(States(2), (std::vector<Status>{Status::Done, Status::InProgress}));
    // The clan step's threshold is 0, which a plain comparison with any progress here would meet,
    // yet it stays in progress.
    EXPECT_EQ(States(3), (std::vector<Status>{Status::InProgress}));

    // Without a player the level lines are skipped and count nothing.
    level.reset();
    manager->CheckAll();
    // Rank.1 is still unclaimed, but its line is skipped, which leaves the road and the league.
    EXPECT_EQ(counts.back(), 2);
    EXPECT_EQ(Line(0).Value(), 2) << "a skipped line keeps the last progress it saw";
}

TEST_F(AchievementTest, AStepWithItsRewardRecordIsClaimedAndThresholdsNeedNotRise) {
    Lines({{"Odd",
            {{"Odd.1", AchievementType::LevelUp, 6},
             {"Odd.2", AchievementType::LevelUp, 2},
             {"Odd.3", AchievementType::LevelUp, 3}}}});
    rewardRecords = {"Odd.2"};
    Build();
    level = 3;
    manager->CheckAll();
    // Each step is held to its own threshold: 3 misses the 6 of Odd.1 but still reaches Odd.3
    // behind it.
    EXPECT_EQ(States(0), (std::vector<Status>{Status::InProgress, Status::Claimed, Status::Done}));
    EXPECT_EQ(done, (std::vector<std::string>{"Odd.3"})) << "a step already rewarded is not announced";
    EXPECT_EQ(Line(0).Current()->Id(), "Odd.1") << "the current step is the first not claimed, reached or not";
    // The line counts because Odd.3 can be claimed, even though its current step is not reached.
    EXPECT_EQ(counts, (std::vector<int>{1}));
}

TEST_F(AchievementTest, ChecksStartOnceAfterTheirDelayRunInGameTimeAndALaterEngineLeaves) {
    Lines({{"Rank", kRank}});
    Build();
    manager->InitializeAchievement();
    EXPECT_EQ(manager->Achievements().size(), 1u) << "the lines are built once";
    EXPECT_EQ(AchievementManager::Instance(), manager);

    level = 2;
    manager->StartCheckAchievement(2);
    // A second start is ignored. If its delay of 0 took effect, Rank.1 would be announced within
    // the first 1.5 s.
    manager->StartCheckAchievement(0);
    for (int i = 0; i < 45; ++i) world.Step(1.0 / 30);  // 1.5 s
    EXPECT_TRUE(done.empty()) << "the first check waits for its delay";
    // One more second makes 2.5 s in all, past the 2 s delay.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 30);
    EXPECT_EQ(done, (std::vector<std::string>{"Rank.1"}));

    world.SetTimeScale(0);
    level = 3;
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 30);
    EXPECT_EQ(done.size(), 1u) << "paused game time pauses the checks";
    world.SetTimeScale(1);
    // Half a second of running time is enough for another check, which finds Rank.2 reached by the
    // level set during the pause.
    for (int i = 0; i < 15; ++i) world.Step(1.0 / 30);
    EXPECT_EQ(done.size(), 2u);

    // Held as a Ref because it turns false once its object is gone, where a plain pointer would
    // dangle.
    engine::Ref<AchievementManager> copy(Engine("Copy"));
    world.Step(1.0 / 30);
    EXPECT_EQ(AchievementManager::Instance(), manager);
    EXPECT_FALSE(copy) << "a second engine removes itself";
}

TEST_F(AchievementTest, TheContainerListsEveryStepById) {
    Lines({{"Rank", kRank}, {"Road", {{"Road.1", AchievementType::Campaign, 1}}}});
    auto container = engine::Resources::Load<AchievementData_Container>(AchievementData_Container::kContainerAsset);
    ASSERT_TRUE(container);
    auto byId = container->GetDataObject();
    // Four Rank steps and one Road step, gathered across both lines.
    EXPECT_EQ(byId.size(), 5u);
    ASSERT_TRUE(byId.find("Road.1"));
    EXPECT_EQ((*byId.find("Road.1"))->Value, 1);
}

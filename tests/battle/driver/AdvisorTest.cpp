/*
 * Tests how an advisor counts turns, casts and aims, in a bare world with no battle around it. The
 * fixture puts the AI and the advisor on one object, and the AI takes its settings through
 * reflected fields. A turn is played by calling BeginTurn and then CheckSkill, whose return value
 * is the time to wait for a cast, or 0 when none is due. Outcomes come back through two listeners
 * that fill the fixture's lists, which the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "battle/driver/Advisor.h"
#include "battle/driver/AdvisorAI.h"
#include "battle/driver/AdvisorUI.h"
#include "battle/formation/Node.h"
#include "battle/formation/NodeManager.h"
#include "battle/unit/Skill.h"
#include "data/models/SkillModel.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// With complete set, the completion is invoked inside Activate, so a cast is over before the call
// returns. With it cleared, the advisor stays in its attacking state.
struct CountingWidget : AdvisorUI {
    int activations = 0;
    bool complete = true;
    void Activate() override {
        ++activations;
        if (complete) _onActionCompleted.Invoke();
    }
};

struct AdvisorFixture : ::testing::Test {
    World world;
    Object* obj = nullptr;
    Advisor* advisor = nullptr;
    AdvisorAI* ai = nullptr;
    std::vector<std::tuple<int, int, bool>> reports;
    std::vector<Team> used;

    template <class AI = AdvisorAI>
    void Make(int interval, bool firstCast, float waiting = 1) {
        obj = world.CreateObject("Advisor");
        obj->AddComponent<Skill>();
        ai = obj->AddComponent<AI>();
        advisor = obj->AddComponent<Advisor>();
        // Designer values, as a template would give them.
        SetDesignerValues(interval, firstCast, waiting);
        advisor->SetTeam(Team::Enemy);
        ai->SetTurnChangedListener([this](int c, int n, bool a) { reports.emplace_back(c, n, a); });
        advisor->SetAdvisorSkillUsedListener([this](Team t) { used.push_back(t); });
        // Values and listeners are in place before this first step, so nothing the components do
        // in it is missed.
        world.Step(0.02);
    }
    template <class T>
    T& Field(const char* name) {
        // The cast to AdvisorAI gives the address the field lookup expects, even when Make built a
        // derived AI. T must be the field's exact type, since nothing checks the cast.
        return *static_cast<T*>(engine::TypeOf<AdvisorAI>()->FindField(name)->at(static_cast<AdvisorAI*>(ai)));
    }
    void SetDesignerValues(int interval, bool firstCast, float waiting) {
        Field<int>("intervalTurn") = interval;
        Field<bool>("firstCast") = firstCast;
        Field<float>("battleWaitingTime") = waiting;
    }
};

}  // namespace

TEST_F(AdvisorFixture, CountsToTheIntervalCastsAndReportsTheRefillLater) {
    Make(3, false, 1);
    CountingWidget widget;
    advisor->SetAdvisorUI(&widget);
    std::vector<float> waits;
    for (int turn = 1; turn <= 3; ++turn) {
        ai->BeginTurn(turn);
        // With an interval of 3, turns 1 and 2 return 0 and turn 3 returns the waiting time of 1.
        waits.push_back(ai->CheckSkill(turn));
    }
    EXPECT_EQ(waits, (std::vector<float>{0, 0, 1}));
    EXPECT_EQ(widget.activations, 1);
    EXPECT_EQ(used, std::vector<Team>{Team::Enemy});  // no skill: nothing launched, the cast still ends
    EXPECT_FALSE(advisor->IsAttacking());
    using R = std::tuple<int, int, bool>;
    EXPECT_EQ(reports, (std::vector<R>{{1, 3, true}, {2, 3, true}, {3, 3, true}}));
    // Forty steps of 0.02 s make 0.8 s, just enough to pass that moment.
    for (int i = 0; i < 40; ++i) world.Step(0.02);  // 0.7 s after the check
    EXPECT_EQ(reports.back(), R(0, 3, false));
    EXPECT_EQ(ai->TurnCount(), 0);
}

TEST_F(AdvisorFixture, FirstCastFallsInTurnOneThenEveryInterval) {
    Make(2, true);
    std::vector<int> castTurns;
    for (int turn = 1; turn <= 5; ++turn) {
        ai->BeginTurn(turn);
        // The default waiting time is 1, so a result above 0 marks a cast. After turn 1, an
        // interval of 2 gives turns 3 and 5.
        if (ai->CheckSkill(turn) > 0) castTurns.push_back(turn);
    }
    EXPECT_EQ(castTurns, (std::vector<int>{1, 3, 5}));
    // Without a widget the advisor casts at once.
    EXPECT_EQ(used.size(), 3u);
}

TEST_F(AdvisorFixture, ACastDueWhileTheLastIsPendingActivatesNothingButStillWaits) {
    Make(1, false, 0.2f);
    CountingWidget widget;
    // The first cast never completes, so it is still pending when the interval of 1 makes turn 2
    // due as well.
    widget.complete = false;
    advisor->SetAdvisorUI(&widget);
    ai->BeginTurn(1);
    EXPECT_FLOAT_EQ(ai->CheckSkill(1), 0.2f);
    EXPECT_TRUE(advisor->IsAttacking());
    ai->BeginTurn(2);
    EXPECT_FLOAT_EQ(ai->CheckSkill(2), 0.2f);
    EXPECT_EQ(widget.activations, 1);
    world.Step(0.02);  // a waiting time under 0.3 s reports the refill on the next frame
    EXPECT_EQ(std::get<2>(reports.back()), false);
}

TEST_F(AdvisorFixture, AWidgetLinkedTwiceFiresTwice) {
    Make(1, false);
    CountingWidget widget;
    advisor->SetAdvisorUI(&widget);
    // Linking again adds to the first link instead of replacing it, so one Attack gives two
    // reports.
    advisor->SetAdvisorUI(&widget);
    advisor->Attack();
    EXPECT_EQ(used.size(), 2u);
}

TEST_F(AdvisorFixture, LandingPointIsTheCentreOfTheAimedFormation) {
    Make(1, false);
    auto& grid = Formation::NodeManager::Instance();
    // The grid is a singleton that outlives the fixture, so it is emptied before use and again at
    // the end.
    grid.Clear();
    grid.Obtain(Team::Player, 0)->SetPosition4({-2, 0, 0});
    grid.Obtain(Team::Player, 1)->SetPosition4({-4, 2, 0});
    grid.Obtain(Team::Enemy, 0)->SetPosition4({3, 1, 0});
    SkillModel skill;
    skill._preferredTarget = PreferredTarget::Opponent;  // the enemy advisor aims at the player
    // The mean of the two player nodes: x is (-2 - 4) / 2 = -3 and y is (0 + 2) / 2 = 1.
    EXPECT_EQ(ai->GetTargetPosition(&skill), glm::vec3(-3, 1, 0));
    skill._preferredTarget = PreferredTarget::Ally;
    EXPECT_EQ(ai->GetTargetPosition(&skill), glm::vec3(3, 1, 0));
    EXPECT_EQ(ai->GetTargetPosition(nullptr), glm::vec3(0));
    grid.Clear();
    EXPECT_EQ(ai->GetTargetPosition(&skill), glm::vec3(0));
}

TEST_F(AdvisorFixture, LuomeiAlwaysAimsAtTheFieldCentre) {
    Make<LuomeiAI>(1, false);
    auto& grid = Formation::NodeManager::Instance();
    grid.Clear();
    // Averaging this single node would give (-2, 1, 0), so the zero expected below shows that the
    // grid is ignored.
    grid.Obtain(Team::Player, 0)->SetPosition4({-2, 1, 0});
    SkillModel skill;
    skill._preferredTarget = PreferredTarget::Opponent;
    EXPECT_EQ(ai->GetTargetPosition(&skill), glm::vec3(0));
    grid.Clear();
}

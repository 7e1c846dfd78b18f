#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTimeManager.h"
#include "battle/driver/Battle.h"
#include "battle/driver/BattleBehaviour.h"
#include "battle/formation/Node.h"
#include "battle/projectiles/Projectile.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "data/battle/BattleDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct RecordingBehaviour : BattleBehaviour {
    std::vector<std::string> calls;
    void StartBattle(const ArmyData_Battle&) override { calls.push_back("start"); }
    void EndBattle(const ArmyData_Battle&, std::shared_ptr<BattleResultData> r, std::function<void()> done) override {
        calls.push_back(r && r->_result == ResultStatus::Lose ? "end:Lose" : "end:?");
        done();
    }
};

struct Controller : IBattleController {
    RecordingBehaviour behaviour;
    BattleType asked = BattleType::Campaign;
    bool answer = true;
    BattleBehaviour* GetBattleBehaviour(BattleType type) override {
        asked = type;
        return answer ? &behaviour : nullptr;
    }
};

// A battle scene with no armies: enough for the stage machine and the
// bookkeeping; units are added by hand where a test needs them.
struct BattleFixture : ::testing::Test {
    World world;
    std::shared_ptr<BattleDataManager> record = std::make_shared<BattleDataManager>();
    Object* root = nullptr;
    Battle* battle = nullptr;
    std::vector<std::string> events;

    void Make(BattleType type = BattleType::Test) {
        record->SetBattleType(type);
        record->SetDefenderId("Stage.7");
        root = world.CreateObject("Battle");
        root->AddComponent<BattleTimeManager>();
        battle = root->AddComponent<Battle>();
        battle->SetTurnSequence({CharClass::Inf, CharClass::Skr, CharClass::Cav});
        battle->SetBattleLoadedListener([this] { events.push_back("loaded"); });
        battle->SetBattleStartListener([this] { events.push_back("start"); });
        battle->SetBattleRoundChanged([this](int r) { events.push_back("round" + std::to_string(r)); });
        battle->SetBattleNextTurnListener([this](CharClass c, int t) {
            events.push_back("turn" + std::to_string(int(c)) + "." + std::to_string(t));
            battle->OnGameRoundAnimationFinished();
        });
        battle->SetBattleExitedListener([this] { events.push_back("exited"); });
        battle->SetBattleFinishedListener([this](const BattleResultData& r) {
            events.push_back("finished:" + std::to_string(int(r._result)) + ":" + r._battleId);
        });
    }
    // Steps until the predicate holds or `seconds` have passed; the time taken.
    double RunUntil(const std::function<bool()>& done, double seconds, double dt = 0.05) {
        double t = 0;
        while (t < seconds && !done()) {
            world.Step(dt);
            t += dt;
        }
        return t;
    }
    bool Has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

}  // namespace

TEST_F(BattleFixture, EmptyArmiesLoseAfterTheCountdownAndTheResultFollowsTheCheer) {
    Make();
    Controller controller;
    controller.answer = false;  // a test battle has no mode behaviour
    battle->SetController(&controller);
    std::vector<std::pair<CharClass, bool>> alive;
    battle->SetBattleCharClassAlive([&](CharClass c, bool a) { alive.emplace_back(c, a); });

    double t = RunUntil([&] { return Has("finished:2:Stage.7"); }, 20);
    EXPECT_EQ(alive, (std::vector<std::pair<CharClass, bool>>{
                         {CharClass::Inf, false}, {CharClass::Skr, false}, {CharClass::Cav, false}}));
    // Countdown 3 s, cheer 2 s, then the result 0.05 s later.
    EXPECT_GT(t, 5.0);
    EXPECT_LT(t, 5.6);
    // Nothing to fight: the first turn search finds no class, counts a new
    // round and no turn, and the end test finds the player without units.
    EXPECT_EQ(events,
              (std::vector<std::string>{"loaded", "start", "round1", "round2", "turn0.0", "finished:2:Stage.7"}));
    EXPECT_EQ(battle->BattleResult(), ResultStatus::Lose);
    ASSERT_TRUE(battle->BattleResultData());
    EXPECT_EQ(battle->BattleResultData()->_battleTurn, 0);
    EXPECT_EQ(battle->BattleResultData()->_casualtiesRateAtk, 0.f);
    EXPECT_EQ(controller.asked, BattleType::Test);
    EXPECT_TRUE(controller.behaviour.calls.empty());
    EXPECT_EQ(battle->GetBattleStage(), BattleStage::None);
}

TEST_F(BattleFixture, ModeHooksRunAtStartAndEnd) {
    Make(BattleType::Campaign);
    Controller controller;
    battle->SetController(&controller);
    RunUntil([&] { return Has("finished:2:Stage.7"); }, 20);
    EXPECT_EQ(controller.behaviour.calls, (std::vector<std::string>{"start", "end:Lose"}));
}

TEST_F(BattleFixture, ATutorialBattleExitsInsteadOfShowingAResult) {
    Make(BattleType::Tutorial);
    RunUntil([] { return false; }, 12);
    EXPECT_TRUE(Has("exited"));
    EXPECT_FALSE(Has("finished:2:Stage.7"));
    EXPECT_EQ(battle->GetBattleStage(), BattleStage::Cheer);
}

TEST_F(BattleFixture, ABosssReportedHpChangesAddUp) {
    Make();
    EXPECT_EQ(battle->HpChangedStack(), 0);
    battle->OnBoss_HealthChanged(20001, -1200);
    battle->OnBoss_HealthChanged(20001, -300);
    EXPECT_EQ(battle->HpChangedStack(), -1500);
    battle->OnBoss_HealthChanged(20001, 500);
    EXPECT_EQ(battle->HpChangedStack(), -1000);
}

TEST_F(BattleFixture, WithoutAutoStartTheBattleWaitsForStartBattle) {
    Make();
    battle->SetAutoStartBattle(false);
    RunUntil([] { return false; }, 4);
    EXPECT_EQ(battle->GetBattleStage(), BattleStage::StartBattle);
    EXPECT_FALSE(Has("start"));
    battle->Attack();  // not fighting: ignored
    EXPECT_EQ(battle->GetBattlePhase(), BattlePhase::None);
    battle->StartBattle();
    EXPECT_EQ(battle->GetBattleStage(), BattleStage::Countdown);
    RunUntil([&] { return Has("round1"); }, 4);
    EXPECT_TRUE(Has("round1"));
}

TEST_F(BattleFixture, AnEmptyTurnSequenceCountsRoundsButNoTurns) {
    Make();
    world.Step(0.05);
    battle->SetTurnSequence({});
    for (int i = 0; i < 3; ++i) battle->NextTurn();
    EXPECT_EQ(battle->Round(), 3);
    EXPECT_EQ(battle->AttackingTurn(), 0);
    EXPECT_EQ(battle->AttackingClass(), CharClass::None);
    EXPECT_EQ(battle->AttackingGroupId(), -1);
}

TEST_F(BattleFixture, NodePositionsFollowPivotRowsColumnsAndTheDepthCurve) {
    Make();
    world.Step(0.05);
    Formation::Node node;
    node.SetTeam(Team::Enemy);
    node.SetRow(2);
    node.SetCol(3);
    node.SetSpace(2);
    int updates = 0;
    node.SetNotifyUpdateListener([&] { ++updates; });
    battle->OnNodeCoordUpdated(1.2f, &node);
    // No red pivot given: the origin. u = 3 + 0.5.
    EXPECT_FLOAT_EQ(node.Position1().x, 3.5f);
    EXPECT_FLOAT_EQ(node.Position1().y, 2);
    EXPECT_FLOAT_EQ(node.Position3().x, 0.5f * 2 + 0.5f * 1.2f);
    EXPECT_FLOAT_EQ(node.Position3().y, 3.5f * 0.26f);
    EXPECT_FLOAT_EQ(node.Position4().x, node.Position3().x);  // the default curve is flat
    EXPECT_FLOAT_EQ(node.Position4().z, 3.f / 12);
    EXPECT_EQ(updates, 1);

    node.SetTeam(Team::Player);  // the player's rows run the other way
    battle->OnNodeCoordUpdated(0, &node);
    EXPECT_FLOAT_EQ(node.Position3().x, -1.f);
}

namespace {

// Units registered by hand: a unit of a class on a side, alive with 10 hp.
struct UnitsFixture : BattleFixture {
    int nextId = 10001;
    Character* AddUnit(Team team, CharClass cls) {
        Object* o = world.CreateObject("Unit");
        auto* health = o->AddComponent<Health>();
        auto* unit = o->AddComponent<Character>();
        unit->SetCharId(nextId++);
        unit->SetTeam(team);
        unit->SetCharClass(cls);
        unit->SetGroupId(cls == CharClass::Inf ? 0 : cls == CharClass::Skr ? 1 : 2);
        health->SetMaxHp(10);
        health->SetHp(10);
        battle->BattleObjs().AddChar(unit);
        return unit;
    }
    std::string Turns(int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            battle->NextTurn();
            out += fmt::format("{}:{}:{} ", int(battle->AttackingClass()), battle->AttackingTurn(), battle->Round());
        }
        return out;
    }
};

}  // namespace

TEST_F(UnitsFixture, TurnsCycleTheClassesAndARoundEndsOnlyWhenTheSearchRunsOut) {
    Make();
    world.Step(0.05);
    AddUnit(Team::Player, CharClass::Inf);
    AddUnit(Team::Enemy, CharClass::Skr);
    Character* cav = AddUnit(Team::Enemy, CharClass::Cav);
    battle->BeginRound(1);
    // (class, turn, round): Inf 1, Skr 2, Cav 3; after the last class the
    // position wraps without a new round.
    EXPECT_EQ(Turns(4), "1:1:1 2:2:1 3:3:1 1:4:1 ");
    EXPECT_EQ(Turns(1), "2:5:1 ");
    battle->BattleObjs().RemoveChar(cav);
    // The search after the skirmishers runs out: round 2, and the infantry
    // follows in the same step.
    EXPECT_EQ(Turns(2), "1:6:2 2:7:2 ");
    EXPECT_TRUE(Has("round2"));
}

TEST_F(UnitsFixture, RoundLimitDecidesByLiveUnitsOnceThePositionWraps) {
    struct Case {
        int playerUnits, enemyUnits;
        ResultStatus expected;
    };
    // Both sides always field cavalry, so the third turn ends the sequence.
    for (Case c : {Case{3, 2, ResultStatus::Win}, Case{2, 2, ResultStatus::Lose}, Case{2, 3, ResultStatus::Lose}}) {
        events.clear();
        record->SetLimitRound(1);
        Make();
        world.Step(0.05);  // loads: the limit is read from the record
        for (int i = 0; i < c.playerUnits; ++i) AddUnit(Team::Player, i == 1 ? CharClass::Cav : CharClass::Inf);
        for (int i = 0; i < c.enemyUnits; ++i) AddUnit(Team::Enemy, i == 1 ? CharClass::Cav : CharClass::Skr);
        battle->BeginRound(1);
        ResultStatus r = ResultStatus::None;
        battle->NextTurn();  // infantry
        EXPECT_FALSE(battle->IsFinishBattle(r));
        battle->NextTurn();  // skirmishers
        battle->NextTurn();  // cavalry: the position is back at 0 in round 1
        EXPECT_TRUE(battle->IsFinishBattle(r)) << c.playerUnits << " v " << c.enemyUnits;
        EXPECT_EQ(r, c.expected) << c.playerUnits << " v " << c.enemyUnits;
        Object::Destroy(root);
        world.Step(0.05);
    }
}

TEST_F(UnitsFixture, TheOneTeamTestRecordsTheFirstResultOnly) {
    Make();
    world.Step(0.05);
    Character* p = AddUnit(Team::Player, CharClass::Inf);
    Character* e = AddUnit(Team::Enemy, CharClass::Inf);
    ResultStatus r = ResultStatus::None;
    EXPECT_FALSE(battle->IsOneTeamDeath(r));
    battle->BattleObjs().RemoveChar(e);
    EXPECT_TRUE(battle->IsOneTeamDeath(r));
    EXPECT_EQ(r, ResultStatus::Win);
    battle->BattleObjs().RemoveChar(p);
    EXPECT_TRUE(battle->IsOneTeamDeath(r));
    EXPECT_EQ(r, ResultStatus::Win);  // never changed once set
}

TEST_F(UnitsFixture, GroupQueriesSeeTheGroupsLiveUnitsAndWhetherOneRunsOrFallsBack) {
    Make();
    world.Step(0.05);
    Character* a = AddUnit(Team::Player, CharClass::Inf);
    Character* b = AddUnit(Team::Player, CharClass::Inf);
    AddUnit(Team::Enemy, CharClass::Inf);
    EXPECT_TRUE(battle->CanAttack(Team::Player, 0));
    EXPECT_FALSE(battle->CanAttack(Team::Player, 2)) << "no cavalry";
    EXPECT_FALSE(battle->CanAttack(Team::Player, -1));
    EXPECT_FALSE(battle->IsGroupMoving(Team::Player, 0));
    b->Move();  // asked to run: counts before the state is applied
    EXPECT_TRUE(battle->IsGroupMoving(Team::Player, 0));
    EXPECT_FALSE(battle->IsGroupMoving(Team::Enemy, 0)) << "the other side's group of the same id";
    b->Idle();
    a->MoveBack();
    EXPECT_TRUE(battle->IsGroupMoving(Team::Player, 0));
    a->Idle();
    EXPECT_FALSE(battle->IsGroupMoving(Team::Player, 0));
    EXPECT_FALSE(battle->IsGroupMoving(Team::Player, -1));
    battle->BattleObjs().RemoveChar(a);
    battle->BattleObjs().RemoveChar(b);
    EXPECT_FALSE(battle->CanAttack(Team::Player, 0));
}

TEST_F(UnitsFixture, ARoundLimitIsMissedWhenTheSearchRunsIntoTheNextRound) {
    record->SetLimitRound(1);
    Make();
    world.Step(0.05);
    AddUnit(Team::Player, CharClass::Inf);
    AddUnit(Team::Enemy, CharClass::Skr);
    battle->BeginRound(1);
    ResultStatus r = ResultStatus::None;
    battle->NextTurn();
    battle->NextTurn();
    battle->NextTurn();  // no cavalry: round 2 begins with the infantry
    EXPECT_EQ(battle->Round(), 2);
    EXPECT_FALSE(battle->IsFinishBattle(r));
}

namespace {

// The turn machine run frame by frame with hand-made units, which have no
// AI: whatever a unit would report (its first attack, its readiness to
// reform) the test reports for it.
struct TurnFixture : UnitsFixture {
    double clock = 0;
    std::vector<std::pair<std::string, double>> stamps;
    std::vector<int> seconds;
    std::vector<std::pair<float, float>> attackTimes;
    Character* player = nullptr;
    Character* enemy = nullptr;

    void Begin() {
        Make();
        battle->SetBattleTurnBeganListener([this] { stamps.emplace_back("began", clock); });
        battle->SetBattleTurnFinishedListener([this] { stamps.emplace_back("finished", clock); });
        battle->SetBattleNextTurnListener([this](CharClass, int t) {
            stamps.emplace_back("turn" + std::to_string(t), clock);
            battle->OnGameRoundAnimationFinished();
        });
        battle->SetBattleTimeChangedListener([this](int s) { seconds.push_back(s); });
        battle->SetAttackTimeChangedListener([this](float e, float t) { attackTimes.emplace_back(e, t); });
        Step();  // loads two empty armies; the units come by hand
        player = AddUnit(Team::Player, CharClass::Inf);
        enemy = AddUnit(Team::Enemy, CharClass::Inf);
    }
    void Step(double dt = 0.05) {
        world.Step(dt);
        clock += dt;
    }
    // Steps until the phase is reached; false when it is not within `limit` s.
    bool StepTo(BattlePhase phase, double limit = 12) {
        for (double t = 0; t < limit; t += 0.05) {
            if (battle->GetBattleStage() == BattleStage::Fighting && battle->GetBattlePhase() == phase) return true;
            Step();
        }
        return false;
    }
    double At(const std::string& name) const {
        for (const auto& [n, t] : stamps)
            if (n == name) return t;
        return -1;
    }
};

}  // namespace

TEST_F(TurnFixture, ATurnWithoutAnAttackEndsAfterTheMoveCheckAndTheNextWaitsForAttack) {
    Begin();
    ASSERT_TRUE(StepTo(BattlePhase::MoveToOpponent));
    // No advisor and no special skill: both skill pauses are skipped, so
    // only the half second after the banner and one frame for each of the
    // nine phases on the way lie between turn and begin (0.9 s at 20 frames
    // a second; a skill pause not skipped would add another 0.5 s).
    EXPECT_GT(At("began") - At("turn1"), 0.45);
    EXPECT_LT(At("began") - At("turn1"), 1.2);

    ASSERT_TRUE(StepTo(BattlePhase::None));
    // Nobody attacked: the walk to the enemy gives up after 5 s and the
    // attack time never starts.
    EXPECT_GT(At("finished") - At("began"), 4.95);
    EXPECT_LT(At("finished") - At("began"), 5.3);
    EXPECT_TRUE(attackTimes.empty());

    // Without the automatic next turn the battle rests until Attack().
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(battle->GetBattlePhase(), BattlePhase::None);
    EXPECT_EQ(battle->AttackingTurn(), 1);
    battle->Attack();
    Step();
    EXPECT_EQ(battle->AttackingTurn(), 2);

    // Attack() in the middle of a turn abandons it for a new one.
    ASSERT_TRUE(StepTo(BattlePhase::MoveToOpponent));
    battle->Attack();
    Step();
    EXPECT_EQ(battle->AttackingTurn(), 3);
    EXPECT_EQ(std::count_if(stamps.begin(), stamps.end(), [](const auto& s) { return s.first == "finished"; }), 1);

    // Whole seconds of fighting, each announced once, from 1 on.
    ASSERT_FALSE(seconds.empty());
    EXPECT_EQ(seconds.front(), 1);
    for (size_t i = 1; i < seconds.size(); ++i) EXPECT_EQ(seconds[i], seconds[i - 1] + 1);
}

TEST_F(TurnFixture, TheAttackEndsWhenTheGroupsAreReadyAndNoProjectileFlies) {
    Begin();
    ASSERT_TRUE(StepTo(BattlePhase::MoveToOpponent));
    battle->NotifyFirstAttackOnTurn(enemy->Id());  // either side may strike first
    EXPECT_EQ(battle->GetBattlePhase(), BattlePhase::Attack);
    Object* arrow = world.CreateObject("Arrow");
    battle->OnProjectile_Created(arrow->AddComponent<Projectile>());
    battle->OnCharacter_ReadyReform(player->Id());
    battle->OnCharacter_ReadyReform(enemy->Id());
    for (int i = 0; i < 10; ++i) Step();
    // Everyone is ready, but an arrow still flies.
    EXPECT_EQ(battle->GetBattlePhase(), BattlePhase::Attack);
    Object::Destroy(arrow);
    Step();
    Step();
    EXPECT_EQ(battle->GetBattlePhase(), BattlePhase::Attack_Delay);
    ASSERT_FALSE(attackTimes.empty());
    EXPECT_FLOAT_EQ(attackTimes.back().second, 5.75f);  // the infantry's attack time
    EXPECT_LT(attackTimes.back().first, 1.f);
}

TEST_F(TurnFixture, TheAttackTimeRunsOutOnceAndStopsEveryUnit) {
    Begin();
    ASSERT_TRUE(StepTo(BattlePhase::MoveToOpponent));
    battle->NotifyFirstAttackOnTurn(player->Id());
    battle->OnCharacter_ReadyReform(player->Id());  // the enemy never gets ready
    player->Cheer();                                // busy with something else when the time runs out
    enemy->Cheer();
    Step();
    ASSERT_EQ(player->State(), HeroState::Cheer);
    ASSERT_TRUE(StepTo(BattlePhase::Attack_Delay, 7));
    ASSERT_FALSE(attackTimes.empty());
    EXPECT_FLOAT_EQ(attackTimes.back().first, 5.75f);
    EXPECT_GT(attackTimes.size(), 100u);
    // The event stops with the timer: the last two reports are not both full.
    ASSERT_GE(attackTimes.size(), 2u);
    EXPECT_LT(attackTimes[attackTimes.size() - 2].first, 5.75f);
    EXPECT_TRUE(battle->TurnTimeExpire());
    EXPECT_EQ(player->NextState(), HeroState::Idle);
    EXPECT_EQ(enemy->NextState(), HeroState::Idle);
}

/*
 * Runs movement and skill use on units in a world that is stepped by hand, so distances and delays
 * can be worked out from the step lengths. For movement, Runner makes a unit and passes its first
 * frame, Run sets the goal and starts the run, and later steps carry it along while arrivals
 * collect in a vector. For skills, the entries and orders are written into the component's fields
 * while the unit is being made, and the rotations are read after a first step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UnitFixture.h"
#include "data/assets/SkillAsset.h"
#include "data/catalogue/Configs.h"

using namespace unit_test;

namespace {

struct MovementTest : UnitWorld {
    // Move types in order of arrival. Every Runner of a test reports here, so the entries do not
    // tell which unit arrived.
    std::vector<Movement::MoveType> finished;

    Unit Runner(glm::vec3 at, float speed) {
        Unit u = MakeUnit(at, 100, speed);
        u.movement->SetOnMoveFinishListener([this](Movement::MoveType t) { finished.push_back(t); });
        world.Step(0.001);  // the first frame
        return u;
    }
    // Target and type are set before Move, so that the run starts with both in place. The short
    // step at the end may already move the unit a little, which is why callers allow a tolerance
    // or measure from a position taken after Run.
    void Run(Unit& u, glm::vec3 to, Movement::MoveType type) {
        u.movement->SetTarget(to);
        u.movement->SetMoveType(type);
        u.character->Move();
        world.Step(0.001);  // the state takes effect
    }
    static float X(const Unit& u) { return u.object->GetTransform()->Position().x; }
};

}  // namespace

TEST_F(MovementTest, AMoveSnapsOntoItsTargetInTheFrameItWouldPassIt) {
    Unit u = Runner({0, 0, 0}, 2);
    Run(u, {1, 0, 0}, Movement::MoveType::ToEnemy);
    // 0.25 s at speed 2 gives 0.5, half of the way.
    world.Step(0.25);
    EXPECT_NEAR(X(u), 0.5f, 0.01f);
    EXPECT_EQ(u.character->Direction(), FaceDirection::Right);
    EXPECT_TRUE(finished.empty());
    world.Step(0.3);  // 0.6 more would pass the target
    EXPECT_FLOAT_EQ(X(u), 1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], Movement::MoveType::ToEnemy);
    // Arrival only requests Idle. State is checked after one more step, when the request has taken
    // effect.
    EXPECT_EQ(u.character->NextState(), HeroState::Idle);
    EXPECT_FLOAT_EQ(u.movement->Boost(), 1);  // set by every arrival not at the end line
    world.Step(0.1);
    EXPECT_EQ(u.character->State(), HeroState::Idle);
    // Player units face Right after a move.
    EXPECT_EQ(u.character->Direction(), FaceDirection::Right);
}

TEST_F(MovementTest, BoostSpeedsUpMovesToAPointOnly) {
    Unit plain = Runner({0, 0, 0}, 1);
    Unit boosted = Runner({0, 1, 0}, 1);
    // A boost of 1 doubles the speed: in 0.5 s at speed 1 the plain unit covers 0.5 and the
    // boosted one 1.0.
    boosted.movement->SetBoost(1);
    Run(plain, {10, 0, 0}, Movement::MoveType::ToEnemy);
    Run(boosted, {10, 1, 0}, Movement::MoveType::ToEnemy);
    float p0 = X(plain), b0 = X(boosted);
    world.Step(0.5);
    EXPECT_NEAR(X(plain) - p0, 0.5f, 1e-4);
    EXPECT_NEAR(X(boosted) - b0, 1.0f, 1e-4);

    // Following ignores the boost.
    engine::Object* leader = world.CreateObject("Leader");
    leader->GetTransform()->SetPosition({-10, 1, 0});
    // The follow target wins over the stored point: the unit turns back toward x = -10 although
    // its point is still x = 10.
    boosted.movement->SetFollowTarget(leader->GetTransform());
    float before = X(boosted);
    world.Step(0.5);
    EXPECT_NEAR(before - X(boosted), 0.5f, 1e-4);
    EXPECT_EQ(boosted.character->Direction(), FaceDirection::Left);
}

TEST_F(MovementTest, TheEndLineIsMetWithoutGoingIdle) {
    Unit u = Runner({0, 0, 0}, 5);
    // So close that a single step passes it: 0.1 s at speed 5 would cover 0.5.
    Run(u, {0.01f, 0, 0}, Movement::MoveType::ToEndLine);
    world.Step(0.1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], Movement::MoveType::ToEndLine);
    EXPECT_EQ(u.character->NextState(), HeroState::Run);
    EXPECT_FLOAT_EQ(u.movement->Boost(), 0);

    // A move to where the unit stands arrives at once.
    finished.clear();
    // A distance of zero still has to raise the event, exactly once, whether it comes in the short
    // step inside Run or in the next one.
    Run(u, u.object->GetTransform()->Position(), Movement::MoveType::ToHome);
    world.Step(0.1);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(MovementTest, AFollowerStopsAtTheGapIgnoringHeightAndAGoneLeaderFallsBackToThePoint) {
    Unit u = Runner({0, 0, 0}, 1);
    engine::Object* leader = world.CreateObject("Leader");
    leader->GetTransform()->SetPosition({0.5f, 3, 0});  // level in x and z gap 0.5 < 0.65, far in y
    u.movement->SetFollowTarget(leader->GetTransform());
    // The point at x = 5 is only stored here. While the leader exists, the gap to it decides, and
    // 0.5 is near enough to stop without a step.
    Run(u, {5, 0, 0}, Movement::MoveType::ToEnemy);
    world.Step(0.1);
    EXPECT_EQ(u.character->NextState(), HeroState::Idle);
    EXPECT_FLOAT_EQ(X(u), 0);
    EXPECT_TRUE(finished.empty());  // a follow raises no event

    leader->GetTransform()->SetPosition({3, 0, 0});
    // The unit went idle at the gap, so it has to be set running again. At speed 1 it is still
    // well short of the leader when that is destroyed.
    Run(u, {5, 0, 0}, Movement::MoveType::ToEnemy);
    world.Step(0.5);
    EXPECT_NEAR(u.object->GetTransform()->Position().y, 0, 1e-6);
    engine::Object::Destroy(leader);
    // Lets the destruction take effect before x is sampled, so the gain measured afterwards is
    // made without a leader.
    world.Step(0.5);
    float x = X(u);
    world.Step(0.5);
    EXPECT_GT(X(u), x);  // now toward the stored point
    EXPECT_NEAR(u.movement->Direction().x, 1, 1e-5);
}

TEST_F(MovementTest, SpeedLawsAndNoStepOutsideRunning) {
    Unit u = Runner({0, 0, 0}, 2);
    EXPECT_FLOAT_EQ(u.movement->LowSpeed(), 1.5f);
    // ResetSpeed puts the speed at the start of the chosen law: the low speed for SpeedUp, the
    // full speed for SpeedDown.
    u.movement->ResetSpeed(Movement::AccelType::SpeedUp);
    EXPECT_FLOAT_EQ(u.movement->CurrentSpeed(), 1.5f);
    u.movement->ResetSpeed(Movement::AccelType::SpeedDown);
    EXPECT_FLOAT_EQ(u.movement->CurrentSpeed(), 2);
    // Idle: the law does not even run.
    world.Step(0.001);
    EXPECT_FLOAT_EQ(u.movement->CurrentSpeed(), 2);

    Run(u, {100, 0, 0}, Movement::MoveType::ToEnemy);
    float before = u.movement->CurrentSpeed();
    world.Step(0.001);  // dt x 4 of the gap is tiny: the least change is 0.05
    // The gap to the low speed is about 0.5, so the proportional part is only 0.5 x 0.004 = 0.002
    // and the minimum applies.
    EXPECT_NEAR(before - u.movement->CurrentSpeed(), 0.05f, 1e-5);
    // Ten seconds at no more than speed 2 cover at most 20 of the 100 units, so the unit is still
    // running when the speed is read.
    for (int i = 0; i < 100; ++i) world.Step(0.1);
    EXPECT_FLOAT_EQ(u.movement->CurrentSpeed(), 1.5f);  // never past the goal

    u.movement->ResetSpeed(Movement::AccelType::LinearLow);
    world.Step(0.01);
    EXPECT_FLOAT_EQ(u.movement->CurrentSpeed(), 1.5f);
    u.character->Idle();
    // Idle needs a step to take effect, so x is sampled only after it.
    world.Step(0.01);
    float x = X(u);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(X(u), x);
}

namespace {

struct SkillTest : UnitWorld {
    // Owns the assets for the whole test, since the entries hold plain pointers to them. Each
    // asset is allocated by itself, so its address stays valid when the vector grows.
    std::vector<std::unique_ptr<SkillAsset>> assets;

    SkillAsset* Asset(const char* name) {
        assets.push_back(std::make_unique<SkillAsset>());
        assets.back()->SetAssetName(name);
        return assets.back().get();
    }
    Unit Armed(std::vector<SkillEntry> entries, std::vector<AnimTrigger> attack, std::vector<AnimTrigger> defend) {
        return MakeUnit({0, 0, 0}, 100, 1, [&](Unit& u) {
            SetField(u.skill, "skills", entries);
            SetField(u.skill, "aggressiveOrder", attack);
            SetField(u.skill, "defensiveOrder", defend);
        });
    }
};

}  // namespace

TEST_F(SkillTest, RotationsFollowTheOrdersSkippingMissingTriggersAndKeepingTheFirstOfATrigger) {
    SkillAsset* slash = Asset("Slash");
    SkillAsset* thrust = Asset("Thrust");
    SkillAsset* bash = Asset("Bash");
    // Attack4 has no entry and is skipped, and Attack1 has two, of which Slash comes first. The
    // offensive rotation is therefore Thrust, Slash, and Bash is in neither rotation.
    Unit u = Armed({{slash, AnimTrigger::Attack1}, {thrust, AnimTrigger::Attack2}, {bash, AnimTrigger::Attack1}},
                   {AnimTrigger::Attack2, AnimTrigger::Attack4, AnimTrigger::Attack1}, {AnimTrigger::Attack1});
    world.Step(0.01);
    EXPECT_EQ(u.skill->OffensiveCount(), 2);
    EXPECT_EQ(u.skill->DefensiveCount(), 1);
    ASSERT_NE(u.skill->OffensiveSkill(), nullptr);
    EXPECT_EQ(u.skill->OffensiveSkill()->_skillId, "Thrust");
    u.skill->MoveNextOffensive();
    EXPECT_EQ(u.skill->OffensiveSkill()->_skillId, "Slash");
    // Past the last skill the rotation wraps round to the first.
    u.skill->MoveNextOffensive();
    EXPECT_EQ(u.skill->OffensiveSkill()->_skillId, "Thrust");
    EXPECT_EQ(u.skill->DefensiveSkill()->_skillId, "Slash");

    EXPECT_EQ(u.skill->FirstSkill()->_skillId, "Slash");
    // A skill left out of the rotations can still be found by its name.
    EXPECT_EQ(u.skill->GetSkill(std::string("Bash"))->_animTrigger, AnimTrigger::Attack1);
    EXPECT_EQ(u.skill->GetSkill(AnimTrigger::Attack2)->_skillId, "Thrust");
    int id = u.skill->GetSkill(std::string("Thrust"))->_hashId;
    EXPECT_NE(id, 0);
    EXPECT_EQ(u.skill->GetSkill(id)->_skillId, "Thrust");
    EXPECT_EQ(u.skill->GetSkill(12345), nullptr);
    EXPECT_EQ(u.skill->GetSkill(std::string("None")), nullptr);
}

TEST_F(SkillTest, TheCoolDownStartsOpenAndRestartsOnUse) {
    Unit u = Armed({{Asset("Volley"), AnimTrigger::Attack1}}, {AnimTrigger::Attack1}, {});
    world.Step(0.01);
    SkillModel* s = u.skill->OffensiveSkill();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(u.skill->DefensiveSkill(), nullptr);
    // Written straight into the model that the component hands out, so CanUse and UseSkill work
    // with this delay of 3 s.
    s->_delay = 3;
    // A skill that has not been used yet does not wait for its delay.
    EXPECT_TRUE(u.skill->CanUse(*s));
    u.skill->UseSkill(*s);
    EXPECT_EQ(u.skill->UsingSkill(), s);
    EXPECT_FALSE(u.skill->CanUse(*s));
    // 29 steps make 2.9 s, just short of the delay. The next 0.15 s bring it to 3.05 s.
    for (int i = 0; i < 29; ++i) world.Step(0.1);
    EXPECT_FALSE(u.skill->CanUse(*s));
    world.Step(0.15);
    EXPECT_TRUE(u.skill->CanUse(*s));
    u.skill->UseSkill(*s);
    // Opens the skill at once, though it was used in the line before and no time has passed.
    u.skill->ResetDelayTick_ForNextTurn();
    EXPECT_TRUE(u.skill->CanUse(*s));
}

TEST_F(SkillTest, OneLaunchPointServesBoth) {
    engine::Object* pad = nullptr;
    Unit u = MakeUnit({2, 0, 0}, 100, 1, [&](Unit& unit) {
        pad = world.CreateObject("Pad");
        pad->SetParent(unit.object, false);
        pad->GetTransform()->SetLocalPosition({0.3f, 0.6f, 0});
        // Only this one field is set, yet Front and Top both give its world position: 2 + 0.3 =
        // 2.3 in x and 0.6 in y.
        SetField(unit.skill, "launchpadTop", engine::Ref<engine::Transform>(pad->GetTransform()));
    });
    EXPECT_EQ(u.skill->GetLaunchpad(LaunchpadType::Front), glm::vec3(2.3f, 0.6f, 0));
    EXPECT_EQ(u.skill->GetLaunchpad(LaunchpadType::Top), glm::vec3(2.3f, 0.6f, 0));
}

TEST_F(SkillTest, ARandomSeekStartsTheRotationsAtRandomPlacesOnlyWhenVariationIsOn) {
    std::vector<SkillEntry> entries{
        {Asset("A"), AnimTrigger::Attack1}, {Asset("B"), AnimTrigger::Attack2}, {Asset("C"), AnimTrigger::Attack3}};
    std::vector<AnimTrigger> order{AnimTrigger::Attack1, AnimTrigger::Attack2, AnimTrigger::Attack3};
    auto firstOf = [&](bool variation) {
        // The switch is global. It has to stay on through the step after which the rotations are
        // read, and is put back to false so that it does not leak into other tests.
        Configs::USE_RANDOM_VAR = variation;
        Unit u = MakeUnit({0, 0, 0}, 100, 1, [&](Unit& x) {
            SetField(x.skill, "skills", entries);
            SetField(x.skill, "aggressiveOrder", order);
            SetField(x.skill, "defensiveOrder", order);
            SetField(x.skill, "randomSeek", true);
        });
        world.Step(0.01);
        Configs::USE_RANDOM_VAR = false;
        return std::pair{u.skill->OffensiveSkill()->_skillId, u.skill->DefensiveSkill()->_skillId};
    };
    std::set<std::string> offensive, defensive;
    // Enough draws that missing one of the three places is very unlikely. The defensive rotation
    // may start only at the first two places, so C must not turn up there.
    for (int i = 0; i < 40; ++i) {
        auto [o, d] = firstOf(true);
        offensive.insert(o);
        defensive.insert(d);
    }
    EXPECT_EQ(offensive.size(), 3u);
    EXPECT_EQ(defensive, (std::set<std::string>{"A", "B"}));  // one short of the order's length
    // The units still have randomSeek set, but with the switch off they start at the head of the
    // order.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(firstOf(false).first, "A");
}

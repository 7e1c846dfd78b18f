/*
 * Runs a small animator graph through real world steps and checks what the state behaviours and
 * clip events do to the objects around it. Triggers or an attack start a state, the steps carry
 * its clip forward, and behaviours or events report back to listeners, to the unit's state or to
 * the projectile launch. The step lengths are chosen against the clip lengths, so changing either
 * can move a check to the wrong side of an event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "UnitFixture.h"
#include "battle/graphics/CharAnim.h"
#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/Projectile.h"
#include "battle/rules/Target.h"
#include "battle/unit/EffectHooks.h"
#include "battle/unit/StateBehaviours.h"
#include "data/assets/SkillAsset.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/content/YamlReader.h"

using namespace unit_test;
using namespace engine;

namespace {

/// The unit graph in small: Idle (IdleSMB), Run (RunSMB), Attack1 back to
/// Idle when its clip ends, Die (DieSMB) out to Idle at its end. The attack
/// also carries the watcher that only looks at state names: it must leave
/// the flow as it is.
struct GraphTest : UnitWorld {
    AnimationClip idle, run, attack, die;
    AnimatorController graph;

    // The graph refers to the clips by address, so a test may still add an event to a clip after
    // this has run.
    void SetUp() override {
        UnitWorld::SetUp();
        Register<IdleSMB>();
        Register<RunSMB>();
        Register<DieSMB>();
        Register<AnimSMB>();
        idle.length = 1;
        idle.loop = true;
        run.length = 0.6f;
        run.loop = true;
        attack.length = 0.5f;
        die.length = 0.4f;
        for (const char* p : {"Idle", "Run", "Die", "Attack1", "Attack2", "Attack3", "Attack4", "Cheer"})
            graph.AddParameter(p, AnimatorParameterType::Trigger);
        graph.AddParameter("Shield", AnimatorParameterType::Float);
        graph.AddState("Idle", &idle).transitions = {
            {"Run", {{"Run"}}}, {"Attack1", {{"Attack1"}}}, {"Die", {{"Die"}}}};
        graph.AddState("Run", &run).transitions = {{"Idle", {{"Idle"}}}};
        // No condition, only an end time of 1: the state leaves by itself once its clip has played
        // through.
        graph.AddState("Attack1", &attack).transitions = {{"Idle", {}, true, 1}};
        graph.AddState("Die", &die).transitions = {{"Idle", {}, true, 1}};
        // The indices follow the order of the AddState calls: 0 Idle, 1 Run, 2 Attack1, 3 Die. A
        // state added in between would shift them.
        graph.states[0].behaviours.push_back(std::make_shared<IdleSMB>());
        graph.states[1].behaviours.push_back(std::make_shared<RunSMB>());
        graph.states[3].behaviours.push_back(std::make_shared<DieSMB>());
        graph.states[2].behaviours.push_back(std::make_shared<AnimSMB>());
    }

    Animator* Animated(Object* o) {
        auto* a = o->AddComponent<Animator>();
        a->SetController(&graph);
        return a;
    }
};

}  // namespace

TEST_F(GraphTest, IdleTellsItsListenersRunStartsOutOfStepAndDieRemovesTheBody) {
    Object* soldier = world.CreateObject("Soldier");
    Animator* a = Animated(soldier);
    int idles = 0, runs = 0;
    ASSERT_NE(a->GetBehaviour<IdleSMB>(), nullptr);
    // The listeners are in place before the first step, so no entry made during a step is missed.
    a->GetBehaviour<IdleSMB>()->AddListener([&] { ++idles; });
    ASSERT_NE(a->GetBehaviour<RunSMB>(), nullptr);
    a->GetBehaviour<RunSMB>()->AddListener([&] { ++runs; });
    world.Step(0.05);
    a->SetTrigger("Run");
    world.Step(0.05);
    world.Step(0.01);
    ASSERT_TRUE(a->GetCurrentStateInfo().IsName("Run"));
    // A random start lies below 0.7. The last step of 0.01 s moves the 0.6 s clip on by about
    // 0.017, well within the 0.05 allowed.
    EXPECT_LT(a->GetCurrentStateInfo().normalizedTime, 0.7f + 0.05f);
    EXPECT_EQ(runs, 1) << "its own replay is not a second entry";
    a->SetTrigger("Idle");
    world.Step(0.05);
    world.Step(0.01);
    // At least one instead of exactly one: the count also covers the time before Run, so the first
    // entry into Idle may be in it.
    EXPECT_GE(idles, 1);

    Object* body = world.CreateObject("Body");
    Animator* b = Animated(body);
    b->SetTrigger("Die");
    Ref<Object> ref = body;
    // One second in all, against a death clip of 0.4 s, leaves time for the clip to end and the
    // removal to be carried out.
    for (int i = 0; i < 10; ++i) world.Step(0.1);
    // The reference reads as empty once the object is gone. The plain pointers body and b must not
    // be used from here on.
    EXPECT_FALSE(ref.Get());
}

TEST_F(GraphTest, SoldiersStartTheirFirstStateOutOfStep) {
    auto soldier = [&](bool outOfStep) {
        Object* o = world.CreateObject("Soldier");
        // Kept inactive until its components are on it, so that the animator and TroopAnim become
        // active together.
        o->SetActive(false);
        Animator* a = Animated(o);
        if (outOfStep) o->AddComponent<TroopAnim>();
        o->SetActive(true);
        return a;
    };
    Animator* plain = soldier(false);
    std::vector<Animator*> troop;
    for (int i = 0; i < 6; ++i) troop.push_back(soldier(true));
    // A step of no length enters the first state without moving the clip, so the time read below
    // is the starting offset itself.
    world.Step(0);  // the first frame
    ASSERT_TRUE(plain->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_EQ(plain->GetCurrentStateInfo().normalizedTime, 0);
    std::vector<float> starts;
    for (Animator* a : troop) {
        AnimatorStateInfo s = a->GetCurrentStateInfo();
        ASSERT_TRUE(s.IsName("Idle"));
        EXPECT_GE(s.normalizedTime, 0);
        EXPECT_LT(s.normalizedTime, 0.7f);
        starts.push_back(s.normalizedTime);
    }
    // After sorting, first below last means that the six offsets are not all the same. Two of them
    // may still agree.
    std::sort(starts.begin(), starts.end());
    EXPECT_LT(starts.front(), starts.back()) << "six soldiers, one phase";
}

TEST_F(GraphTest, AnAttackReturnsTheUnitToIdleWhenItsClipEnds) {
    // The skill entry below holds a plain pointer to this asset, which stays owned here and so has
    // to live as long as the unit uses it.
    auto asset = std::make_unique<SkillAsset>();
    asset->SetAssetName("Slash");
    Object* graphic = nullptr;
    // The skill fields are filled in by name through the callback that MakeUnit is given.
    Unit u = MakeUnit({0, 0, 0}, 100, 1, [&](Unit& x) {
        SetField(x.skill, "skills", std::vector<SkillEntry>{{asset.get(), AnimTrigger::Attack1}});
        SetField(x.skill, "aggressiveOrder", std::vector<AnimTrigger>{AnimTrigger::Attack1});
    });
    graphic = world.CreateObject("Graphic");
    graphic->SetActive(false);
    Animated(graphic);
    graphic->AddComponent<CharAnim>();
    graphic->SetActive(true);
    // Handing over the graphic also hangs it under the unit's anchor.
    u.character->SetGraphic(graphic);
    EXPECT_EQ(graphic->Parent(), u.anchor);
    world.Step(0.05);
    ASSERT_NE(u.character->GetCharAnim(), nullptr);

    u.character->Attack(*u.skill->OffensiveSkill(), AttackRole::Aggressive);
    world.Step(0.05);
    EXPECT_EQ(u.character->State(), HeroState::Attack);
    world.Step(0.1);
    // About 0.15 s into a clip of 0.5 s, so the attack is still playing.
    EXPECT_TRUE(u.character->GetCharAnim()->GetAnimator()->GetCurrentStateInfo().IsName("Attack1"));
    // Another 0.6 s brings the total to 0.75 s, past the end of the clip. The unit must have come
    // back to Idle without a call from the test.
    for (int i = 0; i < 6; ++i) world.Step(0.1);
    EXPECT_EQ(u.character->State(), HeroState::Idle);
    EXPECT_EQ(u.character->NextState(), HeroState::Idle);

    // The animator's Shield value is 0 for a broken shield and 1 for a whole one.
    u.character->BreakShield(true);
    EXPECT_FLOAT_EQ(u.character->GetCharAnim()->GetAnimator()->GetFloat("Shield"), 0);
    u.character->BreakShield(false);
    EXPECT_FLOAT_EQ(u.character->GetCharAnim()->GetAnimator()->GetFloat("Shield"), 1);
}

TEST_F(GraphTest, TheAttackClipsFireEventLaunchesTheUnitsShotAndNothingAnnouncesAPreparedAttack) {
    // Added to the clip that the Attack1 state already refers to. At 0.3 it lies between the two
    // groups of steps below.
    attack.AddEvent(0.3f, "OnAnim_Attack_Fire");
    // Both component types are registered before the template that names them is loaded.
    Register<Projectile>();
    Register<MovementGraph>();
    ContentNode root;
    YamlError error;
    ASSERT_TRUE(
        YamlReader::ReadText("components:\n  Projectile: {}\n  MovementGraph: {time: 5}\n", "Arrow.yaml", root, error));
    std::unique_ptr<Asset> arrow = ContentLoader::FromYaml(root, "Arrow");
    auto asset = std::make_unique<SkillAsset>();
    asset->SetAssetName("Shot");
    // The cast gives null if the loaded asset is not a template, which the next line catches. The
    // asset itself stays owned by arrow.
    asset->_projectile = dynamic_cast<Template*>(arrow.get());
    ASSERT_TRUE(asset->_projectile);

    Unit u = MakeUnit({0, 0, 0}, 100, 1, [&](Unit& x) {
        SetField(x.skill, "skills", std::vector<SkillEntry>{{asset.get(), AnimTrigger::Attack1}});
        SetField(x.skill, "aggressiveOrder", std::vector<AnimTrigger>{AnimTrigger::Attack1});
    });
    // Set before the graphic is attached, so that the CharAnim can report the same id further
    // down.
    u.character->SetCharId(10001);
    std::vector<Projectile*> fired;
    u.character->SetProjectileCreatedListener([&](Projectile* p) { fired.push_back(p); });
    int prepared = 0;
    u.character->SetPrepareAttackListener([&](const SkillModel&, int) { ++prepared; });
    Object* graphic = world.CreateObject("Graphic");
    graphic->SetActive(false);
    Animated(graphic);
    graphic->AddComponent<CharAnim>();
    graphic->SetActive(true);
    u.character->SetGraphic(graphic);
    world.Step(0.05);
    ASSERT_NE(u.character->GetCharAnim(), nullptr);
    EXPECT_EQ(u.character->GetCharAnim()->CharUid(), 10001);

    // A target made from values, with no unit behind it: the shot has to take its target id from
    // this record.
    u.character->SetTarget(
        std::make_shared<Target>("Troop.Inf.Swordsman", 20001, glm::vec3(3, 0, 0), glm::vec3(3, 0, 0)));
    u.character->Attack(*u.skill->OffensiveSkill(), AttackRole::Aggressive);
    world.Step(0.05);
    world.Step(0.1);
    EXPECT_TRUE(fired.empty()) << "nothing leaves before the clip says so";
    // The event is passed once and the clip ends, so exactly one shot must come out, carrying the
    // shooter's id and the target's.
    for (int i = 0; i < 6; ++i) world.Step(0.1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0]->OwnerId(), 10001);
    EXPECT_EQ(fired[0]->TargetId(), 20001);
    EXPECT_EQ(u.character->State(), HeroState::Idle);
    // The listener was set before the attack, so a count of 0 shows that this attack did not call
    // it.
    EXPECT_EQ(prepared, 0);
}

/*
 * Drives a unit through attacks, buffs, affects, damage over time and death in a world stepped by
 * hand, and checks what each leaves behind. CombatTest builds an archer and keeps the projectiles
 * it launches, so a test aims, requests the attack, fires and then reads the `fired` list.
 * AffectTest makes affects of a chosen type and life type and hands them to a character, which
 * decides which ones stay. A requested state takes hold only in a world step, and a destroyed
 * object is checked only after one, so the order of request, step and check is part of each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UnitFixture.h"
#include "battle/BattleUID.h"
#include "battle/DamageOvertime.h"
#include "battle/graphics/ColorAnimation.h"
#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/Projectile.h"
#include "battle/rules/Affect.h"
#include "battle/rules/AffectData.h"
#include "battle/rules/Buffstat.h"
#include "battle/rules/Target.h"
#include "battle/unit/Impact.h"
#include "data/assets/SkillAsset.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/content/YamlReader.h"
#include "engine/render/SpriteRenderer.h"

using namespace unit_test;

namespace {

struct CombatTest : UnitWorld {
    // Owns the skills and templates that the rest of the test holds by raw pointer. Entries are
    // only ever added, and growing the vector moves the owners and not the assets, so those
    // pointers stay good for the whole test.
    std::vector<std::unique_ptr<engine::Asset>> keep;
    // Filled by the archer's created-listener in launch order. The pointers own nothing, and the
    // list is not told when a projectile's object goes.
    std::vector<Projectile*> fired;

    // Builds the template from YAML text instead of a shipped file. Both component types are
    // registered first, because the text refers to them by name. Each call makes a new asset and
    // leaves its ownership in `keep`.
    engine::Template* ProjectileTemplate() {
        engine::RegisterTypeInfo(engine::TypeOf<Projectile>());
        engine::RegisterTypeInfo(engine::TypeOf<MovementGraph>());
        engine::ContentNode root;
        engine::YamlError error;
        EXPECT_TRUE(engine::YamlReader::ReadText("components:\n  Projectile: {}\n  MovementGraph: {time: 5}\n",
                                                 "Arrow.yaml", root, error));
        auto asset = engine::ContentLoader::FromYaml(root, "Arrow");
        auto* t = dynamic_cast<engine::Template*>(asset.get());
        EXPECT_NE(t, nullptr);
        // `t` was taken before this move. Only the owner changes hands and the asset stays where
        // it is, so `t` can still be returned.
        keep.push_back(std::move(asset));
        return t;
    }

    /// An archer with one ranged skill of 20 damage (a projectile unless `bare`).
    Unit Archer(glm::vec3 at, Accuracy accuracy, bool bare = false) {
        auto skill = std::make_unique<SkillAsset>();
        skill->SetAssetName("Shot");
        skill->_accuracy = accuracy;
        skill->_skillRange = SkillRange::Ranged;
        skill->_preferredTarget = PreferredTarget::Opponent;
        if (!bare) skill->_projectile = ProjectileTemplate();
        SkillAsset* s = skill.get();
        keep.push_back(std::move(skill));
        // The skill list and the aggressive order both go in through the callback, and both say
        // Attack1: that shared trigger ties the order's single entry to the single skill.
        Unit u = MakeUnit(at, 100, 1, [&](Unit& x) {
            SetField(x.skill, "skills", std::vector<SkillEntry>{{s, AnimTrigger::Attack1}});
            SetField(x.skill, "aggressiveOrder", std::vector<AnimTrigger>{AnimTrigger::Attack1});
        });
        // Two overloads with different meanings: the number is the uid that listeners and OwnerId
        // report, the text is the id that comes back as a projectile's Owner.
        u.character->SetCharId(10001);
        u.character->SetCharId(std::string("Troop.Skr.Bowman"));
        u.character->SetCharClass(CharClass::Skr);
        u.character->SetProjectileCreatedListener([this](Projectile* p) { fired.push_back(p); });
        // The step has to come before the next line, which indexes the skill models without a
        // check and needs at least one there. The damage is then set on the model, not on the
        // asset.
        world.Step(0.01);
        u.skill->SkillModels()[0]._damage = 20;
        return u;
    }

    // Gives the archer a fresh target with uid 20001 and the same point for both of its positions.
    // With the override left at None the skill's own accuracy decides the shot; another value
    // replaces it for this target.
    void Aim(Unit& archer, glm::vec3 aim, Accuracy override = Accuracy::None) {
        auto t = std::make_shared<Target>("Troop.Inf.Swordsman", 20001, aim, aim);
        t->SetAccuracy(override);
        archer.character->SetTarget(t);
    }
};

}  // namespace

// An attack has two halves: Attack requests the state, which the next step applies together with
// the facing and the begin notice, and AttackFire launches the projectile within the call itself.
TEST_F(CombatTest, AnAttackFacesItsTargetAndItsFireLaunchesAFilledProjectile) {
    Unit a = Archer({0, 0, 0}, Accuracy::Definite);
    Aim(a, {4, 0.5f, 0});
    SkillModel* skill = a.skill->OffensiveSkill();
    ASSERT_NE(skill, nullptr);
    int begun = 0;
    a.character->SetAttackBeginListener([&](int uid) {
        EXPECT_EQ(uid, 10001);
        ++begun;
    });
    a.character->Attack(*skill, AttackRole::Aggressive);
    world.Step(0.01);
    EXPECT_EQ(a.character->State(), HeroState::Attack);
    // The target stands at x = 4 and the archer at x = 0, so the archer has to face right.
    EXPECT_EQ(a.character->Direction(), FaceDirection::Right);
    EXPECT_EQ(begun, 1);

    // A second request of the state in force plays nothing new.
    a.character->Attack(*skill, AttackRole::Aggressive);
    world.Step(0.01);
    EXPECT_EQ(begun, 1);

    a.character->AttackFire();
    // An assertion that stops the test, since the next line reads the first entry and would run
    // past an empty list.
    ASSERT_EQ(fired.size(), 1u);
    Projectile* p = fired[0];
    EXPECT_GT(p->Id(), BattleUID::PRE_PROJ_ID);
    EXPECT_EQ(p->GetTeam(), Team::Player);
    EXPECT_FLOAT_EQ(p->GetDamage()._value, 20);
    EXPECT_EQ(p->GetSkillRange(), SkillRange::Ranged);
    EXPECT_EQ(p->TargetPosition(), glm::vec3(4, 0.5f, 0));
    EXPECT_EQ(p->GetPreferredTarget(), PreferredTarget::Opponent);
    EXPECT_EQ(p->TargetId(), 20001);
    EXPECT_EQ(p->Owner(), "Troop.Skr.Bowman");
    EXPECT_EQ(p->OwnerId(), 10001);
    EXPECT_EQ(p->GetAccuracy(), Accuracy::Definite);
    EXPECT_EQ(p->OwnerClass(), CharClass::Skr);
    // Only the tail of the name is compared: a space and the projectile's id. The size is asserted
    // first because the subtraction below is unsigned and would wrap round on a shorter name.
    const std::string suffix = " " + std::to_string(p->Id());
    const std::string& name = p->GetObject()->Name();
    ASSERT_GE(name.size(), suffix.size());
    EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix);
    EXPECT_EQ(p->Graph()->EndPoint(), glm::vec3(4, 0.5f, 0));

    // The idle state ends the attack without a new animation.
    a.character->OnAnimIdle_Enter();
    // No step runs before these checks: entering the idle animation sets the current state and the
    // requested one at once, unlike Attack, which waits for a step.
    EXPECT_EQ(a.character->State(), HeroState::Idle);
    EXPECT_EQ(a.character->NextState(), HeroState::Idle);
}

// A miss is moved off the aim by 0.5 to 0.8 on both axes, to either side. For the aim (3, 1) the
// shot lands with x in 2.2 to 2.5 or 3.5 to 3.8, and y in 0.2 to 0.5 or 1.5 to 1.8.
TEST_F(CombatTest, AMissLandsHalfToFourFifthsAwayOnEachAxisAndATargetAccuracyOverrides) {
    Unit a = Archer({0, 0, 0}, Accuracy::Miss);
    a.character->Attack(*a.skill->OffensiveSkill(), AttackRole::Aggressive);
    // One requested attack serves all the shots: each AttackFire launches a projectile of its own
    // with no step in between, so 60 calls must give 60 entries.
    for (int i = 0; i < 60; ++i) {
        Aim(a, {3, 1, 0});
        a.character->AttackFire();
    }
    ASSERT_EQ(fired.size(), 60u);
    for (Projectile* p : fired) {
        glm::vec3 d = p->TargetPosition() - glm::vec3(3, 1, 0);
        // The offset is recovered by subtracting floats, so the bounds are widened by 1e-5 to
        // allow for rounding at the very edge.
        EXPECT_GE(std::fabs(d.x), 0.5f - 1e-5f);
        EXPECT_LE(std::fabs(d.x), 0.8f + 1e-5f);
        EXPECT_GE(std::fabs(d.y), 0.5f - 1e-5f);
        EXPECT_LE(std::fabs(d.y), 0.8f + 1e-5f);
        EXPECT_EQ(p->GetAccuracy(), Accuracy::Miss);
    }
    // Emptied so that the next shot is entry 0. The skill still says Miss here; only the target's
    // override makes this shot land exactly on the aim.
    fired.clear();
    Aim(a, {3, 1, 0}, Accuracy::Definite);
    a.character->AttackFire();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0]->TargetPosition(), glm::vec3(3, 1, 0));
    EXPECT_EQ(fired[0]->GetAccuracy(), Accuracy::Definite);
}

TEST_F(CombatTest, ASkillWithoutAProjectileUsesUpAnIdAndFiresNothing) {
    Unit a = Archer({0, 0, 0}, Accuracy::Definite, true);
    Aim(a, {-2, 0, 0});
    a.character->Attack(*a.skill->OffensiveSkill(), AttackRole::Aggressive);
    world.Step(0.01);
    EXPECT_EQ(a.character->Direction(), FaceDirection::Left);
    // Drawing an id is the only way this test reads the counter, and the draw itself moves it. If
    // this one is n, the empty shot takes n + 1 and the draw in the last check gets n + 2.
    int before = BattleUID::GenerateProjectileId();
    a.character->AttackFire();
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(BattleUID::GenerateProjectileId(), before + 2);
}

TEST_F(CombatTest, AFireWithoutAnimationLaunchesAtOnceAndLeavesTheStateAlone) {
    Unit a = Archer({0, 0, 0}, Accuracy::Definite);
    Aim(a, {4, 0, 0});
    const int hashId = a.skill->OffensiveSkill()->_hashId;
    int begun = 0;
    a.character->SetAttackBeginListener([&](int) { ++begun; });
    // The skill is chosen by its hash id instead of by a model. The projectile is there as soon as
    // the call returns, before a step has run.
    a.character->Attack_WithoutAnim(hashId);
    EXPECT_EQ(a.character->UsingSkillId(), hashId);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FLOAT_EQ(fired[0]->GetDamage()._value, 20);
    // The step would apply a pending state request. The unit is still idle afterwards and the
    // begin listener was not called, which shows that the shot queued no attack.
    world.Step(0.01);
    EXPECT_EQ(a.character->State(), HeroState::Idle);
    EXPECT_EQ(a.character->NextState(), HeroState::Idle);
    EXPECT_EQ(begun, 0);
}

TEST_F(CombatTest, AttackSpeedBuffsShortenTheCoolDown) {
    Unit a = Archer({0, 0, 0}, Accuracy::Definite);
    SkillModel* s = a.skill->OffensiveSkill();
    s->_delay = 3;
    auto buff = std::make_shared<Buffstat_Value>();
    buff->SetType(BuffType::AtkSpeed);
    buff->SetValue(0.5f);
    Buffstat* added = nullptr;
    a.character->SetBuffstatAddedListener([&](Buffstat* b) { added = b; });
    a.character->AddBuffstat(buff);
    // The listener is handed the very object that was added, so the addresses can be compared.
    EXPECT_EQ(added, buff.get());
    a.skill->UseSkill(*s);
    // Nineteen steps make 1.9 s, worth 2.85 s of the 3 s delay at the faster pace, so the skill is
    // still blocked. The last 0.15 s brings it to 3.075. The gap on both sides keeps the rounding
    // of 0.1 out of the result.
    for (int i = 0; i < 19; ++i) world.Step(0.1);
    EXPECT_FALSE(a.skill->CanUse(*s));
    world.Step(0.15);
    EXPECT_TRUE(a.skill->CanUse(*s));  // 2 s of battle time at 1.5 times the pace
}

namespace {

struct AffectTest : UnitWorld {
    // The object is switched off while the component is added and its turn count set, so whatever
    // runs on activation already finds the count. Type and life type are set afterwards, and so
    // before a character gets to see the affect.
    Affect* Make(AffectData::AffectType type, AffectData::AffectLifeType life, int turns = 1) {
        engine::Object* o = world.CreateObject("Affect");
        o->SetActive(false);
        auto* a = o->AddComponent<Affect>();
        SetField(a, "turn", turns);
        o->SetActive(true);
        a->GetAffectData().SetType(type);
        a->GetAffectData().SetLifeType(life);
        return a;
    }
};

}  // namespace

TEST_F(AffectTest, LifeTypesDecideWhichOfTwoAffectsStays) {
    using T = AffectData::AffectType;
    using L = AffectData::AffectLifeType;
    Unit u = MakeUnit({0, 0, 0});

    Affect* first = Make(T::Taunt, L::SingleFirst);
    Affect* second = Make(T::Taunt, L::SingleFirst);
    // A Ref answers null once its object is gone, while the raw `second` would dangle. It has to
    // be taken before AddAffect, which turns this affect away.
    engine::Ref<engine::Object> secondObj = second->GetObject();
    u.character->AddAffect(first);
    u.character->AddAffect(second);
    ASSERT_EQ(u.character->Affects().size(), 1u);
    // With SingleFirst the affect already there wins. The newcomer stays out of the list and its
    // object is gone after the next step.
    EXPECT_EQ(u.character->GetAffectData(T::Taunt), &first->GetAffectData());
    world.Step(0.01);
    EXPECT_FALSE(secondObj.Get());

    Affect* oldShield = Make(T::Shield, L::SingleLast);
    Affect* newShield = Make(T::Shield, L::SingleLast);
    u.character->AddAffect(oldShield);
    u.character->AddAffect(newShield);
    // With SingleLast it is the other way round: the newcomer takes the place of the old shield,
    // so two shields still count as one entry.
    EXPECT_EQ(u.character->GetAffectData(T::Shield), &newShield->GetAffectData());
    EXPECT_EQ(u.character->Affects().size(), 2u);  // the taunt and the new shield

    Affect* more = Make(T::Taunt, L::Multiple);
    u.character->AddAffect(more);
    EXPECT_EQ(u.character->Affects().size(), 3u);
    // A Multiple affect joins even though a taunt is present. The lookup by type still answers
    // with the one added first.
    EXPECT_EQ(u.character->GetAffectData(T::Taunt), &first->GetAffectData());
}

TEST_F(AffectTest, AnEndingAffectLeavesTheListEvenAfterAnotherVanished) {
    using T = AffectData::AffectType;
    using L = AffectData::AffectLifeType;
    Unit u = MakeUnit({0, 0, 0});
    Affect* gone = Make(T::Shield, L::Multiple);
    Affect* taunt = Make(T::Taunt, L::SingleFirst);
    u.character->AddAffect(gone);
    u.character->AddAffect(taunt);
    // One affect's object goes with no notice (its template ended it).
    engine::Object::Destroy(gone->GetObject());
    // The destruction is completed by this step, so `gone` must not be used after it, although
    // nobody has told the character.
    world.Step(0.01);
    taunt->DestroySelf();
    // No step is needed here: DestroySelf takes the taunt off the list within the call. The list
    // is then empty, so the vanished shield's entry is no longer there either.
    EXPECT_EQ(u.character->GetAffectData(T::Taunt), nullptr);
    EXPECT_TRUE(u.character->Affects().empty());
    // A new taunt is taken at once, not refused as a second one.
    Affect* next = Make(T::Taunt, L::SingleFirst);
    u.character->AddAffect(next);
    EXPECT_EQ(u.character->GetAffectData(T::Taunt), &next->GetAffectData());
}

TEST_F(AffectTest, OfTwoAffectsEndingOnOneTurnTheSecondIsToldOnlyInTheNextPass) {
    using T = AffectData::AffectType;
    using L = AffectData::AffectLifeType;
    Unit u = MakeUnit({0, 0, 0});
    // Both affects get the default turn count of 1, so both are due at the first notice. That pass
    // takes one off the list and leaves the other, which goes in the second pass.
    u.character->AddAffect(Make(T::Taunt, L::Multiple));
    u.character->AddAffect(Make(T::Taunt, L::Multiple));
    u.character->NotifyFinishTurn_For_AffectData(1);
    EXPECT_EQ(u.character->Affects().size(), 1u);
    u.character->NotifyFinishTurn_For_AffectData(2);
    EXPECT_TRUE(u.character->Affects().empty());
    EXPECT_EQ(u.character->GetAffectData(T::Taunt), nullptr);
}

TEST_F(AffectTest, ADamageOverTimeTicksItsTimesAndASecondOneIsDropped) {
    Unit u = MakeUnit({0, 0, 0});
    DamageOvertime dot;
    dot.SetImpactTimes(2);
    dot.SetTurnInterval(1);
    auto hit = std::make_shared<Damage>();
    hit->_value = 10;
    hit->_owner = "Troop.Skr.Poisoner";
    hit->_team = Team::Enemy;
    dot.SetDamage(hit);
    u.character->AddAttackedDamage(dot);
    DamageOvertime other;
    other = dot;
    // The copy differs only in its count of 9. Had it joined or replaced the first, the hit points
    // would go on falling after the second tick.
    other.SetImpactTimes(9);
    u.character->AddAttackedDamage(other);
    ASSERT_EQ(u.character->DamageOTs().size(), 1u);

    // Each check deals one hit of 10: 100, 90, 80. The entry leaves the list with its second and
    // last hit, so a third check changes nothing.
    u.character->CheckAttackedDamageOT();
    EXPECT_EQ(u.health->Hp(), 90);
    // back() on an empty list is undefined, so the test stops here if the hit was not recorded.
    ASSERT_FALSE(u.health->HpChangeModels().empty());
    EXPECT_EQ(u.health->HpChangeModels().back()._owner, "Troop.Skr.Poisoner");
    EXPECT_EQ(u.character->DamageOTs().size(), 1u);
    u.character->CheckAttackedDamageOT();
    EXPECT_EQ(u.health->Hp(), 80);
    EXPECT_TRUE(u.character->DamageOTs().empty());
    u.character->CheckAttackedDamageOT();
    EXPECT_EQ(u.health->Hp(), 80);
}

TEST_F(AffectTest, AnImpactColourRestartsARunningFlashInItsOwnColour) {
    engine::Object* graphic = nullptr;
    ColorAnimation* tint = nullptr;
    Unit u = MakeUnit({0, 0, 0});
    graphic = world.CreateObject("Graphic");
    graphic->SetActive(false);
    auto* sprite = graphic->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 1, 1, 1});
    tint = graphic->AddComponent<ColorAnimation>();
    graphic->SetActive(true);
    u.character->SetGraphic(graphic);
    ASSERT_EQ(u.character->GetColorAnimation(), tint);
    // A blue flash is set running first, so that the impact meets a tint already in motion and has
    // to replace both its colour and its duration.
    tint->SetToColor({0, 0, 1, 1});
    tint->DoStart();
    world.Step(0.1);
    ASSERT_TRUE(tint->IsRunning());

    ColorAnimationAsset red;
    red._color = {1, 0, 0, 1};
    red._duration = 0.4f;
    engine::Object* o = world.CreateObject("Impact");
    o->SetActive(false);
    o->AddComponent<Impact>();
    auto* ic = o->AddComponent<ImpactColor>();
    SetField(ic, "targetColor", engine::Ref<ColorAnimationAsset>(&red));
    o->SetActive(true);
    o->GetComponent<Impact>()->SetTarget(u.character);
    world.Step(0.01);
    EXPECT_TRUE(tint->IsRunning());
    EXPECT_EQ(tint->ToColor().r, 1);
    EXPECT_EQ(tint->ToColor().b, 0);
    EXPECT_FLOAT_EQ(tint->Duration(), 0.4f);
    // The impact refers to `red`, which lives on this function's stack, while the world belongs to
    // the fixture and outlives the function. The object therefore has to go, with a step to
    // complete it, before the function returns.
    engine::Object::Destroy(o);
    world.Step(0.01);
}

TEST_F(CombatTest, StuckProjectilesGoWhenTheUnitDiesAfterTheirOwnDelay) {
    Unit a = Archer({0, 0, 0}, Accuracy::Definite);
    std::vector<engine::Ref<engine::Object>> stuck;
    for (int i = 0; i < 2; ++i) {
        engine::Object* o = world.CreateObject("Lance");
        auto* p = o->AddComponent<Projectile>();
        a.character->AddStuckProjectile(p);
        stuck.emplace_back(o);
    }
    engine::Object::Destroy(stuck[1].Get());  // one already gone
    world.Step(0.01);
    // The list is not told that one lance is gone and still counts two entries, so the unit's
    // death has to cope with an entry whose object no longer exists.
    ASSERT_EQ(a.character->StuckProjectiles().size(), 2u);
    a.character->Die();
    world.Step(0.01);
    // The list empties as soon as the death is applied. The remaining lance itself is only
    // required to be gone after a further 0.05 s.
    EXPECT_TRUE(a.character->StuckProjectiles().empty());
    world.Step(0.05);
    EXPECT_FALSE(stuck[0].Get());
}

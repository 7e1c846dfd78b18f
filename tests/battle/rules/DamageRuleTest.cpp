/*
 * Checks BattleUtils::ApplyDamage by the change it returns, the hit points left on the target and
 * the shake flag it is handed. Hit builds the Damage record, Unit builds the target, and the call
 * turns both, with a counter bonus and a modifier, into a signed change: negative for damage,
 * positive for a heal. Some hits are turned away without the flag being written, so several tests
 * start it at true to tell "left alone" from "set to false". The later tests put a shield effect
 * or shield points in the way.
 */
#include "UnitFixture.h"

#include "battle/rules/Affect.h"
#include "battle/rules/BattleUtils.h"

namespace {

using DamageRule = RulesUnitFixture;

}  // namespace

// The counter triangle and each modifier, as a player sees them on the
// hit points: infantry beats skirmishers, skirmishers cavalry, cavalry
// infantry; the cavalry that resists horsemen; the advisor whose strike
// spares its own side.
TEST_F(DamageRule, CounterTriangleAndModifiers) {
    // The fields with defaults come last so that plain rows can leave them out. A row that names
    // an owner id has to spell out the target id before it.
    struct Case {
        const char* name;
        CharClass owner;
        CharClass target;
        float value;
        float counter;
        float modifier;
        int expected;
        const char* targetId = "";
        const char* ownerId = "Troop.Inf.Attacker";
        Team team = Team::Player;
    };
    // The bonus and the modifier multiply: 100 * 1.3 * 1.2 = 156, where adding them first would
    // give 150. The valkyrie takes 75 of 100, but only from a cavalry owner. The advisor's 50
    // shrinks to 16 when its team is also the target's. Fractions are cut, not rounded, so 10.9
    // costs 10.
    const Case cases[] = {
        {"inf beats skr", CharClass::Inf, CharClass::Skr, 100, 0.3f, 0, -130},
        {"skr beats cav", CharClass::Skr, CharClass::Cav, 100, 0.3f, 0, -130},
        {"cav beats inf", CharClass::Cav, CharClass::Inf, 100, 0.3f, 0, -130},
        {"skr on inf: no bonus", CharClass::Skr, CharClass::Inf, 100, 0.3f, 0, -100},
        {"cav on skr: no bonus", CharClass::Cav, CharClass::Skr, 100, 0.3f, 0, -100},
        {"inf on cav: no bonus", CharClass::Inf, CharClass::Cav, 100, 0.3f, 0, -100},
        {"same class", CharClass::Inf, CharClass::Inf, 100, 0.3f, 0, -100},
        {"classless owner", CharClass::None, CharClass::Skr, 100, 0.3f, 0, -100},
        {"counter then modifier", CharClass::Inf, CharClass::Skr, 100, 0.3f, 0.2f, -156},
        {"modifier alone", CharClass::Skr, CharClass::Skr, 100, 0.3f, -0.5f, -50},
        {"valkyrie resists cavalry", CharClass::Cav, CharClass::Cav, 100, 0.3f, 0, -75, "Troop.Cav.Valkyrie"},
        {"valkyrie against others", CharClass::Inf, CharClass::Cav, 100, 0.3f, 0, -100, "Troop.Cav.Valkyrie"},
        {"advisor on own side", CharClass::None, CharClass::Inf, 50, 0.3f, 0, -16, "", "Advisor.None.Luomei",
         Team::Enemy},
        {"advisor on the other side", CharClass::None, CharClass::Inf, 50, 0.3f, 0, -50, "", "Advisor.None.Luomei",
         Team::Player},
        {"fraction truncates", CharClass::Inf, CharClass::Inf, 10.9f, 0.3f, 0, -10},
    };
    for (const Case& c : cases) {
        // A fresh target for each row, so that losses do not add up. Its 1000 hit points are far
        // above the largest expected loss of 156, so no row runs into the limit at zero.
        Character* target = Unit(c.target, Team::Enemy, 1000, {0, 0, 0}, c.targetId);
        // The target is on the enemy team in every row, so c.team alone decides whether the hit
        // comes from its own side.
        Damage hit = Hit(c.owner, c.value, SkillType::Damage, c.team, c.ownerId);
        bool shake = false;
        int change = BattleUtils::ApplyDamage(hit, *target, c.counter, c.modifier, shake);
        EXPECT_EQ(change, c.expected) << c.name;
        EXPECT_EQ(target->GetHealth()->Hp(), 1000 + c.expected) << c.name;
        EXPECT_TRUE(shake) << c.name;
        // Scaling must work on a copy of the value: a record changed in place would be scaled a
        // second time if it were applied to another target.
        EXPECT_FLOAT_EQ(hit._value, c.value) << "the record is not changed: " << c.name;
    }
}

TEST_F(DamageRule, HitsThatChangeNothingLeaveTheShakeAlone) {
    Character* target = Unit(CharClass::Inf, Team::Enemy, 100);
    bool shake = true;
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, 0), *target, 0.3f, 0, shake), 0);
    EXPECT_TRUE(shake);
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, -20), *target, 0.3f, 0, shake), 0);
    EXPECT_TRUE(shake);
    // The zero and the negative hit leave no entry in the list of changes either.
    EXPECT_TRUE(target->GetHealth()->HpChangeModels().empty());

    // Under one point after scaling: asked for, nothing changes, no shake.
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Inf, 0.9f), *target, 0.3f, 0, shake), 0);
    // Infantry on infantry earns no bonus, so 0.9 is cut to 0. Unlike the zero and negative hits
    // above, this one gets as far as writing the flag.
    EXPECT_FALSE(shake);

    // At zero hit points neither damage nor healing applies, so a heal cannot bring a unit back.
    // The flag is set to true again first, since the hit before left it false.
    Character* fallen = Unit(CharClass::Inf, Team::Enemy, 100);
    fallen->GetHealth()->SetHp(0);
    shake = true;
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, 50), *fallen, 0.3f, 0, shake), 0);
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, 50, SkillType::Healing), *fallen, 0.3f, 0, shake), 0);
    EXPECT_TRUE(shake);
    EXPECT_EQ(fallen->GetHealth()->Hp(), 0);

    // Numbers beyond what hit points can hold stop at the edge.
    Character* big = Unit(CharClass::Inf, Team::Enemy, 100);
    // The return value is what was really taken, 100, not what was asked for. 1e30 does not fit an
    // int, and C++ leaves such a conversion undefined, so the amount has to be limited before it
    // is converted.
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, 1e30f), *big, 0.3f, 0, shake), -100);
}

// Infantry on a skirmisher would earn the counter bonus if this were damage, and the first call
// also passes a modifier of 1. Neither counts: 30.7 becomes 30, not 39 with the bonus or 61 with
// the modifier.
TEST_F(DamageRule, HealsRaiseHitPointsWithoutCounterOrShake) {
    Character* target = Unit(CharClass::Skr, Team::Player, 100);
    target->GetHealth()->SetHp(40);
    bool shake = true;
    int change = BattleUtils::ApplyDamage(Hit(CharClass::Inf, 30.7f, SkillType::Healing), *target, 0.3f, 1, shake);
    EXPECT_EQ(change, 30);
    EXPECT_EQ(target->GetHealth()->Hp(), 70);
    EXPECT_FALSE(shake);
    // No more than the maximum.
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Inf, 80, SkillType::Healing), *target, 0.3f, 0, shake), 30);

    // The ids that Hit puts in the record must arrive in the newest entry of the change list.
    const HpChangeModel& last = target->GetHealth()->HpChangeModels().back();
    EXPECT_EQ(last._ownerId, 10003);
    EXPECT_EQ(last._actorId, 40001);
}

TEST_F(DamageRule, ShieldEffectSwallowsOneWholeHit) {
    Character* target = Unit(CharClass::Inf, Team::Enemy, 100);
    engine::Object* o = world.CreateUnbuilt("Shield");
    Affect* shield = o->AddComponent<Affect>();
    // Type and life type are set while the object is still unbuilt, so the effect has both by the
    // time building finishes.
    shield->GetAffectData().SetType(AffectData::AffectType::Shield);
    shield->GetAffectData().SetLifeType(AffectData::AffectLifeType::SingleLast);
    world.FinishBuilding(o);
    shield->SetTarget(target);
    target->AddAffect(shield);
    ASSERT_NE(target->GetAffectData(AffectData::AffectType::Shield), nullptr);

    bool shake = false;
    // With the counter bonus this hit would cost 78. The effect cancels all of it, whatever its
    // size.
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, 60), *target, 0.3f, 0, shake), 0);
    EXPECT_FALSE(shake);
    EXPECT_EQ(target->GetHealth()->Hp(), 100);
    EXPECT_EQ(target->GetAffectData(AffectData::AffectType::Shield), nullptr);
    // The unit loses the effect at once, while the effect's object is so far only marked for
    // destruction and can still be asked about.
    EXPECT_TRUE(o->IsDestroying());

    // The next hit lands in full.
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, 60), *target, 0.3f, 0, shake), -78);
    // Runs a frame after the shield is spent, so that a fault raised by its removal would be
    // counted in TearDown.
    world.Step(0.02);
}

TEST_F(DamageRule, ShieldEffectAlsoSpendsItselfOnAHeal) {
    Character* target = Unit(CharClass::Inf, Team::Enemy, 100);
    target->GetHealth()->SetHp(50);
    engine::Object* o = world.CreateUnbuilt("Shield");
    Affect* shield = o->AddComponent<Affect>();
    shield->GetAffectData().SetType(AffectData::AffectType::Shield);
    world.FinishBuilding(o);
    shield->SetTarget(target);
    target->AddAffect(shield);

    // Starting from true shows that a swallowed hit does not write the flag, which the damage test
    // above, starting from false, cannot tell.
    bool shake = true;
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Inf, 30, SkillType::Healing), *target, 0.3f, 0, shake), 0);
    EXPECT_EQ(target->GetHealth()->Hp(), 50);
    EXPECT_TRUE(shake);
    EXPECT_EQ(target->GetAffectData(AffectData::AffectType::Shield), nullptr);
    world.Step(0.02);
}

// A unit's own shield points take a hit before its hit points do; what the
// shield cannot hold of that hit is lost.
TEST_F(DamageRule, ShieldPointsTakeTheHitAndTheRestIsLost) {
    Character* target = Unit(CharClass::Inf, Team::Enemy, 100);
    target->GetHealth()->SetMaxShield(20);
    target->GetHealth()->SetShield(20);
    bool shake = false;
    // The bonus makes 65 of the 50. The shield holds 20 of it and the other 45 are dropped. The
    // returned change counts shield points too, so -20 here does not mean that hit points fell.
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, 50), *target, 0.3f, 0, shake), -20);
    EXPECT_TRUE(shake);
    EXPECT_EQ(target->GetHealth()->Shield(), 0);
    EXPECT_EQ(target->GetHealth()->Hp(), 100);
    // With the shield at 0 the same hit reaches the hit points in full: 100 - 65 = 35.
    EXPECT_EQ(BattleUtils::ApplyDamage(Hit(CharClass::Cav, 50), *target, 0.3f, 0, shake), -65);
    EXPECT_EQ(target->GetHealth()->Hp(), 35);
}

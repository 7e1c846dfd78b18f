/*
 * Checks how long buffs last, how they are cloned, and what a list of them adds to damage and
 * attack speed. Two builders make a value buff and a skill with just the fields these rules read.
 * For damage, a buff must pass its filter, and a value buff also its type, before its share joins
 * a sum that is cut to a whole number; attack speed sums plain amounts without a skill or role.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "battle/rules/BattleUtils.h"
#include "battle/rules/Buffstat.h"
#include "battle/unit/SkillBuffs.h"
#include "data/models/SkillModel.h"

namespace {

// No type is set here, so the buff keeps the default one, which counts for damage and not for
// attack speed. Tests that need another type set it afterwards.
std::shared_ptr<Buffstat_Value> ValueBuff(BuffFilter filter, float value, bool usePercent = false, float percent = 0) {
    auto b = std::make_shared<Buffstat_Value>();
    b->SetBuffFilter(filter);
    b->SetValue(value);
    b->SetUsePercent(usePercent);
    b->SetPercent(percent);
    return b;
}

SkillModel Skill(SkillRange range, PreferredTarget target, int damage = 100) {
    SkillModel s;
    s._skillRange = range;
    s._preferredTarget = target;
    s._damage = damage;
    return s;
}

}  // namespace

// A buff's life across turns as the driver runs it: ticked at each turn's
// start, dropped at the end of the turn in which it reports expiry.
TEST(Buffstat, LastsItsTurnsThenExpires) {
    Buffstat_Value buff;
    // A buff expires once its ticks reach its turn count: one tick of two leaves it running, the
    // second ends it. Reset clears the ticks but keeps the count, so the buff can run its two
    // turns again.
    buff.SetTurnCount(2);
    EXPECT_FALSE(buff.IsExpired());
    buff.Tick();
    EXPECT_FALSE(buff.IsExpired());
    buff.Tick();
    EXPECT_TRUE(buff.IsExpired());
    buff.Reset();
    EXPECT_EQ(buff.TurnTick(), 0);
    EXPECT_FALSE(buff.IsExpired());

    Buffstat none;
    none.SetTurnCount(0);
    EXPECT_TRUE(none.IsExpired());  // removed at the end of the turn it was added
    Buffstat forever;
    // A negative count means no limit, so no number of ticks expires the buff.
    forever.SetTurnCount(-1);
    for (int i = 0; i < 5; ++i) forever.Tick();
    EXPECT_FALSE(forever.IsExpired());
}

TEST(Buffstat, CloneCopiesDesignerFieldsAndStartsFresh) {
    auto source = ValueBuff(BuffFilter::SkillRanged, 7, true, 0.25f);
    source->SetTurnCount(3);
    // The source is ticked twice so that a clone that also copied the progress would show 2
    // instead of 0.
    source->Tick();
    source->Tick();
    Buffstat_Value copy;
    source->CloneTo(copy);
    EXPECT_EQ(copy.GetBuffFilter(), BuffFilter::SkillRanged);
    EXPECT_EQ(copy.TurnCount(), 3);
    EXPECT_EQ(copy.TurnTick(), 0);
    EXPECT_TRUE(copy.UsePercent());
    EXPECT_FLOAT_EQ(copy.Value(), 7);
    EXPECT_FLOAT_EQ(copy.Percent(), 0.25f);

    Buffstat_DamFireCav fire;
    fire.SetIncreaseDamagePercent(0.1f);
    fire.SetTurnCount(4);
    Buffstat_DamFireCav fireCopy;
    fire.CloneTo(fireCopy);
    // Cloning this kind must carry both its own bonus and the turn count that all buffs share.
    EXPECT_FLOAT_EQ(fireCopy.IncreaseDamagePercent(), 0.1f);
    EXPECT_EQ(fireCopy.TurnCount(), 4);

    // Into another kind the bonus would be lost: refused.
    Buffstat_DamFireCav wrong;
    // Both directions are tried, and neither kind is accepted as the other.
    EXPECT_THROW(source->CloneTo(wrong), std::bad_cast);
    EXPECT_THROW(fire.CloneTo(copy), std::bad_cast);
}

// Each filter group passes when empty, else when one of its bits matches.
TEST(BuffDamage, FilterGroupsDecideWhichBuffsCount) {
    struct Case {
        const char* name;
        BuffFilter filter;
        SkillRange range;
        PreferredTarget target;
        AttackRole role;
        int expected;
    };
    // The range, target and role groups must all pass for a buff to count. An attack without a
    // range or role matches no bit of that group, so ALL is stricter than None: with no role it
    // adds 0, where a buff without bits adds its 10.
    const Case cases[] = {
        {"no bits: every attack", BuffFilter::None, SkillRange::None, PreferredTarget::Ally, AttackRole::None, 10},
        {"melee bit on melee", BuffFilter::SkillMelee, SkillRange::Melee, PreferredTarget::Ally, AttackRole::None, 10},
        {"melee bit on ranged", BuffFilter::SkillMelee, SkillRange::Ranged, PreferredTarget::Ally, AttackRole::None, 0},
        {"melee or charge on charge", BuffFilter::SkillMelee | BuffFilter::SkillCharge, SkillRange::Charge,
         PreferredTarget::Ally, AttackRole::None, 10},
        {"opponent bit, ally skill", BuffFilter::TargetOpponent, SkillRange::Melee, PreferredTarget::Ally,
         AttackRole::None, 0},
        {"opponent bit, opponent skill", BuffFilter::TargetOpponent, SkillRange::Melee, PreferredTarget::Opponent,
         AttackRole::None, 10},
        {"ally bit, ally skill", BuffFilter::TargetAlly, SkillRange::Melee, PreferredTarget::Ally, AttackRole::None,
         10},
        {"aggressive bit, defending", BuffFilter::RoleAggressive, SkillRange::Melee, PreferredTarget::Ally,
         AttackRole::Defensive, 0},
        {"defensive bit, defending", BuffFilter::RoleDefensive, SkillRange::Melee, PreferredTarget::Ally,
         AttackRole::Defensive, 10},
        {"role bits, no role", BuffFilter::RoleAggressive | BuffFilter::RoleDefensive, SkillRange::Melee,
         PreferredTarget::Ally, AttackRole::None, 0},
        {"ALL, no role", BuffFilter::ALL, SkillRange::Melee, PreferredTarget::Ally, AttackRole::None, 0},
        {"ALL, no range", BuffFilter::ALL, SkillRange::None, PreferredTarget::Ally, AttackRole::Aggressive, 0},
        {"ALL, aggressive melee", BuffFilter::ALL, SkillRange::Melee, PreferredTarget::Opponent, AttackRole::Aggressive,
         10},
    };
    for (const Case& c : cases) {
        // A single flat buff of 10 makes the result either 10 or 0, whatever the base damage of
        // 100.
        BattleUtils::Buffs buffs{ValueBuff(c.filter, 10)};
        EXPECT_EQ(BattleUtils::GetBuffDamage(buffs, Skill(c.range, c.target), c.role, 100), c.expected) << c.name;
    }
}

TEST(BuffDamage, KindsAddTheirShareAndTheSumIsTruncated) {
    SkillModel skill = Skill(SkillRange::Melee, PreferredTarget::Opponent, 40);

    auto flat = ValueBuff(BuffFilter::None, 3.5f);
    // The percent flag replaces the amount, so the 99 is ignored and 0.2 * 100 = 20 is added.
    auto share = ValueBuff(BuffFilter::None, 99, true, 0.2f);  // a fifth of the base damage given
    auto otherType = ValueBuff(BuffFilter::None, 50);
    otherType->SetType(BuffType::Hitpoints);
    auto fire = std::make_shared<Buffstat_DamFireCav>();
    // The share is taken from the skill's 40 and not from the base of 100 passed in, which gives
    // 10.
    fire->SetIncreaseDamagePercent(0.25f);  // a quarter of the skill's own damage, whatever its type
    fire->SetType(BuffType::AtkSpeed);
    auto plain = std::make_shared<Buffstat>();

    EXPECT_EQ(BattleUtils::GetBuffDamage({}, skill, AttackRole::Aggressive, 100), 0);
    EXPECT_EQ(BattleUtils::GetBuffDamage({share}, skill, AttackRole::Aggressive, 100), 20);
    // A value buff of another type and a buff of the base kind both add nothing, yet they may sit
    // in the same list.
    EXPECT_EQ(BattleUtils::GetBuffDamage({otherType, plain}, skill, AttackRole::Aggressive, 100), 0);
    EXPECT_EQ(BattleUtils::GetBuffDamage({fire}, skill, AttackRole::Aggressive, 100), 10);
    // 3.5 + 20 + 10 = 33.5
    EXPECT_EQ(BattleUtils::GetBuffDamage({flat, share, otherType, fire, plain}, skill, AttackRole::Aggressive, 100),
              33);
}

// Attack speed counts the amount of speed buffs only: the other kinds carry
// no amount of their own, so a fire cavalry buff marked for speed adds none.
TEST(BuffSpeed, OnlyValueBuffsOfSpeedAddTheirAmount) {
    auto rage = ValueBuff(BuffFilter::None, 0.5f);
    rage->SetType(BuffType::AtkSpeed);
    auto damage = ValueBuff(BuffFilter::None, 0.25f);
    auto fire = std::make_shared<Buffstat_DamFireCav>();
    fire->SetIncreaseDamagePercent(0.3f);
    fire->SetType(BuffType::AtkSpeed);
    // Only the first buff counts: the second has the wrong type, the third has no amount, and the
    // null entry is skipped.
    EXPECT_FLOAT_EQ(AttackSpeedBonus({rage, damage, fire, nullptr}), 0.5f);
    const Buffstat& plain = *fire;
    // Seen through the base class, the fire buff's 0.3 is not its Percent, so code that reads the
    // common fields finds zero.
    EXPECT_FLOAT_EQ(plain.Percent(), 0);
    // Entries are not checked for duplicates: the same buff listed twice adds 0.5 twice.
    EXPECT_FLOAT_EQ(AttackSpeedBonus({rage, rage}), 1.0f);
}

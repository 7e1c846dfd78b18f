/*
 * Plays small battles and reads the outcome. A test places units, builds settings whose fields a
 * callback writes by name through SetField, launches a projectile with Fire, steps the world by
 * Seconds or Frames, and then checks hit points, statuses and whether the projectile still exists.
 * The waits are chosen to fall between the events a test expects, so a change to a flight time or
 * a delay needs the waits after it changed too. Projectiles that must vanish are held through
 * engine::Ref, because a raw pointer could not be read after their removal.
 */
#include <gtest/gtest.h>

#include "ProjectileFixture.h"
#include "battle/ai/CharacterAI.h"
#include "battle/projectiles/Proj_EasterWind.h"
#include "battle/projectiles/Proj_MorishiBuff.h"
#include "battle/projectiles/Proj_Sorhan_Buff.h"
#include "battle/projectiles/Projectile_Tiejun.h"
#include "battle/rules/Affect.h"
#include "battle/rules/Buffstat.h"
#include "battle/unit/CharacterGraphics.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "foundation/text/TweenAnimationMove.h"

using namespace projectile_test;

namespace {

using Projectiles = BattleField;

// A Ref turns false once the object it refers to is destroyed, so this question may still be asked
// after the projectile has left the world.
bool Gone(const engine::Ref<Projectile>& p) { return !p; }

}  // namespace

TEST_F(Projectiles, AShotHitsTheFirstOpponentItMeetsOnceAndStopsThere) {
    Character* archer = Unit(Team::Player, {-3, 0, 0}, 100, CharClass::Skr);
    Character* friendInTheWay = Unit(Team::Player, {-1, 0, 0});
    Character* front = Unit(Team::Enemy, {0, 0, 0}, 100, CharClass::Cav);
    Character* behind = Unit(Team::Enemy, {0.3f, 0, 0});
    // A tower carries the unit tag without being a unit: it is passed over.
    engine::Object* tower = world.CreateObject("Tower");
    tower->SetTag(Tags::Character);
    tower->GetTransform()->SetPosition({-2, 0, 0});
    tower->AddComponent<Qirv::Collision::Collider>()->SetType(Qirv::Collision::BoundingType::Character);
    tower->AddComponent<Qirv::Collision::BoundingCircle>()->SetRadius(0.3f);

    engine::Ref<Projectile> shot(
        Fire(Settings(), Team::Player, {-3, 0, 0}, {3, 0, 0}, behind, archer, Accuracy::Collision, 10, 1.0f));
    // The flight is given 1.0 seconds, so 1.2 covers its whole length: a shot that went on past
    // front would have reached behind by now.
    Seconds(1.2f);
    EXPECT_EQ(Hp(friendInTheWay), 100);
    EXPECT_EQ(Hp(front), 100 - 10 - 3);  // skirmishers beat cavalry: the counter bonus
    EXPECT_EQ(Hp(behind), 100);
    Frames(4);
    EXPECT_TRUE(Gone(shot));
}

// Crosses accuracy with finish action. The target stands 5 away from the line of flight, so no
// contact can explain lost hit points: a drop from 100 to 90 has to come from the end of the
// flight.
TEST_F(Projectiles, WithoutAContactTheEndOfFlightDecides) {
    struct Case {
        Accuracy accuracy;
        FinishedAction finish;
        bool targetDies;
        int hpAfter;  // of the target
    };
    // A miss never strikes on contact, but one that explodes still hits
    // its target; a sure shot lands on its target unless the target died.
    float lane = 0;
    for (Case c : {Case{Accuracy::Miss, FinishedAction::Explode, false, 90},
                   Case{Accuracy::Miss, FinishedAction::Destroy, false, 100},
                   Case{Accuracy::Definite, FinishedAction::Destroy, false, 90},
                   Case{Accuracy::Definite, FinishedAction::Explode, true, 0},
                   Case{Accuracy::Definite, FinishedAction::Destroy, true, 0}}) {
        // The lanes lie at y = 20, 40, 60, 80 and 100. Targets stand at lane + 5 and the clear
        // bystanders at lane + 9, so units left over from one case are far from the shot of the
        // next.
        lane += 20;  // each case on a lane of its own
        Character* target = Unit(Team::Enemy, {0, lane + 5, 0});
        // A miss flies through an opponent in its path; the others fly clear.
        Character* inTheWay = Unit(Team::Enemy, {-1, lane + (c.accuracy == Accuracy::Miss ? 0.f : 9.f), 0});
        // Settings are built anew for each case, so one case's finish action cannot leak into the
        // next.
        auto* data = Settings([&](ProjectileAsset* a) { SetField(a, "finishAction", c.finish); });
        engine::Ref<Projectile> p(Fire(data, Team::Player, {-3, lane, 0}, {3, lane, 0}, target, nullptr, c.accuracy));
        if (c.targetDies) {
            // The target is alive at launch and drops out while the shot is in the air. Its hit
            // points are zeroed and it also leaves the battle's list, so the projectile has to
            // cope with a target that is no longer there when it arrives.
            target->GetHealth()->SetHp(0);
            battle->BattleObjs().RemoveChar(target);
        }
        Seconds(0.8f);
        // The loop shares one assertion among five cases; the two numbers printed on failure,
        // accuracy then finish action, tell which case broke.
        EXPECT_EQ(Hp(target), c.hpAfter) << int(c.accuracy) << " " << int(c.finish);
        EXPECT_EQ(Hp(inTheWay), 100);
        EXPECT_TRUE(Gone(p)) << "every projectile ends";
    }
    // A sure blow aimed at a point ahead names its own unit as the target;
    // at the end of its flight it does not turn on that unit.
    Character* thrower = Unit(Team::Player, {-3, -20, 0});
    auto* data = Settings([&](ProjectileAsset* a) { SetField(a, "finishAction", FinishedAction::Explode); });
    // The thrower is passed as target and as owner. With 10 damage and an exploding finish, a hit
    // on the named target would leave it at 90.
    engine::Ref<Projectile> p(
        Fire(data, Team::Player, {-3, -20, 0}, {7, -20, 0}, thrower, thrower, Accuracy::Definite, 10, 0.3f, false));
    Seconds(0.5f);
    EXPECT_EQ(Hp(thrower), 100);
    EXPECT_TRUE(Gone(p));
}

// Calls the notices directly on a projectile that was never launched, so the reactions of AI and
// graphic are seen apart from flight, contact and damage.
TEST_F(Projectiles, ItsOwnNoticesReachTheTargetsAIAndShakeItsGraphicOnlyWhenAsked) {
    // A unit with an AI and a graphic that moves one unit along x when it shakes.
    engine::Object* o = world.CreateObject("Unit");
    // The unit is put together while inactive and switched on only when its AI, graphic and tween
    // are in place and the tween's fields are set, so nothing runs on a half-built unit.
    o->SetActive(false);
    auto* health = o->AddComponent<Health>();
    auto* unit = o->AddComponent<Troop>();
    auto* ai = o->AddComponent<CharacterAI>();
    engine::Object* graphic = world.CreateObject("Graphic", o);
    graphic->AddComponent<CharacterGraphics>();
    engine::Object* shake = world.CreateObject("Shake", graphic);
    engine::Object* marker = world.CreateObject("ShakeMarker");
    marker->GetTransform()->SetPosition({1, 0, 0});
    auto* move = shake->AddComponent<TweenAnimationMove>();
    move->id = "DamgeShake";
    move->target = marker->GetTransform();
    move->duration = 0.2f;
    // With autoPlay on, the tween would move by itself, and the check that no shake was asked for
    // would fail for the wrong reason.
    move->autoPlay = false;
    // The tween is kept after it finishes, so it does not remove itself during the test.
    move->autoKill = false;
    o->SetActive(true);
    health->SetMaxHp(100);
    health->SetHp(100);
    Frames(2);
    auto* shot = world.CreateObject("Shot")->AddComponent<Projectile>();
    // The attack phase starts before the notices are sent, so the AI gets them in the phase in
    // which blows fall.
    battle->ChangeBattlePhase(BattlePhase::Attack);

    // Two notices go to no unit at all and must pass without effect or crash; the third goes to
    // the real unit and is the one the checks on the AI read.
    shot->NotifyBeAttacked(20001, 40001, nullptr);
    shot->NotifyBeImpacted(20001, nullptr, true);
    shot->NotifyBeAttacked(20001, 40001, unit);
    EXPECT_EQ(ai->Role(), AttackRole::Defensive);
    EXPECT_EQ(ai->LastAttackedByCharId(), 20001);

    shot->NotifyBeImpacted(20001, unit, false);
    // The tween lasts 0.2 seconds, so after 0.3 a shake that had started would already show at x =
    // 1. The same wait is used for both values of the flag to keep the two checks comparable.
    Seconds(0.3f);
    EXPECT_EQ(shake->GetTransform()->Position().x, 0);
    shot->NotifyBeImpacted(20001, unit, true);
    Seconds(0.3f);
    EXPECT_NEAR(shake->GetTransform()->Position().x, 1, 1e-4);
}

// Leaving takes two steps: DestroySelf first pulls the Stop trigger, so the animator passes from
// Fly to Stopped, and the projectile disappears a few frames later. The flight is set to 5 seconds
// so that its own end cannot be what removes the shot.
TEST_F(Projectiles, TheHerosShotStopsItsAnimationAsItGoesAndItsClipCanSendItAway) {
    // The clip and the graph are locals handed over by address, so they have to outlive the
    // animator that reads them. They do, as the shot is gone before the test returns.
    engine::AnimationClip loop;
    loop.length = 1;
    loop.loop = true;
    engine::AnimatorController graph;
    graph.AddParameter("Stop", engine::AnimatorParameterType::Trigger);
    graph.AddState("Fly", &loop).transitions = {{"Stopped", {{"Stop"}}}};
    graph.AddState("Stopped", &loop);
    auto* shot = Fire<Projectile_Tiejun>(
        Settings(), Team::Player, {-3, 20, 0}, {3, 20, 0}, nullptr, nullptr, Accuracy::Miss, 10,
        [&](Projectile_Tiejun* p) {
            auto* a = p->GetObject()->AddComponent<engine::Animator>();
            a->SetController(&graph);
            // The animator is added and written into the projectile's field inside the launch
            // callback, because this object is made by Fire and has no animator of its own.
            SetField(p, "animator", engine::Ref<engine::Animator>(a));
        },
        5.0f);
    engine::Ref<Projectile> ref(shot);
    auto* animator = shot->GetComponent<engine::Animator>();
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Fly"));
    shot->DestroySelf();  // the clip's event, long before the flight ends
    Frames(1);
    // An assertion that stops the test, since the next line reads an animator that would be
    // destroyed along with the shot.
    ASSERT_FALSE(Gone(ref));
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Stopped"));
    Frames(4);
    EXPECT_TRUE(Gone(ref));
}

TEST_F(Projectiles, RepeatedExplosionsAreSpacedByTheirInterval) {
    for (uint32_t times : {0u, 1u, 3u}) {
        Character* target = Unit(Team::Enemy, {3, 0, 0});
        auto* data = Settings([&](ProjectileAsset* a) {
            a->SetTargetAmount(3);
            SetField(a, "explodeTimes", times);
            SetField(a, "explodeInterval", 0.3f);
        });
        engine::Ref<Projectile> p(
            Fire(data, Team::Player, {-3, 5, 0}, {3, 5, 0}, target, nullptr, Accuracy::Definite, 10, 0.2f));
        Seconds(0.3f);
        EXPECT_EQ(Hp(target), 90) << times;
        Seconds(0.3f);
        EXPECT_EQ(Hp(target), times == 3 ? 80 : 90);
        Seconds(0.3f);
        EXPECT_EQ(Hp(target), times == 3 ? 70 : 90);
        Frames(4);
        EXPECT_TRUE(Gone(p));
    }
}

// The circle has radius 1 around the origin. The unit at x = 1 lies exactly on the border and
// counts as inside, the one at 1.01 does not. The three volleys run one after another on the same
// units, so later numbers build on earlier ones.
TEST_F(Projectiles, AreasHitTheirSideUpToTheBorderAndSpecialAreasChooseTheirUnits) {
    auto area = [&](ProjectileAsset* a) {
        a->SetTargetAmount(10);
        SetField(a, "explAOEType", AOEType::Circle);
        SetField(a, "explAOERadius", 1.f);
        SetField(a, "finishAction", FinishedAction::Explode);
    };
    Character* healer = Unit(Team::Player, {-5, 0, 0}, 100, CharClass::Inf);
    Character* atRim = Unit(Team::Player, {1, 0, 0}, 100, CharClass::Cav);
    Character* centre = Unit(Team::Player, {0, 0, 0}, 100, CharClass::Skr, "General.Skr.Sorhan");
    Character* archer = Unit(Team::Player, {0, 0.5f, 0}, 100, CharClass::Skr, "Troop.Skr.Bowman");
    Character* outside = Unit(Team::Player, {1.01f, 0, 0}, 100, CharClass::Cav);
    Character* enemy = Unit(Team::Enemy, {0, -0.5f, 0}, 100, CharClass::Cav);
    // Everyone in or near the circle starts at 50 of 100, which leaves room to see a heal as well
    // as a wound.
    for (Character* u : {atRim, centre, archer, outside, enemy}) u->GetHealth()->SetHp(50);

    // A heal (an ally projectile) takes its own side.
    Fire(Settings(area), Team::Player, {-5, 0, 0}, {0, 0, 0}, nullptr, healer, Accuracy::Miss, -10, 0.2f, false);
    Seconds(0.4f);
    // A value of -10 heals: 50 becomes 60 for the three allies inside. The enemy at y = -0.5 is
    // inside too and stays at 50, so the side is what excludes it.
    EXPECT_EQ(Hp(atRim), 60);
    EXPECT_EQ(Hp(centre), 60);
    EXPECT_EQ(Hp(archer), 60);
    EXPECT_EQ(Hp(outside), 50);
    EXPECT_EQ(Hp(enemy), 50);

    // The war cry stirs cavalry alone, the blessing skirmishers other than
    // the general who gives it.
    auto buff = [&](ProjectileAsset* a) {
        area(a);
        SetField(a, "useBuffstat", true);
    };
    // Both buffs are launched before the wait and cover the same circle. One buff on the cavalry
    // and one on the archer therefore shows that neither projectile touched the other's class; a
    // mix-up would give a size of 2 or 0.
    Fire<Proj_MorishiBuff>(Settings(buff), Team::Player, {-5, 0, 0}, {0, 0, 0}, nullptr, healer, Accuracy::Miss, -1,
                           0.2f, false);
    Fire<Proj_Sorhan_Buff>(Settings(buff), Team::Player, {-5, 0, 0}, {0, 0, 0}, nullptr, centre, Accuracy::Miss, -1,
                           0.2f, false);
    Seconds(0.4f);
    EXPECT_EQ(atRim->GetBuffstats().size(), 1u);
    EXPECT_EQ(archer->GetBuffstats().size(), 1u);
    // The general is a skirmisher at the very centre and owns the blessing, so class and distance
    // would both admit him; he is left out for being its giver.
    EXPECT_TRUE(centre->GetBuffstats().empty());
    EXPECT_TRUE(healer->GetBuffstats().empty());
    EXPECT_TRUE(enemy->GetBuffstats().empty());

    // The storm strikes both armies.
    Fire<Proj_EasterWind>(Settings(area), Team::Player, {-5, 0, 0}, {0, 0, 0}, nullptr, healer, Accuracy::Miss, 5, 0.2f,
                          false);
    Seconds(0.4f);
    // The storm is fired for the player's side with value 5, and the enemy untouched by heal and
    // buffs goes from 50 to 45.
    EXPECT_EQ(Hp(enemy), 45);
    EXPECT_LT(Hp(archer), 61);
    EXPECT_EQ(Hp(outside), 50);
}

// The flight ends at 0.2, the hit falls 0.3 later at 0.5, and removal comes 0.5 after the flight
// at 0.7. The checks at 0.35, 0.65 and 1.05 see no damage yet, then damage with the projectile
// still there, then no projectile. An impact delay longer than the removal delay would lose the
// hit.
TEST_F(Projectiles, ImpactDelayWithinTheRemovalDelayStillLands) {
    Character* target = Unit(Team::Enemy, {3, 0, 0});
    auto* data = Settings([](ProjectileAsset* a) {
        SetField(a, "impactDelay", 0.3f);
        SetField(a, "delayDestroy", 0.5f);
    });
    engine::Ref<Projectile> p(
        Fire(data, Team::Player, {-3, 3, 0}, {3, 3, 0}, target, nullptr, Accuracy::Definite, 10, 0.2f));
    Seconds(0.35f);
    EXPECT_EQ(Hp(target), 100);
    Seconds(0.3f);
    EXPECT_EQ(Hp(target), 90);
    EXPECT_TRUE(p);
    Seconds(0.4f);
    EXPECT_TRUE(Gone(p));
}

// The flight and the impact delay are over after 0.4 seconds, yet the projectile is still there at
// 1.0: with stuckOnAttacker set, landing its hit does not remove it. DestroyStuckProjectile does,
// and not at once: it is present 0.1 seconds after the call and gone by 0.3.
TEST_F(Projectiles, AProjectileOnItsRiderStaysUntilTheRiderTakesItAway) {
    Character* rider = Unit(Team::Player, {-3, 3, 0}, 100, CharClass::Cav);
    Character* target = Unit(Team::Enemy, {3, 0, 0});
    auto* data = Settings([](ProjectileAsset* a) {
        SetField(a, "stuckOnAttacker", true);
        SetField(a, "impactDelay", 0.2f);
    });
    engine::Ref<Projectile> p(
        Fire(data, Team::Player, {-3, 3, 0}, {3, 3, 0}, target, rider, Accuracy::Definite, 10, 0.2f));
    Seconds(1.f);
    EXPECT_EQ(Hp(target), 87);  // cavalry beats infantry
    ASSERT_TRUE(p);
    p->DestroyStuckProjectile();
    Seconds(0.1f);
    EXPECT_TRUE(p);
    Seconds(0.2f);
    EXPECT_TRUE(Gone(p));
}

// One hit carries three extras, and each is checked on its own. The owner starts at 50 so that
// stolen life is not hidden by full health: half of 21 is 10.5, truncated to 10, giving 60.
TEST_F(Projectiles, AHitStealsLifeLeavesDamageOverTimeAndAStatusAndSurvivesItsOwner) {
    Character* owner = Unit(Team::Player, {-3, 0, 0}, 100);
    owner->GetHealth()->SetHp(50);
    Character* target = Unit(Team::Enemy, {3, 0, 0}, 100, CharClass::Inf);
    engine::Template* affect = TemplateOf("components: {Affect: {turn: 2}}\n", "Taunt");
    auto* data = Settings([&](ProjectileAsset* a) {
        SetField(a, "useStealing", true);
        SetField(a, "stealingPercent", 0.5f);
        SetField(a, "useDamageOT", true);
        auto dot = std::make_shared<DamageOvertime>();
        dot->SetValuePercent(0.25f);
        dot->SetImpactTimes(2);
        SetField(a, "damageOvertime", dot);
        SetField(a, "useAffect", true);
        SetField(a, "affectRef", engine::Ref<engine::Template>(affect));
    });
    Fire(data, Team::Player, {-3, 3, 0}, {3, 3, 0}, target, owner, Accuracy::Definite, 21, 0.2f);
    Seconds(0.4f);
    // 100 - 21 is 79, so the damage over time has been attached but has not struck yet; its two
    // impacts are still outstanding.
    EXPECT_EQ(Hp(target), 79);
    EXPECT_EQ(Hp(owner), 60);  // half of 21, truncated
    ASSERT_EQ(target->DamageOTs().size(), 1u);
    EXPECT_EQ(target->DamageOTs()[0].ImpactTimes(), 2);
    EXPECT_FLOAT_EQ(target->DamageOTs()[0].ValuePercent(), 0.25f);
    ASSERT_EQ(target->Affects().size(), 1u);
    Affect* a = target->Affects()[0].Get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Target(), target);
    // The status goes first; its owner dying later must not trouble anyone.
    a->DestroySelf();
    Frames(2);
    // Nothing is asserted from here on. The test passes if the owner's death, coming after the
    // status is destroyed, runs through without a crash.
    owner->Die();
    Seconds(0.5f);
}

// Two casters put the same taunt on two units. When one caster dies, the status on the other unit
// must remain, which shows that the link runs through the caster and not through the shared
// template.
TEST_F(Projectiles, AStatusEndsWhenItsCasterDiesAndOnlyThen) {
    Character* caster = Unit(Team::Player, {-3, 0, 0});
    Character* other = Unit(Team::Player, {-3, -2, 0});
    Character* struck = Unit(Team::Enemy, {3, 0, 0});
    Character* spared = Unit(Team::Enemy, {3, -2, 0});
    engine::Template* taunt = TemplateOf("components: {Affect: {turn: 5}}\n", "Taunt");
    auto* data = Settings([&](ProjectileAsset* a) {
        SetField(a, "useAffect", true);
        SetField(a, "affectRef", engine::Ref<engine::Template>(taunt));
    });
    Fire(data, Team::Player, {-3, 0, 0}, {3, 0, 0}, struck, caster, Accuracy::Definite, 1, 0.2f);
    Fire(data, Team::Player, {-3, -2, 0}, {3, -2, 0}, spared, other, Accuracy::Definite, 1, 0.2f);
    Seconds(0.4f);
    ASSERT_EQ(struck->Affects().size(), 1u);
    ASSERT_EQ(spared->Affects().size(), 1u);
    // References to the objects are kept, because the statuses leave the units' lists when they
    // end and could not be asked about through them.
    engine::Ref<engine::Object> struckAffect = struck->Affects()[0].Get()->GetObject();
    engine::Ref<engine::Object> sparedAffect = spared->Affects()[0].Get()->GetObject();

    caster->Die();
    Frames(2);
    EXPECT_TRUE(struckAffect.Get()) << "the status lasts until the caster's death has finished";
    Seconds(0.2f);
    EXPECT_FALSE(struckAffect.Get());
    EXPECT_TRUE(struck->Affects().empty());
    EXPECT_TRUE(sparedAffect.Get());
    EXPECT_EQ(spared->Affects().size(), 1u);
}

// The three units stand in one line at x = -1, 0 and 1, so the shot meets an enemy, a friend and
// an enemy in that order. A limit of 2 lets it strike both enemies, while a limit of 1 stops after
// the first even when piercing is on.
TEST_F(Projectiles, ContactsHitOnlyTheirSideAndPassOnUpToTheirTargetAmount) {
    struct Row {
        const char* what;
        float value;  // below 0: a heal for the shooter's own side
        bool collideMultiple;
        uint32_t amount;
        int near, friendly, far;  // hit points after the shot, from 50 each
    };
    float y = 0;
    for (const Row& row :
         {Row{"a plain shot", 10, false, 1, 40, 50, 50}, Row{"a piercing shot", 10, true, 2, 40, 50, 40},
          Row{"a piercing shot of one", 10, true, 1, 40, 50, 50}, Row{"a heal", -10, false, 1, 50, 60, 50}}) {
        SCOPED_TRACE(row.what);
        Character* near = Unit(Team::Enemy, {-1, y, 0});
        Character* friendly = Unit(Team::Player, {0, y, 0});
        Character* far = Unit(Team::Enemy, {1, y, 0});
        // Brings each unit from 100 to 50, so that 40 reads as one hit of 10 and 60 as one heal of
        // 10.
        for (Character* u : {near, friendly, far}) u->GetHealth()->ChangeHp(-50, "o", 1, "a", 2);
        ProjectileAsset* data = Settings([&](ProjectileAsset* a) {
            SetField(a, "collideMultitimes", row.collideMultiple);
            // Each explosion ends by removing the shot; one that flies on
            // after a hit lives out its removal delay.
            if (row.collideMultiple) SetField(a, "delayDestroy", 1.0f);
            a->SetTargetAmount(row.amount);
        });
        Fire(data, Team::Player, {-3, y, 0}, {3, y, 0}, nullptr, nullptr, Accuracy::Collision, row.value, 1.0f);
        Seconds(1.5f);
        EXPECT_EQ(Hp(near), row.near);
        EXPECT_EQ(Hp(friendly), row.friendly);
        EXPECT_EQ(Hp(far), row.far);
        y += 3;  // the next row's shot flies clear of this one's units
    }
}

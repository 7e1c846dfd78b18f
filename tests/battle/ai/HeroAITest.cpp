/*
 * Checks what sets single heroes, monsters and special troops apart from the common AI: their
 * special skills, target choices, summons and reactions to dying or to buffs. A special skill is
 * linked by name: the AI holds an asset, and the unit must own a skill with that id, or nothing
 * starts. AI_SpecialSkill takes the group whose turn it is (0 infantry, 1 skirmishers, 2 cavalry)
 * and returns the seconds the battle should wait, so 0 can mean either that nothing started or
 * that nothing needs waiting for. The tests therefore also look at the unit's next state or
 * target.
 */
#include "AIFixture.h"

#include "battle/ai/BigMonsterAIs.h"
#include "battle/ai/HeroAIs.h"
#include "battle/projectiles/ProjectileSpawner.h"
#include "battle/rules/Buffstat.h"
#include "battle/rules/Target.h"
#include "data/assets/SkillAsset.h"

using namespace aitest;

namespace {

struct HeroAITest : AIFixture {
    // Owns the assets that the AIs' references point to. Holding them through unique_ptr keeps
    // their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<SkillAsset>> assets;

    // Builds an asset with nothing but a name, which is what ties it to a skill id. The fixture
    // keeps ownership of the returned pointer.
    SkillAsset* Asset(const std::string& name) {
        assets.push_back(std::make_unique<SkillAsset>());
        assets.back()->SetAssetName(name);
        return assets.back().get();
    }
    // Puts the melee skill first because Make takes both rotations from the first entry. The named
    // skills use a different trigger, Attack4, and so stay out of the rotation. An empty list
    // still yields the melee skill.
    static std::vector<SkillModel> Skills(std::initializer_list<const char*> ids) {
        std::vector<SkillModel> out{MakeSkill("Hit", AnimTrigger::Attack1, SkillRange::Melee)};
        for (const char* id : ids) out.push_back(MakeSkill(id, AnimTrigger::Attack4, SkillRange::Ranged));
        return out;
    }
};

// Three enemies share the lowest health of 50. The one at 0.5 is another Kosuri and is passed
// over, so the one at 2 beats the one at 4 by distance. The one at 1 is nearer but has 80, and
// since all are at full health, the choice must go by hit points and not by the share left.
TEST_F(HeroAITest, KosuriStrikesTheNearestOfTheWeakestButNeverAnotherKosuri) {
    auto* kosuri = Make<KosuriAI>({"General.Inf.Kosuri", Team::Player, {0, 0, 0}, 1000, Skills({"Blade"})});
    SetField(kosuri, "_specialSkill", engine::Ref<SkillAsset>(Asset("Blade")));
    auto* rival = Make<InfantryAI>({"General.Inf.Kosuri", Team::Enemy, {0.5f, 0, 0}, 50});
    auto* far = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {4, 0, 0}, 50});
    auto* nearer = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0, 0}, 50});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0, 0}, 80});
    Frame();
    EXPECT_EQ(kosuri->AI_SpecialSkill(1), 0.0f);  // not its turn
    EXPECT_FLOAT_EQ(kosuri->AI_SpecialSkill(0), 3.0f);
    ASSERT_NE(UnitOf(kosuri)->GetTarget(), nullptr);
    EXPECT_EQ(UnitOf(kosuri)->GetTarget()->Id(), UnitOf(nearer)->Id());
    (void)far;
    (void)rival;
}

// With the sole enemy ruled out, the skill has no target: the battle gets no wait, even on the
// infantry's turn, and the unit stays out of the Attack state.
TEST_F(HeroAITest, KosuriFacingOnlyAnotherKosuriStartsNothing) {
    auto* kosuri = Make<KosuriAI>({"General.Inf.Kosuri", Team::Player, {0, 0, 0}, 1000, Skills({"Blade"})});
    SetField(kosuri, "_specialSkill", engine::Ref<SkillAsset>(Asset("Blade")));
    Make<InfantryAI>({"General.Inf.Kosuri", Team::Enemy, {0.5f, 0, 0}, 50});
    Frame();
    EXPECT_EQ(kosuri->AI_SpecialSkill(0), 0.0f);
    EXPECT_NE(UnitOf(kosuri)->NextState(), HeroState::Attack);
}

TEST_F(HeroAITest, StrikesAheadAimJustInFrontAndMakeTheBattleWait) {
    auto* morishi = Make<MorishiAI>({"General.Cav.Morishi", Team::Player, {-2, 0.5f, 0}, 1000, Skills({"Sweep"})});
    SetField(morishi, "_specialSkill", engine::Ref<SkillAsset>(Asset("Sweep")));
    Frame();
    EXPECT_FLOAT_EQ(morishi->AI_SpecialSkill(2), 1.0f);
    Target* t = UnitOf(morishi)->GetTarget();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->BasePosition().x, -1.8f, 1e-5f);
    EXPECT_NEAR(t->AimPosition().x, UnitOf(morishi)->AimPosition().x + 0.2f, 1e-5f);
    EXPECT_EQ(UnitOf(morishi)->NextState(), HeroState::Attack);
}

// The turn goes by the class in the unit's id, not by the kind of AI attached. On the infantry's
// turn the foot general gets its role and runs, while the horseman stays without one.
TEST_F(HeroAITest, AFootGeneralWithTheRidersAIStillAdvancesOnItsTurn) {
    auto* ostrand = Make<OstrandAI>({"General.Inf.Ostrand", Team::Player, {-2, 0, 0}, 2400, Skills({})});
    auto* rider = Make<ChevalierAI>({"Troop.Cav.Horseman", Team::Player, {-4, 0, 0}, 600, Skills({})});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0, 0}});
    manager->BeginTurn(1, 0);
    EXPECT_EQ(ostrand->Role(), AttackRole::Aggressive);
    EXPECT_EQ(UnitOf(ostrand)->NextState(), HeroState::Run);
    EXPECT_EQ(rider->Role(), AttackRole::None);  // not the cavalry's turn
}

// Each call uses a turn on which the unit may act, so the 0 comes from the missing skill. Two
// units have an asset whose name matches none of their skills, and the third has no asset.
TEST_F(HeroAITest, ANamedSkillTheUnitLacksStartsNothingAndWaitsForNothing) {
    auto* morishi = Make<MorishiAI>({"General.Cav.Morishi", Team::Player, {-2, 0, 0}, 1000, Skills({})});
    SetField(morishi, "_specialSkill", engine::Ref<SkillAsset>(Asset("Sweep")));
    auto* sorhan = Make<SorhanAI>({"General.Skr.Sorhan", Team::Player, {-2, 0.5f, 0}, 1000, Skills({})});
    auto* dragon = Make<FireDragonAI>({"General.Skr.FireDragon", Team::Enemy, {3, 0, 0}, 5000, Skills({})});
    SetField(dragon, "_specificSkillAssets", std::vector<engine::Ref<SkillAsset>>{Asset("Breath")});
    Frame();
    EXPECT_EQ(morishi->AI_SpecialSkill(2), 0.0f);
    EXPECT_EQ(sorhan->AI_SpecialSkill(1), 0.0f);  // no asset at all
    EXPECT_EQ(dragon->AI_SpecialSkill(1), 0.0f);
    EXPECT_NE(UnitOf(morishi)->NextState(), HeroState::Attack);
    EXPECT_NE(UnitOf(dragon)->NextState(), HeroState::Attack);
}

// The index moves through the two assets and wraps, 0 to 1 to 0, and stands still on infantry
// turns. The breath does start an attack, although the returned wait is 0. The bomb count reaches
// 2 after the summon even though no troop id is set.
TEST_F(HeroAITest, TheDragonCyclesItsSkillsAndSummonsGrowingBombTroops) {
    auto* dragon =
        Make<FireDragonAI>({"General.Skr.FireDragon", Team::Enemy, {3, 0, 0}, 5000, Skills({"Breath", "Summon"})});
    SkillAsset* summon = Asset("Summon");
    // The summon appears both in the cycle and in its own field; the same asset is used for the
    // two so that the dragon can recognise it when its place comes.
    SetField(dragon, "_specificSkillAssets", std::vector<engine::Ref<SkillAsset>>{Asset("Breath"), summon});
    SetField(dragon, "_summonSkillAsset", engine::Ref<SkillAsset>(summon));
    Frame();
    EXPECT_EQ(dragon->AI_SpecialSkill(0), 0.0f);  // infantry turns are skipped
    EXPECT_EQ(dragon->Index(), 0);
    EXPECT_EQ(dragon->AI_SpecialSkill(1), 0.0f);  // the breath
    EXPECT_EQ(dragon->Index(), 1);
    EXPECT_EQ(UnitOf(dragon)->NextState(), HeroState::Attack);
    // Without a troop id the summon summons nothing and the battle does not wait.
    EXPECT_EQ(dragon->AI_SpecialSkill(2), 0.0f);
    EXPECT_EQ(dragon->NumOfMinibomb(), 2);
    EXPECT_EQ(dragon->Index(), 0);
}

// The body is centred on (3, 1) and impacts must fall within 0.5 of it on each axis. The position
// starts at 99, outside that box, so a call that returned true without writing it would fail.
// Twenty calls test the limits repeatedly. An ordinary unit returns false and leaves the position
// untouched.
TEST_F(HeroAITest, BigBodiesSpreadTheirImpactsOverTheirBox) {
    auto* turtle = Make<TurtleAI>({"General.Skr.Turtle", Team::Enemy, {3, 1, 0}, 5000});
    Frame();
    for (int i = 0; i < 20; ++i) {
        glm::vec2 p{99, 99};
        EXPECT_TRUE(turtle->AI_OverrideImpactedPosition(CharClass::Inf, p));
        EXPECT_GE(p.x, 2.5f);
        EXPECT_LE(p.x, 3.5f);
        EXPECT_GE(p.y, 0.5f);
        EXPECT_LE(p.y, 1.5f);
    }
    auto* plain = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {3, 0, 0}});
    glm::vec2 q{7, 8};
    EXPECT_FALSE(plain->AI_OverrideImpactedPosition(CharClass::Inf, q));
    EXPECT_EQ(q, glm::vec2(7, 8));
}

// Die alone sets this off, and the following frame shows the result. The skill's damage of 10 is
// replaced by a quarter of 1000, which is 250, and the unit makes itself the target.
TEST_F(HeroAITest, MaelisFiresItsLastSkillWithAShareOfItsHealthWhenItStartsDying) {
    auto* maelis = Make<MaelisAI>({"General.Cav.Maelis", Team::Player, {-2, 0, 0}, 1000, Skills({"Martyr"})});
    SetField(maelis, "_matyrSkillAsset", engine::Ref<SkillAsset>(Asset("Martyr")));
    SetField(maelis, "_matyrHealPercent", 0.25f);
    Frame();
    UnitOf(maelis)->Die();
    Frame();
    SkillModel* martyr = maelis->GetSkill()->GetSkill(std::string("Martyr"));
    ASSERT_NE(martyr, nullptr);
    EXPECT_EQ(martyr->_damage, 250);
    EXPECT_EQ(UnitOf(maelis)->UsingSkillId(), martyr->_hashId);
    ASSERT_NE(UnitOf(maelis)->GetTarget(), nullptr);
    EXPECT_EQ(UnitOf(maelis)->GetTarget()->Id(), UnitOf(maelis)->Id());
}

// The three nearest stand at 1, 2 and 3 with 100, 300 and 200 health, so the middle one is picked.
// The enemy with 900 is fourth in distance and must not win.
TEST_F(HeroAITest, FenwoldShootsTheStrongestOfTheThreeNearest) {
    SkillModel shot = MakeSkill("Shoot", AnimTrigger::Attack2, SkillRange::Ranged);
    auto* fenwold = Make<FenwoldAI>({"General.Skr.Fenwold", Team::Player, {0, 0, 0}, 1000, {shot}});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {1, 0, 0}, 100});
    auto* strong = Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0, 0}, 300});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {3, 0, 0}, 200});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {4, 0, 0}, 900});
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {5, 0, 0}, 50});
    Frame();
    manager->BeginTurn(1, 1);
    EXPECT_EQ(fenwold->Role(), AttackRole::Aggressive);
    EXPECT_NE(UnitOf(fenwold)->NextState(), HeroState::Run);
    std::vector<engine::Ref<Character>> all(battle->GetChars(Team::Enemy).begin(), battle->GetChars(Team::Enemy).end());
    Character* pick = fenwold->AI_FindTarget(all, 9, fenwold->GetSkill()->GetSkill(std::string("Shoot")));
    EXPECT_EQ(pick, UnitOf(strong));
}

}  // namespace

namespace {

// Hands the beasts' projectile listener a spawner, as a launch would.
struct OpenDragon : FireDragonAI {
    static void Describe(engine::Fields<OpenDragon>& f) { f.Base<FireDragonAI>(); }
    using FireDragonAI::OnProjectileCreated;
};
struct OpenTurtle : TurtleAI {
    static void Describe(engine::Fields<OpenTurtle>& f) { f.Base<TurtleAI>(); }
    using TurtleAI::OnProjectileCreated;
};

// The dragon's volley grows by 2 up to 8 and the turtle's by 1 up to 4, both starting at 2. They
// share one spawner, so its count is read straight after each call, before the other beast
// overwrites it; the growth itself must be kept by each AI.
TEST_F(HeroAITest, TheBeastsVolleysGrowWithEveryShotUpToTheirMaximum) {
    auto* dragon = Make<OpenDragon>({"General.Skr.FireDragon", Team::Enemy, {3, 0, 0}, 5000});
    auto* turtle = Make<OpenTurtle>({"General.Skr.Turtle", Team::Enemy, {3, 1, 0}, 5000});
    auto* spawner = world.CreateObject("Volley")->AddComponent<ProjectileSpawner>();
    std::vector<int> fromDragon, fromTurtle;
    for (int i = 0; i < 5; ++i) {
        dragon->OnProjectileCreated(spawner);
        fromDragon.push_back(spawner->NumOfChild());
        turtle->OnProjectileCreated(spawner);
        fromTurtle.push_back(spawner->NumOfChild());
    }
    EXPECT_EQ(fromDragon, (std::vector<int>{2, 4, 6, 8, 8}));
    EXPECT_EQ(fromTurtle, (std::vector<int>{2, 3, 4, 4, 4}));
    auto* arrow = world.CreateObject("Arrow")->AddComponent<Projectile>();
    dragon->OnProjectileCreated(arrow);  // a plain projectile counts for nothing
    dragon->OnProjectileCreated(spawner);
    EXPECT_EQ(spawner->NumOfChild(), 8);
}

// The throw is aimed at a point 10 ahead, from x = -2 to 8, and not at the enemy at x = 2. When
// the infantry's turn begins the throw is still running, so the unit gets its role some frames
// later instead of at once.
TEST_F(HeroAITest, NinjaThrowsThenSetsOffAfterTheThrowDelay) {
    auto* ninja = Make<NinjaAI>({"Troop.Inf.Ninja", Team::Player, {-2, 0, 0}, 300, Skills({"Shuriken"})});
    SetField(ninja, "_specialSkill", engine::Ref<SkillAsset>(Asset("Shuriken")));
    Make<InfantryAI>({"Troop.Inf.Swordsman", Team::Enemy, {2, 0, 0}});
    EXPECT_EQ(ninja->AI_SpecialSkill(0), 0.0f);  // the battle does not wait for the throw
    Target* t = UnitOf(ninja)->GetTarget();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->BasePosition().x, 8.0f, 1e-5f);
    Frame();  // the throw plays
    manager->BeginTurn(1, 0);
    EXPECT_EQ(ninja->Role(), AttackRole::None);
    Frames(9);  // 0.3 s
    EXPECT_EQ(ninja->Role(), AttackRole::Aggressive);
}

// Attack speed adds up over buffs: 0.3 is too little, and 0.3 + 0.2 = 0.5 is enough. The damage
// buff of 5 would pass any such mark if types were mixed. No frame runs in between, so the check
// happens as the buff is added.
TEST_F(HeroAITest, DrevikTransformsOnceItsAttackSpeedReachesTheThreshold) {
    auto* drevik = Make<DrevikAI>({"General.Inf.Drevik", Team::Enemy, {2, 0, 0}, 2000});
    auto buff = [](float v) {
        auto b = std::make_shared<Buffstat_Value>();
        b->SetType(BuffType::AtkSpeed);
        b->SetValue(v);
        return b;
    };
    UnitOf(drevik)->AddBuffstat(buff(0.3f));
    EXPECT_FALSE(drevik->Transformed());
    auto damage = std::make_shared<Buffstat_Value>();
    damage->SetType(BuffType::Damage);
    damage->SetValue(5);
    UnitOf(drevik)->AddBuffstat(damage);
    EXPECT_FALSE(drevik->Transformed());
    UnitOf(drevik)->AddBuffstat(buff(0.2f));
    EXPECT_TRUE(drevik->Transformed());
}

}  // namespace

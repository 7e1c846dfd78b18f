#include "AIFixture.h"

#include "battle/ai/BigMonsterAIs.h"
#include "battle/ai/HeroAIs.h"
#include "battle/rules/Target.h"
#include "data/assets/SkillAsset.h"

using namespace aitest;

namespace {

struct HeroAITest : AIFixture {
    std::vector<std::unique_ptr<SkillAsset>> assets;

    SkillAsset* Asset(const std::string& name) {
        assets.push_back(std::make_unique<SkillAsset>());
        assets.back()->SetAssetName(name);
        return assets.back().get();
    }
    static std::vector<SkillModel> Skills(std::initializer_list<const char*> ids) {
        std::vector<SkillModel> out{MakeSkill("Hit", AnimTrigger::Attack1, SkillRange::Melee)};
        for (const char* id : ids) out.push_back(MakeSkill(id, AnimTrigger::Attack4, SkillRange::Ranged));
        return out;
    }
};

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

TEST_F(HeroAITest, TheDragonCyclesItsSkillsAndSummonsGrowingBombTroops) {
    auto* dragon = Make<FireDragonAI>({"General.Skr.FireDragon", Team::Enemy, {3, 0, 0}, 5000,
                                       Skills({"Breath", "Summon"})});
    SkillAsset* summon = Asset("Summon");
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

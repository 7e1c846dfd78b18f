// Whole battles on the shipped field with the shipped units: each special
// skill, summoning and advisor is seen to take effect on the field.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../engine/render/HiddenDisplay.h"
#include "../UnitBundles.h"
#include "battle/BattleTypes.h"
#include "battle/driver/Battle.h"
#include "battle/driver/BattleStage.h"
#include "battle/rules/Affect.h"
#include "battle/rules/AffectData.h"
#include "battle/rules/Buffstat.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Skill.h"
#include "data/DataTypes.h"
#include "data/battle/BattleDataManager.h"
#include "data/master/DatabaseManager.h"
#include "data/models/SkillModel.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/util/RandomSource.h"
#include "foundation/FoundationTypes.h"
#include "foundation/sound/SoundTypes.h"

using namespace engine;

namespace {

std::shared_ptr<CharData_Battle> Entry(const std::string& id, int qty) {
    return std::make_shared<CharData_Battle>(id, 3, qty);
}

// What a battle showed, frame by frame.
struct Seen {
    std::set<std::string> units[2];                       // character ids on each side
    std::map<std::string, std::set<int>> buffs;           // character id: buff types it carried
    std::map<std::string, std::set<int>> affects;         // character id: affect types it carried
    std::map<std::string, std::set<std::string>> skills;  // character id: skills it attacked with
    bool advisorHurtEnemy = false, advisorHealedPlayer = false;
    bool enemyHurt = false;     // the enemy's hp fell below its starting total
    bool hpOutOfRange = false;  // a side's current hp left 0 to its total
    ResultStatus result = ResultStatus::None;
    bool ended = false;
};

struct SpecialsFixture : ::testing::Test {
    // Pictures load only with a renderer, so the field gets a hidden one.
    std::unique_ptr<platform::Display> display;
    World world;
    // The battle values come from this test's content, not from whatever an
    // earlier test in the same process left in the shared fallback.
    DatabaseManager database;

    void SetUp() override {
        const char* dir = testing_support::BuiltContentDir();
        ASSERT_TRUE(dir);
        display = testing_support::OpenHiddenDisplay(640, 360);
        ASSERT_TRUE(display);
        ASSERT_TRUE(Resources::Mount(dir));
        DatabaseManager::SetCurrent(&database);
        static bool registered = false;
        if (!registered) {
            RegisterEngineTypes();
            Qirv::RegisterFoundationTypes();
            RegisterDataTypes();
            RegisterBattleTypes();
            Qirv::Sound::RegisterSoundTypes();
            SpriteLoaders::Register();
            registered = true;
        }
        battletest::OpenUnitBundles();
        world.Step(0.02);
    }
    void TearDown() override {
        battletest::CloseUnitBundles();
        RenderDevice::Set(nullptr);
        DatabaseManager::SetCurrent(nullptr);
    }

    Seen Fight(const std::vector<std::string>& player, const std::vector<std::string>& enemy,
               const std::string& playerAdvisor = "", const std::string& enemyAdvisor = "") {
        RandomSource::Default().Seed(7);
        auto army = [](const std::vector<std::string>& ids, const std::string& advisor) {
            std::vector<std::shared_ptr<CharData_Battle>> list;
            for (const auto& id : ids)
                list.push_back(Entry(id, id.rfind("Troop.", 0) == 0 || id.rfind("Summon.", 0) == 0 ? 5 : 1));
            return ArmyData_Battle(list, advisor.empty() ? nullptr : Entry(advisor, 1));
        };
        auto record = std::make_shared<BattleDataManager>();
        record->SetBattleType(BattleType::Test);
        record->SetArmyData(army(player, playerAdvisor), Team::Player);
        record->SetArmyData(army(enemy, enemyAdvisor), Team::Enemy);
        Seen seen;
        Object* root = Instantiate("Battle/BattleField");
        Battle* battle = root ? root->GetComponent<Battle>() : nullptr;
        if (!battle) {
            ADD_FAILURE() << "the battle field has no battle";
            return seen;
        }
        battle->SetBattleNextTurnListener([battle](CharClass, int) { battle->OnGameRoundAnimationFinished(); });
        battle->SetBattleFinishedListener([&seen](const BattleResultData& r) {
            seen.ended = true;
            seen.result = r._result;
        });
        const int faults = log::FaultCount();
        int lastEnemyHp = -1, lastPlayerHp = -1;
        for (int frame = 0; frame < 30 * 900 && !seen.ended; ++frame) {
            world.Step(1.0 / 30);
            // The advisors' part of a turn: no unit fights during it.
            BattlePhase phase = battle->GetBattlePhase();
            bool advising = phase >= BattlePhase::AdvisorSkill && phase <= BattlePhase::AdvisorSkill_Delay;
            if (advising && lastEnemyHp >= 0) {
                if (battle->CurrentEnemyHp() < lastEnemyHp) seen.advisorHurtEnemy = true;
                if (battle->CurrentPlayerHp() > lastPlayerHp) seen.advisorHealedPlayer = true;
            }
            if (battle->GetBattleStage() == BattleStage::Fighting && battle->CurrentEnemyHp() < battle->TotalEnemyHp())
                seen.enemyHurt = true;
            for (auto [now, total] : {std::pair{battle->CurrentPlayerHp(), battle->TotalPlayerHp()},
                                      std::pair{battle->CurrentEnemyHp(), battle->TotalEnemyHp()}})
                if (now < 0 || now > total) seen.hpOutOfRange = true;
            lastEnemyHp = battle->CurrentEnemyHp();
            lastPlayerHp = battle->CurrentPlayerHp();
            for (Team team : {Team::Player, Team::Enemy})
                for (const auto& ref : battle->GetChars(team)) {
                    Character* c = ref.Get();
                    if (!c) continue;
                    seen.units[int(team)].insert(c->CharId());
                    if (c->State() == HeroState::Attack && c->GetSkill())
                        if (SkillModel* used = c->GetSkill()->GetSkill(c->UsingSkillId()))
                            seen.skills[c->CharId()].insert(used->_skillId);
                    for (const auto& b : c->GetBuffstats()) seen.buffs[c->CharId()].insert(int(b->Type()));
                    for (const auto& a : c->Affects())
                        if (Affect* affect = a.Get())
                            seen.affects[c->CharId()].insert(int(affect->GetAffectData().Type()));
                }
        }
        EXPECT_EQ(log::FaultCount(), faults) << "the battle logged a fault";
        EXPECT_TRUE(seen.ended) << "the battle did not end";
        Object::Destroy(root);
        world.Step(0.02);
        return seen;
    }
};

constexpr int kDamage = int(BuffType::Damage), kAtkSpeed = int(BuffType::AtkSpeed);
constexpr int kTaunt = int(AffectData::AffectType::Taunt), kShield = int(AffectData::AffectType::Shield);

}  // namespace

TEST_F(SpecialsFixture, MonstersSummonTheirUnitsOntoTheirOwnSide) {
    Seen dragon = Fight({"Troop.Inf.Swordsman", "Troop.Skr.Bowman", "Troop.Cav.Horseman"}, {"Enemy.Cav.Dragon"});
    EXPECT_TRUE(dragon.units[1].count("Summon.Inf.SpiritWolf"));
    EXPECT_FALSE(dragon.units[0].count("Summon.Inf.SpiritWolf"));

    Seen turtle = Fight({"Troop.Inf.Swordsman", "Troop.Skr.Bowman", "Troop.Cav.Horseman"}, {"Enemy.Inf.Turtle"});
    EXPECT_TRUE(turtle.units[1].count("Summon.Inf.Skeleton"));
    // A skeleton calls out the archers: they carry its taunt.
    EXPECT_TRUE(turtle.affects["Troop.Skr.Bowman"].count(kTaunt));
    // The summoned join the side's hit points as they join its total.
    EXPECT_FALSE(dragon.hpOutOfRange);
    EXPECT_FALSE(turtle.hpOutOfRange);
}

TEST_F(SpecialsFixture, GeneralsSpecialSkillsReachTheUnitsTheyAreFor) {
    struct Case {
        const char* general;
        std::vector<std::string> army;
        const char* marked;  // a unit of the general's side the skill marks
        bool buff;           // a buff (else an affect) of this type
        int type;
    };
    const std::vector<Case> cases = {
        {"General.Skr.Sorhan", {"Troop.Skr.Bowman"}, "Troop.Skr.Bowman", true, kDamage},
        {"General.Cav.Qadrin", {"Troop.Cav.Horseman"}, "Troop.Cav.Horseman", true, kDamage},
        {"Enemy.Inf.Morishi", {"Troop.Cav.Horseman"}, "Troop.Cav.Horseman", true, kDamage},
        {"Enemy.Inf.Drevik", {"Troop.Inf.Swordsman"}, "Enemy.Inf.Drevik", true, kAtkSpeed},
        {"General.Inf.Ostrand", {"Troop.Inf.Swordsman", "Troop.Cav.Horseman"}, "Troop.Cav.Horseman", false, kShield},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.general);
        std::vector<std::string> own = c.army;
        own.insert(own.begin(), c.general);
        Seen seen = Fight(own, {"Troop.Inf.Pikeman", "Troop.Skr.Longbowman", "Troop.Skr.Bowman"});
        const auto& marks = c.buff ? seen.buffs[c.marked] : seen.affects[c.marked];
        EXPECT_TRUE(marks.count(c.type)) << c.marked << " never carried it";
    }
    // The blessing passes over infantry, the war cry over everyone but riders.
    Seen sorhan = Fight({"General.Skr.Sorhan", "Troop.Skr.Bowman", "Troop.Inf.Swordsman"}, {"Troop.Inf.Pikeman"});
    EXPECT_FALSE(sorhan.buffs["Troop.Inf.Swordsman"].count(kDamage));
}

TEST_F(SpecialsFixture, EveryAdvisorsCastIsSeenOnTheField) {
    // The own side must stand long enough for the slowest advisor's first cast.
    for (const char* advisor : {"Advisor.None.Tassemo", "Advisor.None.Dalmin", "Advisor.None.Luomei"}) {
        SCOPED_TRACE(advisor);
        Seen seen =
            Fight({"Troop.Inf.Swordsman", "Troop.Inf.Knight"}, {"Troop.Inf.Swordsman", "Troop.Skr.Bowman"}, advisor);
        EXPECT_TRUE(seen.advisorHurtEnemy);
    }
    for (const char* advisor : {"Advisor.None.Vesperin", "Advisor.None.Bragnor"}) {
        SCOPED_TRACE(advisor);
        Seen seen = Fight({"Troop.Inf.Swordsman"}, {"Troop.Inf.Swordsman", "Troop.Skr.Bowman"}, advisor);
        EXPECT_TRUE(seen.advisorHealedPlayer);
    }
}

TEST_F(SpecialsFixture, TroopsSpecialSkillsAreUsedInBattle) {
    // The ninja throws before it sets off and fire riders that kill grow
    // their charge.
    Seen seen = Fight({"Troop.Inf.Ninja", "Troop.Cav.FireCav"},
                      {"Troop.Inf.Swordsman", "Troop.Inf.Pikeman", "Troop.Skr.Bowman", "Troop.Skr.Longbowman"});
    EXPECT_TRUE(seen.skills["Troop.Inf.Ninja"].count("Skill.Troop.Inf.Ninja.Shuriken"));
    EXPECT_TRUE(seen.buffs["Troop.Cav.FireCav"].count(kDamage)) << "no kill of the fire riders raised their charge";
    // Matchlocks fire on two of their turns and reload on the third: the
    // knights in front hold long enough for it.
    Seen guns = Fight({"Troop.Inf.Knight", "Troop.Inf.Pikeman", "Troop.Skr.Matchlock"},
                      {"Troop.Inf.Knight", "Troop.Inf.Pikeman", "Troop.Skr.Bowman"});
    EXPECT_TRUE(guns.skills["Troop.Skr.Matchlock"].count("Skill.Troop.Skr.Matchlock"));
    EXPECT_TRUE(guns.skills["Troop.Skr.Matchlock"].count("Skill.Troop.Skr.Matchlock.Reload"));
}

TEST_F(SpecialsFixture, SummonedUnitsFightWhenTheyStandInAnArmy) {
    // The spirit wolf is a bomb that bursts on the enemy in an infantry
    // turn: standing with the riders it would never find a turn to burst.
    for (const char* summon : {"Summon.Inf.WarDog", "Summon.Inf.Skeleton", "Summon.Inf.SpiritWolf"}) {
        SCOPED_TRACE(summon);
        Seen seen = Fight({summon}, {"Troop.Inf.Swordsman"});
        EXPECT_TRUE(seen.enemyHurt);
    }
}

TEST_F(SpecialsFixture, TheTurtleFallsToAFullArmyOfItsLevel) {
    // A sweeping blow lands on the great beast it is aimed at.
    Seen impalers = Fight({"Troop.Inf.Impaler"}, {"Enemy.Inf.Turtle"});
    EXPECT_TRUE(impalers.enemyHurt);
    Seen full = Fight({"General.Inf.Caldor", "Troop.Inf.Swordsman", "Troop.Skr.Bowman", "Troop.Cav.Horseman"},
                      {"Enemy.Inf.Turtle"}, "Advisor.None.Tassemo");
    EXPECT_EQ(full.result, ResultStatus::Win);
}

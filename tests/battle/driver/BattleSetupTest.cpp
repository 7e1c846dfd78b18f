/*
 * Loads the shipped battle field with armies described by short entries and checks what the battle
 * builds from them: units, ids, groups, advisors, techs and towers. SetUp mounts the built content
 * and registers the types, then Load fills the battle record, instantiates the field, attaches
 * listeners and steps the world once, which does the loading. The listeners write what they hear
 * into the fixture's lists, so tests can check the order of events as well as the final state.
 * Automatic start is off, which keeps the battle at rest while it is examined.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/FieldAccess.h"
#include "../../engine/render/HiddenDisplay.h"
#include "../UnitBundles.h"
#include "battle/BattleTypes.h"
#include "battle/driver/Advisor.h"
#include "battle/driver/Battle.h"
#include "battle/formation/Node.h"
#include "battle/graphics/CharAnim.h"
#include "battle/graphics/Tower_Handler.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "data/DataTypes.h"
#include "data/battle/BattleDataManager.h"
#include "data/economy/ResearchManager.h"
#include "data/models/ModelLookups.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTypes.h"
#include "foundation/FoundationTypes.h"

using namespace engine;

namespace {

// The level is 1 unless a test changes it on the returned entry before passing it to Load.
std::shared_ptr<CharData_Battle> Entry(std::string id, int qty, CharType type, CharClass cls) {
    auto e = std::make_shared<CharData_Battle>();
    e->_charId = std::move(id);
    e->_quantity = qty;
    e->_level = 1;
    e->_charType = type;
    e->_charClass = cls;
    return e;
}

// The shipped battle field with both armies made from the shipped units.
struct SetupFixture : ::testing::Test {
    World world;
    std::shared_ptr<BattleDataManager> record = std::make_shared<BattleDataManager>();
    Battle* battle = nullptr;
    std::vector<std::string> generals;
    std::vector<std::string> groups;
    std::vector<Advisor*> advisors;
    // The number of advisors already announced when the loaded event arrives, which shows their
    // order without reading the trace.
    size_t loadedAfterAdvisors = 0;
    std::string trace;  // every load event in the order it came

    // The types must be registered before Load instantiates the field, which is made of them.
    void SetUp() override {
        const char* dir = testing_support::BuiltContentDir();
        ASSERT_TRUE(dir);
        ASSERT_TRUE(Resources::Mount(dir));
        // Static because the test framework makes a new fixture object for each test, while the
        // registration is to run once per process.
        static bool registered = false;
        if (!registered) {
            RegisterEngineTypes();
            Qirv::RegisterFoundationTypes();
            RegisterDataTypes();
            RegisterBattleTypes();
            registered = true;
        }
        battletest::OpenUnitBundles();
        world.Step(0.02);
    }
    void TearDown() override { battletest::CloseUnitBundles(); }
    // The record has to be filled before the field is instantiated and stepped, and the listeners
    // attached before the step, or the load events would go unheard. An army without an advisor
    // simply passes none.
    void Load(std::vector<std::shared_ptr<CharData_Battle>> player, std::vector<std::shared_ptr<CharData_Battle>> enemy,
              std::shared_ptr<CharData_Battle> playerAdvisor = nullptr,
              std::shared_ptr<CharData_Battle> enemyAdvisor = nullptr) {
        record->SetBattleType(BattleType::Test);
        record->SetArmyData(ArmyData_Battle(player, playerAdvisor), Team::Player);
        record->SetArmyData(ArmyData_Battle(enemy, enemyAdvisor), Team::Enemy);
        Object* root = Instantiate("Battle/BattleField");
        ASSERT_TRUE(root);
        battle = root->GetComponent<Battle>();
        ASSERT_TRUE(battle);
        // Without this the battle would go on into its countdown by itself in tests that step
        // further.
        battle->SetAutoStartBattle(false);
        // The trace uses short marks: s for a unit with side and id, G for a general, A for an
        // advisor with its side, L for the loaded battle, g for a side's group, and c for a class
        // followed by + or - for alive or not.
        battle->SetCharacterSpawnedListener([this](Team t, int uid) { trace += fmt::format("s{}:{} ", int(t), uid); });
        battle->SetGeneralLoadedListener([this](Character* c) {
            generals.push_back(c->CharId());
            trace += "G ";
        });
        battle->SetAdvisorLoadedListener([this](Advisor* a) {
            advisors.push_back(a);
            trace += fmt::format("A{} ", int(a->GetTeam()));
        });
        battle->SetBattleLoadedListener([this] {
            loadedAfterAdvisors = advisors.size();
            trace += "L ";
        });
        battle->SetGroupCreatedListener([this](Team t, int n, int g, int units) {
            // The last number is the count of units in the group, so six swordsmen and their
            // general give 7.
            groups.push_back(fmt::format("{}:{}:{}:{}", int(t), n, g, units));
            trace += fmt::format("g{} ", int(t));
        });
        battle->SetBattleCharClassAlive(
            [this](CharClass c, bool alive) { trace += fmt::format("c{}{} ", int(c), alive ? "+" : "-"); });
        // Loading happens in this one step, so the battle's armies can be read as soon as Load
        // returns.
        world.Step(0.02);
    }
};

}  // namespace

TEST_F(SetupFixture, UnitsTakeTheirIdsInEntryOrderAndTheGeneralIsAnnouncedWhereverItStands) {
    // The general second, as a sorted enemy army may hand it over.
    Load({Entry("Troop.Inf.Swordsman", 6, CharType::Troop, CharClass::Inf),
          Entry("General.Inf.Caldor", 1, CharType::General, CharClass::Inf)},
         {Entry("Troop.Skr.Bowman", 3, CharType::Troop, CharClass::Skr),
          Entry("Troop.Inf.Nobody", 2, CharType::Troop, CharClass::Inf)});
    std::vector<int> playerIds;
    for (const auto& u : battle->GetChars(Team::Player)) playerIds.push_back(u.Get()->Id());
    // Both sides draw from one running number, added to 10000 for the player and 20000 for the
    // enemy. Numbers 1 and 2 are set aside for advisors, so the seven player units take 3 to 9 and
    // the first enemy gets 10, as 20010.
    EXPECT_EQ(playerIds, (std::vector<int>{10003, 10004, 10005, 10006, 10007, 10008, 10009}));
    EXPECT_EQ(generals, std::vector<std::string>{"General.Inf.Caldor"});
    // The three bowmen alone: the entry for two of an unknown character adds nothing.
    ASSERT_EQ(battle->GetChars(Team::Enemy).Count(), 3);
    EXPECT_EQ(battle->GetChars(Team::Enemy)[0].Get()->Id(), 20010);
    EXPECT_EQ(battle->GetChars(Team::Enemy)[0].Get()->GetObject()->Layer(), ObjectLayers::EnemyChar);
    // The general and the swordsmen share the infantry group.
    EXPECT_EQ(groups, (std::vector<std::string>{"0:1:0:7", "1:1:1:3"}));

    int hp = 0;
    for (const auto& u : battle->GetChars(Team::Player)) {
        Character* c = u.Get();
        // Summed from the units themselves, to be compared with the totals the battle keeps.
        hp += c->GetHealth()->Hp();
        EXPECT_GE(c->GetHealth()->MaxHp(), 1);
        EXPECT_EQ(c->GetHealth()->Hp(), c->GetHealth()->MaxHp());
        EXPECT_EQ(c->Direction(), FaceDirection::Right);
        EXPECT_EQ(c->GetObject()->Layer(), ObjectLayers::PlayerChar);
        ASSERT_TRUE(c->Node());
        // A unit starts exactly on its node, and the lookup by node id must lead back to the same
        // object.
        EXPECT_EQ(c->GetTransform()->Position(), c->Node()->Position4());
        EXPECT_EQ(battle->GetCharByNodeId(c->Node()->Id()), c->GetObject());
    }
    EXPECT_EQ(battle->TotalPlayerHp(), hp);
    EXPECT_EQ(battle->CurrentPlayerHp(), hp);
    // An unknown character makes no unit and raises nothing; sizes count units made for each entry.
    EXPECT_EQ(battle->TotalPlayerSize(), 7);
    // Three, not five, as the two unknown units are not counted.
    EXPECT_EQ(battle->TotalEnemySize(), 3);
}

// The player's three units use numbers 3 to 5, so the lone bowman is 20006. A class counts as
// alive when either side has it: infantry comes from the player and skirmishers from the enemy,
// while cavalry is missing on both and ends the trace with a minus.
TEST_F(SetupFixture, LoadingAnnouncesUnitsGroupsAdvisorsThenTheLoadedBattleAndItsClasses) {
    Load({Entry("Troop.Inf.Swordsman", 2, CharType::Troop, CharClass::Inf),
          Entry("General.Inf.Caldor", 1, CharType::General, CharClass::Inf)},
         {Entry("Troop.Skr.Bowman", 1, CharType::Troop, CharClass::Skr)},
         Entry("Advisor.None.Vesperin", 1, CharType::Advisor, CharClass::None),
         Entry("Advisor.None.Vesperin", 1, CharType::Advisor, CharClass::None));
    // Each side's units as they are made, the general after its own entry,
    // that side's groups; then both advisors, the load, and the three classes.
    EXPECT_EQ(trace, "s0:10003 s0:10004 s0:10005 G g0 s1:20006 g1 A0 A1 L c1+ c2+ c3- ");
}

TEST_F(SetupFixture, AShieldTheDriverBreaksShowsBrokenOnThatUnitOnly) {
    // Two units of the same kind on one side, so a change that leaked through anything they share
    // would show on the second.
    Load({Entry("Troop.Inf.Swordsman", 2, CharType::Troop, CharClass::Inf)},
         {Entry("Troop.Inf.Swordsman", 1, CharType::Troop, CharClass::Inf)});
    ASSERT_EQ(battle->GetChars(Team::Player).Count(), 2);
    Character* hit = battle->GetChars(Team::Player)[0].Get();
    Character* other = battle->GetChars(Team::Player)[1].Get();
    ASSERT_TRUE(hit->GetCharAnim() && hit->GetCharAnim()->GetAnimator());
    Animator* hitLooks = hit->GetCharAnim()->GetAnimator();
    Animator* otherLooks = other->GetCharAnim()->GetAnimator();
    // Puts both shields in the unbroken state, where the parameter is 1. The 0 read later can then
    // come only from the driver's call.
    hit->BreakShield(false);
    other->BreakShield(false);
    battle->OnCharacter_ShieldBroken(hit->Id());
    EXPECT_EQ(hitLooks->GetFloat("Shield"), 0);
    EXPECT_EQ(otherLooks->GetFloat("Shield"), 1);
    battle->OnCharacter_ShieldBroken(99999);  // no such unit: nothing happens
    EXPECT_EQ(otherLooks->GetFloat("Shield"), 1);
}

TEST_F(SetupFixture, TechsComeFromTheResearchAndAreFoundBySideClassAndKind) {
    // The techs are given by id and resolved through the research data, so that data has to be
    // ready before Load.
    Object* data = world.CreateObject("Data");
    auto* root = data->AddComponent<DataManagement>();
    Player::Create("Tester");
    root->GetResearchManager()->Initialize();
    // Replaces the fixture's own record, so that Load writes the armies into the same record that
    // receives the techs here.
    record = root->GetBattleDataManager();
    record->SetTechData({TechData("Tech_Inf_Health", 2), TechData("Tech_Nobody", 1), TechData("Tech_Cav_Speed", 1)},
                        Team::Player);
    record->SetTechData({TechData("Tech_Inf_MeleeAttack", 3)}, Team::Enemy);
    Load({Entry("Troop.Inf.Swordsman", 2, CharType::Troop, CharClass::Inf)},
         {Entry("Troop.Inf.Swordsman", 1, CharType::Troop, CharClass::Inf)});
    EXPECT_EQ(battle->PlayerTechs().size(), 2u) << "an unknown tech is left out";
    struct Case {
        Team team;
        CharClass cls;
        TechType type;
        const char* found;
    };
    // Side, class and kind must all match. The player has infantry health and cavalry speed, so
    // cavalry health finds nothing although both halves occur. Enemy infantry health finds nothing
    // either, because that tech belongs to the player.
    for (Case c : {Case{Team::Player, CharClass::Inf, TechType::Health, "Tech_Inf_Health"},
                   Case{Team::Player, CharClass::Cav, TechType::Speed, "Tech_Cav_Speed"},
                   Case{Team::Player, CharClass::Cav, TechType::Health, nullptr},
                   Case{Team::Player, CharClass::Inf, TechType::None, nullptr},
                   Case{Team::Enemy, CharClass::Inf, TechType::Health, nullptr},
                   Case{Team::Enemy, CharClass::Inf, TechType::MeleeAttack, "Tech_Inf_MeleeAttack"}}) {
        const TechData_Battle* tech = battle->GetTech(c.team, c.cls, c.type);
        if (!c.found) {
            EXPECT_EQ(tech, nullptr) << int(c.team) << int(c.cls) << int(c.type);
            // For a row that expects nothing the null check is the whole test, and the id below
            // must not be read.
            continue;
        }
        ASSERT_NE(tech, nullptr) << c.found;
        EXPECT_EQ(tech->Id(), c.found);
    }
    // The player was made through a static call and not inside the test's world, so it is cleared
    // by hand to keep it from later tests.
    Player::ClearDefaultData(false);
}

TEST_F(SetupFixture, ADeathIsCountedFreesItsNodeAndLowersTheForce) {
    Load({Entry("Troop.Inf.Swordsman", 3, CharType::Troop, CharClass::Inf)},
         {Entry("Troop.Inf.Swordsman", 1, CharType::Troop, CharClass::Inf)});
    std::vector<float> force;
    std::vector<int> destroyed;
    battle->SetBattleForceChanged([&](Team, float f) { force.push_back(f); });
    battle->SetCharacterDestroyedListener([&](Team, int uid) { destroyed.push_back(uid); });
    // The second of three swordsmen, who hold 10003 to 10005.
    Character* victim = battle->GetChar(10004);
    ASSERT_TRUE(victim);
    // Noted while the unit still stands on its node, to prove afterwards that the node is free.
    int nodeId = victim->Node()->Id();
    int before = battle->CurrentPlayerHp();
    // Far more damage than the unit has hit points. The force may fall only by what was there, its
    // full health, and not by 100000. The id 20006 is the enemy swordsman.
    victim->GetHealth()->ChangeHp(-100000, "Troop.Inf.Swordsman", 20006, "test", 0);
    EXPECT_EQ(battle->CurrentPlayerHp(), before - victim->GetHealth()->MaxHp());
    battle->OnCharacter_Dead(10004);
    EXPECT_EQ(destroyed, std::vector<int>{10004});
    // One death gives one report of the changed force. Two of three equal units remain, so the
    // value is about 0.667.
    ASSERT_EQ(force.size(), 1u);
    EXPECT_FLOAT_EQ(force[0], 1 - 1.f / 3);
    // Losses are kept by character id, not by unit id, so further dead swordsmen would share this
    // entry.
    EXPECT_EQ(battle->AttackCasualtyById().at("Troop.Inf.Swordsman")->_quantity, 1);
    EXPECT_EQ(battle->GetChar(10004), nullptr);
    EXPECT_EQ(battle->GetCharByNodeId(nodeId), nullptr);
    EXPECT_EQ(battle->GetChars(Team::Player).Count(), 2);
}

TEST_F(SetupFixture, EachUnitCarriesItsEntrysLevelAndItsModelsPowerValue) {
    auto general = Entry("General.Inf.Caldor", 1, CharType::General, CharClass::Inf);
    // Set before Load, since the units take their level from the entry while they are made.
    general->_level = 4;
    Load({Entry("Troop.Inf.Swordsman", 2, CharType::Troop, CharClass::Inf), general},
         {Entry("Troop.Skr.Bowman", 1, CharType::Troop, CharClass::Skr)});
    ModelLookups models;
    struct Row {
        std::string charId;
        int level;
    };
    const Row rows[] = {{"Troop.Inf.Swordsman", 1}, {"General.Inf.Caldor", 4}, {"Troop.Skr.Bowman", 1}};
    std::vector<Character*> units;
    for (Team team : {Team::Player, Team::Enemy})
        for (const auto& u : battle->GetChars(team)) units.push_back(u.Get());
    // Counts the comparisons made, because a character id that matched no unit would otherwise
    // pass unnoticed. Two swordsmen, one general and one bowman make 4.
    int seen = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.charId);
        auto model = models.GetHeroModel(r.charId, r.level);
        ASSERT_TRUE(model);
        ASSERT_GT(model->PowerValue(), 0);
        for (Character* c : units) {
            if (c->CharId() != r.charId) continue;
            EXPECT_EQ(c->Level(), r.level);
            EXPECT_EQ(c->PowerValue(), model->PowerValue());
            ++seen;
        }
    }
    EXPECT_EQ(seen, 4);
    // Shows that the general's power depends on its level. If levels 1 and 4 gave the same value,
    // the check above could not tell whether the right level was used.
    EXPECT_NE(models.GetHeroModel("General.Inf.Caldor", 4)->PowerValue(),
              models.GetHeroModel("General.Inf.Caldor", 1)->PowerValue());
}

TEST_F(SetupFixture, AdvisorsTakeTheTwoFirstIdsWhateverComesFirstAndStandAtTheirPlaces) {
    // The advisor ids are drawn before any unit's, so the first unit is
    // 10003 even with no advisor on the enemy's side; an entry without an
    // id makes no advisor.
    Load({Entry("Troop.Inf.Swordsman", 1, CharType::Troop, CharClass::Inf)},
         {Entry("Troop.Inf.Swordsman", 1, CharType::Troop, CharClass::Inf)},
         Entry("Advisor.None.Vesperin", 1, CharType::Advisor, CharClass::None),
         Entry("", 1, CharType::Advisor, CharClass::None));
    ASSERT_TRUE(battle->GetChar(10003));
    // Number 3 went to the player's swordsman, so the enemy's gets 4. Number 2 stays unused on
    // this side.
    ASSERT_TRUE(battle->GetChar(20004));
    ASSERT_EQ(advisors.size(), 1u);
    EXPECT_EQ(loadedAfterAdvisors, 1u);  // announced before the battle is loaded
    Advisor* a = advisors[0];
    EXPECT_EQ(a, battle->AdvisorPlayer());
    EXPECT_EQ(battle->AdvisorEnemy(), nullptr);
    // Advisors count from 30000 on either side, so the side has to be read from the team and not
    // from the id.
    EXPECT_EQ(a->Id(), 30001);
    EXPECT_EQ(a->GetTeam(), Team::Player);
    EXPECT_EQ(a->CharId(), "Advisor.None.Vesperin");
    EXPECT_TRUE(a->GetObject()->Name().ends_with(" 30001 (P)")) << a->GetObject()->Name();
    EXPECT_EQ(a->GetObject()->Parent(), battle->GetObject());
    // The field has a named place for the advisor. The advisor is a child of the battle object,
    // not of that place, and only shares its position.
    Object* place = battle->GetObject()->Find("AdvisorPlayer");
    ASSERT_TRUE(place);
    EXPECT_EQ(a->GetTransform()->Position(), place->GetTransform()->Position());
    // An advisor is also listed among the battle's objects, where its tag tells it from the units.
    auto unitRecord = battle->BattleObjs().GetCharBattle(30001);
    ASSERT_TRUE(unitRecord);
    EXPECT_EQ(unitRecord->_charTag, CharTag::Adv);
    EXPECT_EQ(unitRecord->_team, Team::Player);
}

// The same with a renderer, which the towers' pictures load with.
struct PicturedSetup : SetupFixture {
    std::unique_ptr<platform::Display> display;
    void SetUp() override {
        // The display and the sprite loaders come before the base set-up, so they are ready when
        // the field and its pictures are loaded.
        display = testing_support::OpenHiddenDisplay(64, 64);
        ASSERT_TRUE(display);
        SpriteLoaders::Register();
        SetupFixture::SetUp();
    }
    void TearDown() override {
        // The bundles are closed while the render device is still set. The device is then cleared
        // here because the display, a member of this fixture, is destroyed soon after and the
        // global setting would outlast it.
        SetupFixture::TearDown();
        RenderDevice::Set(nullptr);
    }
};

// Every battle scene is built on the shipped field, which raises the keeps.
TEST_F(PicturedSetup, EachSideGetsOneTowerAtItsEdgeInItsOwnColours) {
    Load({Entry("Troop.Inf.Swordsman", 2, CharType::Troop, CharClass::Inf),
          Entry("Troop.Skr.Bowman", 2, CharType::Troop, CharClass::Skr)},
         {Entry("Troop.Inf.Swordsman", 1, CharType::Troop, CharClass::Inf)});
    world.Step(0.02);
    struct Side {
        Team team;
        // A reference to the battle's own list, so the check reads the live towers and not a copy.
        std::vector<Ref<Tower_Handler>>& towers;
        float x;
        const char* picture;
    };
    // The towers mirror each other about the centre, at x = -4.04 and x = 4.04, and differ in
    // their picture.
    for (const Side& side :
         {Side{Team::Player, battle->BattleObjs().Tower_Player(), -4.04f, "art/battle/tower_lapis"},
          Side{Team::Enemy, battle->BattleObjs().Tower_Enemy(), 4.04f, "art/battle/tower_vermilion"}}) {
        SCOPED_TRACE(int(side.team));
        ASSERT_EQ(side.towers.size(), 1u);
        Tower_Handler* t = side.towers[0].Get();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->team, side.team);
        EXPECT_EQ(t->GetTransform()->Position(), glm::vec3(side.x, 1, 0));
        // Towers carry the same tag as characters, so code that selects by this tag finds them
        // too.
        EXPECT_EQ(t->GetObject()->Tag(), Tags::Character);
        auto* renderer = t->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(renderer);
        ASSERT_TRUE(renderer->GetSprite());
        EXPECT_EQ(renderer->GetSprite()->AssetName(), side.picture);
        EXPECT_EQ(t->GetObject()->Parent(), battle->GetObject());
    }
}

TEST(ObjectLayersTest, EachLayerHasOneNameAndTheSidesDiffer) {
    // Going from number to name and back must return the same number. Two layers with one name
    // would fail here, as the name can lead back to just one of them.
    for (int layer : {ObjectLayers::PlayerChar, ObjectLayers::EnemyChar, ObjectLayers::Projectile})
        EXPECT_EQ(ObjectLayers::ByName(ObjectLayers::Name(layer)), layer);
    EXPECT_EQ(ObjectLayers::ForSide(false), ObjectLayers::PlayerChar);
    EXPECT_EQ(ObjectLayers::ForSide(true), ObjectLayers::EnemyChar);
    // A layer without a name gives an empty string, and an unknown name gives -1, which cannot be
    // mistaken for a layer number.
    EXPECT_EQ(ObjectLayers::Name(0), "");
    EXPECT_EQ(ObjectLayers::ByName("Water"), -1);
}

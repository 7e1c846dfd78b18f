/*
 * Lets spawners run in a stepped world and inspects the projectiles they produce. Spawner launches
 * one with a short flight, whose end sets the spawning off, and Watch steps the frames and records
 * each new child in order with its time of birth. The tests then compare the count, timing,
 * targets and flight ends of these children with what the designer fields ask for. The children
 * must stay alive during a test, since they are kept as raw pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ProjectileFixture.h"
#include "battle/BattleConfigs.h"
#include "battle/formation/NodeManager.h"
#include "battle/projectiles/ProjSpawner_ArrowRain.h"
#include "battle/projectiles/ProjSpawner_Bomb.h"
#include "battle/projectiles/ProjSpawner_DefensiveWard.h"
#include "battle/projectiles/ProjSpawner_Stoneball.h"
#include "battle/projectiles/ProjSpawner_Thunderbolt.h"
#include "battle/projectiles/ProjectileSpawner.h"
#include "battle/rules/Affect.h"
#include "engine/content/Instantiate.h"

using namespace projectile_test;

namespace {

/// Children of the spawners under test: a long flight that never ends in
/// the test, so each child stays where it was made.
struct Spawners : BattleField {
    engine::Template* child = nullptr;
    // Same index, same child: children[i] appeared at bornAt[i]. Both lists grow together in Watch
    // and last for one test, so a second spawner in the same test adds to the children of the
    // first.
    std::vector<Projectile*> children;
    std::vector<float> bornAt;
    // Advances only inside Watch, so time stepped in another way would be missing from the birth
    // times.
    float now = 0;

    // The base fixture is set up first, and the child template is made on top of it. The last part
    // of the template's name, Child, comes back in the names of the spawned objects.
    void SetUp() override {
        BattleField::SetUp();
        child = TemplateOf("components: {Projectile: {}, MovementGraph: {time: 60}}\n", "Battle/Child");
    }
    /// Spawner P with `numOfChild` children `interval` apart; `more` writes
    /// further designer fields.
    template <class P, class More>
    P* Spawner(int numOfChild, float interval, Team team, glm::vec3 from, glm::vec3 to, Character* target,
               Character* owner, float value, More more) {
        auto* data = Settings([](ProjectileAsset* a) { SetField(a, "finishAction", FinishedAction::Explode); });
        // The spawner's own flight lasts 0.1 seconds, so a first child is due at about 0.1 after
        // launch. The callback passes the fields common to these tests and then calls more, which
        // can therefore override them.
        return Fire<P>(
            data, team, from, to, target, owner, Accuracy::Definite, value,
            [&](P* s) {
                SetField(s, "numOfChild", numOfChild);
                SetField(s, "intervalSpawn", interval);
                SetField(s, "projectileRef", engine::Ref<engine::Template>(child));
                more(s);
            },
            0.1f, false);
    }
    /// Runs frames, noting each child as it appears and when.
    void Watch(float seconds) {
        // The added half rounds to the nearest whole number of frames; plain truncation could drop
        // a frame when the division comes out a hair too low.
        for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) {
            world.Step(kFrame);
            now += kFrame;
            // The search also finds the spawners, which are projectiles themselves; these go by
            // the name Shot and are skipped. Children are told apart by address, which works
            // because their flight of 60 seconds keeps them in the world.
            for (Projectile* p : world.FindObjectsOfType<Projectile>())
                if (p->GetObject()->Name() != "Shot" &&
                    std::find(children.begin(), children.end(), p) == children.end()) {
                    children.push_back(p);
                    bornAt.push_back(now);
                }
        }
    }
    static glm::vec3 StartOf(Projectile* p) { return p->Graph()->StartPoint(); }
    static glm::vec3 EndOf(Projectile* p) { return p->Graph()->EndPoint(); }
};

}  // namespace

// With the first child at about 0.1 and an interval of 0.2, the others follow at about 0.3 and
// 0.5. So one child exists after 0.2 seconds, three after 0.7, and the spawner is gone at 0.9.
TEST_F(Spawners, ChildrenLeaveInARowCarryingTheSpawnersHitAndItGoesAfterTheLast) {
    Character* owner = Unit(Team::Player, {-4, 0, 0});
    Character* target = Unit(Team::Enemy, {3, 0, 0});
    engine::Ref<Projectile> s(Spawner<ProjectileSpawner>(3, 0.2f, Team::Player, {-4, 0, 0}, {3, 0, 0}, target, owner,
                                                         25, [](ProjectileSpawner*) {}));
    Watch(0.2f);
    ASSERT_EQ(children.size(), 1u);
    Watch(0.5f);
    ASSERT_EQ(children.size(), 3u);
    // Births are noted once per frame, so a gap can be off by up to one frame; the extra 1e-4
    // covers float rounding.
    EXPECT_NEAR(bornAt[1] - bornAt[0], 0.2f, kFrame + 1e-4);
    EXPECT_NEAR(bornAt[2] - bornAt[1], 0.2f, kFrame + 1e-4);
    for (Projectile* c : children) {
        EXPECT_EQ(c->GetTeam(), Team::Player);
        EXPECT_EQ(c->OwnerId(), owner->Id());
        EXPECT_EQ(c->GetAccuracy(), Accuracy::Definite);
        EXPECT_FLOAT_EQ(c->GetDamage()._value, 25);
        // The children inherit owner, team, accuracy and damage but not the target: they fly to
        // the place where it is aimed at and name nobody.
        EXPECT_EQ(c->TargetId(), 0);
        EXPECT_EQ(EndOf(c), target->AimPosition());
        EXPECT_GT(c->Id(), BattleUID::PRE_PROJ_ID);
        // Whatever layer the spawner sits on, its children fly on the projectiles' own.
        EXPECT_EQ(c->GetObject()->Layer(), ObjectLayers::Projectile);
        EXPECT_EQ(c->GetObject()->Name(), "Child " + std::to_string(c->Id()));
    }
    EXPECT_NE(children[0]->Id(), children[1]->Id());
    Watch(0.2f);
    EXPECT_FALSE(s);
}

// Each launch point is compared with the one before it, not with the spawner. Steps of at most 1
// in x and 0.5 in y may add up, so the fourth child can start as far as 3 in x from the first.
TEST_F(Spawners, ScatteredLaunchPointsDriftFromChildToChildAtDepthMinusNine) {
    Character* target = Unit(Team::Enemy, {3, 0, 0});
    Spawner<ProjectileSpawner>(4, 0, Team::Player, {-4, 1, 0}, {3, 0, 0}, target, nullptr, 10,
                               [](ProjectileSpawner* s) { SetField(s, "sourceRandom", glm::vec2(1, 0.5f)); });
    Watch(0.3f);
    ASSERT_EQ(children.size(), 4u);
    // The first child serves as the starting point of the chain, so only its depth is checked.
    glm::vec3 previous = StartOf(children[0]);
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec3 p = StartOf(children[i]);
        EXPECT_FLOAT_EQ(p.z, -9);
        if (i > 0) {
            EXPECT_LE(std::abs(p.x - previous.x), 1.0001f);
            EXPECT_LE(std::abs(p.y - previous.y), 0.5001f);
        }
        previous = p;
    }
}

TEST_F(Spawners, ASingleChildWhoseTargetIsGoneStillLeavesAndTheSpawnerEnds) {
    Character* target = Unit(Team::Enemy, {3, 0, 0});
    engine::Ref<Projectile> s(Spawner<ProjectileSpawner>(1, 0, Team::Player, {-4, 0, 0}, {3, 0, 0}, target, nullptr, 10,
                                                         [](ProjectileSpawner*) {}));
    // The target leaves the battle's list and is then destroyed before the spawner's flight is
    // over, so the spawner has to launch its child without it. The pointer must not be used after
    // this.
    battle->BattleObjs().RemoveChar(target);
    engine::Object::Destroy(target->GetObject());
    Watch(0.4f);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->TargetId(), 0);
    EXPECT_FALSE(s);
}

// Twelve arrows are fired over a pattern of nine offsets: the first nine land at the aim point
// plus their offset, the remaining three exactly on the aim point.
TEST_F(Spawners, ArrowRainSpreadsTheFirstNineArrowsOverItsPattern) {
    Character* target = Unit(Team::Enemy, {3, 0, 0});
    auto* rain =
        Spawner<ProjSpawner_ArrowRain>(12, 0, Team::Player, {-4, 0, 0}, {3, 0, 0}, target, nullptr, 10,
                                       [](ProjSpawner_ArrowRain* s) { SetField(s, "destRandom", glm::vec2(1, 1)); });
    // Copied before the world is stepped, because the spawner may be gone once its arrows are out.
    std::vector<glm::vec2> pattern = rain->Offsets();
    ASSERT_EQ(pattern.size(), 9u);
    Watch(0.3f);
    ASSERT_EQ(children.size(), 12u);
    glm::vec3 aim = target->AimPosition();
    for (size_t i = 0; i < 12; ++i) {
        glm::vec2 offset = i < 9 ? pattern[i] : glm::vec2(0);
        EXPECT_NEAR(EndOf(children[i]).x, aim.x + offset.x, 1e-5) << i;
        EXPECT_NEAR(EndOf(children[i]).y, aim.y + offset.y, 1e-5) << i;
        // The position an arrow is aimed at has to move with its offset, and the lock has to be
        // off, or the arrow would be drawn back to the target.
        EXPECT_EQ(children[i]->TargetPosition(), EndOf(children[i]));
        EXPECT_FALSE(children[i]->TargetLock());
    }
}

// Two wards are handed out among five allies. The caster and the shielded unit are cavalry like
// the first choice, yet get nothing; of the rest, cavalry comes before infantry, and the
// skirmisher goes without as the wards have run out.
TEST_F(Spawners, WardsGoToTheUnitsMostWorthShieldingNeverTheCasterOrTheShielded) {
    Character* caster = Unit(Team::Player, {-4, 0, 0}, 100, CharClass::Cav);
    Character* skirmisher = Unit(Team::Player, {-3, 0, 0}, 100, CharClass::Skr);
    Character* infantry = Unit(Team::Player, {-2, 0, 0}, 100, CharClass::Inf);
    Character* cavalry = Unit(Team::Player, {-1, 0, 0}, 100, CharClass::Cav);
    Character* shielded = Unit(Team::Player, {-1, 1, 0}, 100, CharClass::Cav);
    engine::Template* shield = TemplateOf("components: {Affect: {turn: 2}}\n", "Shield");
    engine::Object* so = engine::Instantiate(shield);
    Affect* a = so->GetComponent<Affect>();
    a->GetAffectData().SetType(AffectData::AffectType::Shield);
    shielded->AddAffect(a);
    // Stops the test if the shield did not take hold, since the unit would then be an ordinary
    // candidate and the choices below would mean nothing.
    ASSERT_NE(shielded->GetAffectData(AffectData::AffectType::Shield), nullptr);

    engine::Ref<Projectile> ward(Spawner<ProjSpawner_DefensiveWard>(2, 0, Team::Player, {-4, 0, 0}, {-2, 0, 0}, nullptr,
                                                                    caster, -30, [](ProjSpawner_DefensiveWard*) {}));
    Watch(0.4f);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->TargetId(), cavalry->Id());
    EXPECT_EQ(children[1]->TargetId(), infantry->Id());
    // A ward ends at the unit's own position, unlike the arrows, which end at its aim position.
    EXPECT_EQ(EndOf(children[0]), cavalry->GetTransform()->Position());
    EXPECT_EQ(children[0]->GetDamage()._skillType, SkillType::Healing);
    (void)skirmisher;
    // The ward's carrier is removed by its own template, not here.
    EXPECT_TRUE(ward);
}

// Five stones fall on two units. The first two must name different units, which shows that
// everyone is served before a second round starts.
TEST_F(Spawners, StonesFallFromAboveOnEveryUnitBeforeAnyTwice) {
    Character* a = Unit(Team::Enemy, {3, 0, 0});
    Character* b = Unit(Team::Enemy, {3, 1, 0});
    engine::Ref<Projectile> s(Spawner<ProjSpawner_Stoneball>(5, 0, Team::Player, {-4, 0, 0}, {3, 0, 0}, a, nullptr, 10,
                                                             [](ProjSpawner_Stoneball*) {}));
    Watch(0.3f);
    ASSERT_EQ(children.size(), 5u);
    EXPECT_NE(children[0]->TargetId(), children[1]->TargetId());
    for (Projectile* c : children) {
        // Either unit may be picked first, so each stone is checked against the unit it names and
        // not against a fixed order.
        Character* u = c->TargetId() == a->Id() ? a : b;
        ASSERT_TRUE(c->TargetId() == a->Id() || c->TargetId() == b->Id());
        EXPECT_EQ(StartOf(c), u->GetTransform()->Position() + glm::vec3(0, 4, 0));
        EXPECT_EQ(EndOf(c), u->GetTransform()->Position());
    }
    EXPECT_FALSE(s);

    // Bolts leave from the spawner; a side with nobody left gives none.
    size_t before = children.size();
    // Both units are taken off the battle's list while their objects remain, so the spawner finds
    // no one to choose although the world still contains them.
    battle->BattleObjs().RemoveChar(a);
    battle->BattleObjs().RemoveChar(b);
    engine::Ref<Projectile> t(Spawner<ProjSpawner_Thunderbolt>(3, 0, Team::Player, {-4, 0, 0}, {3, 0, 0}, nullptr,
                                                               nullptr, 10, [](ProjSpawner_Thunderbolt*) {}));
    Watch(0.3f);
    EXPECT_EQ(children.size(), before);
    EXPECT_FALSE(t);
}

// The chain opens with one burst at about 0.1 seconds, then adds a pair every 0.5: totals of 1, 3
// and 5 after 0.2, 0.7 and 1.2 seconds. Five bursts come from numOfChild 4 here and from 6 in the
// next test, so that field is not the number of bursts.
TEST_F(Spawners, ABombChainBurstsOnItsTargetThenRingByRingAlongTheFile) {
    // A unit with no place on the grid has nobody in front or behind: the
    // rings fall on open ground a row and two rows further on.
    Character* target = Unit(Team::Player, {2, 1, 0});
    engine::Ref<Projectile> bomb(Spawner<ProjSpawner_Bomb>(4, 0.5f, Team::Enemy, {-4, 0, 0}, {2, 1, 0}, target, nullptr,
                                                           10, [](ProjSpawner_Bomb*) {}));
    Watch(0.2f);
    ASSERT_EQ(children.size(), 1u);
    Watch(0.5f);
    ASSERT_EQ(children.size(), 3u);
    Watch(0.5f);
    ASSERT_EQ(children.size(), 5u);
    glm::vec3 p = target->AimPosition();
    const float step = BattleConfigs::UnitX;  // a player's unit: toward the enemy is +x
    // The order matters, as the entries match the children by index: within a ring the burst
    // toward the enemy comes first, then the one behind.
    std::vector<glm::vec3> expected{{0, 0, 0},
                                    p + glm::vec3(step, 0, 0),
                                    p - glm::vec3(step, 0, 0),
                                    p + glm::vec3(2 * step, 0, 0),
                                    p - glm::vec3(2 * step, 0, 0)};
    for (size_t i = 0; i < 5; ++i) {
        // Every burst starts at the aim point of the first target, also those of the outer rings.
        EXPECT_EQ(StartOf(children[i]), p) << i;
        EXPECT_EQ(EndOf(children[i]), expected[i]) << i;
        EXPECT_EQ(children[i]->TargetId(), 0);
    }
    EXPECT_NEAR(bornAt[1] - bornAt[0], 0.5f, kFrame + 1e-4);
    // The two bursts of a ring are made in the same frame. Exact equality holds, as both times are
    // copies of the same value of now.
    EXPECT_EQ(bornAt[1], bornAt[2]);
    EXPECT_EQ(bornAt[3], bornAt[4]);
    Watch(0.2f);
    EXPECT_FALSE(bomb);

    // Without a unit under it the bomb bursts into nothing and goes.
    size_t before = children.size();
    // No target is named and no unit stands at (2, 5), so the bomb has nothing to start its chain
    // from.
    engine::Ref<Projectile> dud(Spawner<ProjSpawner_Bomb>(4, 0.5f, Team::Enemy, {-4, 0, 0}, {2, 5, 0}, nullptr, nullptr,
                                                          10, [](ProjSpawner_Bomb*) {}));
    Watch(0.3f);
    EXPECT_EQ(children.size(), before);
    EXPECT_FALSE(dud);
}

// Here the target has neighbours on the grid, so the first ring names real units and ends at their
// aim positions. Only the second ring, past both ends of the file, falls on open ground.
TEST_F(Spawners, ABombChainFollowsTheFileOfTheFormation) {
    Formation::NodeManager& grid = battle->NodeManager();
    grid.Clear();
    // Three full rows of one group: one file of three units.
    std::vector<Character*> file;
    for (int i = 0; i < 3; ++i) {
        Character* u = Unit(Team::Player, {float(i), 0, 0});
        // The free row is asked for before the node is obtained. Space 12 fills a row, so the next
        // unit gets the next one, which the following check confirms as rows 0, 1 and 2.
        int row = grid.GetRowAvailable(Team::Player, 0, 12);
        ASSERT_EQ(row, i);
        auto node = grid.Obtain(Team::Player, 0);
        node->SetRow(row);
        node->SetCol(0);
        node->SetSpace(12);
        node->SetCharId(u->Id());
        grid.FormatGroupLine(Team::Player, 0);
        u->SetNode(node);
        file.push_back(u);
    }
    // Run once the three nodes are placed and before neighbours are looked up, so that the lookups
    // below see the whole file.
    grid.UpdateNodeForCells(Team::Player, 0);
    Character* middle = file[1];
    // The grid is asked who is in front and who behind, so the test does not depend on which way
    // the rows are counted.
    Formation::Node* front = grid.GetNode_InFrontOf(*middle->Node());
    Formation::Node* behind = grid.GetNode_InBehindOf(*middle->Node());
    ASSERT_TRUE(front && behind);
    Character* inFront = battle->GetChar(front->CharId());
    Character* atBack = battle->GetChar(behind->CharId());
    ASSERT_TRUE(inFront && atBack && inFront != atBack);

    // With an interval of 0 the whole chain comes out within one short wait, so this test checks
    // targets and places and leaves timing to the one before.
    Spawner<ProjSpawner_Bomb>(6, 0, Team::Enemy, {-4, 0, 0}, middle->AimPosition(), middle, nullptr, 10,
                              [](ProjSpawner_Bomb*) {});
    Watch(0.3f);
    ASSERT_EQ(children.size(), 5u);
    const float step = BattleConfigs::UnitX;
    EXPECT_EQ(children[0]->TargetId(), middle->Id());
    EXPECT_EQ(EndOf(children[0]), middle->AimPosition());
    EXPECT_EQ(children[1]->TargetId(), inFront->Id());
    EXPECT_EQ(EndOf(children[1]), inFront->AimPosition());
    EXPECT_EQ(children[2]->TargetId(), atBack->Id());
    EXPECT_EQ(EndOf(children[2]), atBack->AimPosition());
    // Past the ends of the file the next ring falls on open ground, a row on.
    EXPECT_EQ(children[3]->TargetId(), 0);
    // The open ground is measured from the last unit reached on that side, not from the middle:
    // one step beyond the front unit here, and one step behind the rear unit below.
    EXPECT_EQ(EndOf(children[3]), inFront->AimPosition() + glm::vec3(step, 0, 0));
    EXPECT_EQ(children[4]->TargetId(), 0);
    EXPECT_EQ(EndOf(children[4]), atBack->AimPosition() - glm::vec3(step, 0, 0));
    grid.Clear();
}

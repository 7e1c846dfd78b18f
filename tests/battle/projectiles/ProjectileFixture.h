#pragma once
// A small battle for the projectile tests: a world with the battle clock,
// the contact manager and a battle registry (its stage machine switched
// off), units with a hit circle registered the way the set-up registers
// them, and projectiles assembled the way a projectile template is.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/FieldAccess.h"
#include "battle/BattleTimeManager.h"
#include "battle/BattleTypes.h"
#include "battle/BattleUID.h"
#include "battle/driver/Battle.h"
#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ProjectileAsset.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Troop.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/content/YamlReader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/collision/BoundingCircle.h"
#include "foundation/collision/Collider.h"
#include "foundation/collision/CollisionManager.h"

namespace projectile_test {

using testing_support::SetField;

struct BattleField : ::testing::Test {
    engine::World world;
    Battle* battle = nullptr;
    std::vector<std::unique_ptr<ProjectileAsset>> assets;
    std::vector<std::unique_ptr<engine::Template>> templates;
    int nextUid = 10001;
    static constexpr float kFrame = 1.f / 30;

    static void SetUpTestSuite() { RegisterBattleTypes(); }

    void SetUp() override {
        engine::log::ResetFaults();
        world.SetMaxDelta(10);
        world.CreateObject("Clock")->AddComponent<BattleTimeManager>();
        world.CreateObject("Contacts")->AddComponent<Qirv::Collision::CollisionManager>();
        engine::Object* b = world.CreateObject("Battle");
        b->SetActive(false);
        battle = b->AddComponent<Battle>();
        battle->SetEnabled(false);  // a registry only: no stages run
        b->SetActive(true);
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }

    /// A unit of `team` and `cls` at `at` with a hit circle, registered in
    /// the battle.
    Character* Unit(Team team, glm::vec3 at, int hp = 100, CharClass cls = CharClass::Inf,
                    const std::string& charId = "Troop.Inf.Swordsman") {
        engine::Object* o = world.CreateObject("Unit");
        o->SetActive(false);
        o->SetTag(Tags::Character);
        o->GetTransform()->SetPosition(at);
        auto* health = o->AddComponent<Health>();
        auto* unit = o->AddComponent<Troop>();
        o->AddComponent<Qirv::Collision::Collider>()->SetType(Qirv::Collision::BoundingType::Character);
        o->AddComponent<Qirv::Collision::BoundingCircle>()->SetRadius(0.2f);
        o->SetActive(true);
        health->SetMaxHp(hp);
        health->SetHp(hp);
        unit->SetCharId(nextUid++);
        unit->SetCharId(charId);
        unit->SetTeam(team);
        health->SetTeam(team);
        unit->SetCharClass(cls);
        unit->SetGroupId(cls == CharClass::Inf ? 0 : cls == CharClass::Skr ? 1 : 2);
        battle->BattleObjs().AddChar(unit);
        return unit;
    }
    static int Hp(Character* u) { return u->GetHealth()->Hp(); }

    /// Settings for a projectile; `configure` writes designer fields.
    template <class Configure>
    ProjectileAsset* Settings(Configure configure) {
        assets.push_back(std::make_unique<ProjectileAsset>());
        configure(assets.back().get());
        return assets.back().get();
    }
    ProjectileAsset* Settings() {
        return Settings([](ProjectileAsset*) {});
    }

    /// A template compiled from YAML text, for spawner children.
    engine::Template* TemplateOf(const std::string& yaml, const std::string& name) {
        engine::ContentNode root;
        engine::YamlError error;
        EXPECT_TRUE(engine::YamlReader::ReadText(yaml, name + ".yaml", root, error));
        templates.push_back(engine::TemplateCompiler::CompileTemplate(root, name));
        return templates.back().get();
    }

    /// A projectile of type P fired by `owner` (or nobody) at `target` (or
    /// at `to` alone), set up as its creator sets it up before its first
    /// frame. `prepare` runs on the inactive object.
    template <class P = Projectile, class Prepare>
    P* Fire(ProjectileAsset* data, Team team, glm::vec3 from, glm::vec3 to, Character* target, Character* owner,
            Accuracy accuracy, float value, Prepare prepare, float flight = 0.5f, bool collider = true) {
        engine::Object* o = world.CreateObject("Shot");
        o->SetActive(false);
        auto* p = o->AddComponent<P>();
        p->SetData(data);
        auto* graph = o->AddComponent<MovementGraph>();
        SetField(graph, "time", flight);
        if (collider) {
            o->AddComponent<Qirv::Collision::Collider>()->SetType(Qirv::Collision::BoundingType::Projectile);
            o->AddComponent<Qirv::Collision::BoundingCircle>()->SetRadius(0.2f);
        }
        prepare(p);
        o->SetActive(true);
        graph->MovementFinished().AddListener([p] { p->OnMoveFinished(); });
        p->SetStartPosition(from);
        p->SetId(BattleUID::GenerateProjectileId());
        p->SetTeam(team);
        p->SetDamageValue(value);
        p->SetSkillType(value < 0 ? SkillType::Healing : SkillType::Damage);
        if (value < 0) p->SetDamageValue(-value);
        p->SetTargetPosition(to);
        p->SetPreferredTarget(value < 0 ? PreferredTarget::Ally : PreferredTarget::Opponent);
        p->SetTargetId(target ? target->Id() : 0);
        if (owner) {
            p->SetOwner(owner->CharId());
            p->SetOwnerId(owner->Id());
            p->SetOwnerClass(owner->GetCharClass());
        }
        p->SetAccuracy(accuracy);
        graph->SetStartPoint(from);
        graph->SetEndPoint(to);
        graph->SetActive(true);
        return p;
    }
    template <class P = Projectile>
    P* Fire(ProjectileAsset* data, Team team, glm::vec3 from, glm::vec3 to, Character* target, Character* owner,
            Accuracy accuracy, float value = 10, float flight = 0.5f, bool collider = true) {
        return Fire<P>(
            data, team, from, to, target, owner, accuracy, value, [](P*) {}, flight, collider);
    }
};

}  // namespace projectile_test

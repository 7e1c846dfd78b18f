#pragma once
// A small battle scene for the unit's tests: a world with the battle clock
// and units assembled the way a unit template assembles them (anchors,
// health, skills, movement), without an AI or a graphic unless asked.

#include <gtest/gtest.h>

#include "../../engine/core/FieldAccess.h"
#include "battle/BattleTimeManager.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Movement.h"
#include "battle/unit/Skill.h"
#include "battle/unit/Troop.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace unit_test {

using testing_support::SetField;

struct UnitWorld : ::testing::Test {
    engine::World world;

    void SetUp() override {
        engine::log::ResetFaults();
        world.SetMaxDelta(10);
        world.CreateObject("Clock")->AddComponent<BattleTimeManager>();
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    struct Unit {
        engine::Object* object = nullptr;
        Character* character = nullptr;
        Health* health = nullptr;
        Skill* skill = nullptr;
        Movement* movement = nullptr;
        engine::Object* anchor = nullptr;
    };

    /// A unit at `at` with `hp` hit points and `speed`; `configure` runs
    /// on the inactive object before it wakes.
    template <class Configure>
    Unit MakeUnit(glm::vec3 at, int hp, float speed, Configure configure) {
        Unit u;
        u.object = world.CreateObject("Unit");
        u.object->SetActive(false);
        u.object->GetTransform()->SetPosition(at);
        u.anchor = world.CreateObject("GraphicAnchor");
        u.anchor->SetParent(u.object, false);
        u.health = u.object->AddComponent<Health>();
        u.skill = u.object->AddComponent<Skill>();
        u.movement = u.object->AddComponent<Movement>();
        SetField(u.movement, "speed", speed);
        u.character = u.object->AddComponent<Troop>();
        SetField(u.character, "graphicAnchor", engine::Ref<engine::Transform>(u.anchor->GetTransform()));
        configure(u);
        u.object->SetActive(true);
        u.health->SetMaxHp(hp);
        u.health->SetHp(hp);
        return u;
    }
    Unit MakeUnit(glm::vec3 at, int hp = 100, float speed = 1) {
        return MakeUnit(at, hp, speed, [](Unit&) {});
    }
};

}  // namespace unit_test

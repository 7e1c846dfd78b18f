/*
 * Gives the rule tests a world of their own, a builder for units, one for damage records and a way
 * to put a unit on the formation grid. The node manager and the fault count are shared by the
 * whole process, so both are reset around each test, and a test that logs a fault fails at its
 * end.
 */
#pragma once
// Bare units for the rules' tests: an object with a Character and its
// Health, placed and classed by hand, no graphic, AI or grid around it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/Damage.h"
#include "battle/formation/Node.h"
#include "battle/formation/NodeManager.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

// Ids count up from 20001 within one test, so units stay distinct unless a test passes a uid
// itself.
struct RulesUnitFixture : ::testing::Test {
    engine::World world;

    void SetUp() override {
        engine::log::ResetFaults();
        Formation::NodeManager::Instance().Clear();
    }
    void TearDown() override {
        // Cleared before the count is read, so a fault raised by the clearing also fails the test.
        Formation::NodeManager::Instance().Clear();
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }

    Character* Unit(CharClass cls, Team team = Team::Enemy, int hp = 1000, glm::vec3 at = {0, 0, 0},
                    std::string charId = "", int uid = 0) {
        engine::Object* o = world.CreateUnbuilt("Unit");
        o->AddComponent<Health>();
        Character* c = o->AddComponent<Character>();
        world.FinishBuilding(o);
        // An id left empty is made up from the class, for example one that starts with "Troop."
        // and ends with ".Test".
        if (charId.empty()) charId = std::string("Troop.") + CharClassName(cls) + ".Test";
        c->SetCharId(uid ? uid : ++_nextUid);
        c->SetCharId(charId);
        c->SetCharClass(cls);
        c->SetTeam(team);
        // Health holds an id and a team of its own. They are copied from the character here, so
        // this has to follow the character's own id.
        c->GetHealth()->SetCharId(c->Id());
        c->GetHealth()->SetTeam(team);
        c->GetHealth()->SetMaxHp(hp);
        c->GetHealth()->SetHp(hp);
        o->GetTransform()->SetPosition(at);
        return c;
    }

    // The owner id 10003 and actor id 40001 are fixed, so tests can look for them in the change
    // entries.
    static Damage Hit(CharClass ownerClass, float value, SkillType type = SkillType::Damage, Team team = Team::Player,
                      std::string owner = "Troop.Inf.Attacker") {
        Damage d;
        d._skillType = type;
        d._value = value;
        d._owner = std::move(owner);
        d._ownerId = 10003;
        d._ownerClass = ownerClass;
        d._actor = "Arrow 40001";
        d._actorId = 40001;
        d._team = team;
        return d;
    }

    /// Gives the unit a place on the grid.
    static void Place(Character* c, int group, int row, int col) {
        // The node is obtained for the unit's current team, so the team must be set before the
        // unit is placed.
        auto node = Formation::NodeManager::Instance().Obtain(c->GetTeam(), group);
        node->SetRow(row);
        node->SetCol(col);
        c->SetNode(node);
    }

private:
    int _nextUid = 20000;
};

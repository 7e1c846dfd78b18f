#pragma once
// A small battle for the AI tests: a clock, a driver that is never started,
// the AI manager and units made by hand (no templates, no graphics). Units
// are registered with the driver so that the AI's searches find them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/FieldAccess.h"
#include "battle/BattleTimeManager.h"
#include "battle/ai/AIManager.h"
#include "battle/ai/CharacterAI.h"
#include "battle/driver/Battle.h"
#include "battle/formation/NodeManager.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Movement.h"
#include "battle/unit/Skill.h"
#include "data/army/GameUtils_Ids.h"
#include "data/models/SkillModel.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace aitest {

using testing_support::SetField;

inline SkillModel MakeSkill(const std::string& id, AnimTrigger trigger, SkillRange range, float delay = 0) {
    SkillModel s;
    s._skillId = id;
    s._animTrigger = trigger;
    s._skillRange = range;
    s._delay = delay;
    s._damage = 10;
    s.GenHashKey();
    s.GenHashId();
    return s;
}

struct UnitSetup {
    std::string charId;
    Team team = Team::Player;
    glm::vec3 pos{0, 0, 0};
    int hp = 100;
    std::vector<SkillModel> skills;  // the first is the offensive and the defensive rotation
    int row = 0;
    int col = 0;
};

struct AIFixture : ::testing::Test {
    engine::World world;
    Battle* battle = nullptr;
    AIManager* manager = nullptr;

    void SetUp() override {
        engine::log::ResetFaults();
        world.SetMaxDelta(10);
        Formation::NodeManager::Instance().Clear();
        world.CreateObject("Clock")->AddComponent<BattleTimeManager>();
        // A driver that never loads or runs a battle: only its registry, phase
        // and end lines serve the AI.
        engine::Object* field = world.CreateUnbuilt("Battle");
        battle = field->AddComponent<Battle>();
        engine::Object* enemyLine = world.CreateObject("EndLineEnemy", field);
        enemyLine->GetTransform()->SetPosition({6, 0, 0});
        engine::Object* playerLine = world.CreateObject("EndLinePlayer", field);
        playerLine->GetTransform()->SetPosition({-6, 0, 0});
        SetField(battle, "endLineEnemy", engine::Ref<engine::Transform>(enemyLine->GetTransform()));
        SetField(battle, "endLinePlayer", engine::Ref<engine::Transform>(playerLine->GetTransform()));
        world.FinishBuilding(field);
        battle->SetEnabled(false);
        manager = world.CreateObject("AI")->AddComponent<AIManager>();
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    template <class AI>
    AI* Make(const UnitSetup& setup) {
        static int nextUid = 1;
        engine::Object* o = world.CreateUnbuilt(setup.charId);
        auto* unit = o->AddComponent<Character>();
        auto* health = o->AddComponent<Health>();
        auto* skill = o->AddComponent<Skill>();
        o->AddComponent<Movement>();
        auto* ai = o->AddComponent<AI>();
        if (!setup.skills.empty()) {
            SetField(skill, "aggressiveOrder", std::vector<AnimTrigger>{setup.skills[0]._animTrigger});
            SetField(skill, "defensiveOrder", std::vector<AnimTrigger>{setup.skills[0]._animTrigger});
        }
        world.FinishBuilding(o);
        // The skills as the battle fills them: after the template's, before the first frame.
        for (const auto& s : setup.skills) skill->SkillModels().push_back(s);
        CharType type = CharType::Troop;
        CharClass cls = CharClass::None;
        std::string name;
        GameUtils::ParseCharId(setup.charId, type, cls, name);
        int groupId = cls == CharClass::Inf ? 0 : cls == CharClass::Skr ? 1 : cls == CharClass::Cav ? 2 : -1;
        auto& nodes = Formation::NodeManager::Instance();
        auto node = nodes.Obtain(setup.team, groupId);
        node->SetRow(setup.row);
        node->SetCol(setup.col);
        node->SetSpace(2);
        node->SetPosition3(setup.pos);
        node->SetPosition4(setup.pos);
        int uid = (setup.team == Team::Player ? 10000 : 20000) + nextUid++;
        node->SetCharId(uid);
        node->GetGroup()->AddNodeToRow(setup.row, setup.col, node.get());
        nodes.UpdateNodeForCells(setup.team, groupId);
        nodes.Format(setup.team, [](float, Formation::Node*) {});  // counts the block's rows
        unit->SetNode(node);
        unit->SetCharId(uid);
        unit->SetGroupId(groupId);
        unit->SetCharClass(cls);
        unit->SetCharType(type);
        unit->SetCharId(setup.charId);
        unit->SetTeam(setup.team);
        unit->SetDirection(setup.team == Team::Player ? FaceDirection::Right : FaceDirection::Left);
        unit->SetLevel(1);
        health->SetMaxHp(setup.hp);
        health->SetHp(setup.hp);
        o->GetTransform()->SetPosition(setup.pos);
        battle->BattleObjs().AddChar(unit);
        ai->CreateGroupAI(battle, setup.charId, setup.team);
        world.Step(0);  // the first frame: the unit and its AI start
        return ai;
    }

    /// One frame of `seconds`.
    void Frame(double seconds = 1.0 / 30) { world.Step(seconds); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

inline Character* UnitOf(CharacterAI* ai) { return ai->GetCharacter(); }

}  // namespace aitest

/*
 * Steps through an attacker's opponents, one for each Find call, and keeps those already found in
 * _targets so that the next search leaves them out. A new find moves the marker and recomputes the
 * search box from column _step of the area table. Increase changes only the step, so the box
 * follows at the next UpdateBox.
 */
#include "battle/ai/TestFindAI.h"

#include <algorithm>

#include "battle/BattleConfigs.h"
#include "battle/driver/Battle.h"
#include "battle/rules/BattleUtils.h"
#include "battle/unit/Character.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void TestFindAI::Describe(engine::Fields<TestFindAI>& f) {
    f.Base<engine::Component>();
    f.Name("TestFindAI");
    f.Add("_battle", &TestFindAI::_battle);
    f.Add("_attacker", &TestFindAI::_attacker);
    f.Add("_step", &TestFindAI::_step);
    f.Add("_indicator", &TestFindAI::_indicator);
    f.Action("Increase", &TestFindAI::Increase);
    f.Action("Find", &TestFindAI::Find);
}

Character* TestFindAI::Found() const { return _target.Get(); }

void TestFindAI::Find() {
    Battle* battle = _battle ? _battle.Get() : Battle::Instance();
    Character* attacker = _attacker.Get();
    if (!battle || !attacker) return;
    Team other = attacker->GetTeam() == Team::Player ? Team::Enemy : Team::Player;
    std::vector<engine::Ref<Character>> candidates;
    for (const auto& ref : battle->GetChars(other))
        if (std::find(_targets.begin(), _targets.end(), ref) == _targets.end()) candidates.push_back(ref);
    // Assigned even when no candidate is left, so Found returns null once the opponents are used
    // up.
    _target = BattleUtils::FindTarget_Nearest_InArea(*attacker, candidates, BattleUtils::FIND_AREA_INF);
    Character* found = _target.Get();
    if (!found || std::find(_targets.begin(), _targets.end(), _target) != _targets.end()) return;
    if (engine::Object* marker = _indicator.Get())
        marker->GetTransform()->SetPosition(found->GetTransform()->Position());
    _targets.push_back(_target);
    UpdateBox();
}

void TestFindAI::UpdateBox() {
    const auto& area = BattleUtils::FIND_AREA_INF;
    int columns = int(area[0].size());
    if (columns == 0) return;
    if (_step < 0 || _step >= columns) _step = 0;
    // Row 0 holds half heights: an entry of 1.5 gives a box 3 UnitY high. Row 1 holds the reach in
    // UnitX.
    _height = area[0][size_t(_step)] * 2 * BattleConfigs::UnitY;
    _far = area[1][size_t(_step)] * BattleConfigs::UnitX;
}

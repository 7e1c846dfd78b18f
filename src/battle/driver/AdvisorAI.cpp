/*
 * Counts turns for an advisor and starts its cast when the count equals the interval. BeginTurn
 * has to run before CheckSkill in a turn, since it moves the count that CheckSkill compares and
 * resets.
 */
#include "battle/driver/AdvisorAI.h"

#include "battle/driver/Advisor.h"
#include "battle/rules/BattleUtils.h"
#include "data/models/SkillModel.h"
#include "engine/core/Object.h"

void AdvisorAI::Describe(engine::Fields<AdvisorAI>& f) {
    f.Base<engine::Component>().Name("AdvisorAI");
    f.Add("intervalTurn", &AdvisorAI::_intervalTurn);
    f.Add("battleWaitingTime", &AdvisorAI::_battleWaitingTime);
    f.Add("firstCast", &AdvisorAI::_firstCast);
}

void LuomeiAI::Describe(engine::Fields<LuomeiAI>& f) { f.Base<AdvisorAI>().Name("LuomeiAI"); }

void AdvisorAI::Awake() { _advisor = GetComponent<Advisor>(); }

void AdvisorAI::BeginTurn(int turn) {
    // With _firstCast the count starts full: an interval of 3 casts on turns 1, 4 and 7. Without
    // it the casts fall on turns 3, 6 and 9.
    if (turn == 1 && _firstCast)
        _turnCount = _intervalTurn;
    else
        _turnCount += 1;
    _onAdvisorTurnChanged.Invoke(_turnCount, _intervalTurn, true);
}

Advisor* AdvisorAI::GetAdvisor() {
    if (!_advisor.Get()) _advisor = GetComponent<Advisor>();
    return _advisor.Get();
}

float AdvisorAI::CheckSkill(int /*turn*/) {
    if (_turnCount != _intervalTurn) return 0;
    if (Advisor* advisor = GetAdvisor())
        if (!advisor->IsAttacking()) advisor->BeginCast();
    _turnCount = 0;
    // The refill is reported 0.3 seconds before the wait ends, so a wait of 1 reports after 0.7. A
    // wait of 0.3 or less leaves nothing to wait for and reports on the next frame.
    StartRoutine(ReportRefill(_battleWaitingTime - 0.3f));
    return _battleWaitingTime;
}

engine::Routine AdvisorAI::ReportRefill(float seconds) {
    if (seconds > 0)
        co_await engine::WaitSeconds(seconds);
    else
        co_await engine::NextFrame();
    _onAdvisorTurnChanged.Invoke(0, _intervalTurn, false);
}

void AdvisorAI::FinishTurn(int /*turn*/) {}

glm::vec3 AdvisorAI::OnGetTargetPosition(const SkillModel* skill) {
    if (!skill) return glm::vec3(0);
    Advisor* advisor = GetAdvisor();
    Team own = advisor ? advisor->GetTeam() : Team::Player;
    Team other = own == Team::Player ? Team::Enemy : Team::Player;
    // A skill that prefers opponents lands on the other team's formation, and other preferences
    // land on its own.
    return BattleUtils::GetCenterOfFormationTeam(skill->_preferredTarget == PreferredTarget::Opponent ? other : own);
}

glm::vec3 LuomeiAI::OnGetTargetPosition(const SkillModel* /*skill*/) { return glm::vec3(0); }

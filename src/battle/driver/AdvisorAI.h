#pragma once
// AdvisorAI: the turn counting of an advisor. Each turn it counts one; when
// the count reaches the interval, the battle's advisor phase finds the cast
// due, the advisor casts and the count starts again. It also picks where
// the skill lands: the centre of the formation it aims at.
// LuomeiAI always aims at the centre of the battlefield.

#include <glm/vec3.hpp>

#include "battle/Events.h"
#include "engine/core/Component.h"

class Advisor;
class SkillModel;

class AdvisorAI : public engine::Component {
public:
    static void Describe(engine::Fields<AdvisorAI>& f);

    int IntervalTurn() const { return _intervalTurn; }
    float BattleWaitingTime() const { return _battleWaitingTime; }
    bool FirstCast() const { return _firstCast; }
    int TurnCount() const { return _turnCount; }

    void SetTurnChangedListener(Events::OnAdvisorTurnChanged::Function listener) {
        _onAdvisorTurnChanged.Add(std::move(listener));
    }

    void BeginTurn(int turn);
    /// Seconds the battle should wait for a cast this turn; 0 when none is due.
    float CheckSkill(int turn);
    void FinishTurn(int turn);
    glm::vec3 GetTargetPosition(const SkillModel* skill) { return OnGetTargetPosition(skill); }

protected:
    void Awake() override;
    virtual glm::vec3 OnGetTargetPosition(const SkillModel* skill);

    /// Its advisor on the same object (found on first use).
    Advisor* GetAdvisor();

private:
    engine::Routine ReportRefill(float seconds);

    Events::OnAdvisorTurnChanged _onAdvisorTurnChanged;
    int _intervalTurn = 1;
    float _battleWaitingTime = 1;
    bool _firstCast = false;
    engine::Ref<Advisor> _advisor;
    int _turnCount = 0;
};

class LuomeiAI : public AdvisorAI {
public:
    static void Describe(engine::Fields<LuomeiAI>& f);

protected:
    glm::vec3 OnGetTargetPosition(const SkillModel* skill) override;
};

#pragma once
// Advisor: a figure beside the battlefield that takes no part in the fight
// but casts one skill every few turns. Its object carries three parts: this
// component (identity and the cast), an AdvisorAI (the turn counting that
// decides when, and where the skill lands) and a Skill holding its skill
// list and launch points.
//
// A cast is spread over the turn machine and the HUD: when the AI decides
// to cast, the advisor's widget plays its activation; when that completes,
// Fire launches the projectile. Without a linked widget the advisor fires
// at once.

#include <string>

#include "battle/Events.h"
#include "data/army/CharEnums.h"
#include "engine/core/Component.h"

class AdvisorAI;
class AdvisorUI;
class Battle;
class Skill;
class SkillModel;

class Advisor : public engine::Component {
public:
    /// Raised at the end of every cast with the advisor's team.
    using OnAdvisorSkillUsed = engine::Event<Team>;

    static void Describe(engine::Fields<Advisor>& f);

    Team GetTeam() const { return _team; }
    void SetTeam(Team team) { _team = team; }
    int Id() const { return _id; }
    /// Also gives the skill its owner's uid.
    void SetId(int id);
    const std::string& CharId() const { return _charId; }
    void SetCharId(std::string id) { _charId = std::move(id); }
    ::AdvisorAI* GetAdvisorAI() const;
    ::Skill* GetSkill() const;
    /// The linked widget, or null (also once a linked widget is gone).
    ::AdvisorUI* GetAdvisorUI() const;
    /// Links the HUD's widget: its completed activation fires the advisor.
    void SetAdvisorUI(::AdvisorUI* ui);
    bool IsAttacking() const { return _attacking; }

    void SetAdvisorSkillUsedListener(OnAdvisorSkillUsed::Function listener) { _onSkillUsed.Add(std::move(listener)); }
    void SetProjectileCreatedListener(Events::OnProjectileCreated::Function listener) {
        _onProjectileCreated.Add(std::move(listener));
    }

    /// Starts a cast unless one is under way.
    void Attack();
    /// Starts a cast as the AI asks: activates the widget, or fires at once
    /// when no widget is linked.
    void BeginCast();
    void OnAttackFire() { Fire(); }
    /// Launches the first skill's projectile at the AI's landing point.
    void Fire();

protected:
    void Awake() override;
    void Start() override;

private:
    /// Launches the skill's projectile, when it has one, at the AI's landing point.
    void Launch(const SkillModel& skill);

    engine::Ref<engine::Transform> _graphicAnchor;
    Team _team = Team::Player;
    mutable engine::Ref<::AdvisorAI> _advisorAI;
    mutable engine::Ref<::Skill> _skill;
    std::string _charId;
    int _id = 0;
    bool _attacking = false;
    engine::Ref<Battle> _battle;
    ::AdvisorUI* _advisorUI = nullptr;
    engine::Ref<engine::Handle> _advisorUIAlive;
    bool _advisorUIIsHandle = false;
    OnAdvisorSkillUsed _onSkillUsed;
    Events::OnProjectileCreated _onProjectileCreated;
};

#pragma once
// BattleCampaignLayer: the plain-text battle HUD. It counts the units on
// the field, shows the attack time, the battle time and the round, and
// both armies' health as bars with "current/total" on them. An attack
// button starts each turn when the battle does not go on by itself, a
// toggle lets it go on by itself, and pause opens a small panel with
// return and play. A new round shows its banner; the end of the battle
// opens the plain result screen as a child of this layer, and leaving the
// battle restarts the game at its first scene, the loading screen.

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "modes/battle/BattleLayer.h"

namespace Qirv {
class ProgressBarUI;
}
namespace BattleHud {
class AdvisorUI;
}
class BattlePauseUI;
class RoundUI;

class BattleCampaignLayer : public BattleLayer {
public:
    static void Describe(engine::Fields<BattleCampaignLayer>& f);

    void OnBattle_CharacterSpawned(Team team, int charUid) override;
    void OnBattle_CharacterDestroyed(Team team, int charUid) override;
    void OnBattle_AttackTimeChanged(float time, float maxTime) override;
    void OnBattle_TimeChanged(int time) override;
    void OnBattle_NextTurn(CharClass charClass, int turn) override;
    void OnBattle_TurnBegan() override;
    void OnBattle_TurnFinished() override;
    void OnBattle_RoundChanged(int round) override;
    void OnBattle_Finished(const BattleResultData& result) override;
    void OnBattle_Loaded() override;
    void OnBattle_TotalHealthChanged(Team team, int currentHp) override;
    void OnBattle_Exited() override;

    void OnAttackClick();
    void OnAutoAttackClick(bool isOn);
    void OnPauseClick();
    void UpdateHp(Team team, int currentHp, bool animation);

    int TotalEnemyHp() const { return _totalEnemyHp; }
    int TotalPlayerHp() const { return _totalPlayerHp; }

    /// "Attack: 2.3" for 2.345 s.
    static std::string AttackTimeText(float time);

    engine::Ref<engine::Object> _debug;
    engine::Ref<engine::Text> _charCount;
    engine::Ref<engine::Text> _attackTime;
    engine::Ref<engine::Text> _battleTime;
    engine::Ref<engine::Text> _txtRound;
    engine::Ref<engine::Button> _attack;
    engine::Ref<Qirv::ProgressBarUI> _pbPlayer;
    engine::Ref<Qirv::ProgressBarUI> _pbEnemy;
    /// Nothing fills the energy bars.
    engine::Ref<Qirv::ProgressBarUI> _pbPlayerEnergy;
    engine::Ref<Qirv::ProgressBarUI> _pbEnemyEnergy;
    engine::Ref<RoundUI> _roundUI;
    engine::Ref<BattlePauseUI> _battlePauseUI;
    /// Hidden when the layer wakes and never shown.
    engine::Ref<BattleHud::AdvisorUI> _advisorPlayer;
    engine::Ref<BattleHud::AdvisorUI> _advisorEnemy;
    engine::Ref<engine::Template> _resultLayerRef;

protected:
    void OnAwake() override;
    void OnAttachController(BaseController* controller) override;
    void OnStart() override;

private:
    int _totalEnemyHp = 1;
    int _totalPlayerHp = 1;
};

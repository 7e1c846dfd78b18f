#pragma once
// BattleArenaLayer: the HUD of the battle scene. It shows both armies'
// card bars, the power bar (or the boss's health in a boss battle), the
// player's remaining force with its stars, the turn number and the turn
// banner, the two advisors' widgets, the speed button and the pause
// button. When the battle has loaded it lets the fight run by itself and
// opens the cover; each next turn waits for the banner; the finished
// battle opens the result screen of its kind, and a retreat leaves the
// scene through the controller.

#include "engine/content/Template.h"
#include "engine/text/Text.h"
#include "modes/battle/BattleLayer.h"

namespace Qirv {
class ProgressBarUI;
}
namespace BattleHud {
class AdvisorUI;
}
class ArmyForceDisplay;
class CardBarDisplay;
class GameRoundAnimator;
class Health;
class Popup_Pause;
class PowerBar;

class BattleArenaLayer : public BattleLayer {
public:
    static void Describe(engine::Fields<BattleArenaLayer>& f);

    void OnBattleForceChanged(Team team, float rate) override;
    void OnBattle_GeneralLoaded(Character* character) override;
    void OnBattle_AdvisorLoaded(Advisor* advisor) override;
    void OnBattle_CharacterDestroyed(Team team, int charUid) override;
    void OnBattle_Start() override;
    void OnBattle_NextTurn(CharClass charClass, int turn) override;
    void OnBattle_Finished(const BattleResultData& result) override;
    void OnBattle_Loaded() override;
    void OnBattle_TotalHealthChanged(Team team, int currentHp) override;
    void OnBattle_Pause() override;
    void OnBattle_Exited() override;
    void OnBattle_CharClassAlive(CharClass charClass, bool isAlive) override;

    void OnRetreatClick();
    void OnConfirmRetreatClick();
    void OnCancelRetreatClick();
    void OnFastClick();
    void OnPlayerAdvisorTurnChanged(int turnCount, int turnMax, bool animate);
    void OnEnemyAdvisorTurnChanged(int turnCount, int turnMax, bool animate);
    void OnBoss_HpChanged(int charId, Team team, int oldHp, int hp);
    void UpdateHP(Team team, int currentHp);
    /// Hides the object a tenth of a second after it starts; nothing in
    /// the game starts it.
    engine::Routine ParticleStopDelay(engine::Ref<engine::Object> object);

    bool IsX2() const { return _isX2; }
    int CurrentPlayerHp() const { return _curPlayerHp; }
    int CurrentEnemyHp() const { return _curEnemyHp; }

    engine::Ref<engine::Text> _txtRound;
    engine::Ref<engine::Transform> _leftAdvisorAnchor;
    engine::Ref<engine::Transform> _rightAdvisorAnchor;
    engine::Ref<GameRoundAnimator> _turnAnimator;
    engine::Ref<engine::Object> _battleHUB;
    engine::Ref<engine::Template> _popupPauseRef;
    engine::Ref<engine::Template> _resultLayerRef;
    engine::Ref<engine::Template> _eventResultLayerRef;
    engine::Ref<engine::Template> _clanBossResultLayerRef;
    engine::Ref<engine::Template> _damageLabelRef;
    engine::Ref<PowerBar> _powerBar;
    engine::Ref<Qirv::ProgressBarUI> _pbHealthBoss;
    engine::Ref<CardBarDisplay> _blueBar;
    engine::Ref<CardBarDisplay> _redBar;
    engine::Ref<ArmyForceDisplay> _forceDisplay;
    engine::Ref<engine::Object> _btnFlee;
    engine::Ref<engine::Object> _fleeConfirm;
    engine::Ref<engine::Object> _btFast;
    engine::Ref<engine::Object> _imagex1;
    engine::Ref<engine::Object> _imagex2;

protected:
    void OnAwake() override;
    void OnAttachController(BaseController* controller) override;

private:
    engine::Routine AdvisorAppearDelay();
    void OnAdvisorTurnChanged(BattleHud::AdvisorUI* widget, int turnCount, int turnMax, bool animate);

    bool _isX2 = false;
    engine::Ref<BattleHud::AdvisorUI> _advisorPlayer;
    engine::Ref<BattleHud::AdvisorUI> _advisorEnemy;
    int _totalPlayerHp = 0;
    int _totalEnemyHp = 0;
    int _limitRound = 0;
    int _curPlayerHp = 0;
    int _curEnemyHp = 0;
    engine::Ref<Health> _bossHealth;
    engine::Ref<Popup_Pause> _popupPause;
};

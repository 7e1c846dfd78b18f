/*
 * Turns the battle's callbacks into changes on the HUD and passes the player's clicks back to the
 * battle. OnAwake and OnAttachController link the turn banner and the controller to the battle;
 * OnBattle_Loaded then fills the bars and sets the flags for automatic start and turns. Each turn
 * is a handshake: OnBattle_NextTurn plays the banner, and the banner's finish listener tells the
 * battle to go on. Advisor widgets are created hidden and appear only some time after the start.
 * Callbacks handed to other objects hold a Ref to their target and check it when they run, since
 * the target may be gone by then.
 */
#include "modes/battle/BattleArenaLayer.h"

#include <fmt/format.h>

#include "battle/driver/Advisor.h"
#include "battle/driver/AdvisorAI.h"
#include "battle/driver/Battle.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "economy/cards/CardBarDisplay.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/time/TimeScale.h"
#include "foundation/ui/ProgressBarUI.h"
#include "foundation/utility/Formatter.h"
#include "modes/battle/AdvisorUI.h"
#include "modes/battle/ArmyForceDisplay.h"
#include "modes/battle/BattleController.h"
#include "modes/battle/BattleResultLayer.h"
#include "modes/battle/GameRoundAnimator.h"
#include "modes/battle/Popup_Pause.h"
#include "scenes/LoadingEffect.h"
#include "scenes/widgets/TextDisplays.h"

namespace {
// Where each advisor's widget template is found, by the advisor's character id.
constexpr const char* kAdvisorWidgetPath = "BattleHUD/AdvisorUI/UI.";
// Neither factor is applied by this layer until the first OnFastClick; loading and starting a
// battle leave the time scale alone.
constexpr float kFastSpeed = 1.5f;
constexpr float kNormalSpeed = 1.25f;

// An empty reference is skipped, so a layout may leave out any of the optional buttons or images
// switched through here.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}
}  // namespace

void BattleArenaLayer::Describe(engine::Fields<BattleArenaLayer>& f) {
    f.Base<BattleLayer>().Name("BattleArenaLayer");
    f.Add("_txtRound", &BattleArenaLayer::_txtRound);
    f.Add("_leftAdvisorAnchor", &BattleArenaLayer::_leftAdvisorAnchor);
    f.Add("_rightAdvisorAnchor", &BattleArenaLayer::_rightAdvisorAnchor);
    f.Add("_turnAnimator", &BattleArenaLayer::_turnAnimator);
    f.Add("_battleHUB", &BattleArenaLayer::_battleHUB);
    f.Add("_popupPauseRef", &BattleArenaLayer::_popupPauseRef);
    f.Add("_resultLayerRef", &BattleArenaLayer::_resultLayerRef);
    f.Add("_eventResultLayerRef", &BattleArenaLayer::_eventResultLayerRef);
    f.Add("_clanBossResultLayerRef", &BattleArenaLayer::_clanBossResultLayerRef);
    f.Add("_damageLabelRef", &BattleArenaLayer::_damageLabelRef);
    f.Add("_powerBar", &BattleArenaLayer::_powerBar);
    f.Add("_pbHealthBoss", &BattleArenaLayer::_pbHealthBoss);
    f.Add("_blueBar", &BattleArenaLayer::_blueBar);
    f.Add("_redBar", &BattleArenaLayer::_redBar);
    f.Add("_forceDisplay", &BattleArenaLayer::_forceDisplay);
    f.Add("_btnFlee", &BattleArenaLayer::_btnFlee);
    f.Add("_fleeConfirm", &BattleArenaLayer::_fleeConfirm);
    f.Add("_btFast", &BattleArenaLayer::_btFast);
    f.Add("_imagex1", &BattleArenaLayer::_imagex1);
    f.Add("_imagex2", &BattleArenaLayer::_imagex2);
    f.Action("OnRetreatClick", &BattleArenaLayer::OnRetreatClick);
    f.Action("OnConfirmRetreatClick", &BattleArenaLayer::OnConfirmRetreatClick);
    f.Action("OnCancelRetreatClick", &BattleArenaLayer::OnCancelRetreatClick);
    f.Action("OnFastClick", &BattleArenaLayer::OnFastClick);
}

void BattleArenaLayer::OnAwake() {
    BattleLayer::OnAwake();
    if (_turnAnimator && _battle) {
        // The listener captures a Ref instead of the layer or a raw pointer, so a banner that ends
        // after the battle is gone does nothing.
        engine::Ref<::Battle> battle = _battle;
        _turnAnimator->SetAnimFinishListener([battle] {
            if (::Battle* b = battle.Get()) b->OnGameRoundAnimationFinished();
        });
    }
    SetActive(_btnFlee, false);
    SetActive(_fleeConfirm, false);
}

// The base call goes first because _controller, which is passed to the battle next, is not
// assigned in this method.
void BattleArenaLayer::OnAttachController(BaseController* controller) {
    BattleLayer::OnAttachController(controller);
    if (_battle) _battle->SetController(_controller.Get());
}

// Reads the battle's starting totals, chooses the bars for its type, hands over the automatic
// flags and only then uncovers the scene. Without a battle it returns early and the cover is not
// faded from here.
void BattleArenaLayer::OnBattle_Loaded() {
    ::Battle* battle = _battle.Get();
    if (!battle) return;
    _totalPlayerHp = battle->TotalPlayerHp();
    _totalEnemyHp = battle->TotalEnemyHp();
    _limitRound = battle->LimitRound();
    _curPlayerHp = battle->CurrentPlayerHp();
    _curEnemyHp = battle->CurrentEnemyHp();

    if (_powerBar) _powerBar->GetObject()->SetActive(true);
    if (_pbHealthBoss) _pbHealthBoss->GetObject()->SetActive(false);

    const BattleType type = battle->GetBattleType();
    // Both flags stay true unless a tutorial's controller supplies a BattleParam; a tutorial
    // without one runs by itself like the other types.
    bool autoStart = true, autoNextTurn = true;
    BattleController* controller = _controller.Get();
    if (type == BattleType::Tutorial && controller) {
        if (const BattleParam* param = controller->GetBattleParam()) {
            autoStart = param->AutoStart();
            autoNextTurn = param->AutoNextTurn();
        }
    }
    // A boss battle swaps the two bars set just above: the power bar goes and the boss's health
    // bar comes. The enemy card bar is hidden further down, after it has been loaded.
    if (type == BattleType::ClanBoss) {
        if (_powerBar) _powerBar->GetObject()->SetActive(false);
        if (_pbHealthBoss) _pbHealthBoss->GetObject()->SetActive(true);
    }

    // The card bars are filled as a pair; if either is unset, neither gets its army.
    if (_blueBar && _redBar) {
        DataManagement* root = DataManagement::Instance();
        BattleDataManager* record = root ? root->GetBattleDataManager().get() : nullptr;
        if (record) {
            _blueBar->LoadArmy(Team::Player, record->GetArmyData(Team::Player).get(), nullptr);
            _redBar->LoadArmy(Team::Enemy, record->GetArmyData(Team::Enemy).get(), nullptr);
        }
    }

    battle->SetAutoStartBattle(autoStart);
    battle->SetAutoNextTurn(autoNextTurn);

    if (_turnAnimator) _turnAnimator->SetCurrentTurn(TurnOrder::Cav);
    if (_powerBar) _powerBar->SetValue(float(battle->CurrentPlayerPower()), float(battle->CurrentEnemyPower()));

    if (type == BattleType::ClanBoss && _redBar) _redBar->GetObject()->SetActive(false);
    if (type == BattleType::Arena) SetActive(_btFast, false);

    // Kept last so that the player first sees the HUD with its bars and buttons already set for
    // this battle type.
    if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut();
}

void BattleArenaLayer::OnBattle_Start() {
    if (engine::Object* hub = _battleHUB.Get())
        if (auto* animator = hub->GetComponent<engine::Animator>()) animator->SetTrigger("Appear");
    StartRoutine(AdvisorAppearDelay());
}

engine::Routine BattleArenaLayer::AdvisorAppearDelay() {
    co_await engine::WaitSeconds(1.2);
    if (auto* widget = _advisorPlayer.Get()) widget->GetObject()->SetActive(true);
    if (auto* widget = _advisorEnemy.Get()) widget->GetObject()->SetActive(true);
}

engine::Routine BattleArenaLayer::ParticleStopDelay(engine::Ref<engine::Object> object) {
    co_await engine::WaitSeconds(0.1);
    if (engine::Object* o = object.Get()) o->SetActive(false);
}

// Builds the widget for one side's advisor: the template path is the fixed prefix followed by the
// character id, and the new object hangs from that side's anchor, or from the layer if the anchor
// is unset. If there is no template, the side simply has no widget.
void BattleArenaLayer::OnBattle_AdvisorLoaded(Advisor* advisor) {
    if (!advisor) return;
    const bool enemy = advisor->GetTeam() != Team::Player;
    engine::Transform* anchor = (enemy ? _rightAdvisorAnchor : _leftAdvisorAnchor).Get();
    std::string path = kAdvisorWidgetPath + advisor->CharId();
    engine::Ref<engine::Template> templ = engine::Resources::Load<engine::Template>(path);
    if (!templ) return;
    engine::Object* object = engine::Instantiate(templ, anchor ? anchor->GetObject() : GetObject());
    auto* widget = object ? object->GetComponent<BattleHud::AdvisorUI>() : nullptr;
    // An instance without the expected component is destroyed here, because no field would refer
    // to it and nothing could show or remove it later.
    if (!widget) {
        if (object) engine::Object::Destroy(object);
        return;
    }
    (enemy ? _advisorEnemy : _advisorPlayer) = engine::Ref<BattleHud::AdvisorUI>(widget);
    widget->SetAdvisor(advisor);
    if (AdvisorAI* ai = advisor->GetAdvisorAI()) {
        widget->SetUIDot(ai->IntervalTurn());
        engine::Ref<BattleArenaLayer> self(this);
        // The side is captured by value, so the listener picks the right widget field each time it
        // fires, long after this method has returned.
        ai->SetTurnChangedListener([self, enemy](int turnCount, int turnMax, bool animate) {
            BattleArenaLayer* layer = self.Get();
            if (!layer) return;
            if (enemy)
                layer->OnEnemyAdvisorTurnChanged(turnCount, turnMax, animate);
            else
                layer->OnPlayerAdvisorTurnChanged(turnCount, turnMax, animate);
        });
    }
    // Stays hidden until AdvisorAppearDelay shows it, after the HUD's entrance has been triggered.
    object->SetActive(false);
}

// The fill is the share of turns still missing from turnCount: with turnMax 4, a count of 1 gives
// 0.75 and a count of 4 gives 0. A turnMax of zero returns before the division.
void BattleArenaLayer::OnAdvisorTurnChanged(BattleHud::AdvisorUI* widget, int turnCount, int turnMax, bool animate) {
    if (!widget || turnMax == 0) return;
    widget->SetTargetFill(float(turnMax - turnCount) / float(turnMax), animate);
}

void BattleArenaLayer::OnPlayerAdvisorTurnChanged(int turnCount, int turnMax, bool animate) {
    OnAdvisorTurnChanged(_advisorPlayer.Get(), turnCount, turnMax, animate);
}

void BattleArenaLayer::OnEnemyAdvisorTurnChanged(int turnCount, int turnMax, bool animate) {
    OnAdvisorTurnChanged(_advisorEnemy.Get(), turnCount, turnMax, animate);
}

// Only the enemy general of a boss battle gets this far; its health drives the boss bar.
void BattleArenaLayer::OnBattle_GeneralLoaded(Character* character) {
    if (!character || character->GetTeam() != Team::Enemy) return;
    if (!_battle || _battle->GetBattleType() != BattleType::ClanBoss) return;
    Health* health = character->GetHealth();
    if (!health) return;
    _bossHealth = engine::Ref<Health>(health);
    engine::Ref<BattleArenaLayer> self(this);
    health->SetHpChangedListener(this, [self](int charId, Team team, int oldHp, int hp) {
        if (BattleArenaLayer* layer = self.Get()) layer->OnBoss_HpChanged(charId, team, oldHp, hp);
    });
    // Fills the bar once before any damage. The zeros are placeholders, since the handler ignores
    // its arguments and reads the stored Health.
    OnBoss_HpChanged(0, Team::Enemy, 0, 0);
}

void BattleArenaLayer::OnBoss_HpChanged(int, Team, int, int) {
    Health* health = _bossHealth.Get();
    Qirv::ProgressBarUI* bar = _pbHealthBoss.Get();
    if (!health || !bar) return;
    const int hp = health->Hp(), maxHp = health->MaxHp();
    // The bar takes a fraction, not a number out of a hundred: 300 of 1200 health passes 0.25. A
    // maximum of zero shows an empty bar instead of dividing by it.
    bar->SetPercent(maxHp == 0 ? 0.f : float(hp) / float(maxHp));
    using Qirv::Utility::Formatter;
    bar->SetText(Formatter::NumberToString(hp, " ") + "/" + Formatter::NumberToString(maxHp, " "));
}

void BattleArenaLayer::OnBattle_TotalHealthChanged(Team team, int currentHp) { UpdateHP(team, currentHp); }

void BattleArenaLayer::UpdateHP(Team team, int currentHp) {
    (team == Team::Player ? _curPlayerHp : _curEnemyHp) = currentHp;
}

// The stars and the percentage belong to the player alone, so the enemy's rate is dropped.
void BattleArenaLayer::OnBattleForceChanged(Team team, float rate) {
    if (team == Team::Player && _forceDisplay) _forceDisplay->SetValue(rate);
}

// Both sides' power is read afresh from the battle, so it doesn't matter who was destroyed.
void BattleArenaLayer::OnBattle_CharacterDestroyed(Team, int) {
    if (_powerBar && _battle)
        _powerBar->SetValue(float(_battle->CurrentPlayerPower()), float(_battle->CurrentEnemyPower()));
}

// The battle must hear that the turn's banner is over exactly once per turn. With a visible HUD
// and an animator, the listener set in OnAwake reports it; otherwise this method reports it at
// once, so that the battle isn't left waiting for a banner that won't play.
void BattleArenaLayer::OnBattle_NextTurn(CharClass, int turn) {
    if (_txtRound) _txtRound->SetText(std::to_string(turn));
    engine::Object* hub = _battleHUB.Get();
    if (hub && hub->ActiveInHierarchy() && _turnAnimator) {
        _turnAnimator->ChangeNextTurn();
        return;
    }
    if (_battle) _battle->OnGameRoundAnimationFinished();
}

void BattleArenaLayer::OnBattle_CharClassAlive(CharClass charClass, bool isAlive) {
    if (!_turnAnimator) return;
    switch (charClass) {
        case CharClass::Inf:
            _turnAnimator->SetTurnEnable(TurnOrder::Inf, isAlive);
            break;
        case CharClass::Skr:
            _turnAnimator->SetTurnEnable(TurnOrder::Skr, isAlive);
            break;
        case CharClass::Cav:
            _turnAnimator->SetTurnEnable(TurnOrder::Cav, isAlive);
            break;
        // Other classes have no place in the turn banner, so their loss changes nothing on it.
        default:
            break;
    }
}

// Event and Conquer share one result screen, the boss battle has its own, and every other type
// falls to the common one. If the chosen template is unset, no result screen opens.
void BattleArenaLayer::OnBattle_Finished(const BattleResultData& resultData) {
    engine::Ref<engine::Template> templ;
    switch (resultData._battleType) {
        case BattleType::Event:
        case BattleType::Conquer:
            templ = _eventResultLayerRef;
            break;
        case BattleType::ClanBoss:
            templ = _clanBossResultLayerRef;
            break;
        default:
            templ = _resultLayerRef;
            break;
    }
    if (!templ) return;
    engine::Object* parent = GetObject()->Parent();
    // The screen is made a sibling of this layer where possible, so it doesn't depend on the
    // layer's object staying active.
    engine::Object* screen = engine::Instantiate(templ, parent ? parent : GetObject());
    if (auto* result = screen ? screen->GetComponent<BattleResultLayer>() : nullptr)
        result->SetBattleResult(resultData);
}

// _popupPause doubles as the guard against a second popup: while it is set, further pause calls
// are ignored.
void BattleArenaLayer::OnBattle_Pause() {
    if (_popupPause || !_popupPauseRef) return;
    engine::Object* object = engine::Instantiate(_popupPauseRef);
    auto* popup = object ? object->GetComponent<Popup_Pause>() : nullptr;
    if (!popup) {
        if (object) engine::Object::Destroy(object);
        return;
    }
    _popupPause = engine::Ref<Popup_Pause>(popup);
    engine::Ref<BattleArenaLayer> self(this);
    popup->Show([self](bool retreat) {
        BattleArenaLayer* layer = self.Get();
        if (!layer) return;
        // Cleared before the retreat is handled, and also when the player resumes; otherwise the
        // next pause would find the guard still set and open nothing.
        layer->_popupPause = {};
        if (retreat && layer->_battle) layer->_battle->ExitBattle();
    });
}

// The one place that asks the controller to leave. The retreat handlers call ExitBattle on the
// battle instead, so the battle ends its own side first.
void BattleArenaLayer::OnBattle_Exited() {
    if (_controller && _battle) _controller->ExitBattle(_battle->GetBattleType());
}

// Only requests the pause; the popup itself is created in OnBattle_Pause.
void BattleArenaLayer::OnRetreatClick() {
    if (_battle) _battle->BattlePause();
}

void BattleArenaLayer::OnConfirmRetreatClick() {
    if (_battle) _battle->ExitBattle();
}

// Puts the flee button back in place of the confirmation. Both start hidden from OnAwake.
void BattleArenaLayer::OnCancelRetreatClick() {
    SetActive(_btnFlee, true);
    SetActive(_fleeConfirm, false);
}

void BattleArenaLayer::OnFastClick() {
    _isX2 = !_isX2;
    // Turning it off leaves the battle a little quicker than it started.
    TimeScale::timeScale(_isX2 ? kFastSpeed : kNormalSpeed);
    // The two images are always set to opposite states, so one click swaps them along with the
    // speed.
    SetActive(_imagex2, _isX2);
    SetActive(_imagex1, !_isX2);
}

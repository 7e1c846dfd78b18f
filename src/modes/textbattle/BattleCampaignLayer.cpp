/*
 * Turns the battle's callbacks into text, bars and button states, and turns clicks into calls on
 * the battle. Loading reads both armies' full health first, and every later bar update divides by
 * those stored totals. A round change writes the round label and replays the banner, while the end
 * of the battle creates the result screen under this object. Handlers check their references
 * before use, so a widget left unset is skipped and the rest of the HUD goes on.
 */
#include "modes/textbattle/BattleCampaignLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/driver/Battle.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ui/ProgressBarUI.h"
#include "modes/battle/AdvisorUI.h"
#include "modes/battle/BattleController.h"
#include "modes/battle/BattleResultLayer.h"
#include "modes/textbattle/BattlePauseUI.h"
#include "modes/textbattle/RoundUI.h"
#include "scenes/SceneResource.h"

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    // An unset label is skipped without a message, so the callers need no check of their own.
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// The first scene of the game, the loading screen, by its place in the
// scene table: leaving this HUD starts the game afresh from there.
void LoadFirstScene() {
    auto table = engine::Resources::Load<SceneResource>("SceneAsset.Main");
    // The order of these tests matters: the table must have loaded before its list is read, and
    // the list must hold something before front() may be called on it. The last test covers a
    // first entry that is itself unset.
    if (!table.Get() || table->SceneDatas().empty() || !table->SceneDatas().front()) {
        engine::log::Error("battle", "the scene table has no first scene to return to");
        return;
    }
    engine::World::Current().LoadScene(table->SceneDatas().front()->Path());
}
}  // namespace

void BattleCampaignLayer::Describe(engine::Fields<BattleCampaignLayer>& f) {
    f.Base<BattleLayer>().Name("BattleCampaignLayer");
    f.Add("_debug", &BattleCampaignLayer::_debug);
    f.Add("_charCount", &BattleCampaignLayer::_charCount);
    f.Add("_attackTime", &BattleCampaignLayer::_attackTime);
    f.Add("_battleTime", &BattleCampaignLayer::_battleTime);
    f.Add("_txtRound", &BattleCampaignLayer::_txtRound);
    f.Add("_attack", &BattleCampaignLayer::_attack);
    f.Add("_pbPlayer", &BattleCampaignLayer::_pbPlayer);
    f.Add("_pbEnemy", &BattleCampaignLayer::_pbEnemy);
    f.Add("_pbPlayerEnergy", &BattleCampaignLayer::_pbPlayerEnergy);
    f.Add("_pbEnemyEnergy", &BattleCampaignLayer::_pbEnemyEnergy);
    f.Add("_roundUI", &BattleCampaignLayer::_roundUI);
    f.Add("_battlePauseUI", &BattleCampaignLayer::_battlePauseUI);
    f.Add("_advisorPlayer", &BattleCampaignLayer::_advisorPlayer);
    f.Add("_advisorEnemy", &BattleCampaignLayer::_advisorEnemy);
    f.Add("_resultLayerRef", &BattleCampaignLayer::_resultLayerRef);
    f.Action("OnAttackClick", &BattleCampaignLayer::OnAttackClick);
    f.Action("OnAutoAttackClick", &BattleCampaignLayer::OnAutoAttackClick);
    f.Action("OnPauseClick", &BattleCampaignLayer::OnPauseClick);
}

// One decimal, rounded and not cut off: 2.96 gives "Attack: 3.0" and 0.04 gives "Attack: 0.0".
std::string BattleCampaignLayer::AttackTimeText(float time) { return fmt::format("Attack: {:.1f}", time); }

void BattleCampaignLayer::OnAwake() {
    BattleLayer::OnAwake();
    for (auto* widget : {_advisorPlayer.Get(), _advisorEnemy.Get()})
        if (widget) widget->GetObject()->SetActive(false);
}

void BattleCampaignLayer::OnAttachController(BaseController* controller) {
    BattleLayer::OnAttachController(controller);
    // The battle hands its start and end to the scene's controller, which
    // scores a campaign battle, as under the arena HUD.
    if (_battle) _battle->SetController(_controller.Get());
}

void BattleCampaignLayer::OnStart() {
    // The panel acts only on the battle given here; without one its buttons merely hide it.
    if (BattlePauseUI* pause = _battlePauseUI.Get()) pause->SetBattle(_battle.Get());
}

void BattleCampaignLayer::OnAttackClick() {
    if (_battle) _battle->Attack();
}

void BattleCampaignLayer::OnAutoAttackClick(bool isOn) {
    if (_battle) _battle->SetAutoNextTurn(isOn);
}

void BattleCampaignLayer::OnPauseClick() {
    // The battle is paused before the panel opens, and the panel's Play button is what resumes it.
    // The panel opens even when there is no battle.
    if (_battle) _battle->BattlePause();
    if (BattlePauseUI* pause = _battlePauseUI.Get()) pause->GetObject()->SetActive(true);
}

// The label takes the inherited running count, not the arguments, so spawning and destroying write
// the same text.
void BattleCampaignLayer::OnBattle_CharacterSpawned(Team, int) {
    SetText(_charCount, "Char Count: " + std::to_string(_totalCharacter));
}

void BattleCampaignLayer::OnBattle_CharacterDestroyed(Team, int) {
    SetText(_charCount, "Char Count: " + std::to_string(_totalCharacter));
}

void BattleCampaignLayer::OnBattle_AttackTimeChanged(float time, float) { SetText(_attackTime, AttackTimeText(time)); }

void BattleCampaignLayer::OnBattle_TimeChanged(int time) { SetText(_battleTime, "Time: " + std::to_string(time)); }

void BattleCampaignLayer::OnBattle_NextTurn(CharClass, int) {
    // This HUD has no turn banner to wait for: the turn goes on at once.
    if (_battle) _battle->OnGameRoundAnimationFinished();
}

void BattleCampaignLayer::OnBattle_TurnBegan() {
    // OnAttackClick does not test whether a turn is running; locking the button between the start
    // and the end of a turn is what holds back a second click.
    if (engine::Button* attack = _attack.Get()) attack->SetInteractable(false);
}

void BattleCampaignLayer::OnBattle_TurnFinished() {
    if (engine::Button* attack = _attack.Get()) attack->SetInteractable(true);
}

void BattleCampaignLayer::OnBattle_RoundChanged(int round) {
    SetText(_txtRound, "Round: " + std::to_string(round));
    if (RoundUI* banner = _roundUI.Get()) {
        // The banner gets its new number before Play makes it visible, so it does not come up with
        // the previous round's text.
        banner->SetText("Round " + std::to_string(round));
        banner->Play();
    }
}

void BattleCampaignLayer::OnBattle_Loaded() {
    ::Battle* battle = _battle.Get();
    if (!battle) return;
    // The totals are taken once, here, and stay the divisor for the rest of the battle. Until then
    // both are 1, so this has to run before health changes can give a meaningful bar.
    _totalEnemyHp = battle->TotalEnemyHp();
    _totalPlayerHp = battle->TotalPlayerHp();
    // An army with no health would make UpdateHp divide by zero. With 1 in its place, 0 health
    // shows as "0/1" on an empty bar.
    if (_totalEnemyHp == 0) _totalEnemyHp = 1;
    if (_totalPlayerHp == 0) _totalPlayerHp = 1;
    // The first values are set without animation, so the bars start at the right length and do not
    // slide there from whatever the scene holds.
    UpdateHp(Team::Enemy, battle->CurrentEnemyHp(), false);
    UpdateHp(Team::Player, battle->CurrentPlayerHp(), false);
    if (engine::Object* debug = _debug.Get()) debug->SetActive(false);
}

void BattleCampaignLayer::OnBattle_TotalHealthChanged(Team team, int currentHp) { UpdateHp(team, currentHp, true); }

// Writes one army's health as text and as a share of its stored total: 30 of 120 gives "30/120"
// and a bar at 0.25.
void BattleCampaignLayer::UpdateHp(Team team, int currentHp, bool animation) {
    const bool enemy = team == Team::Enemy;
    Qirv::ProgressBarUI* bar = (enemy ? _pbEnemy : _pbPlayer).Get();
    const int total = enemy ? _totalEnemyHp : _totalPlayerHp;
    if (!bar) return;
    bar->SetText(fmt::format("{}/{}", currentHp, total));
    // Only the bar is clamped, the text keeps the raw number: 130 of 120 reads "130/120" on a full
    // bar. The casts matter too, as whole-number division would turn 30/120 into 0.
    const float percent = std::clamp(float(currentHp) / float(total), 0.f, 1.f);
    if (animation)
        bar->SetPercent(percent);
    else
        bar->SetProgressWithoutAnim(percent);
}

void BattleCampaignLayer::OnBattle_Finished(const BattleResultData& result) {
    if (!_resultLayerRef) return;
    engine::Object* screen = engine::Instantiate(_resultLayerRef, GetObject());
    // The result is handed over only if the new screen carries a BattleResultLayer on its root
    // object; otherwise the screen opens without it.
    if (auto* layer = screen ? screen->GetComponent<BattleResultLayer>() : nullptr) layer->SetBattleResult(result);
}

void BattleCampaignLayer::OnBattle_Exited() { LoadFirstScene(); }

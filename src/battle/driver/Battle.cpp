/*
 * Runs a battle as two nested state machines stepped by Update: UpdateStage goes from loading
 * through countdown, fighting and cheering to the result, and during Fighting UpdateFighting goes
 * through the phases of a turn. A turn picks the next class able to attack, lets advisors and
 * special skills act, runs the attack and sends the units back into formation. Units report
 * through NotifyFirstAttackOnTurn and OnCharacter_ReadyReform, which the attack phases depend on.
 * The end tests store their outcome in _battleResult and do not overwrite it once it is set.
 */
#include "battle/driver/Battle.h"
#include "battle/rules/BattleUtils.h"

#include <algorithm>

#include "battle/BattleConfigs.h"
#include "battle/BattleTimeManager.h"
#include "battle/BattleUID.h"
#include "battle/ai/AIManager.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"
#include "battle/driver/Advisor.h"
#include "battle/driver/AdvisorAI.h"
#include "battle/driver/BattleBehaviour.h"
#include "battle/formation/NodeManager.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Movement.h"
#include "battle/unit/Skill.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/time/TimeScale.h"

namespace {

bool IsMoving(HeroState s) { return s == HeroState::Run || s == HeroState::MoveBack; }

AdvisorAI* AdvisorAIOf(Advisor* advisor) { return advisor ? advisor->GetAdvisorAI() : nullptr; }

}  // namespace

Battle::Battle()
    : _battleLeft(BattleConfigs::BattleLeft),
      _battleRight(BattleConfigs::BattleRight),
      _unitX(BattleConfigs::UnitX),
      _unitY(BattleConfigs::UnitY),
      _infTurnAtkTime(BattleConfigs::TurnAttackTime_Inf),
      _skrTurnAtkTime(BattleConfigs::TurnAttackTime_Skr),
      _cavTurnAtkTime(BattleConfigs::TurnAttackTime_Cav),
      _battleCountdown(BattleConfigs::BattleCountdown) {
    _attackingGroupAIs.reserve(8);
    _charByNodeId.reserve(192);
    _projectiles.reserve(64);
    _playerHeroes.reserve(16);
    _enemyHeroes.reserve(16);
}

Battle::~Battle() = default;

void Battle::Describe(engine::Fields<Battle>& f) {
    f.Base<engine::Component>().Name("Battle");
    f.Add("pivotBlue", &Battle::_pivotBlue);
    f.Add("pivotRed", &Battle::_pivotRed);
    f.Add("endLineEnemy", &Battle::_endLineEnemy);
    f.Add("endLinePlayer", &Battle::_endLinePlayer);
    f.Add("charObjs", &Battle::_charObjs);
    f.Add("projectileObjs", &Battle::_projectileObjs);
    f.Add("advisorPlayerPos", &Battle::_advisorPlayerPos);
    f.Add("advisorEnemyPos", &Battle::_advisorEnemyPos);
    f.Add("hpProgressBarPlayer", &Battle::_hpProgressBarPlayer);
    f.Add("hpProgressBarEnemy", &Battle::_hpProgressBarEnemy);
    f.Add("tower", &Battle::tower);
    f.Add("curve", &Battle::_curve);
    f.Add("moveBackBoost", &Battle::_moveBackBoost);
    f.Add("nextTurnDelay", &Battle::_nextTurnDelay);
    f.Add("advisorSkillTime", &Battle::_advisorSkillTime);
    f.Add("advisorSkillDelay", &Battle::_advisorSkillDelay);
    f.Add("specialSkillTime", &Battle::_specialSkillTime);
    f.Add("specialSkillDelay", &Battle::_specialSkillDelay);
    f.Add("turnAtkTime", &Battle::_turnAtkTime);
    f.Add("turnAtkDelay", &Battle::_turnAtkDelay);
    f.Add("moveTimeCheck", &Battle::_moveTimeCheck);
    f.Add("finishTurnDelay", &Battle::_finishTurnDelay);
    f.Add("cheerTime", &Battle::_cheerTime);
    f.Add("turnSequence", &Battle::_turnSequence);
    f.Add("autoStartBattle", &Battle::_autoStartBattle);
    f.Add("autoNextTurn", &Battle::_autoNextTurn);
    f.Action("StartBattle", &Battle::StartBattle);
    f.Action("Attack", &Battle::Attack);
    f.Action("BattlePause", &Battle::BattlePause);
    f.Action("ResumeBattle", &Battle::ResumeBattle);
    f.Action("ExitBattle", &Battle::ExitBattle);
    f.Action("OnGameRoundAnimationFinished", &Battle::OnGameRoundAnimationFinished);
}

// ---- Component hooks ----

void Battle::Awake() {
    _instance = this;
    _limitRound = 0;
    _battleFrameOffset = 0;
    _battleFrame = 0;
    _sequenceIndex = 0;
    _round = 0;
    _turn = 0;
    if (auto* t = _endLineEnemy.Get()) _endLineEnemyX = t->Position().x;
    if (auto* t = _endLinePlayer.Get()) _endLinePlayerX = t->Position().x;
    _battleCharSorting.SetBattleObjs(&_battleObjs);
}

void Battle::Start() {
    if (auto* root = DataManagement::Instance()) {
        _battleDataMan = root->GetBattleDataManager().get();
        _researchMan = root->GetResearchManager().get();
    }
    // The manager held by the data root comes first; the global instance is used when the root is
    // missing or has none.
    if (!_battleDataMan) _battleDataMan = BattleDataManager::Instance();
    if (_battleDataMan) {
        _battleId = _battleDataMan->DefenderId();
        _battleType = _battleDataMan->GetBattleType();
    }
    _stage = BattleStage::LoadBattle;
}

void Battle::Update() {
    // Frames are counted from the moment of loading: with an offset of 500, engine frame 620 is
    // battle frame 120.
    _battleFrame = int(engine::Time::frameCount()) - _battleFrameOffset;
    UpdateStage();
}

void Battle::OnDestroy() {
    // The time scale belongs to the world and outlives this battle, so a slowed battle would
    // otherwise leave the world slowed.
    if (auto* world = engine::World::CurrentOrNull()) world->SetTimeScale(1);
    // A newer battle may have taken over _instance in its Awake; its entry must stay.
    if (_instance.Get() == this) _instance = nullptr;
}

float Battle::DeltaTime() const {
    auto* clock = BattleTimeManager::Instance();
    // Without a clock the step is 0, so the countdown and the phase timers stand still.
    return clock ? clock->DeltaTime() : 0.f;
}

// ---- Commands ----

BattleBehaviour* Battle::Behaviour() const {
    return _controller ? _controller->GetBattleBehaviour(_battleType) : nullptr;
}

ArmyData_Battle Battle::PlayerArmy() const { return ArmyData_Battle(_playerHeroes, _playerAdvisor); }

void Battle::StartBattle() {
    ArmyData_Battle army = PlayerArmy();
    if (BattleBehaviour* behaviour = Behaviour()) behaviour->StartBattle(army);
    _onBattleStart.Invoke();
    // Set after the behaviour and the listeners have run, so the countdown begins with their work
    // done.
    _stage = BattleStage::Countdown;
}

void Battle::Attack() {
    // Cuts the current phase short, whichever it is, and begins the next turn on the following
    // update.
    if (_stage == BattleStage::Fighting) _phase = ::BattlePhase::NextTurn;
}

void Battle::BattlePause() { _onBattlePause.Invoke(); }

void Battle::ResumeBattle() { _onBattleResumed.Invoke(); }

void Battle::ExitBattle() {
    TimeScale::RemoveTimeScale("pause");
    _onBattleExited.Invoke();
}

// ---- Queries ----

Formation::NodeManager& Battle::NodeManager() const { return Formation::NodeManager::Instance(); }

Advisor* Battle::AdvisorPlayer() const { return _advisorPlayer.Get(); }
Advisor* Battle::AdvisorEnemy() const { return _advisorEnemy.Get(); }

Character* Battle::GetChar(int uid) const { return _battleObjs.GetChar(uid); }

ConstList<engine::Ref<Character>>& Battle::GetChars(Team team) { return _battleObjs.GetChars(team); }

BattleObjs::Units Battle::GetCharsInGroup(Team team, int groupId) const {
    // CheckGroupAttack leaves -1 as the group id when no class can attack, so callers may pass
    // _attackingGroupId here without testing it.
    if (groupId == -1) return {};
    return _battleObjs.GetCharsFromGroup(team, groupId);
}

engine::Object* Battle::GetCharByNodeId(int nodeId) const {
    auto it = _charByNodeId.find(nodeId);
    return it == _charByNodeId.end() ? nullptr : it->second.Get();
}

// The test is on the reference and not on health: a unit counts until its object is gone or it
// leaves the list. Callers get a copy, so they can act on units even if that changes the list
// underneath.
std::vector<Character*> Battle::LiveUnits(Team team) const {
    std::vector<Character*> out;
    auto& list = team == Team::Player ? const_cast<::BattleObjs&>(_battleObjs).PlayerChars()
                                      : const_cast<::BattleObjs&>(_battleObjs).EnemyChars();
    out.reserve(list.size());
    for (const auto& ref : list)
        if (Character* c = ref.Get()) out.push_back(c);
    return out;
}

bool Battle::CanAttack(Team team, int groupId) const {
    for (const auto& ref : GetCharsInGroup(team, groupId))
        if (ref.Get()) return true;
    return false;
}

bool Battle::IsGroupMoving(Team team, int groupId) const {
    for (const auto& ref : GetCharsInGroup(team, groupId))
        if (Character* c = ref.Get(); c && (IsMoving(c->State()) || IsMoving(c->NextState()))) return true;
    return false;
}

const TechData_Battle* Battle::GetTech(Team team, CharClass charClass, TechType type) const {
    // A tech of type None never matches, even when None is asked for. The result points into the
    // battle's own list and must not be kept across changes to it.
    for (const auto& tech : team == Team::Player ? _playerTechs : _enemyTechs)
        if (tech.Type() != TechType::None && tech.Type() == type && tech.GetCharClass() == charClass) return &tech;
    return nullptr;
}

void Battle::OnBoss_HealthChanged(int /*uid*/, int delta) { _hpChangedStack += delta; }

// ---- Stages ----

void Battle::UpdateStage() {
    float dt = DeltaTime();
    switch (_stage) {
        case BattleStage::LoadBattle:
            // The frame offset and the uid counter are reset before LoadBattle, so that loading
            // already works with this battle's values.
            _battleFrameOffset = int(engine::Time::frameCount());
            _battleFrame = 0;
            BattleUID::Reset();
            LoadBattle();
            CheckClassAlive();
            NotifyStatisticsStart();
            _stage = BattleStage::StartBattle;
            break;
        case BattleStage::StartBattle:
            if (_autoStartBattle) StartBattle();
            break;
        case BattleStage::Countdown:
            _battleCountdown -= dt;
            // The fight starts in the update in which the countdown reaches zero; the first turn
            // is set up in the update after it.
            if (_battleCountdown > 0) break;
            _battleCountdown = 0;
            _stage = BattleStage::Fighting;
            _sequenceIndex = 0;
            _round = 1;
            _onBattleRoundChanged.Invoke(1);
            _phase = ::BattlePhase::NextTurn;
            break;
        case BattleStage::Fighting:
            UpdateFighting();
            break;
        case BattleStage::EndBattle:
            _stage = BattleStage::Cheer;
            // Built before EndBattle, which hands the result data to the behaviour.
            _battleResultData = GetResultData();
            _cheerTime.Reset();
            EndBattle();
            NotifyStatisticsEnd();
            break;
        case BattleStage::Cheer:
            UpdateCheer();
            break;
        case BattleStage::ShowResult:
            // A negative delay holds the battle in this stage. Moving to None in the same step
            // keeps the routine from being started again on the next update.
            if (showResultDelay >= 0) {
                StartRoutine(ShowResult(showResultDelay));
                _stage = BattleStage::None;
            }
            break;
        case BattleStage::None:
            break;
    }
}

void Battle::EndBattle() {
    ArmyData_Battle army = PlayerArmy();
    // The tutorial leaves without the behaviour's end step and without setting showResultDelay.
    if (_battleType == BattleType::Tutorial) {
        _onBattleExited.Invoke();
        return;
    }
    showResultDelay = 0.05f;
    if (BattleBehaviour* behaviour = Behaviour()) {
        // The behaviour may call back after this battle is destroyed, so the callback holds a
        // checked reference instead of a bare this.
        engine::Ref<Battle> self(this);
        behaviour->EndBattle(army, _battleResultData, [self] {
            if (Battle* b = self.Get()) b->showResultDelay = 0.05f;
        });
    }
}

void Battle::UpdateCheer() {
    // Tested before Tick, while the timer still stands at its start, so that the music and the
    // cheers begin with the stage.
    if (_cheerTime.IsMin()) {
        if (_battleResult == ResultStatus::Win) {
            Qirv::Sound::SoundManager::BGM_Play("BattleWin", false);
            for (Character* c : LiveUnits(Team::Player)) c->Cheer();
        } else if (_battleResult == ResultStatus::Lose) {
            Qirv::Sound::SoundManager::BGM_Play("BattleLose", false);
            for (Character* c : LiveUnits(Team::Enemy)) c->Cheer();
        }
    }
    _cheerTime.Tick(DeltaTime());
    // Both conditions are needed: the cheer has run its time and a delay for the result has been
    // set.
    if (_cheerTime.IsMax() && showResultDelay >= 0) _stage = BattleStage::ShowResult;
}

engine::Routine Battle::ShowResult(float delay) {
    co_await engine::WaitSeconds(delay);
    if (_battleResultData) _onBattleFinished.Invoke(*_battleResultData);
    co_await engine::NextFrame();
}

std::shared_ptr<::BattleResultData> Battle::GetResultData() const {
    BattleResultData::Outcome outcome;
    outcome.battleId = _battleId;
    outcome.battleType = _battleType;
    outcome.result = _battleResult;
    outcome.battleTime = _battleTime;
    outcome.battleTurn = _turn;
    outcome.playerArmySize = _totalPlayerSize;
    outcome.enemyArmySize = _totalEnemySize;
    outcome.stats = CollectStatistics();
    CasualtyList player, enemy;
    // The order lists keep the sequence of the casualties and the maps hold their data. Each
    // listed id needs a map entry, since at() throws when it is missing.
    for (const auto& id : _attackCasualtyOrder) player.push_back(_attackCasualtyById.at(id));
    for (const auto& id : _defendCasualtyOrder) enemy.push_back(_defendCasualtyById.at(id));
    return BattleResultData::Make(outcome, std::move(player), std::move(enemy));
}

// ---- Fighting ----

void Battle::UpdateFighting() {
    float dt = DeltaTime();
    _battleTime += dt;
    int s = int(_battleTime);
    // Raised when the whole second changes: going from 2.98 to 3.02 reports 3. A long frame from
    // 2.9 to 5.1 reports 5 and leaves out 3 and 4.
    if (s != _battleTimeInSec) {
        _battleTimeInSec = s;
        _onBattleTimeChanged.Invoke(s);
    }

    ResultStatus result = _battleResult;
    // One phase is handled per update, and a phase set here runs in the next one. The local result
    // only receives what the end tests write; the decisions rest on their return value.
    switch (_phase) {
        case ::BattlePhase::None:
            if (IsFinishBattle(result)) {
                _stage = BattleStage::EndBattle;
            } else if (_autoNextTurn && _stage == BattleStage::Fighting) {
                _phase = ::BattlePhase::NextTurn;
            }
            break;
        case ::BattlePhase::NextTurn: {
            _battleCharSorting.DoSorting();
            // Reports from the last turn must go, or CanReform could hold before this turn's units
            // have fought.
            _charsReadyReform.clear();
            // Comes before the calls below because it sets _turn and the attacking class, which
            // the advisors and the event receive.
            NextTurn();
            for (AdvisorAI* ai : {AdvisorAIOf(_advisorPlayer.Get()), AdvisorAIOf(_advisorEnemy.Get())})
                if (ai) ai->BeginTurn(_turn);
            TickBuffs();
            for (Team team : {Team::Player, Team::Enemy})
                for (Character* c : LiveUnits(team))
                    if (Skill* skill = c->GetSkill()) skill->ResetDelayTick_ForNextTurn();
            // Cleared before _onBattleNextTurn is raised, so that a finish reported from inside
            // that event is not lost.
            _nextTurnAnimFinished = false;
            if (IsFinishBattle(result))
                _stage = BattleStage::EndBattle;
            else
                _phase = ::BattlePhase::NextTurn_Waiting;
            _onBattleNextTurn.Invoke(_attackingClass, _turn);
            break;
        }
        case ::BattlePhase::NextTurn_Waiting:
            // The turn goes no further until the flag is set; there is no time limit on this wait.
            if (_nextTurnAnimFinished) {
                _nextTurnDelay.Reset();
                for (Team team : {Team::Player, Team::Enemy})
                    for (Character* c : LiveUnits(team)) c->CheckAttackedDamageOT();
                _phase = ::BattlePhase::NextTurn_Delay;
            }
            break;
        case ::BattlePhase::NextTurn_Delay:
            _nextTurnDelay.Tick(dt);
            if (_nextTurnDelay.IsMax()) _phase = ::BattlePhase::AdvisorSkill;
            break;
        case ::BattlePhase::AdvisorSkill:
            _advisorSkillTime.SetTime(AdvisorsCheckSkill());
            _advisorSkillTime.Reset();
            _phase = ::BattlePhase::AdvisorSkill_Waiting;
            break;
        case ::BattlePhase::AdvisorSkill_Waiting:
            _advisorSkillTime.Tick(dt);
            if (_advisorSkillTime.IsMax()) {
                _phase = ::BattlePhase::AdvisorSkill_Delay;
                // A wait above 0 means that a cast was due. On turns without one the delay is
                // skipped, so the turn is not held up for nothing.
                if (_advisorSkillTime.Time() > 0)
                    _advisorSkillDelay.Reset();
                else
                    _advisorSkillDelay.Skip();
            }
            break;
        case ::BattlePhase::AdvisorSkill_Delay:
            _advisorSkillDelay.Tick(dt);
            if (_advisorSkillDelay.IsMax()) {
                // An advisor's skill can remove the last units of a team, so the end is tested
                // before the turn goes on.
                if (IsFinishBattle(result))
                    _stage = BattleStage::EndBattle;
                else
                    _phase = ::BattlePhase::SpecialSkill;
            }
            break;
        case ::BattlePhase::SpecialSkill:
            _specialSkillTime.SetTime(float(SpecialSkill()));
            _specialSkillTime.Reset();
            _phase = ::BattlePhase::SpecialSkill_Waiting;
            break;
        case ::BattlePhase::SpecialSkill_Waiting:
            _specialSkillTime.Tick(dt);
            if (_specialSkillTime.IsMax()) {
                _phase = ::BattlePhase::SpecialSkill_Delay;
                if (_specialSkillTime.Time() > 0)
                    _specialSkillDelay.Reset();
                else
                    _specialSkillDelay.Skip();
            }
            break;
        case ::BattlePhase::SpecialSkill_Delay:
            _specialSkillDelay.Tick(dt);
            if (_specialSkillDelay.IsMax()) _phase = ::BattlePhase::BeginTurn;
            break;
        case ::BattlePhase::BeginTurn: {
            // The attacking groups are collected and the turn timer is set before the AIs are told
            // to begin. With no units in the attacking group the turn goes straight to
            // Reformation.
            int n = GroupsAttack();
            if (AIManager* ai = AIManager::Instance()) ai->BeginTurn(_turn, _attackingGroupId);
            _phase = n > 0 ? ::BattlePhase::MoveToOpponent : ::BattlePhase::Reformation;
            _onBattleTurnBegan.Invoke();
            break;
        }
        case ::BattlePhase::MoveToOpponent:
            // There are two ways out of this phase: NotifyFirstAttackOnTurn moves it to Attack,
            // and if no unit attacks before the time is up, the turn goes to Reformation without
            // an attack phase.
            _moveTimeCheck.Tick(dt);
            if (_moveTimeCheck.IsMax()) {
                _moveTimeCheck.Reset();
                _phase = ::BattlePhase::Reformation;
            }
            break;
        case ::BattlePhase::Attack:
            UpdateAttackPhase();
            break;
        case ::BattlePhase::Attack_Delay:
            _turnAtkDelay.Tick(dt);
            if (_turnAtkDelay.IsMax()) _phase = ::BattlePhase::Reformation;
            break;
        case ::BattlePhase::Reformation:
            Reformation();
            _phase = ::BattlePhase::MoveBackFormation;
            break;
        case ::BattlePhase::MoveBackFormation:
            // The turn cannot finish while a unit of either team is still walking, attacker or
            // not.
            if (!AnyUnitMoving()) _phase = ::BattlePhase::FinishTurn;
            break;
        case ::BattlePhase::FinishTurn:
            FinishTurn();
            break;
        case ::BattlePhase::FinishTurn_Delay:
            _finishTurnDelay.Tick(dt);
            if (_finishTurnDelay.IsMax()) _phase = ::BattlePhase::None;
            break;
    }
}

float Battle::AdvisorsCheckSkill() {
    float b = 0, c = 0;
    if (AdvisorAI* ai = AdvisorAIOf(_advisorPlayer.Get())) b = ai->CheckSkill(_turn);
    if (AdvisorAI* ai = AdvisorAIOf(_advisorEnemy.Get())) c = ai->CheckSkill(_turn);
    // Both advisors cast side by side, so the longer wait covers both: 1.5 and 2 seconds give 2,
    // not 3.5.
    return std::max(b, c);
}

float Battle::SpecialSkill() {
    float m = 0;
    // A special skill may summon units, whose new group AIs join the list
    // while it is walked: walk the groups as they stood when the phase began.
    const std::vector<engine::Ref<GroupAI>> groups = _groupAIs;
    for (const auto& ref : groups)
        if (GroupAI* g = ref.Get()) m = std::max(m, g->SpecialSkill(_attackingGroupId));
    // The groups act at the same time, so the battle waits for the slowest. 0 means that no group
    // used a special skill that needs a wait.
    return m;
}

void Battle::UpdateAttackPhase() {
    if (_turnAtkTime.IsRunning()) {
        _turnAtkTime.Tick(DeltaTime());
        if (_turnAtkTime.IsMax()) StopAttacking();
        _onAttackTimeChanged.Invoke(_turnAtkTime.Elapsed(), _turnAtkTime.Time());
    }
    bool live = LiveProjectileCount() > 0;
    // Live projectiles hold the phase open even after the time is up. Once none is left, it ends
    // when the attackers are ready to reform or the time has run out.
    if (!live && (CanReform() || _turnAtkTime.IsMax())) {
        _turnAtkDelay.Reset();
        _phase = ::BattlePhase::Attack_Delay;
        _projectiles.clear();
    }
    ResultStatus result = _battleResult;
    // Also ends the phase when one team is gone, even if attackers have not reported and time is
    // left. The outcome is stored here, and the battle moves to EndBattle at a later end test.
    if (!live && IsOneTeamDeath(result)) {
        _turnAtkDelay.Reset();
        _phase = ::BattlePhase::Attack_Delay;
    }
}

void Battle::StopAttacking() {
    for (Team team : {Team::Player, Team::Enemy})
        for (Character* c : LiveUnits(team)) {
            if (CharacterAI* ai = c->GetCharacterAI()) ai->SetAction(CharacterAI::AIAction::None);
            // A unit about to die is left alone, so that idling does not replace its death.
            if (!c->IsGoingToDie()) c->Idle();
        }
    // Stopping the units is not enough, because a group such as the skirmishers' starts new
    // volleys from its own update.
    for (const auto& ref : _attackingGroupAIs)
        if (GroupAI* g = ref.Get()) g->StopAttack();
}

int Battle::GroupsAttack() {
    int total = 0;
    for (Team team : {Team::Player, Team::Enemy}) {
        if (_attackingGroupId == -1) continue;
        auto units = _battleObjs.GetCharsFromGroup(team, _attackingGroupId);
        for (const auto& ref : units) {
            Character* c = ref.Get();
            CharacterAI* ai = c ? c->GetCharacterAI() : nullptr;
            GroupAI* g = ai ? ai->GetGroupAI() : nullptr;
            if (!g) continue;
            engine::Ref<GroupAI> gr(g);
            // Units of a group can share one GroupAI, which must be listed only once.
            if (std::find(_attackingGroupAIs.begin(), _attackingGroupAIs.end(), gr) == _attackingGroupAIs.end())
                _attackingGroupAIs.push_back(gr);
        }
        // Units of both teams count, with or without a group AI: 12 on one side and 8 on the other
        // give 20.
        total += int(units.size());
    }
    _moveTimeCheck.Reset();
    switch (_attackingClass) {
        case CharClass::Cav:
            _turnAtkTime.SetTime(_cavTurnAtkTime);
            break;
        case CharClass::Skr:
            _turnAtkTime.SetTime(_skrTurnAtkTime);
            break;
        case CharClass::Inf:
            _turnAtkTime.SetTime(_infTurnAtkTime);
            break;
        default:
            break;
    }
    // Reset after the class has set its length, so that the attack phase starts from zero with the
    // right limit.
    _turnAtkTime.Reset();
    return total;
}

// True when each attacker of both teams has reported through OnCharacter_ReadyReform. A repeated
// report makes no difference, as the list is only searched, and an empty attacking group counts as
// ready.
bool Battle::CanReform() const {
    for (Team team : {Team::Player, Team::Enemy})
        for (const auto& ref : GetCharsInGroup(team, _attackingGroupId)) {
            Character* c = ref.Get();
            int uid = c ? c->Id() : 0;
            if (std::find(_charsReadyReform.begin(), _charsReadyReform.end(), uid) == _charsReadyReform.end())
                return false;
        }
    return true;
}

void Battle::Reformation() {
    auto& grid = NodeManager();
    auto callback = [this](float offset, Formation::Node* node) { OnNodeCoordUpdated(offset, node); };
    // The grid has to settle before any unit walks: both teams are reformed, then the group
    // offsets are computed, then the node positions are refreshed from them. MoveBackFormation
    // comes last so that units head for the final places.
    BattleUtils::Reform(grid, Team::Player, callback);
    BattleUtils::Reform(grid, Team::Enemy, callback);
    grid.CalcGroupOffset(Team::Enemy);
    grid.CalcGroupOffset(Team::Player);
    grid.GroupRefreshNodePosition(Team::Enemy, callback);
    grid.GroupRefreshNodePosition(Team::Player, callback);
    MoveBackFormation(Team::Player);
    MoveBackFormation(Team::Enemy);
}

void Battle::MoveBackFormation(Team team) {
    for (int gid : NodeManager().GetGroupIds(team))
        for (const auto& ref : _battleObjs.GetCharsFromGroup(team, gid)) {
            Character* c = ref.Get();
            if (!c) continue;
            HeroState s = c->State(), n = c->NextState();
            // The next state is tested as well, so that a queued death or retreat is not replaced
            // by a second order.
            if (s == HeroState::Die || s == HeroState::MoveBack || n == HeroState::Die || n == HeroState::MoveBack)
                continue;
            CharacterAI* ai = c->GetCharacterAI();
            if (!ai) continue;
            bool moved = ai->AI_MoveBackFormation();
            // Role and target are cleared even when the unit did not have to move, so neither
            // carries over into the next turn. The boost is for units that do walk.
            ai->SetRole(AttackRole::None);
            ai->AI_CancelTarget();
            if (moved)
                if (Movement* m = c->GetMovement()) m->SetBoost(_moveBackBoost);
        }
}

bool Battle::AnyUnitMoving() const {
    for (Team team : {Team::Player, Team::Enemy})
        for (Character* c : LiveUnits(team))
            if (IsMoving(c->State()) || IsMoving(c->NextState())) return true;
    return false;
}

void Battle::FinishTurn() {
    for (AdvisorAI* ai : {AdvisorAIOf(_advisorPlayer.Get()), AdvisorAIOf(_advisorEnemy.Get())})
        if (ai) ai->FinishTurn(_turn);
    // Walked on a copy, as in SpecialSkill, so that a group added or removed on the way does not
    // disturb the loop.
    const std::vector<engine::Ref<GroupAI>> groups = _groupAIs;
    for (const auto& ref : groups)
        if (GroupAI* g = ref.Get()) g->FinishTurn(_turn);
    _attackingGroupAIs.clear();
    // Runs after the turn's losses, so that listeners learn which classes can still attack.
    CheckClassAlive();
    RemoveExpiredBuffs();
    _phase = ::BattlePhase::FinishTurn_Delay;
    _finishTurnDelay.Reset();
    _onBattleTurnFinshed.Invoke();
}

// ---- Turn order and end tests ----

int Battle::CheckGroupAttack(int start) {
    // Cleared first, so that a search that finds nothing leaves None and -1. Otherwise the result
    // is the index after the class found: with Inf, Skr, Cav, a start of 1 and no skirmishers
    // left, it is 3 and the class is Cav.
    _attackingClass = CharClass::None;
    _attackingGroupId = -1;
    int n = int(_turnSequence.size());
    for (int i = start; i < n; ++i) {
        CharClass cls = _turnSequence[size_t(i)];
        int group = BattleUtils::GetGroupId(cls);
        if (CanAttack(Team::Player, group) || CanAttack(Team::Enemy, group)) {
            _attackingClass = cls;
            _attackingGroupId = group;
            return i + 1;
        }
    }
    return start;
}

void Battle::NextTurn() {
    int a = CheckGroupAttack(_sequenceIndex);
    // An unchanged index means that no class from here to the end of the sequence can attack, so a
    // new round begins and the search starts from the top.
    if (a == _sequenceIndex) {
        _round += 1;
        _sequenceIndex = 0;
        _onBattleRoundChanged.Invoke(_round);
        a = CheckGroupAttack(0);
    }
    // If the second search also finds nothing, both values are 0 and no turn is counted.
    if (a != _sequenceIndex) _turn += 1;
    int n = int(_turnSequence.size());
    // An empty sequence finds nothing and stays at the start.
    _sequenceIndex = n > 0 ? a % n : 0;
}

void Battle::BeginRound(int round) {
    _sequenceIndex = 0;
    _round = round;
    _onBattleRoundChanged.Invoke(round);
}

bool Battle::IsOneTeamDeath(ResultStatus& result) {
    if (_battleResult == ResultStatus::None) {
        // The player is tested first, so a battle in which both teams are wiped out is a loss. A
        // win also needs the enemy's tower list to hold at most one entry.
        if (LiveUnits(Team::Player).empty())
            _battleResult = ResultStatus::Lose;
        else if (LiveUnits(Team::Enemy).empty() && _battleObjs.Tower_Enemy().size() <= 1)
            _battleResult = ResultStatus::Win;
    }
    result = _battleResult;
    return result != ResultStatus::None;
}

bool Battle::IsMeetLimitRound(ResultStatus& result) {
    // A limit of 0 turns this test off. At the limit the player needs strictly more units than the
    // enemy: 8 against 7 wins, 7 against 7 loses.
    if (_battleResult == ResultStatus::None && _limitRound > 0 && _round == _limitRound && _sequenceIndex == 0)
        _battleResult =
            LiveUnits(Team::Enemy).size() < LiveUnits(Team::Player).size() ? ResultStatus::Win : ResultStatus::Lose;
    result = _battleResult;
    return result != ResultStatus::None;
}

bool Battle::IsFinishBattle(ResultStatus& result) {
    // A wiped-out team is looked for first, so it decides the outcome even in the limit round.
    // Both tests store their finding in _battleResult, so calling this is more than a query.
    if (IsOneTeamDeath(result)) return true;
    return IsMeetLimitRound(result);
}

void Battle::CheckClassAlive() {
    for (CharClass cls : {CharClass::Inf, CharClass::Skr, CharClass::Cav}) {
        int g = BattleUtils::GetGroupId(cls);
        // A class counts as alive while either team still has a unit in its group.
        _onBattleCharClassAlive.Invoke(cls, CanAttack(Team::Player, g) || CanAttack(Team::Enemy, g));
    }
}

// ---- Unit reports ----

void Battle::NotifyFirstAttackOnTurn(int /*uid*/) {
    // Only the first attack of a turn gets through: it changes the phase, and later reports return
    // here. The attackers of both teams are then told that the fighting has begun.
    if (_phase != ::BattlePhase::MoveToOpponent) return;
    _phase = ::BattlePhase::Attack;
    for (Team team : {Team::Player, Team::Enemy})
        for (const auto& ref : GetCharsInGroup(team, _attackingGroupId))
            if (Character* c = ref.Get())
                if (CharacterAI* ai = c->GetCharacterAI()) ai->AI_FirstAttack_InTurn();
}

// CanReform searches this list, and it is emptied when the next turn is set up.
void Battle::OnCharacter_ReadyReform(int uid) { _charsReadyReform.push_back(uid); }

void Battle::OnCharacter_ShieldBroken(int uid) {
    // A uid that no longer belongs to a unit is ignored.
    if (Character* c = GetChar(uid)) c->BreakShield(true);
}

void Battle::OnAdvisor_SkillUsed(Team /*team*/) {}

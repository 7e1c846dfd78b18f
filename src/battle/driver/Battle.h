#pragma once
// Battle: the driver of one automatic battle. It sits on an object of the
// battle scene; the live one is Battle::Instance(). It reads the hand-over
// record, creates and places both armies and their advisors, then runs the
// fight through two nested machines: the stage (load, start, countdown,
// fighting, cheer, result) and, while fighting, the turn phases. A turn is
// one troop class attacking on both sides, preceded by the advisors' and
// heroes' special skills and followed by the walk back to formation.
//
// Everything is timed by the battle clock's frame delta, so the game's time
// scale pauses or speeds up the whole battle. The screens listen to the
// twenty events of BattleEvents and call the few commands (start, next
// turn, pause, resume, exit, turn banner finished).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/BattleCharSorting.h"
#include "battle/BattleEvents.h"
#include "battle/BattleObjs.h"
#include "battle/BattleResultData.h"
#include "battle/TimeTick.h"
#include "battle/driver/BattleStage.h"
#include "data/army/ArmyData_Battle.h"
#include "data/army/CharData_Battle.h"
#include "data/battle/BattleType.h"
#include "data/economy/TechModel.h"
#include "data/models/RecordModels.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace Formation {
class Node;
class NodeManager;
}  // namespace Formation

class Advisor;
class BattleBehaviour;
class BattleDataManager;
class BattleTimeManager;
class Character;
class GroupAI;
class IBattleController;
class Projectile;
class ResearchManager;
class TechData;

class Battle : public engine::Component, public BattleEvents {
public:
    Battle();
    ~Battle() override;
    static void Describe(engine::Fields<Battle>& f);

    /// The running battle, or null.
    static Battle* Instance() { return _instance.Get(); }

    // ---- Commands ----
    /// Calls the battle mode's start hook, announces the start and begins the countdown.
    void StartBattle();
    /// While fighting: the next turn begins at once, whatever phase is running.
    void Attack();
    void BattlePause();
    void ResumeBattle();
    /// Lifts the "pause" time-scale request and announces the exit.
    void ExitBattle();
    /// The screens' turn banner has finished.
    void OnGameRoundAnimationFinished() { _nextTurnAnimFinished = true; }
    void SetController(IBattleController* controller) { _controller = controller; }
    IBattleController* Controller() const { return _controller; }

    bool AutoStartBattle() const { return _autoStartBattle; }
    void SetAutoStartBattle(bool value) { _autoStartBattle = value; }
    bool AutoNextTurn() const { return _autoNextTurn; }
    void SetAutoNextTurn(bool value) { _autoNextTurn = value; }

    // ---- Queries ----
    Formation::NodeManager& NodeManager() const;
    BattleCharSorting& CharSorting() { return _battleCharSorting; }
    ::BattleObjs& BattleObjs() { return _battleObjs; }
    BattleType GetBattleType() const { return _battleType; }
    ::BattlePhase GetBattlePhase() const { return _phase; }
    BattleStage GetBattleStage() const { return _stage; }
    int BattleFrame() const { return _battleFrame; }
    float BattleTime() const { return _battleTime; }
    /// The battle clock's delta this frame (0 without a clock).
    float DeltaTime() const;
    bool TurnTimeExpire() const { return _turnAtkTime.IsMax(); }
    const TimeTick& TurnAttackTimer() const { return _turnAtkTime; }
    int AttackingTurn() const { return _turn; }
    CharClass AttackingClass() const { return _attackingClass; }
    int AttackingGroupId() const { return _attackingGroupId; }
    int Round() const { return _round; }
    int LimitRound() const { return _limitRound; }
    ResultStatus BattleResult() const { return _battleResult; }
    float BattleLeft() const { return _battleLeft; }
    float BattleRight() const { return _battleRight; }
    float UnitX() const { return _unitX; }
    float UnitY() const { return _unitY; }
    float EndLinePlayerX() const { return _endLinePlayerX; }
    float EndLineEnemyX() const { return _endLineEnemyX; }
    int TotalEnemyHp() const { return _totalEnemyHp; }
    int CurrentEnemyHp() const { return _currentEnemyHp; }
    int TotalPlayerHp() const { return _totalPlayerHp; }
    int CurrentPlayerHp() const { return _currentPlayerHp; }
    int CurrentPlayerPower() const { return _currentPlayerPower; }
    int CurrentEnemyPower() const { return _currentEnemyPower; }
    int TotalPlayerSize() const { return _totalPlayerSize; }
    int TotalEnemySize() const { return _totalEnemySize; }
    const std::shared_ptr<::BattleResultData>& BattleResultData() const { return _battleResultData; }
    Advisor* AdvisorPlayer() const;
    Advisor* AdvisorEnemy() const;
    const std::vector<std::shared_ptr<CharData_Battle>>& PlayerHeroes() const { return _playerHeroes; }
    const std::vector<std::shared_ptr<CharData_Battle>>& EnemyHeroes() const { return _enemyHeroes; }
    const std::vector<TechData_Battle>& PlayerTechs() const { return _playerTechs; }
    const std::vector<TechData_Battle>& EnemyTechs() const { return _enemyTechs; }
    const std::unordered_map<std::string, std::shared_ptr<CasualtyModel>>& AttackCasualtyById() const {
        return _attackCasualtyById;
    }
    const std::unordered_map<std::string, std::shared_ptr<CasualtyModel>>& DefendCasualtyById() const {
        return _defendCasualtyById;
    }
    /// Group AIs of every unit made in this battle, in the order first met.
    const std::vector<engine::Ref<GroupAI>>& GroupAIs() const { return _groupAIs; }

    Character* GetChar(int uid) const;
    ConstList<engine::Ref<Character>>& GetChars(Team team);
    /// The registry's list for the group; an empty list for group -1.
    BattleObjs::Units GetCharsInGroup(Team team, int groupId) const;
    /// The unit object standing on that grid node, or null.
    engine::Object* GetCharByNodeId(int nodeId) const;

    // ---- Turn machine pieces (kept public for the AI and the tests) ----
    bool CanAttack(Team team, int groupId) const;
    bool IsGroupMoving(Team team, int groupId) const;
    /// The end test: sets the result once and tells whether the battle is over.
    bool IsFinishBattle(ResultStatus& result);
    bool IsOneTeamDeath(ResultStatus& result);
    bool IsMeetLimitRound(ResultStatus& result);
    void BeginRound(int round);
    void ChangeBattleStage(BattleStage stage) { _stage = stage; }
    void ChangeBattlePhase(::BattlePhase phase) { _phase = phase; }
    /// Searches the class sequence from `start` for a class with units on
    /// either side; the position after it, or `start` when none.
    int CheckGroupAttack(int start);
    void NextTurn();
    int GroupsAttack();
    bool CanReform() const;
    void StopAttacking();
    void MoveBackFormation(Team team);
    void CheckClassAlive();
    const TechData_Battle* GetTech(Team team, CharClass charClass, TechType type) const;
    /// Adds a boss's reported hp change to the running total; nothing in
    /// the game reports one yet.
    void OnBoss_HealthChanged(int uid, int delta);
    int HpChangedStack() const { return _hpChangedStack; }

    // ---- Unit reports ----
    void NotifyFirstAttackOnTurn(int uid);
    void OnCharacter_ReadyReform(int uid);
    void OnProjectile_Created(Projectile* projectile);
    void OnCharacter_ShieldBroken(int uid);
    void OnAdvisor_SkillUsed(Team team);
    void OnCharacter_HpChanged(int uid, Team team, int oldHp, int newHp);
    void OnCharacter_ShieldChanged(int uid, Team team, int oldShield, int newShield);
    void OnCharacter_Dead(int uid);

    // ---- Set-up ----
    void LoadBattle();
    void CreateTechDatas_Battle(const std::vector<TechData>& techs, std::vector<TechData_Battle>& target);
    void CreateTeamHero(Team team, const std::vector<std::shared_ptr<CharData_Battle>>& entries);
    void CreateChar(Team team, const CharData_Battle& entry, std::vector<int>& uids, std::vector<int>& groupIds);
    Advisor* CreateAdvisor(Team team, const std::string& charId, int level, int trainLevel, int uid);
    void SetAdvisor(Advisor* advisor, Team team);
    engine::Object* CreateCharObj(const engine::Template& templ);
    void UpdateCharPosition(int uid);
    void OnNodeCoordUpdated(float offsetRow, Formation::Node* node);
    /// The player's side in battle form: the loaded heroes and advisor entry.
    ArmyData_Battle PlayerArmy() const;
    /// The result of the fight so far.
    std::shared_ptr<::BattleResultData> GetResultData() const;

    /// How many projectiles made since the last attack phase ended still exist.
    int LiveProjectileCount() const;
    /// Object names of those projectiles, for diagnostics.
    std::vector<std::string> LiveProjectileNames() const;
    /// Whole seconds of fighting last announced.
    int BattleTimeInSec() const { return _battleTimeInSec; }
    const std::vector<CharClass>& TurnSequence() const { return _turnSequence; }
    void SetTurnSequence(std::vector<CharClass> sequence) { _turnSequence = std::move(sequence); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateStage();
    void UpdateFighting();
    void UpdateAttackPhase();
    void UpdateCheer();
    void EndBattle();
    void FinishTurn();
    void Reformation();
    bool AnyUnitMoving() const;
    float AdvisorsCheckSkill();
    float SpecialSkill();
    // Buff upkeep and statistics of the turn machine.
    void TickBuffs();
    void RemoveExpiredBuffs();
    void NotifyStatisticsStart();
    void NotifyStatisticsEnd();
    void NotifyStatisticsDeath(Character* unit);
    BattleStats CollectStatistics() const;
    engine::Routine ShowResult(float delay);
    engine::Routine ShowCharacterShield(engine::Ref<Character> unit);
    BattleBehaviour* Behaviour() const;
    void ListenToProjectiles(Character* unit);
    void ListenToProjectiles(Advisor* advisor);
    void SetUpTower(engine::Object* towerObj, Team team);
    std::vector<Character*> LiveUnits(Team team) const;

    static inline engine::Ref<Battle> _instance;

    // Scene settings.
    engine::Ref<engine::Transform> _pivotBlue;
    engine::Ref<engine::Transform> _pivotRed;
    engine::Ref<engine::Transform> _endLineEnemy;
    engine::Ref<engine::Transform> _endLinePlayer;
    engine::Ref<engine::Transform> _charObjs;
    engine::Ref<engine::Transform> _projectileObjs;
    engine::Ref<engine::Transform> _advisorPlayerPos;
    engine::Ref<engine::Transform> _advisorEnemyPos;
    engine::Ref<engine::Template> _hpProgressBarPlayer;
    engine::Ref<engine::Template> _hpProgressBarEnemy;
    engine::Ref<engine::Template> tower;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
    float _moveBackBoost = 0;
    TimeTick _nextTurnDelay{0.5f};
    TimeTick _advisorSkillTime{1};
    TimeTick _advisorSkillDelay{0.5f};
    TimeTick _specialSkillTime{1};
    TimeTick _specialSkillDelay{0.5f};
    TimeTick _turnAtkTime{1};
    TimeTick _turnAtkDelay{0.5f};
    TimeTick _moveTimeCheck{5};
    TimeTick _finishTurnDelay{0.5f};
    TimeTick _cheerTime{2};
    std::vector<CharClass> _turnSequence;

    // Constants.
    float _battleLeft;
    float _battleRight;
    float _unitX;
    float _unitY;
    float _infTurnAtkTime;
    float _skrTurnAtkTime;
    float _cavTurnAtkTime;
    float _battleCountdown;
    float _endLineEnemyX = 0;
    float _endLinePlayerX = 0;

    // Run-time state.
    IBattleController* _controller = nullptr;
    ::BattleObjs _battleObjs;
    BattleCharSorting _battleCharSorting;
    CharClass _attackingClass = CharClass::None;
    int _attackingGroupId = 0;
    std::vector<engine::Ref<GroupAI>> _attackingGroupAIs;
    std::vector<engine::Ref<GroupAI>> _groupAIs;
    std::vector<int> _charsReadyReform;
    std::vector<engine::Ref<Projectile>> _projectiles;
    int _sequenceIndex = 0;
    int _round = 0;
    int _turn = 0;
    bool _autoStartBattle = true;
    bool _autoNextTurn = false;
    bool _nextTurnAnimFinished = false;
    std::string _battleId;
    BattleType _battleType = BattleType::Campaign;
    BattleStage _stage = BattleStage::None;
    ::BattlePhase _phase = ::BattlePhase::None;
    ResultStatus _battleResult = ResultStatus::None;
    float _battleTime = 0;
    int _battleTimeInSec = 0;
    std::shared_ptr<::BattleResultData> _battleResultData;
    int _limitRound = 0;
    int _battleFrameOffset = 0;
    int _battleFrame = 0;
    float showResultDelay = -1;
    int _hpChangedStack = 0;

    // Services.
    BattleDataManager* _battleDataMan = nullptr;
    ResearchManager* _researchMan = nullptr;
    BattleTimeManager* _timeMan = nullptr;

    // Set-up.
    std::vector<std::shared_ptr<CharData_Battle>> _playerHeroes;
    std::vector<std::shared_ptr<CharData_Battle>> _enemyHeroes;
    std::shared_ptr<CharData_Battle> _playerAdvisor;
    std::shared_ptr<CharData_Battle> _enemyAdvisor;
    std::vector<TechData_Battle> _playerTechs;
    std::vector<TechData_Battle> _enemyTechs;
    engine::Ref<Advisor> _advisorPlayer;
    engine::Ref<Advisor> _advisorEnemy;
    std::unordered_map<int, engine::Ref<engine::Object>> _charByNodeId;
    std::unordered_map<std::string, std::shared_ptr<CasualtyModel>> _attackCasualtyById;
    std::unordered_map<std::string, std::shared_ptr<CasualtyModel>> _defendCasualtyById;
    // Char ids in the order their casualty models were made, for the result.
    std::vector<std::string> _attackCasualtyOrder;
    std::vector<std::string> _defendCasualtyOrder;
    int _totalPlayerHp = 0;
    int _totalEnemyHp = 0;
    int _currentPlayerHp = 0;
    int _currentEnemyHp = 0;
    int _currentPlayerPower = 0;
    int _currentEnemyPower = 0;
    int _totalPlayerSize = 0;
    int _totalEnemySize = 0;
    bool _playerTowerMade = false;
    bool _enemyTowerMade = false;
};

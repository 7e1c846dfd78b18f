#pragma once
// BattleEvents: the twenty events through which a battle tells its screens
// what happens: the lay-out of both armies, turns and rounds, the clock,
// hit points and the outcome. The battle driver derives from it, creates
// them all with itself and raises them; the battle HUD and the tutorial
// listen through the Set...Listener operations. Listeners are called at
// once, in the order they were added, and stay for the battle's lifetime.

#include "data/assets/AssetEnums.h"
#include "engine/core/Event.h"

class Advisor;
class BattleResultData;
class Character;

class BattleEvents {
public:
    /// (team, groups laid out in that call, group id, units in the group).
    using OnGroupCreated = engine::Event<Team, int, int, int>;
    /// A team's general unit, once its team's units exist.
    using OnGeneralLoaded = engine::Event<Character*>;
    using OnAdvisorLoaded = engine::Event<Advisor*>;
    /// (team, uid) of each unit made.
    using OnCharacterSpawned = engine::Event<Team, int>;
    /// (team, uid) of a dead unit taken off the grid.
    using OnCharacterDestroyed = engine::Event<Team, int>;
    /// (elapsed seconds, attack phase length in seconds).
    using OnAttackTimeChanged = engine::Event<float, float>;
    using OnBattleStart = engine::Event<>;
    /// (attacking class, turn).
    using OnBattleNextTurn = engine::Event<CharClass, int>;
    using OnBattleTurnBegan = engine::Event<>;
    using OnBattleTurnFinished = engine::Event<>;
    /// Whole seconds of fighting so far.
    using OnBattleTimeChanged = engine::Event<int>;
    using OnBattleRoundChanged = engine::Event<int>;
    using OnBattleFinished = engine::Event<const BattleResultData&>;
    using OnBattleLoaded = engine::Event<>;
    /// (team, that team's current hit points).
    using OnBattleHealthChanged = engine::Event<Team, int>;
    using OnBattlePause = engine::Event<>;
    using OnBattleResumed = engine::Event<>;
    using OnBattleExited = engine::Event<>;
    /// (class, whether it still has units).
    using OnBattleCharClassAlive = engine::Event<CharClass, bool>;
    /// (team, remaining force from 0 to 1).
    using OnBattleForceChanged = engine::Event<Team, float>;

    void SetGroupCreatedListener(OnGroupCreated::Function l) { _onGroupCreated.Add(std::move(l)); }
    void SetGeneralLoadedListener(OnGeneralLoaded::Function l) { _onGeneralLoaded.Add(std::move(l)); }
    void SetAdvisorLoadedListener(OnAdvisorLoaded::Function l) { _onAdvisorLoaded.Add(std::move(l)); }
    void SetCharacterSpawnedListener(OnCharacterSpawned::Function l) { _onCharSpawned.Add(std::move(l)); }
    void SetCharacterDestroyedListener(OnCharacterDestroyed::Function l) { _onCharDestroyed.Add(std::move(l)); }
    void SetAttackTimeChangedListener(OnAttackTimeChanged::Function l) { _onAttackTimeChanged.Add(std::move(l)); }
    void SetBattleStartListener(OnBattleStart::Function l) { _onBattleStart.Add(std::move(l)); }
    void SetBattleNextTurnListener(OnBattleNextTurn::Function l) { _onBattleNextTurn.Add(std::move(l)); }
    void SetBattleTurnBeganListener(OnBattleTurnBegan::Function l) { _onBattleTurnBegan.Add(std::move(l)); }
    void SetBattleTurnFinishedListener(OnBattleTurnFinished::Function l) { _onBattleTurnFinshed.Add(std::move(l)); }
    void SetBattleTimeChangedListener(OnBattleTimeChanged::Function l) { _onBattleTimeChanged.Add(std::move(l)); }
    void SetBattleRoundChanged(OnBattleRoundChanged::Function l) { _onBattleRoundChanged.Add(std::move(l)); }
    void SetBattleFinishedListener(OnBattleFinished::Function l) { _onBattleFinished.Add(std::move(l)); }
    void SetBattleLoadedListener(OnBattleLoaded::Function l) { _onBattleLoaded.Add(std::move(l)); }
    void SetBattleHealthChangedListener(OnBattleHealthChanged::Function l) { _onBattleHealthChanged.Add(std::move(l)); }
    void SetBattlePauseListener(OnBattlePause::Function l) { _onBattlePause.Add(std::move(l)); }
    void SetBattleResumedListener(OnBattleResumed::Function l) { _onBattleResumed.Add(std::move(l)); }
    void SetBattleExitedListener(OnBattleExited::Function l) { _onBattleExited.Add(std::move(l)); }
    void SetBattleCharClassAlive(OnBattleCharClassAlive::Function l) { _onBattleCharClassAlive.Add(std::move(l)); }
    void SetBattleForceChanged(OnBattleForceChanged::Function l) { _onBattleForceChanged.Add(std::move(l)); }

protected:
    OnGroupCreated _onGroupCreated;
    OnGeneralLoaded _onGeneralLoaded;
    OnAdvisorLoaded _onAdvisorLoaded;
    OnCharacterSpawned _onCharSpawned;
    OnCharacterDestroyed _onCharDestroyed;
    OnAttackTimeChanged _onAttackTimeChanged;
    OnBattleStart _onBattleStart;
    OnBattleNextTurn _onBattleNextTurn;
    OnBattleTurnBegan _onBattleTurnBegan;
    OnBattleTurnFinished _onBattleTurnFinshed;
    OnBattleTimeChanged _onBattleTimeChanged;
    OnBattleRoundChanged _onBattleRoundChanged;
    OnBattleFinished _onBattleFinished;
    OnBattleLoaded _onBattleLoaded;
    OnBattleHealthChanged _onBattleHealthChanged;
    OnBattlePause _onBattlePause;
    OnBattleResumed _onBattleResumed;
    OnBattleExited _onBattleExited;
    OnBattleCharClassAlive _onBattleCharClassAlive;
    OnBattleForceChanged _onBattleForceChanged;
};

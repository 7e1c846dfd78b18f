/*
 * An event of the battle takes two steps through this class: a private handler bound in OnAwake
 * receives it, then calls the virtual OnBattle_ hook that a derived HUD overrides. The spawn and
 * destroy handlers also keep the unit count up to date before they pass the event on. The
 * listeners go to the battle that is set at the moment of waking, and they hold a reference to the
 * layer instead of a bare pointer.
 */
#include "modes/battle/BattleLayer.h"

#include "battle/driver/Battle.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "modes/battle/BattleController.h"

void BattleLayer::Describe(engine::Fields<BattleLayer>& f) {
    f.Base<Layer>().Name("BattleLayer");
    f.Add("_battle", &BattleLayer::_battle).Required();
}

::Battle* BattleLayer::Battle() const { return _battle.Get(); }

// This only swaps the reference. Listeners are registered in OnAwake alone, so a battle set later
// is returned by Battle() but sends this layer no events.
void BattleLayer::SetBattle(::Battle* battle) { _battle = engine::Ref<::Battle>(battle); }

void BattleLayer::OnAwake() {
    ::Battle* battle = _battle.Get();
    // Without a battle no listener is registered, so none of the hooks will be called by events;
    // the log entry names the object's path to help find it.
    if (!battle) {
        engine::log::Error("battle", "{}: the battle HUD has no battle to follow", GetObject()->Path());
        return;
    }
    // Listeners stay for the battle's lifetime; each goes quiet once the
    // layer is gone, since the two may be destroyed in either order.
    engine::Ref<BattleLayer> self(this);
    // Wraps a member function as a listener. The generic argument list lets one helper serve
    // handlers of every signature here, and self is captured by copy, so each listener carries its
    // own reference and tests it on each call.
    auto bind = [self](auto method) {
        return [self, method](auto... args) {
            if (BattleLayer* layer = self.Get()) (layer->*method)(args...);
        };
    };
    battle->SetGeneralLoadedListener(bind(&BattleLayer::OnGeneralLoaded));
    battle->SetAdvisorLoadedListener(bind(&BattleLayer::OnAdvisorLoaded));
    battle->SetCharacterSpawnedListener(bind(&BattleLayer::OnCharSpawned));
    battle->SetCharacterDestroyedListener(bind(&BattleLayer::OnCharDestroyed));
    battle->SetGroupCreatedListener(bind(&BattleLayer::OnGroupCreated));
    battle->SetBattleStartListener(bind(&BattleLayer::OnBattleStart));
    battle->SetAttackTimeChangedListener(bind(&BattleLayer::OnAttackTimeChanged));
    battle->SetBattleTimeChangedListener(bind(&BattleLayer::OnBattleTimeChanged));
    battle->SetBattleNextTurnListener(bind(&BattleLayer::OnNextTurn));
    battle->SetBattleTurnBeganListener(bind(&BattleLayer::OnTurnBegan));
    battle->SetBattleTurnFinishedListener(bind(&BattleLayer::OnTurnFinished));
    battle->SetBattleRoundChanged(bind(&BattleLayer::OnRoundChanged));
    // Written out by hand because bind takes its arguments by value and would copy the whole
    // result; here it passes through by reference.
    battle->SetBattleFinishedListener([self](const BattleResultData& result) {
        if (BattleLayer* layer = self.Get()) layer->OnBattleFinished(result);
    });
    battle->SetBattleLoadedListener(bind(&BattleLayer::OnBattleLoaded));
    battle->SetBattleHealthChangedListener(bind(&BattleLayer::OnTotalHealthChanged));
    battle->SetBattlePauseListener(bind(&BattleLayer::OnBattlePause));
    battle->SetBattleResumedListener(bind(&BattleLayer::OnBattleResumed));
    battle->SetBattleExitedListener(bind(&BattleLayer::OnBattleExited));
    battle->SetBattleCharClassAlive(bind(&BattleLayer::OnBattleCharClassAlive));
    // The force event goes straight to the overridable hook.
    battle->SetBattleForceChanged(bind(&BattleLayer::OnBattleForceChanged));
}

void BattleLayer::OnAttachController(BaseController* controller) {
    _controller = engine::Ref<BattleController>(dynamic_cast<BattleController*>(controller));
    // Only a controller that is present but of another type is reported; a null controller simply
    // clears the reference.
    if (controller && !_controller)
        engine::log::Error("battle", "{}: the battle HUD is attached to a controller of another scene",
                           GetObject()->Path());
}

// The hooks have empty bodies, not pure ones, so a HUD overrides just the events it shows and the
// base can be used as it is. OnBattleForceChanged is bound directly, and calling it through the
// member pointer still reaches the override.
void BattleLayer::OnBattleForceChanged(Team, float) {}
void BattleLayer::OnBattle_GeneralLoaded(Character*) {}
void BattleLayer::OnBattle_AdvisorLoaded(Advisor*) {}
void BattleLayer::OnBattle_CharacterSpawned(Team, int) {}
void BattleLayer::OnBattle_CharacterDestroyed(Team, int) {}
void BattleLayer::OnBattle_GroupCreated(Team, int, int, int) {}
void BattleLayer::OnBattle_Start() {}
void BattleLayer::OnBattle_AttackTimeChanged(float, float) {}
void BattleLayer::OnBattle_TimeChanged(int) {}
void BattleLayer::OnBattle_NextTurn(CharClass, int) {}
void BattleLayer::OnBattle_TurnBegan() {}
void BattleLayer::OnBattle_TurnFinished() {}
void BattleLayer::OnBattle_RoundChanged(int) {}
void BattleLayer::OnBattle_Finished(const BattleResultData&) {}
void BattleLayer::OnBattle_Loaded() {}
void BattleLayer::OnBattle_TotalHealthChanged(Team, int) {}
void BattleLayer::OnBattle_Pause() {}
void BattleLayer::OnBattle_Resumed() {}
void BattleLayer::OnBattle_Exited() {}
void BattleLayer::OnBattle_CharClassAlive(CharClass, bool) {}

void BattleLayer::OnGeneralLoaded(Character* character) { OnBattle_GeneralLoaded(character); }
void BattleLayer::OnAdvisorLoaded(Advisor* advisor) { OnBattle_AdvisorLoaded(advisor); }
void BattleLayer::OnCharSpawned(Team team, int charUid) {
    // Counted before the hook runs, so an override that reads TotalCharacter already sees the new
    // unit: 1 on the first spawn. Both teams share this one count.
    ++_totalCharacter;
    OnBattle_CharacterSpawned(team, charUid);
}
void BattleLayer::OnCharDestroyed(Team team, int charUid) {
    // Lowered before the hook too, so when the last unit falls the hook reads 0. The count is
    // right only if each destroyed unit was announced as spawned while this layer listened.
    --_totalCharacter;
    OnBattle_CharacterDestroyed(team, charUid);
}
void BattleLayer::OnGroupCreated(Team team, int numOfGroup, int groupId, int charAmount) {
    OnBattle_GroupCreated(team, numOfGroup, groupId, charAmount);
}
void BattleLayer::OnAttackTimeChanged(float time, float maxTime) { OnBattle_AttackTimeChanged(time, maxTime); }
void BattleLayer::OnBattleStart() { OnBattle_Start(); }
void BattleLayer::OnBattleTimeChanged(int time) { OnBattle_TimeChanged(time); }
void BattleLayer::OnNextTurn(CharClass charClass, int turn) { OnBattle_NextTurn(charClass, turn); }
void BattleLayer::OnTurnBegan() { OnBattle_TurnBegan(); }
void BattleLayer::OnTurnFinished() { OnBattle_TurnFinished(); }
void BattleLayer::OnRoundChanged(int round) { OnBattle_RoundChanged(round); }
void BattleLayer::OnBattleFinished(const BattleResultData& result) { OnBattle_Finished(result); }
void BattleLayer::OnBattleLoaded() { OnBattle_Loaded(); }
void BattleLayer::OnTotalHealthChanged(Team team, int currentHp) { OnBattle_TotalHealthChanged(team, currentHp); }
void BattleLayer::OnBattlePause() { OnBattle_Pause(); }
void BattleLayer::OnBattleResumed() { OnBattle_Resumed(); }
void BattleLayer::OnBattleExited() { OnBattle_Exited(); }
void BattleLayer::OnBattleCharClassAlive(CharClass charClass, bool isAlive) {
    OnBattle_CharClassAlive(charClass, isAlive);
}

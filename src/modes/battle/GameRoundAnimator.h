#pragma once
// GameRoundAnimator: the turn banner of the battle HUD. It shows which
// troop class attacks next in the cycle infantry, skirmishers, cavalry,
// greys out a class without living units and plays a turning clip before
// each turn: "Next" onto a living class, "Next Fast" past a dead one. The
// battle waits for the banner: when a turn lands on a living class the
// banner raises its finished event, and the battle goes on.

#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

enum class TurnOrder { Inf = 0, Skr = 1, Cav = 2 };
inline void DescribeEnum(engine::EnumFields<TurnOrder>& e) {
    e("Inf", TurnOrder::Inf)("Skr", TurnOrder::Skr)("Cav", TurnOrder::Cav);
}

class GameRoundAnimator : public engine::Component {
public:
    static void Describe(engine::Fields<GameRoundAnimator>& f);

    void SetAnimFinishListener(engine::Event<>::Function listener);
    void SetCurrentTurn(TurnOrder turn);
    TurnOrder CurrentTurn() const { return _currentTurn; }
    void SetTurnEnable(TurnOrder order, bool value);
    bool IsTurnEnabled(TurnOrder order) const { return _turnStatus[int(order)]; }
    /// Turns the banner on to the next living class.
    void ChangeNextTurn();
    void Stop();
    bool HasTurnEnable() const;
    bool IsTurning() const { return _turning; }
    engine::Sprite* GetIcon(TurnOrder turn) const;
    static TurnOrder GetNextTurn(TurnOrder turn);
    static TurnOrder GetPrevTurn(TurnOrder turn);
    /// The turning clip's end.
    void OnTurningCompleted();

    /// By turn order: the icon of a class with units, and of one without.
    std::vector<engine::Ref<engine::Sprite>> enableIcons;
    std::vector<engine::Ref<engine::Sprite>> disableIcons;
    /// The four visible slots: previous, next, current, previous.
    std::vector<engine::Ref<engine::Image>> images;

protected:
    void Awake() override;

private:
    void Refresh();
    engine::Routine Turning();

    engine::Event<> _onTurnAnimFinished;
    TurnOrder _currentTurn = TurnOrder::Cav;
    std::array<bool, 3> _turnStatus{true, true, true};
    bool _turning = false;
    engine::Ref<engine::Animator> _animator;
};

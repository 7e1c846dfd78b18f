/*
 * Keeps the battle HUD's turn cycle and plays one clip per step. ChangeNextTurn starts Turning,
 * which fires the animator trigger and marks a turn as running; the clip's end calls
 * OnTurningCompleted, which moves the turn on and either raises the finished event or starts
 * Turning again to pass a class without units. SetTurnEnable feeds the class states that steer
 * this loop, and Refresh redraws the icons after every change of state.
 */
#include "modes/battle/GameRoundAnimator.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

void GameRoundAnimator::Describe(engine::Fields<GameRoundAnimator>& f) {
    f.Base<engine::Component>().Name("GameRoundAnimator");
    f.Add("enableIcons", &GameRoundAnimator::enableIcons);
    f.Add("disableIcons", &GameRoundAnimator::disableIcons);
    f.Add("images", &GameRoundAnimator::images);
    f.Action("OnTurningCompleted", &GameRoundAnimator::OnTurningCompleted);
    f.Action("ChangeNextTurn", &GameRoundAnimator::ChangeNextTurn);
    f.Action("Stop", &GameRoundAnimator::Stop);
}

TurnOrder GameRoundAnimator::GetNextTurn(TurnOrder turn) {
    switch (turn) {
        case TurnOrder::Inf:
            return TurnOrder::Skr;
        case TurnOrder::Skr:
            return TurnOrder::Cav;
        default:
            return TurnOrder::Inf;
    }
}

TurnOrder GameRoundAnimator::GetPrevTurn(TurnOrder turn) {
    switch (turn) {
        case TurnOrder::Inf:
            return TurnOrder::Cav;
        case TurnOrder::Skr:
            return TurnOrder::Inf;
        default:
            return TurnOrder::Skr;
    }
}

// Starting on cavalry makes infantry the first class a turn moves to, since GetNextTurn(Cav) is
// Inf.
void GameRoundAnimator::Awake() {
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    _currentTurn = TurnOrder::Cav;
    Refresh();
}

void GameRoundAnimator::SetAnimFinishListener(engine::Event<>::Function listener) {
    _onTurnAnimFinished.Add(std::move(listener));
}

void GameRoundAnimator::SetCurrentTurn(TurnOrder turn) {
    _currentTurn = turn;
    Refresh();
}

// A class beyond the end of its icon list gives null, so short lists set in the scene are not read
// past their end.
engine::Sprite* GameRoundAnimator::GetIcon(TurnOrder turn) const {
    size_t i = size_t(turn);
    const auto& icons = _turnStatus[i] ? enableIcons : disableIcons;
    return i < icons.size() ? icons[i].Get() : nullptr;
}

// With cavalry current the four slots read Skr, Inf, Cav, Skr. The previous class fills both the
// first and the last slot, and the loop stops early if fewer images are set.
void GameRoundAnimator::Refresh() {
    TurnOrder prev = GetPrevTurn(_currentTurn);
    const TurnOrder slots[4] = {prev, GetNextTurn(_currentTurn), _currentTurn, prev};
    for (size_t i = 0; i < 4 && i < images.size(); ++i)
        if (engine::Image* image = images[i].Get()) image->SetSprite(GetIcon(slots[i]));
}

void GameRoundAnimator::SetTurnEnable(TurnOrder order, bool value) {
    if (int(order) > int(TurnOrder::Cav) || int(order) < 0) return;
    _turnStatus[int(order)] = value;
    // "Reset" snaps the banner back to its rest pose; while a turn plays it
    // would cut the clip short before its end event, and the battle would
    // wait for the banner for ever.
    if (_animator && !_turning) _animator->SetTrigger("Reset");
    Refresh();
}

bool GameRoundAnimator::HasTurnEnable() const { return _turnStatus[0] || _turnStatus[1] || _turnStatus[2]; }

void GameRoundAnimator::Stop() {
    if (_animator) _animator->SetTrigger("Reset");
    Refresh();
}

void GameRoundAnimator::ChangeNextTurn() { StartRoutine(Turning()); }

// Several calls in one step are harmless: each waits for the fixed step, the first sets _turning
// and the rest leave. Leaving when no class has units also keeps the skip loop with
// OnTurningCompleted from running without end; the finished event is then not raised.
engine::Routine GameRoundAnimator::Turning() {
    co_await engine::FixedStep();
    if (!HasTurnEnable() || _turning) co_return;
    if (_animator) {
        // A "Reset" left over from a class change must not end this turn early.
        _animator->ResetTrigger("Reset");
        _animator->SetTrigger(IsTurnEnabled(GetNextTurn(_currentTurn)) ? "Next" : "Next Fast");
    }
    Refresh();
    _turning = true;
}

// _turning is cleared first because Turning refuses to run while it is set, and _currentTurn moves
// on before the event so listeners read the new turn. The class is checked again here, so one that
// lost its units during the clip is skipped too. With cavalry current and only skirmishers alive,
// the first clip is "Next Fast" onto infantry, the second "Next" onto skirmishers, and then the
// event fires.
void GameRoundAnimator::OnTurningCompleted() {
    _turning = false;
    _currentTurn = GetNextTurn(_currentTurn);
    Refresh();
    if (IsTurnEnabled(_currentTurn))
        _onTurnAnimFinished.Invoke();
    else
        StartRoutine(Turning());
}

/*
 * Checks that each listener gets the values its event was raised with, and that listeners on one
 * event run in the order they were added. All but the finish listener append to one list, so a
 * call on the wrong event would show up there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/BattleResultData.h"

namespace {

// A driver in miniature: it raises what the listeners were given.
struct Driver : BattleEvents {
    void Turn(CharClass c, int turn) { _onBattleNextTurn.Invoke(c, turn); }
    void Health(Team t, int hp) { _onBattleHealthChanged.Invoke(t, hp); }
    void Finish(const BattleResultData& r) { _onBattleFinished.Invoke(r); }
    void Exit() { _onBattleExited.Invoke(); }
};

}  // namespace

TEST(BattleEventsTest, ListenersRunInTheOrderAddedOnTheirOwnEvent) {
    Driver d;
    std::vector<std::string> calls;
    d.SetBattleNextTurnListener(
        [&](CharClass c, int t) { calls.push_back("a" + std::to_string(int(c)) + std::to_string(t)); });
    d.SetBattleNextTurnListener([&](CharClass, int) { calls.push_back("b"); });
    d.SetBattleHealthChangedListener(
        [&](Team t, int hp) { calls.push_back("hp" + std::to_string(int(t)) + std::to_string(hp)); });
    d.SetBattleExitedListener([&] { calls.push_back("exit"); });
    std::string id;
    d.SetBattleFinishedListener([&](const BattleResultData& r) { id = r._battleId; });

    d.Turn(CharClass::Skr, 4);
    d.Health(Team::Enemy, 0);
    d.Exit();
    BattleResultData r;
    r._battleId = "Campaign.1.Stage.2";
    d.Finish(r);
    // In "a24", 2 is CharClass::Skr and 4 the turn; in "hp10", 1 is Team::Enemy and 0 the hit
    // points left.
    EXPECT_EQ(calls, (std::vector<std::string>{"a24", "b", "hp10", "exit"}));
    EXPECT_EQ(id, "Campaign.1.Stage.2");
}

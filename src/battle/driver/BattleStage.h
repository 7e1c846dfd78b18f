#pragma once
// The two state machines of a battle: the stage (loading, start, countdown,
// fighting, cheer, result) and, while fighting, the phase of the current
// turn. Kept apart from the driver so that units and their AI can read the
// phase without the driver's header.

#include "engine/core/Fields.h"

enum class BattleStage {
    None = 0,
    LoadBattle = 1,
    StartBattle = 2,
    Countdown = 3,
    Fighting = 4,
    Cheer = 5,
    EndBattle = 6,
    ShowResult = 7,
};
inline void DescribeEnum(engine::EnumFields<BattleStage>& e) {
    e("None", BattleStage::None)("LoadBattle", BattleStage::LoadBattle)("StartBattle", BattleStage::StartBattle)(
        "Countdown", BattleStage::Countdown)("Fighting", BattleStage::Fighting)("Cheer", BattleStage::Cheer)(
        "EndBattle", BattleStage::EndBattle)("ShowResult", BattleStage::ShowResult);
}

enum class BattlePhase {
    None = 0,
    NextTurn = 1,
    NextTurn_Waiting = 2,
    NextTurn_Delay = 3,
    AdvisorSkill = 4,
    AdvisorSkill_Waiting = 5,
    AdvisorSkill_Delay = 6,
    SpecialSkill = 7,
    SpecialSkill_Waiting = 8,
    SpecialSkill_Delay = 9,
    BeginTurn = 10,
    MoveToOpponent = 11,
    Attack = 12,
    Attack_Delay = 13,
    Reformation = 14,
    MoveBackFormation = 15,
    FinishTurn = 16,
    FinishTurn_Delay = 17,
};
inline void DescribeEnum(engine::EnumFields<BattlePhase>& e) {
    e("None", BattlePhase::None)("NextTurn", BattlePhase::NextTurn)("NextTurn_Waiting", BattlePhase::NextTurn_Waiting)(
        "NextTurn_Delay", BattlePhase::NextTurn_Delay)("AdvisorSkill", BattlePhase::AdvisorSkill)(
        "AdvisorSkill_Waiting", BattlePhase::AdvisorSkill_Waiting)(
        "AdvisorSkill_Delay", BattlePhase::AdvisorSkill_Delay)("SpecialSkill", BattlePhase::SpecialSkill)(
        "SpecialSkill_Waiting", BattlePhase::SpecialSkill_Waiting)(
        "SpecialSkill_Delay", BattlePhase::SpecialSkill_Delay)("BeginTurn", BattlePhase::BeginTurn)(
        "MoveToOpponent", BattlePhase::MoveToOpponent)("Attack", BattlePhase::Attack)(
        "Attack_Delay", BattlePhase::Attack_Delay)("Reformation", BattlePhase::Reformation)(
        "MoveBackFormation", BattlePhase::MoveBackFormation)("FinishTurn", BattlePhase::FinishTurn)(
        "FinishTurn_Delay", BattlePhase::FinishTurn_Delay);
}

/*
 * Lists the kinds of battle with fixed numbers and pairs each one with the name used to describe
 * it.
 */
#pragma once

#include "engine/core/Fields.h"

/// The kinds of battle; each has its own behaviour in the battle scene.
enum class BattleType {
    // The numbers are written out, so a kind inserted between two others does not shift the rest.
    Tutorial = 0,
    Campaign = 1,
    Arena = 2,
    Test = 3,
    TestMultitime = 4,
    Training = 5,
    TestBalance = 6,
    Event = 7,
    Friendly = 8,
    Conquer = 9,
    ClanBoss = 10,
    KingChallenge = 11,
};

// Kept in step with the enum by hand: a new kind needs its own pair here.
inline void DescribeEnum(engine::EnumFields<BattleType>& e) {
    e("Tutorial", BattleType::Tutorial)("Campaign", BattleType::Campaign)("Arena", BattleType::Arena)(
        "Test", BattleType::Test)("TestMultitime", BattleType::TestMultitime)("Training", BattleType::Training)(
        "TestBalance", BattleType::TestBalance)("Event", BattleType::Event)("Friendly", BattleType::Friendly)(
        "Conquer", BattleType::Conquer)("ClanBoss", BattleType::ClanBoss)("KingChallenge", BattleType::KingChallenge);
}

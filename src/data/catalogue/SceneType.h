#pragma once
// The game's scenes. The type sits with the data so that the developer
// switches, which choose a scene, can name one. A scene file is named after
// its member's name, so the loaded scene's name tells which one it is. No
// scene has the value 7.

#include <cstdint>

#include "engine/core/Fields.h"

enum class SceneType : int32_t {
    Loading = 0,
    City = 1,
    Campaign = 2,
    StageInfo = 3,
    BattleCampaign = 4,
    BattleArena = 5,
    LoadingKicked = 6,
    LoadingTutorial = 8,
    BattleTutorial = 9,
    BattleTraining = 10,
    LoadingBalance = 11,
    StageInfo_Defensive = 12,
    Conquer = 13,
    Archery = 14,
    ClanBoss = 15,
};
void DescribeEnum(engine::EnumFields<SceneType>& e);

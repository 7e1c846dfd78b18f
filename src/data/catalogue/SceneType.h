#pragma once
// The game's scenes. The type sits with the data so that the developer
// switches, which choose a scene, can name one.

enum class SceneType {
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

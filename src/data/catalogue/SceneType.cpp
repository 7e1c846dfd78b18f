/*
 * Pairs each scene's name with its SceneType value in one chain of calls on e.
 */
#include "data/catalogue/SceneType.h"

void DescribeEnum(engine::EnumFields<SceneType>& e) {
    // Spell each text exactly like its member, because scene files carry those names; a new member
    // needs its own pair here.
    e("Loading", SceneType::Loading)("City", SceneType::City)("Campaign", SceneType::Campaign)(
        "StageInfo", SceneType::StageInfo)("BattleCampaign", SceneType::BattleCampaign)(
        "BattleArena", SceneType::BattleArena)("LoadingKicked", SceneType::LoadingKicked)(
        "LoadingTutorial", SceneType::LoadingTutorial)("BattleTutorial", SceneType::BattleTutorial)(
        "BattleTraining", SceneType::BattleTraining)("LoadingBalance", SceneType::LoadingBalance)(
        "StageInfo_Defensive", SceneType::StageInfo_Defensive)("Conquer", SceneType::Conquer)(
        "Archery", SceneType::Archery)("ClanBoss", SceneType::ClanBoss);
}

/*
 * Registers the quest and achievement components with the engine and fills in the callbacks
 * through which other modules ask about progress. The callbacks look up the player, the data and
 * the managers anew at each call, so they can be installed before any of those exist.
 */
#include "economy/quests/QuestTypes.h"

#include "data/player/Player.h"
#include "data/records/RewardCacheData.h"
#include "data/root/DataManagement.h"
#include "economy/quests/AchievementItemUI.h"
#include "economy/quests/AchievementNotificationUI.h"
#include "economy/quests/NoticeSpot.h"
#include "economy/quests/QuestAssets.h"
#include "economy/quests/QuestChestController.h"
#include "economy/quests/QuestItemUI.h"
#include "economy/quests/QuestManager.h"
#include "economy/quests/QuestNotificationUI.h"
#include "economy/quests/QuestProgressBar.h"
#include "economy/quests/QuestsPreview.h"
#include "economy/quests/Sidebar_Quest.h"
#include "engine/core/Fields.h"
#include "foundation/achievement/AchievementManager.h"
#include "scenes/hud/HudScreens.h"

namespace {

void ConnectAchievementSources() {
    using Qirv::Achievement::AchievementSources;
    // An empty optional tells the caller that the level is unknown, which is different from a real
    // level of 0.
    AchievementSources::playerLevel = []() -> std::optional<int> {
        Player* player = Player::Default();
        if (!player || !player->Profile()) return std::nullopt;
        return player->Profile()->Level();
    };
    AchievementSources::campaignProgress = [] {
        DataManagement* data = DataManagement::Instance();
        // Without the data manager, progress reads as no chapter completed.
        return data ? data->LastNormalChapterCompleted() : 0;
    };
    AchievementSources::hasRewardCache = [](const std::string& id) {
        // Only the presence of the record under this id counts; its contents are not looked at.
        return Player::GetData<RewardCacheData>(id) != nullptr;
    };
}

}  // namespace

void RegisterQuestTypes() {
    using engine::Register;
    Register<QuestManager>();
    Register<QuestAsset>();
    Register<QuestContainer>();
    Register<QuestItemUI>();
    Register<QuestChestController>();
    Register<QuestNotificationUI>();
    Register<QuestNotificationUIItem>();
    Register<QuestProgressBar>();
    Register<Sidebar_Quest>();
    Register<QuestsPreview>();
    Register<AchievementItemUI>();
    Register<AchievementNotificationUI>();
    Register<AchievementNotificationItemUI>();
    Register<NoticeSpot>();
    ConnectAchievementSources();
    // The HUD's badge: achievement lines and quests ready to claim.
    HudScreens::claimableCount = [] {
        // A missing manager simply adds nothing: two finished achievements and no quest manager
        // give a badge of 2.
        int total = 0;
        if (auto* achievements = Qirv::Achievement::AchievementManager::Instance()) total += achievements->TotalDone();
        if (QuestManager* quests = QuestManager::Instance()) total += quests->TotalDone();
        return total;
    };
}

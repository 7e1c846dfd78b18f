#pragma once
// Sidebar_Quest: the city's slide-in panel of achievements and daily
// quests. It starts the achievement engine, lists one row per achievement
// line and the three quest rows, offers free quest points and points for an
// advertisement, ticks the countdowns of both once a second, and flies star
// icons to the quest chest, each adding one point on arrival.
//
// The three refilling counters it reads ("TimeCurrency.Ads",
// "TimeCurrency.FreeQuestPoint", "TimeCurrency.QuestToken") come only from a
// back end. A missing counter counts as 0: its button is off and its
// countdown hidden.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/player/TimeCurrency.h"
#include "economy/quests/QuestItemUI.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LocalText.h"
#include "foundation/sound/AudioAsset.h"
#include "scenes/hud/Sidebar.h"

class QuestManager;
namespace Qirv::Achievement {
class AchievementManager;
}

class Sidebar_Quest : public Sidebar {
public:
    static constexpr const char* kAdsCounter = "TimeCurrency.Ads";
    static constexpr const char* kFreePointCounter = "TimeCurrency.FreeQuestPoint";
    static constexpr const char* kQuestTokenCounter = "TimeCurrency.QuestToken";
    static constexpr int kStarsPerGrant = 10;

    static void Describe(engine::Fields<Sidebar_Quest>& f);
    static Sidebar_Quest* Instance() { return _instance.Get(); }
    static bool QuestInitialized() { return questInitialized; }
    /// Forgets that a panel asked the quests to refresh (tests, a fresh start).
    static void ResetRun() { questInitialized = false; }

    void OnButtonQuestClick() { Show(); }
    void ClaimFree();
    void ViewAds();
    void SpawnFlyingStar(int value, glm::vec3 position);
    void RefreshQuestUI(const std::string& questId);
    void PlaySpawnSound();

    void LoadAchievements();
    void LoadQuests();
    void NotifiQuest();
    /// One round of the once-a-second tick (what the routine runs).
    void TickOnce();

    /// The counter of the default player under the id, or null.
    static std::shared_ptr<TimeCurrency> Counter(const std::string& id);

protected:
    void OnAwake() override;
    void OnStart() override;
    /// While the panel is in, the HUD shows the diamonds its deeds pay.
    void OnShow() override;
    void OnHide() override;

private:
    engine::Routine TickCooldown();
    engine::Routine FlyStars(int value, glm::vec3 position);

    static inline engine::Ref<Sidebar_Quest> _instance;
    static inline bool questInitialized = false;

    engine::Ref<engine::Object> achContent;
    engine::Ref<engine::Template> achItemUIRef;
    /// One row a quest id, in order.
    std::vector<engine::Ref<QuestItemUI>> questItems;
    engine::Ref<Qirv::Localization::LocalText> txtQuestTokenCoolDown;
    engine::Ref<engine::Text> txtFreePointCoolDown;
    engine::Ref<QuestManager> questManager;
    engine::Ref<Qirv::Achievement::AchievementManager> achievementManager;
    engine::Ref<engine::Button> btnAds;
    engine::Ref<engine::Button> btnFree;
    engine::Ref<engine::Object> adsNode;
    engine::Ref<engine::Transform> transformSlider;
    engine::Ref<engine::Template> flyingStarRef;
    engine::Ref<Qirv::Sound::AudioAsset> spawnResourceSfx;
    /// Shown while no quest has a text: the panel's quiet state.
    engine::Ref<engine::Object> questEmpty;
    bool _hudChanged = false;
};

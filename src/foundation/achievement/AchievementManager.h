#pragma once
// AchievementManager: the run's achievement engine. It builds one model per
// line of the designer container once, then every 0.3 s of game time reads
// each line's progress: reached steps become claimable, or claimed when the
// player already holds the step's reward record. It announces a newly
// reached step (one per line and check) and the number of lines holding a
// claimable step. One manager lives for the whole run; a later copy
// removes itself.
//
// The progress it reads belongs to higher layers (the player's level, the
// campaign, the reward records); they answer through `AchievementSources`,
// connected when the game starts.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/achievement/AchievementModel.h"

namespace Qirv::Achievement {

/// Where the checks read progress. Unset answers: no player (level lines
/// are skipped), campaign 0, no reward record.
struct AchievementSources {
    /// The default player's level, or nothing without a player or profile.
    static inline std::function<std::optional<int>()> playerLevel;
    /// The last normal chapter completed.
    static inline std::function<int()> campaignProgress;
    /// Whether a reward record is stored under the id.
    static inline std::function<bool(const std::string& id)> hasRewardCache;
    static void Reset() {
        playerLevel = nullptr;
        campaignProgress = nullptr;
        hasRewardCache = nullptr;
    }
};

class AchievementManager : public engine::Component {
public:
    using Element = AchievementModel::Element;
    using ElementPtr = std::shared_ptr<Element>;
    using OnAchievementDone = engine::Event<const ElementPtr&>;
    using OnAchievementDoneCount = engine::Event<int>;

    static void Describe(engine::Fields<AchievementManager>& f);

    static AchievementManager* Instance() { return _instance.Get(); }

    /// Builds the lines the first time; later calls do nothing.
    void InitializeAchievement();
    /// Starts the checks the first time (first after `delay` seconds, then
    /// every 0.3 s); later calls do nothing, also once the checks ended.
    void StartCheckAchievement(float delay);

    const std::vector<std::shared_ptr<AchievementModel>>& Achievements() const { return _achievements; }
    int TotalDone() const { return _totalDone; }

    /// Listeners of a newly reached step. An owner drops its listener when it goes.
    engine::ListenerId AddAchievementDoneListener(const engine::Handle* owner,
                                                  std::function<void(const ElementPtr&)> listener) {
        return _onAchievementDone.Add(owner, std::move(listener));
    }
    void RemoveAchievementDoneListener(engine::ListenerId id) { _onAchievementDone.Remove(id); }
    /// Listeners of the number of lines holding a claimable step.
    engine::ListenerId AddAchievementDoneCountListener(const engine::Handle* owner, std::function<void(int)> listener) {
        return _onAchievementDoneCount.Add(owner, std::move(listener));
    }
    void RemoveAchievementDoneCountListener(engine::ListenerId id) { _onAchievementDoneCount.Remove(id); }

    /// Claiming goes through the line's model; this does nothing.
    void ClaimAchievement(const std::string& achievementId) { (void)achievementId; }

    /// One line's check with this progress: true when it holds a claimable step.
    bool CheckValue(AchievementModel& model, int progressValue);
    /// The check with the player's level; false (and skipped) without a player.
    bool CheckLevel(AchievementModel& model);
    bool CheckCampaign(AchievementModel& model);
    bool CheckLeague(AchievementModel& model);
    /// Whether a reward record is stored under the id.
    static bool CheckReward(const std::string& itemId);
    void NotifyAchievementDone(const ElementPtr& element) { _onAchievementDone.Invoke(element); }

    /// One pass of the checks over every line (what the routine runs each time).
    void CheckAll();

    bool Initialized() const { return _init; }
    bool Started() const { return _start; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CheckRoutine(float delay);

    static engine::Ref<AchievementManager> _instance;
    OnAchievementDone _onAchievementDone;
    OnAchievementDoneCount _onAchievementDoneCount;
    std::vector<std::shared_ptr<AchievementModel>> _achievements;
    bool _init = false;
    bool _start = false;
    int _totalDone = 0;
};

}  // namespace Qirv::Achievement

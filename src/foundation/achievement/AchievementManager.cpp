/*
 * Turns the designer's lines into models once, then polls them from a routine. Each pass picks a
 * progress source by line type and hands its value to CheckValue, which moves the steps forward,
 * refreshes the line and tells whether it holds a claimable step. The pass adds up these answers
 * and raises the count event only when the sum changed. Until InitializeAchievement has built the
 * lines, a pass finds an empty list.
 */
#include "foundation/achievement/AchievementManager.h"

#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Qirv::Achievement {

engine::Ref<AchievementManager> AchievementManager::_instance;

void AchievementManager::Describe(engine::Fields<AchievementManager>& f) {
    f.Base<engine::Component>().Name("Qirv.Achievement.AchievementManager");
}

void AchievementManager::Awake() {
    // A second manager destroys its own object and returns early, so the reference stays on the
    // first one.
    if (AchievementManager* live = _instance.Get(); live && live != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
}

void AchievementManager::OnDestroy() {
    // A removed copy also ends up here, so only the registered manager may clear the reference.
    if (_instance.Get() == this) _instance = engine::Ref<AchievementManager>();
}

void AchievementManager::InitializeAchievement() {
    if (_init) return;
    // Set before the load, so a missing container also counts as initialized and is not tried
    // again.
    _init = true;
    auto container = engine::Resources::Load<AchievementData_Container>(AchievementData_Container::kContainerAsset);
    if (!container) return;
    for (const auto& [key, groupRef] : container->Data) {
        (void)key;
        auto model = std::make_shared<AchievementModel>();
        AchievementAssetGroup* group = groupRef.Get();
        std::vector<std::shared_ptr<Element>> elements;
        // A null group still yields a model, but without steps; null steps are left out.
        if (group)
            for (const auto& step : group->Assets)
                if (step) elements.push_back(model->MakeElement(step->Id, step.Get()));
        model->SetAsset(group);
        // The first step decides the type of the whole line. This has to be read before the
        // elements are moved away below.
        model->SetType(!elements.empty() ? elements.front()->Asset()->Type : AchievementType::LevelUp);
        model->SetElements(std::move(elements));
        // Selects the first step as the current one, which stays null until this runs.
        model->UpdateIndex();
        _achievements.push_back(std::move(model));
    }
}

void AchievementManager::StartCheckAchievement(float delay) {
    if (_start) return;
    _start = true;
    StartRoutine(CheckRoutine(delay));
}

engine::Routine AchievementManager::CheckRoutine(float delay) {
    co_await engine::WaitSeconds(delay);
    // A routine stops with its object's deactivation, so an inactive manager
    // ends its checks for good.
    while (GetObject()->ActiveInHierarchy()) {
        CheckAll();
        co_await engine::WaitSeconds(0.3);
    }
}

void AchievementManager::CheckAll() {
    int total = 0;
    // Copy the list: a listener may build or drop lines while they are read.
    const auto models = _achievements;
    for (const auto& model : models) {
        bool holds = false;
        switch (model->Type()) {
            case AchievementType::LevelUp:
                holds = CheckLevel(*model);
                break;
            case AchievementType::Campaign:
                holds = CheckCampaign(*model);
                break;
            case AchievementType::League:
                holds = CheckLeague(*model);
                break;
            // No progress is read for these lines, so their steps stay as they are and never add
            // to the total.
            case AchievementType::JoinClan:
                break;
        }
        if (holds) ++total;
    }
    if (total != _totalDone) {
        _totalDone = total;
        _onAchievementDoneCount.Invoke(total);
    }
}

bool AchievementManager::CheckLevel(AchievementModel& model) {
    std::optional<int> level = AchievementSources::playerLevel ? AchievementSources::playerLevel() : std::nullopt;
    // Without a level the model is left untouched, keeping its last value and step states.
    if (!level) return false;
    return CheckValue(model, *level);
}

bool AchievementManager::CheckCampaign(AchievementModel& model) {
    return CheckValue(model, AchievementSources::campaignProgress ? AchievementSources::campaignProgress() : 0);
}

bool AchievementManager::CheckLeague(AchievementModel& model) { return CheckValue(model, 1); }

bool AchievementManager::CheckReward(const std::string& itemId) {
    return AchievementSources::hasRewardCache && AchievementSources::hasRewardCache(itemId);
}

// With thresholds 5, 10 and 20, progress 12 and no reward records, the first two steps become
// Done, only the first is announced, and the result is true.
bool AchievementManager::CheckValue(AchievementModel& model, int progressValue) {
    if (progressValue != model.Value()) {
        model.SetValue(progressValue);
        model.SetDirty(true);
    }
    using Status = AchievementModel::ElementStatus;
    int count = 0;
    bool announced = false;
    // A copy, because listeners called inside the loop could replace the model's steps.
    const auto elements = model.Elements();
    for (const auto& element : elements) {
        switch (element->Status()) {
            case Status::Claimed:
                break;
            case Status::Done:
                ++count;
                break;
            case Status::InProgress:
                if (progressValue < element->Value()) break;
                // A stored record means the step was paid already, so it skips Done and is not
                // announced.
                if (CheckReward(element->Id())) {
                    element->SetStatus(Status::Claimed);
                } else {
                    element->SetStatus(Status::Done);
                    ++count;
                    if (!announced) {
                        announced = true;
                        NotifyAchievementDone(element);
                    }
                }
                model.SetDirty(true);
                break;
        }
    }
    // Runs after the loop so that the current step is chosen from the final states and listeners
    // get one refresh.
    model.UpdateIndex();
    return count > 0;
}

}  // namespace Qirv::Achievement

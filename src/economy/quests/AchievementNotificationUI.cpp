/*
 * Turns finished achievement steps into notices shown one after another. The manager's listener
 * only appends to a queue; ShowRoutine takes one step per interval from its front and has
 * ShowNotification build a notice from the template. From then on the notice stands alone: it
 * holds its step and destroys itself in OnHided.
 */
#include "economy/quests/AchievementNotificationUI.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/achievement/AchievementManager.h"

using Qirv::Achievement::AchievementManager;

void AchievementNotificationUI::Describe(engine::Fields<AchievementNotificationUI>& f) {
    f.Base<engine::Component>().Name("AchievementNotificationUI");
    f.Add("itemRef", &AchievementNotificationUI::itemRef);
    f.Add("intervalShow", &AchievementNotificationUI::intervalShow);
}

// Can be called any number of times: a non-zero _listener means the subscription exists, so a step
// is not queued twice. Returns false while there is no manager, and the caller may try again.
bool AchievementNotificationUI::Listen() {
    if (_listener) return true;
    AchievementManager* manager = AchievementManager::Instance();
    if (!manager) return false;
    _listener = manager->AddAchievementDoneListener(this, [this](const ElementPtr& e) { OnAchievementDone(e); });
    return true;
}

// _started keeps OnEnable from starting a routine before this one does; two loops would empty the
// queue at twice the pace.
void AchievementNotificationUI::Start() {
    Listen();
    _started = true;
    StartRoutine(ShowRoutine());
}

void AchievementNotificationUI::OnEnable() {
    // Deactivation stops the showing routine; what was queued meanwhile waits for it.
    if (_started) StartRoutine(ShowRoutine());
}

// The listener captures this, so it has to be removed before the component goes. The manager may
// already be gone, hence the check.
void AchievementNotificationUI::OnDestroy() {
    if (AchievementManager* manager = AchievementManager::Instance(); manager && _listener)
        manager->RemoveAchievementDoneListener(_listener);
    _listener = 0;
}

void AchievementNotificationUI::OnAchievementDone(const ElementPtr& element) {
    if (element) elements.push_back(element);
}

// The wait also runs when the queue is empty, so a step may wait up to intervalShow before its
// notice. Three steps queued together at an interval of 1 appear about 0, 1 and 2 seconds after
// the next check.
engine::Routine AchievementNotificationUI::ShowRoutine() {
    while (GetObject()->ActiveInHierarchy()) {
        // The engine may come after this list in a scene: listen once it is there.
        Listen();
        if (!elements.empty()) {
            ElementPtr first = elements.front();
            elements.pop_front();
            ShowNotification(first);
        }
        co_await engine::WaitSeconds(intervalShow);
    }
}

void AchievementNotificationUI::ShowNotification(const ElementPtr& element) {
    if (!itemRef || !element) return;
    engine::Object* made = engine::Instantiate(itemRef, GetObject());
    if (!made) return;
    made->SetActive(true);
    if (auto* item = made->GetComponent<AchievementNotificationItemUI>()) item->SetModel(element);
}

void AchievementNotificationItemUI::Describe(engine::Fields<AchievementNotificationItemUI>& f) {
    f.Base<engine::Component>().Name("AchievementNotificationItemUI");
    f.Add("imgIcon", &AchievementNotificationItemUI::imgIcon);
    f.Add("txtName", &AchievementNotificationItemUI::txtName);
    f.Action("OnHided", &AchievementNotificationItemUI::OnHided);
}

void AchievementNotificationItemUI::SetModel(ElementPtr step) {
    // If the step no longer has a line, the name gets only its number and the icon stays as the
    // template has it.
    element = std::move(step);
    if (!element) return;
    std::shared_ptr<Qirv::Achievement::AchievementModel> line = element->Model();
    Qirv::Achievement::AchievementAssetGroup* group = line ? line->Asset() : nullptr;
    if (auto* name = txtName.Get()) {
        if (group) name->SetPhraseName(group->DisplayName);
        name->SetParams({std::to_string(element->Value())});
    }
    if (auto* icon = imgIcon.Get(); icon && group && group->Icon) icon->SetSprite(group->Icon.Get());
}

void AchievementNotificationItemUI::OnHided() { engine::Object::Destroy(GetObject()); }

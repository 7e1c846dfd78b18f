/*
 * Turns quest change events into notices shown one by one. `OnQuestChange` puts a completed
 * quest's id in two lists: `questdataNoti` is the queue that `ShowRoutine` empties, and
 * `dataNotifie` remembers what was already accepted until a claim removes it. The notice itself is
 * made from a template and filled from the record as it stands at that moment.
 */
#include "economy/quests/QuestNotificationUI.h"

#include <algorithm>

#include "economy/quests/QuestManager.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/ui/GameCanvas.h"

engine::Ref<QuestNotificationUI> QuestNotificationUI::_instance;

void QuestNotificationUI::Describe(engine::Fields<QuestNotificationUI>& f) {
    f.Base<engine::Component>().Name("QuestNotificationUI");
    f.Add("itemRef", &QuestNotificationUI::itemRef);
    f.Add("intervalShow", &QuestNotificationUI::intervalShow);
}

void QuestNotificationUI::Awake() {
    if (QuestNotificationUI* live = _instance.Get(); live && live != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
}

void QuestNotificationUI::Start() {
    // A copy that gave way in `Awake` must neither listen nor start a routine.
    if (_instance.Get() != this) return;
    if (QuestManager* manager = QuestManager::Instance())
        manager->AddOnQuestChangedListener(this, [this](const std::string& id) { OnQuestChange(id); });
    // Set only here, so that an enable coming before `Start` does not launch a second
    // `ShowRoutine` beside the one below.
    _started = true;
    StartRoutine(ShowRoutine());
    if (Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default())
        GetObject()->SetParent(canvas->GetObject(), false);
}

void QuestNotificationUI::OnEnable() {
    // Deactivation stops the showing routine; coming back resumes the queue.
    if (_started) StartRoutine(ShowRoutine());
}

void QuestNotificationUI::OnDestroy() {
    if (_instance.Get() == this) _instance = engine::Ref<QuestNotificationUI>();
}

// Repeated events for the same completed quest add nothing. At 5 of 5 the id enters both lists; a
// later event at 6 of 5 finds it in `dataNotifie` and stops, even if the notice was already shown.
void QuestNotificationUI::OnQuestChange(const std::string& questId) {
    std::shared_ptr<QuestData> quest = QuestManager::GetQuest(questId);
    if (!QuestManager::Completed(quest.get())) return;
    if (std::find(questdataNoti.begin(), questdataNoti.end(), questId) != questdataNoti.end()) return;
    if (std::find(dataNotifie.begin(), dataNotifie.end(), questId) != dataNotifie.end()) return;
    questdataNoti.push_back(questId);
    dataNotifie.push_back(questId);
}

// Touches only the memory of announced ids. A notice still waiting in `questdataNoti` stays
// queued.
void QuestNotificationUI::RemoveQuestNotification(const std::string& questId) {
    auto it = std::find(dataNotifie.begin(), dataNotifie.end(), questId);
    if (it != dataNotifie.end()) dataNotifie.erase(it);
}

engine::Routine QuestNotificationUI::ShowRoutine() {
    while (GetObject()->ActiveInHierarchy()) {
        if (!questdataNoti.empty()) {
            // Copied before the pop, because the reference from `front` is no longer valid once
            // the element is removed.
            std::string id = questdataNoti.front();
            questdataNoti.pop_front();
            Show(id);
        }
        // The wait runs whether or not a notice was shown, so a new id may sit in the queue for up
        // to `intervalShow` seconds.
        co_await engine::WaitSeconds(intervalShow);
    }
}

void QuestNotificationUI::Show(const std::string& questId) {
    std::shared_ptr<QuestData> quest = QuestManager::GetQuest(questId);
    // The record may have been emptied between queueing and showing; the id has already left the
    // queue, so that notice is dropped.
    if (QuestManager::IsEmpty(quest.get()) || !itemRef) return;
    engine::Object* made = engine::Instantiate(itemRef, GetObject());
    if (!made) return;
    made->SetActive(true);
    if (auto* item = made->GetComponent<QuestNotificationUIItem>()) item->SetData(*quest);
}

void QuestNotificationUIItem::Describe(engine::Fields<QuestNotificationUIItem>& f) {
    f.Base<engine::Component>().Name("QuestNotificationUIItem");
    f.Add("name", &QuestNotificationUIItem::name);
    f.Add("icon", &QuestNotificationUIItem::icon);
    f.Add("animator", &QuestNotificationUIItem::animator);
    f.Action("Close", &QuestNotificationUIItem::Close);
    f.Action("OnHide", &QuestNotificationUIItem::OnHide);
    f.Action("RunAnimationSlider", &QuestNotificationUIItem::RunAnimationSlider);
}

void QuestNotificationUIItem::SetData(const QuestData& quest) {
    if (auto* text = name.Get()) {
        text->SetPhraseName(quest.Key);
        text->SetParams({std::to_string(quest.TargetValue)});
    }
}

void QuestNotificationUIItem::Close() {
    if (auto* a = animator.Get()) a->SetTrigger("Close");
}

void QuestNotificationUIItem::OnHide() { engine::Object::Destroy(GetObject()); }

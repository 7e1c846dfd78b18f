#pragma once
// QuestNotificationUI: announces each completed daily quest once per claim
// cycle, one notice a second at most. One list lives for the whole run
// under the game canvas; a later copy removes itself.

#include <deque>
#include <string>
#include <vector>

#include "data/records/QuestData.h"
#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "foundation/localization/LocalText.h"

class QuestNotificationUI : public engine::Component {
public:
    static void Describe(engine::Fields<QuestNotificationUI>& f);
    static QuestNotificationUI* Instance() { return _instance.Get(); }

    void OnQuestChange(const std::string& questId);
    /// Forgets that the quest was announced, so it can be again.
    void RemoveQuestNotification(const std::string& questId);
    const std::deque<std::string>& Queued() const { return questdataNoti; }
    const std::vector<std::string>& Notified() const { return dataNotifie; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRoutine();
    void Show(const std::string& questId);

    static engine::Ref<QuestNotificationUI> _instance;
    engine::Ref<engine::Template> itemRef;
    float intervalShow = 1;
    std::deque<std::string> questdataNoti;
    std::vector<std::string> dataNotifie;
    bool _started = false;
};

/// One notice: the quest's text; its closing clip ends in `OnHide`.
class QuestNotificationUIItem : public engine::Component {
public:
    static void Describe(engine::Fields<QuestNotificationUIItem>& f);
    void SetData(const QuestData& quest);
    void Close();
    void OnHide();
    void RunAnimationSlider() {}

private:
    engine::Ref<Qirv::Localization::LocalText> name;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Animator> animator;
};

#pragma once
// AchievementNotificationUI: announces each newly reached achievement step,
// one notice per interval; steps reached while it is inactive wait in its
// queue.

#include <deque>
#include <memory>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "foundation/achievement/AchievementModel.h"
#include "foundation/localization/LocalText.h"

class AchievementNotificationUI : public engine::Component {
public:
    using Element = Qirv::Achievement::AchievementModel::Element;
    using ElementPtr = std::shared_ptr<Element>;
    static void Describe(engine::Fields<AchievementNotificationUI>& f);

    void OnAchievementDone(const ElementPtr& element);
    void ShowNotification(const ElementPtr& element);
    size_t Queued() const { return elements.size(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRoutine();
    bool Listen();

    engine::Ref<engine::Template> itemRef;
    float intervalShow = 1;
    std::deque<ElementPtr> elements;
    engine::ListenerId _listener = 0;
    bool _started = false;
};

/// One notice: the line's icon and its name at the step's target. Its
/// hiding clip ends in `OnHided`.
class AchievementNotificationItemUI : public engine::Component {
public:
    using Element = Qirv::Achievement::AchievementModel::Element;
    using ElementPtr = std::shared_ptr<Element>;
    static void Describe(engine::Fields<AchievementNotificationItemUI>& f);
    void SetModel(ElementPtr element);
    void OnHided();
    Element* GetElement() const { return element.get(); }

private:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<Qirv::Localization::LocalText> txtName;
    ElementPtr element;
};

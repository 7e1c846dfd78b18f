#pragma once
// QuestChestController: the quest-point chest of the quest panel. Its points
// live only in this widget (a new chest starts at 0 and nothing saves
// them); at 250 it jumps and offers its opening, which spends 250 points
// and opens the fire chest. The open button stays off for the widget's life
// once used.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

class QuestChestController : public engine::Component {
public:
    static constexpr int kChestCost = 250;
    static constexpr const char* kChestId = "Chest.Fire";

    static void Describe(engine::Fields<QuestChestController>& f);
    static QuestChestController* Instance() { return _instance.Get(); }

    int QuestPoint() const { return questPoint; }
    void SetQuestPoint(int value) {
        questPoint = value;
        RefreshUI();
    }
    static bool CanOpenChest(int points) { return points >= kChestCost; }

    void OpenChest();
    void RefreshUI();
    void SetChestAnim(const std::string& animName);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Ref<QuestChestController> _instance;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::SkeletonAnimation> skeletonChest;
    engine::Ref<engine::Button> btnOpenChest;
    engine::Ref<engine::Template> popupOpenChestRef;
    engine::Ref<engine::Text> txtProgress;
    int questPoint = 0;
};

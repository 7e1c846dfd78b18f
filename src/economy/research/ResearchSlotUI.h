#pragma once
// ResearchSlotUI: one of the player's two research slots on the research
// screen. Empty shows the free slot; Active shows the tech being
// researched, its level step, the time left, the progress and the diamond
// price of finishing at once, with the skip buttons.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/LocalBehaviour.h"

class ResearchSlotUI : public engine::Component {
public:
    static void Describe(engine::Fields<ResearchSlotUI>& f);

    enum class SlotStatus { Empty = 0, Active = 1 };
    static constexpr const char* Type_Ads = "Ads";
    static constexpr const char* Type_Diamond = "Diamond";

    const std::string& SlotId() const { return slotId; }
    void SetSlotId(const std::string& id) { slotId = id; }
    void SetSlotUpdatedListener(std::function<void()> listener);
    void SetStatus(SlotStatus status);
    SlotStatus Status() const { return _status; }
    void SetIcon(engine::Sprite* sprite);
    /// Re-reads the slot's record and redraws the time left; true when its research has finished.
    bool Refresh();
    void OnSkipDiamondClick();
    void OnSkipAdClick();

    int CurrentLevel() const { return currentLevel; }

    engine::Ref<engine::Object> emptyContent, activeContent;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtLevel, txtLevelNew;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Slider> sliProgress;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtElapsedTime;
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::Button> btnDiamond, btnAds;
    engine::Event<> onSlotUpdated;

protected:
    void Start() override;

private:
    int currentLevel = 1;
    std::string slotId;
    SlotStatus _status = SlotStatus::Empty;
};

inline void DescribeEnum(engine::EnumFields<ResearchSlotUI::SlotStatus>& e) {
    e("Empty", ResearchSlotUI::SlotStatus::Empty)("Active", ResearchSlotUI::SlotStatus::Active);
}

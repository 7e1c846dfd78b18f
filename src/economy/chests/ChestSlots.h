#pragma once
// The slots where chests wait: a conquest loot slot (a chest that costs
// keys) and a caravan slot (a chest a caravan brings home, perhaps with
// part of its load lost), and the caravan's path, which walks the camel
// along a curve as its slider moves. Slot records come from the back end
// only, so the slots show what they hold and their open buttons do nothing.

#include <string>

#include "data/records/CaravanSlotData.h"
#include "economy/chests/ChestAnimation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/tutorial/TriggerButton.h"

class LootSlot : public engine::Component {
public:
    static void Describe(engine::Fields<LootSlot>& f);

    const std::string& SlotId() const { return _slotId; }
    void SetSlotId(std::string id);
    void RefreshUI();
    void OnOpenButtonClick() {}
    bool HasChest() const { return hasChest; }

    engine::Ref<Qirv::Tutorial::TriggerButton> btnOpen;
    engine::Ref<ChestController> chestController;
    engine::Ref<engine::Text> txtOpen, txtEmpty;
    engine::Ref<engine::Image> imgLeague, imgKey;
    bool hasChest = false;

protected:
    void Start() override;

private:
    std::string _slotId;
};

class CaravanSlot : public engine::Component {
public:
    static void Describe(engine::Fields<CaravanSlot>& f);

    const std::string& SlotId() const { return _slotId; }
    void SetId(std::string slotId) { _slotId = std::move(slotId); }
    void RefreshUI(const CaravanSlotData* data);
    bool GraphicBuilt() const { return genChestGraphics; }

    engine::Ref<Qirv::Tutorial::TriggerButton> btnOpen;
    engine::Ref<ChestAnimation> chestGraphic;
    engine::Ref<engine::Text> txtOpen, txtEmpty;
    engine::Ref<engine::Image> imgLeague;
    engine::Ref<engine::Object> imgDamage;
    engine::Ref<engine::Text> txtPercentLost;
    bool genChestGraphics = false;

private:
    std::string _slotId;
    bool _listening = false;
};

class CaravanPath : public engine::Component {
public:
    static void Describe(engine::Fields<CaravanPath>& f);

    void UpdateCamelPosition(float value);
    glm::vec3 GetCurrentPosition(float rate) const;

    engine::AnimationCurve path;
    engine::Ref<engine::Transform> startPos;
    float scaleX = 1, scaleY = 1;
    int debugPointLength = 0;
    bool debugMode = false;
    engine::Ref<engine::Transform> targetTranform;

protected:
    void Start() override;

private:
    engine::Ref<engine::Slider> _sider;
};

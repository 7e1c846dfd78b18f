#pragma once
// Popup_Research: the touch research screen, opened from the city's
// academy. Tech cells of the six groups (generals and advisors share one
// list) and the two research slots. A tap on a cell, or Enter on it,
// opens that tech's pop-up; its upgrade button pays the gold and starts the
// research in a free slot. Once a second it redraws the slots,
// queues every slot whose research has finished and claims the queue one
// slot at a time, waiting while a level-up or an upgrade result is on top.
// A finished research announced by the server shows the upgrade result and
// then flies that level's experience from the slot to the HUD.

#include <memory>
#include <string>
#include <vector>

#include "economy/research/ResearchItemUI.h"
#include "economy/research/ResearchSlotUI.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "scenes/Popup.h"

class Popup_UpgradeItem;
class ResearchManager;
class ResearchSlotData;

class Popup_Research : public Popup {
public:
    static void Describe(engine::Fields<Popup_Research>& f);

    static constexpr const char* kSlot1 = "Slot.Research.1";
    static constexpr const char* kSlot2 = "Slot.Research.2";

    /// The last research screen made (it may be closed by now).
    static Popup_Research* Instance();

    void ShowUpgradeEffect(const std::string& techId, const std::string& slotId);
    void ShowExp(const std::string& techId, const std::string& slotId);
    void Load(const std::vector<std::string>& techIds, engine::Transform* container);
    void RefreshSlots();
    void SetDisplay(const std::string& techId, const ResearchSlotData& dataSlot, ResearchSlotUI* slotUI);
    void RefreshItemUIStatus(const std::vector<std::string>& techIds);
    void OnItemUpgraded(ResearchItemUI* itemUI);
    /// The tech pop-up of a cell (what a tap or Enter on it opens); its
    /// upgrade button hands the cell to OnItemUpgraded.
    Popup_UpgradeItem* OpenTech(ResearchItemUI* itemUI);
    void OnSlotUpdated();

    const std::vector<ResearchItemUI*>& ItemUIs() const { return itemUIs; }
    const std::vector<std::string>& ClaimSlotIds() const { return claimSlotIds; }
    float TimeCounter() const { return timeCounter; }
    bool Claiming() const { return claiming; }

    engine::Ref<engine::Transform> contentInf, contentSkr, contentCav, contentGen, contentManagement;
    engine::Ref<engine::Template> itemRef;
    engine::Ref<ResearchSlotUI> slot1, slot2;
    engine::Ref<engine::Template> popupUpgradingRef;

protected:
    void OnAwake() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The remote starts on the first technology of the first column.
    engine::Routine FocusFirstItem();

    std::vector<ResearchItemUI*> itemUIs;
    std::vector<std::string> claimSlotIds;
    std::shared_ptr<ResearchManager> researchManager;
    bool claiming = false;
    float timeCounter = 2;
};

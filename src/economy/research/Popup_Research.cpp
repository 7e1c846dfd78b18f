/*
 * Builds the research screen's cells from the player's tech ids and keeps them in step with the
 * records of the two slots. OnStart makes the cells first and then calls RefreshSlots, which marks
 * the busy ones. A chosen cell goes through OpenTech, the pop-up's answer, OnItemUpgraded, the
 * gold payment and StartResearch, and ends in RefreshSlots again. Update polls the slots and
 * claims finished ones; timeCounter is the pause before its next poll, and RefreshSlots and the
 * claim and result callbacks set it too. Callbacks that may come late hold a Ref to the screen and
 * test it first.
 */
#include "economy/research/Popup_Research.h"

#include "data/economy/ResearchManager.h"
#include "data/economy/ShopManager.h"
#include "data/player/Player.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/TechProgressData.h"
#include "data/root/DataManagement.h"
#include "economy/research/Popup_UpgradeItem.h"
#include "economy/research/ResearchItemUI.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "scenes/HudDisplay.h"
#include "scenes/hud/MainHud.h"

namespace {
// The static sits inside a function so that it is built on first use, whatever the order in which
// other files' statics are built.
engine::Ref<Popup_Research>& InstanceRef() {
    static engine::Ref<Popup_Research> instance;
    return instance;
}

void ShowResourceBar() {
    if (HudDisplay* hud = HudDisplay::Current()) hud->SetDisplayFlag(MainHudDisplayFlag::ShowResourceBarWithLevel);
}

/// A level-up or an upgrade result on top holds the claims back.
bool ClaimsWait() {
    Popup* top = Popup::Top();
    if (!top) return false;
    if (engine::IsExactly<Popup_UpgradingTech>(top)) return true;
    const engine::TypeInfo* type = top->Type();
    // Compared by the type's name, so this file needs no header of the level-up pop-up. If that
    // name changes, this string must follow, or claims would go on beneath it.
    return type && type->name == "Popup_Levelup";
}
}  // namespace

void Popup_Research::Describe(engine::Fields<Popup_Research>& f) {
    f.Base<Popup>().Name("Popup_Research");
    f.Add("contentInf", &Popup_Research::contentInf);
    f.Add("contentSkr", &Popup_Research::contentSkr);
    f.Add("contentCav", &Popup_Research::contentCav);
    f.Add("contentGen", &Popup_Research::contentGen);
    f.Add("contentManagement", &Popup_Research::contentManagement);
    f.Add("itemRef", &Popup_Research::itemRef);
    f.Add("slot1", &Popup_Research::slot1);
    f.Add("slot2", &Popup_Research::slot2);
    f.Add("popupUpgradingRef", &Popup_Research::popupUpgradingRef);
}

Popup_Research* Popup_Research::Instance() { return InstanceRef().Get(); }

void Popup_Research::OnAwake() {
    InstanceRef() = this;
    Popup::OnAwake();
    // Kept with the screen, so that the counters come back as it shows them
    // when a window opened over it (the market from a plus) closes.
    if (_hudDisplayFlag == MainHudDisplayFlag::None) _hudDisplayFlag = MainHudDisplayFlag::ShowResourceBarWithLevel;
    // Stays null when there is no data root. OnStart then makes no cells and Update claims
    // nothing, but the slots are still refreshed.
    if (DataManagement* root = DataManagement::Instance()) researchManager = root->GetResearchManager();
}

void Popup_Research::OnStart() {
    Popup::OnStart();
    ShowResourceBar();
    if (slot1) {
        // The id has to be set before the first RefreshSlots, which finds the slot's record by
        // SlotId().
        slot1->SetSlotId(kSlot1);
        slot1->SetSlotUpdatedListener([this] { OnSlotUpdated(); });
    }
    if (slot2) {
        slot2->SetSlotId(kSlot2);
        slot2->SetSlotUpdatedListener([this] { OnSlotUpdated(); });
    }
    if (ResearchManager* m = researchManager.get()) {
        Load(m->Player_TechIds_Inf(), contentInf.Get());
        Load(m->Player_TechIds_Skr(), contentSkr.Get());
        Load(m->Player_TechIds_Cav(), contentCav.Get());
        Load(m->Player_TechIds_Gen(), contentGen.Get());
        Load(m->Player_TechIds_Adv(), contentGen.Get());
        Load(m->Player_TechIds_Management(), contentManagement.Get());
    }
    // Comes after the loads because it walks itemUIs: called earlier, it would find no cells to
    // mark as busy.
    RefreshSlots();
    StartRoutine(FocusFirstItem());
}

engine::Routine Popup_Research::FocusFirstItem() {
    // The layer takes in its items over the next frames.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    auto* layer = GetObject()->GetComponent<DpadInput::DpadLayer>();
    engine::Transform* column = contentInf.Get();
    if (!layer || !column || column->ChildCount() == 0) co_return;
    if (auto* item = column->Child(0)->GetObject()->GetComponentInChildren<DpadInput::DpadItem>(false))
        layer->FocusItem(item);
}

void Popup_Research::OnDestroy() {
    // A newer screen may have taken the place already, and closing the older one must not wipe it
    // out.
    if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}

// Adds a cell under the container for each id the manager knows and appends it to itemUIs; other
// ids are skipped. Nothing is cleared first, which lets generals and advisors fill one container
// in two calls, but a second call with the same ids would double the cells.
void Popup_Research::Load(const std::vector<std::string>& techIds, engine::Transform* container) {
    if (!researchManager || !itemRef || !container) return;
    for (const std::string& id : techIds) {
        TechModel* model = researchManager->Player_GetTech(id);
        if (!model) continue;
        engine::Object* made = engine::Instantiate(itemRef, container->GetObject());
        ResearchItemUI* cell = made ? made->GetComponentInChildren<ResearchItemUI>(true) : nullptr;
        if (!cell) continue;
        itemUIs.push_back(cell);
        cell->SetData(id, model->Asset());
        cell->SetUpgradedListener([this](ResearchItemUI* item) { OnItemUpgraded(item); });
        // A tap on a cell (or Enter on it) moves the focus there, as the
        // arrows would, so that the cell last chosen shows as chosen, and
        // opens the tech's pop-up, whose upgrade button starts the research.
        auto* button = made->GetComponentInChildren<engine::Button>(true);
        auto* item = made->GetComponentInChildren<DpadInput::DpadItem>(true);
        if (button) {
            // Inside this block the name itemRef means the cell's DpadItem and hides the member of
            // that name, the cell template. Both Refs are tested again at the tap.
            engine::Ref<DpadInput::DpadItem> itemRef = item;
            engine::Ref<ResearchItemUI> cellRef = cell;
            button->onClick.AddListener(cell, [this, itemRef, cellRef] {
                auto* layer = GetObject()->GetComponent<DpadInput::DpadLayer>();
                if (layer && itemRef) layer->FocusItem(itemRef.Get());
                if (cellRef) OpenTech(cellRef.Get());
            });
        }
    }
}

Popup_UpgradeItem* Popup_Research::OpenTech(ResearchItemUI* itemUI) {
    if (!itemUI || !itemUI->Asset()) return nullptr;
    // A cell under research has no next level to offer; its pop-up shows
    // the tech without the upgrade button.
    Popup_UpgradeItem* popup =
        Popup_UpgradeItem::Create(itemUI->Asset(), itemUI->UpgradeAsset(), itemUI->isFullIUpgrade());
    if (!popup) return nullptr;
    // Held as a Ref and tested when the answer comes, in case the cell is gone by then. The answer
    // goes through the cell's own event, to which Load tied OnItemUpgraded.
    engine::Ref<ResearchItemUI> cellRef = itemUI;
    popup->Show([cellRef](bool upgrade) {
        if (upgrade && cellRef) cellRef->onItemUpgraded.Invoke(cellRef.Get());
    });
    return popup;
}

// Reads both slot records, draws the slots that are Upgrading and gathers their tech ids, then
// passes the ids to the cells. A slot with no record or another status adds no id, so a cell whose
// research has ended loses its busy mark here.
void Popup_Research::RefreshSlots() {
    std::vector<std::string> upgrading;
    for (ResearchSlotUI* slot : {slot1.Get(), slot2.Get()}) {
        if (!slot) continue;
        auto data = Player::GetData<ResearchSlotData>(slot->SlotId());
        if (data && data->Status() == ResearchSlotData::SlotStatus::Upgrading) {
            upgrading.push_back(data->TechId);
            SetDisplay(data->TechId, *data, slot);
        }
    }
    RefreshItemUIStatus(upgrading);
    for (ResearchItemUI* cell : itemUIs) cell->RefreshData();
    // Makes the next Update poll the slots at once instead of waiting out the rest of the pause.
    timeCounter = 0;
}

void Popup_Research::SetDisplay(const std::string& techId, const ResearchSlotData&, ResearchSlotUI* slotUI) {
    if (!slotUI) return;
    slotUI->SetStatus(ResearchSlotUI::SlotStatus::Active);
    TechModel* model = researchManager ? researchManager->Player_GetTech(techId) : nullptr;
    if (model && model->Asset()) slotUI->SetIcon(ResearchItemUI::TechIcon(model->Asset()));
}

// Sets the status of every cell, not just the busy ones, so an empty list clears all the marks.
void Popup_Research::RefreshItemUIStatus(const std::vector<std::string>& techIds) {
    for (ResearchItemUI* cell : itemUIs) {
        bool busy = std::find(techIds.begin(), techIds.end(), cell->TechId()) != techIds.end();
        cell->SetStatus(busy);
    }
}

void Popup_Research::Update() {
    timeCounter -= float(engine::Time::unscaledDeltaTime());
    if (timeCounter > 0) return;
    for (ResearchSlotUI* slot : {slot1.Get(), slot2.Get()}) {
        // Refresh can answer true again on later polls while a claim is held back, so an id
        // already in the queue is not added twice.
        if (!slot || !slot->Refresh()) continue;
        if (std::find(claimSlotIds.begin(), claimSlotIds.end(), slot->SlotId()) == claimSlotIds.end())
            claimSlotIds.push_back(slot->SlotId());
    }
    // Adds a second instead of setting one, which keeps the overshoot: a counter at 0.010 after a
    // frame of 0.016 falls to -0.006 and becomes 0.994, so the polls do not drift later.
    timeCounter += 1;
    if (ClaimsWait() || claimSlotIds.empty() || claiming || !researchManager) return;
    // Set before the call, so that a callback run at once still leaves it cleared. While it is
    // set, polls may append ids but start no other claim, so the front entry is still the claimed
    // one when the callback erases it.
    claiming = true;
    engine::Ref<Popup_Research> self(this);
    researchManager->Claim(claimSlotIds.front(), [self] {
        if (!self) return;
        if (!self->claimSlotIds.empty()) self->claimSlotIds.erase(self->claimSlotIds.begin());
        // Leaves two seconds before the next poll, so with both slots finished the second claim
        // follows no sooner than that, unless RefreshSlots resets the counter in between.
        self->timeCounter = 2;
        self->claiming = false;
        ShowResourceBar();
    });
}

void Popup_Research::ShowUpgradeEffect(const std::string& techId, const std::string& slotId) {
    TechModel* model = researchManager ? researchManager->Player_GetTech(techId) : nullptr;
    if (!model || !popupUpgradingRef) return;
    engine::Object* made = engine::Instantiate(popupUpgradingRef);
    auto* result = made ? made->GetComponentInChildren<Popup_UpgradingTech>(true) : nullptr;
    if (!result) {
        if (made) engine::Object::Destroy(made);
        return;
    }
    engine::Ref<Popup_Research> self(this);
    result->ShowWithTechId(techId, model->Asset(), [self, techId, slotId] {
        if (!self) return;
        // Runs when the result closes. ClaimsWait no longer holds the claims back then, so this
        // pause keeps the next one off for another 3.3 seconds, unless RefreshSlots sets the
        // counter to zero.
        self->timeCounter = 3.3f;
        self->ShowExp(techId, slotId);
    });
}

void Popup_Research::ShowExp(const std::string& techId, const std::string& slotId) {
    // Any id other than kSlot1 is taken as the second slot. If that slot is not bound, the
    // experience flies from the origin.
    ResearchSlotUI* from = slotId == kSlot1 ? slot1.Get() : slot2.Get();
    auto progress = Player::GetData<TechProgressData>(techId);
    int level = progress ? progress->Level : 0;
    ResearchCostData_Container* costs = ResearchCostData_Container::Load();
    if (!costs) return;
    for (const auto& row : costs->ResearchUpgradeData) {
        // The progress record already holds the new level, so a tech that went from 2 to 3 takes
        // ExpGain from the row of level 3. Without a matching row nothing flies.
        if (!row || row->Level() != level) continue;
        glm::vec3 at = from ? from->GetObject()->GetTransform()->Position() : glm::vec3(0);
        if (MainHud* hud = MainHud::Default()) hud->ShowFlyingExp(row->ExpGain, at);
        return;
    }
}

void Popup_Research::OnItemUpgraded(ResearchItemUI* itemUI) {
    if (!itemUI || !itemUI->UpgradeAsset()) return;
    ShopManager* shop = ShopManager::Instance();
    if (!shop) return;
    // Copied out of the cell because the payment may answer later. The research starts only from
    // that answer, and a refused payment starts nothing.
    std::string techId = itemUI->TechId();
    engine::Ref<Popup_Research> self(this);
    shop->TryToSpendGold(itemUI->UpgradeAsset()->Cost, [self, techId](bool ok) {
        if (!ok || !self || !self->researchManager) return;
        self->researchManager->StartResearch(techId, [self] {
            if (self) self->RefreshSlots();
        });
    });
}

void Popup_Research::OnSlotUpdated() { RefreshSlots(); }

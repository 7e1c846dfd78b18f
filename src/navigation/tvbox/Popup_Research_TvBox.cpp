/*
 * Lists the player's technologies as cells and raises the focused one when a hold bar fills or the
 * upgrade button is used. Show builds the cells through Load; a cell gaining focus reaches
 * RefreshPopupUpgrade, which remembers it and passes its data to the side panel. Update advances
 * the bar each frame, and both ways of upgrading meet in ApplyUpgrade, which uses the remembered
 * cell to refresh the display afterwards.
 */
#include "navigation/tvbox/Popup_Research_TvBox.h"

#include "data/economy/ResearchManager.h"
#include "data/economy/TechModel.h"
#include "data/root/DataManagement.h"
#include "economy/research/ResearchItemUI.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "navigation/tvbox/Popup_UpgradeItem_TvBox.h"
#include "navigation/tvbox/UpgradeHoldBar.h"
#include "scenes/BaseController.h"

void Popup_Research_TvBox::Describe(engine::Fields<Popup_Research_TvBox>& f) {
    f.Base<Popup>();
    f.Add("_itemRef", &Popup_Research_TvBox::_itemRef);
    f.Add("_researchGroup", &Popup_Research_TvBox::_researchGroup);
    f.Add("_popupUpgradeItem", &Popup_Research_TvBox::_popupUpgradeItem);
    f.Add("imgUpgradeBar", &Popup_Research_TvBox::imgUpgradeBar);
    f.Action("UpgrageTheCard", &Popup_Research_TvBox::UpgrageTheCard);
    f.Action("Close", &Popup_Research_TvBox::Close);
}

void Popup_Research_TvBox::OnAwake() {
    Popup::OnAwake();
    // A borrowed pointer that this screen never frees; without a data root it stays null, and Show
    // and Load then add no cells.
    if (DataManagement* root = DataManagement::Instance()) _researchManager = root->GetResearchManager().get();
    _hudDisplayFlag = MainHudDisplayFlag::Bar_Gold;
}

void Popup_Research_TvBox::Show() {
    Popup::Show();
    _focusHold.Hold(GetObject());
    engine::Object* content = _researchGroup.empty() ? nullptr : _researchGroup[0].Get();
    if (_researchManager && content) {
        const ResearchManager& m = *_researchManager;
        // The six id lists go into one container, so this order, infantry first and management
        // last, is the order in which the cells are created.
        for (const std::vector<std::string>* ids :
             {&m.Player_TechIds_Inf(), &m.Player_TechIds_Skr(), &m.Player_TechIds_Cav(), &m.Player_TechIds_Gen(),
              &m.Player_TechIds_Adv(), &m.Player_TechIds_Management()})
            Load(*ids, content);
    }
    FocusOnFirstCard();
}

void Popup_Research_TvBox::Load(const std::vector<std::string>& techIds, engine::Object* content) {
    if (!content || !_itemRef || !_researchManager) return;
    for (const std::string& id : techIds) {
        TechModel* model = _researchManager->Player_GetTech(id);
        if (!model) continue;
        engine::Object* object = engine::Instantiate(_itemRef.Get(), content);
        auto* cell = object ? object->GetComponent<ResearchItemUI>() : nullptr;
        // A copy without the cell component cannot show a technology, so it is destroyed rather
        // than left in the container, and the loop goes on to the next id.
        if (!cell) {
            if (object) engine::Object::Destroy(object);
            continue;
        }
        object->SetName(id);  // each cell is found by its technology
        _itemUIs.push_back(cell);
        cell->SetData(id, model->Asset());
        cell->SetUpgradedListener([this](ResearchItemUI* item) { OnItemUpgraded(item); });
        cell->OnFocused = [this](ResearchItemUI* item) { RefreshPopupUpgrade(item); };
        // A tap on a cell gives it the focus, as the remote would.
        if (auto* button = object->GetComponent<engine::Button>())
            if (auto* item = object->GetComponentInChildren<DpadInput::DpadItem>(true)) {
                // The click looks up the manager and the root layer when it happens, not when the
                // cell is made, and tests the Ref, so a focus item that is gone by then is
                // skipped.
                engine::Ref<DpadInput::DpadItem> itemRef = item;
                button->onClick.AddListener(cell, [itemRef] {
                    DpadInput::DpadManager* manager = DpadInput::DpadManager::Instance();
                    DpadInput::DpadLayer* root = manager ? manager->RootLayer() : nullptr;
                    if (root && itemRef) root->FocusItem(itemRef.Get());
                });
            }
    }
}

void Popup_Research_TvBox::FocusOnFirstCard() {
    DpadInput::DpadManager* manager = DpadInput::DpadManager::Instance();
    DpadInput::DpadLayer* root = manager ? manager->RootLayer() : nullptr;
    engine::Object* content = _researchGroup.empty() ? nullptr : _researchGroup[0].Get();
    if (!root || !content || content->ChildCount() == 0) return;
    if (auto* item = content->Child(0)->GetComponentInChildren<DpadInput::DpadItem>(true)) root->FocusItem(item);
}

void Popup_Research_TvBox::RefreshPopupUpgrade(ResearchItemUI* itemUI) {
    _curResearchItemUi = itemUI;
    if (!itemUI || !_popupUpgradeItem) return;
    // The panel's Show takes no arguments: its inputs are these three fields, which must hold this
    // cell's data before the call.
    Popup_UpgradeItem_TvBox& panel = *_popupUpgradeItem;
    panel._techAsset = itemUI->Asset();
    panel._upgradeAsset = itemUI->UpgradeAsset();
    panel._isFullUpgrade = itemUI->isFullIUpgrade();
    panel.Show();
}

void Popup_Research_TvBox::OnItemUpgraded(ResearchItemUI* itemUI) { (void)itemUI; }

float Popup_Research_TvBox::BarWidth() const {
    // The image's width doubles as the hold progress; without an image the progress reads as 0
    // every frame.
    return imgUpgradeBar ? imgUpgradeBar->GetObject()->GetTransform()->SizeDelta().x : 0.0f;
}

void Popup_Research_TvBox::SetBarWidth(float width) {
    if (!imgUpgradeBar) return;
    engine::Transform* t = imgUpgradeBar->GetObject()->GetTransform();
    t->SetSizeDelta({width, t->SizeDelta().y});
}

// Expects the caller to have checked CanUpgrade. The cell rereads its data before the panel is
// refilled, since the panel takes its upgrade asset and full flag from the cell and would
// otherwise be given the old ones. Emptying the bar means the next level needs a full hold of its
// own.
void Popup_Research_TvBox::ApplyUpgrade() {
    if (_popupUpgradeItem) _popupUpgradeItem->UpgradeCard();
    SetBarWidth(0);
    if (ResearchItemUI* cell = _curResearchItemUi.Get()) {
        cell->RefreshData();
        RefreshPopupUpgrade(cell);
    }
}

void Popup_Research_TvBox::UpgrageTheCard() {
    if (_popupUpgradeItem && _popupUpgradeItem->CanUpgrade()) ApplyUpgrade();
}

void Popup_Research_TvBox::CheckUpgradeBar() {
    if (!_popupUpgradeItem || !_popupUpgradeItem->CanUpgrade()) return;
    const float width =
        UpgradeHoldBar::Step(BarWidth(), UpgradeHoldBar::ConfirmHeld(), float(engine::World::Current().DeltaTime()));
    SetBarWidth(width);
    // The test is "at least", not "equal", so a step that overshoots, say from 395 to 403, would
    // still trigger the upgrade.
    if (width >= kBarFull) ApplyUpgrade();
}

void Popup_Research_TvBox::Update() { CheckUpgradeBar(); }

// Unlike the card screen, this one has no keys to give back, since its Show hides none.
void Popup_Research_TvBox::Close() {
    if (BaseController* controller = BaseController::Controller()) controller->ShowMainPopup();
    _focusHold.Release();
    Popup::Close();
}

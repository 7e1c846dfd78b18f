#pragma once
// Popup_Research_TvBox: the research screen the main HUD opens. Every
// technology of the player stands as a cell in one container; the side
// panel describes the focused cell, and holding the confirm key until the
// bar is full raises the technology at once (a tap on a cell focuses it;
// the panel's Upgrade button raises it at once). There are no research
// slots and no timers here, and every remote key reaches the focus layer.

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "navigation/tvbox/RootFocusHold.h"
#include "scenes/Popup.h"
#include "scenes/hud/HudScreens.h"
#include "scenes/widgets/Buttons.h"

#include "economy/research/ResearchItemUI.h"
#include "navigation/tvbox/Popup_UpgradeItem_TvBox.h"
class ResearchManager;

class Popup_Research_TvBox : public Popup, public IHudScreen, public IUpgradeCardScreen {
public:
    static void Describe(engine::Fields<Popup_Research_TvBox>& f);

    static constexpr float kBarFull = 400.0f;

    void Show() override;
    void ShowScreen() override { Show(); }
    /// Adds a cell under `content` for each id that names a technology of the player.
    void Load(const std::vector<std::string>& techIds, engine::Object* content);
    void FocusOnFirstCard();
    void RefreshPopupUpgrade(ResearchItemUI* itemUI);
    void OnItemUpgraded(ResearchItemUI* itemUI);
    /// The upgrade button's action: raises the focused technology when the panel allows it.
    void UpgrageTheCard() override;
    void CheckUpgradeBar();
    void Close() override;

    const std::vector<engine::Ref<ResearchItemUI>>& ItemUIs() const { return _itemUIs; }
    ResearchItemUI* CurrentItem() const { return _curResearchItemUi.Get(); }
    Popup_UpgradeItem_TvBox* UpgradePanel() const { return _popupUpgradeItem.Get(); }
    float BarWidth() const;

    engine::Ref<engine::Template> _itemRef;
    std::vector<engine::Ref<engine::Object>> _researchGroup;
    engine::Ref<Popup_UpgradeItem_TvBox> _popupUpgradeItem;
    engine::Ref<engine::Image> imgUpgradeBar;

protected:
    void OnAwake() override;
    void Update() override;

private:
    RootFocusHold _focusHold;
    void SetBarWidth(float width);
    void ApplyUpgrade();

    ResearchManager* _researchManager = nullptr;
    std::vector<engine::Ref<ResearchItemUI>> _itemUIs;
    engine::Ref<ResearchItemUI> _curResearchItemUi;
};

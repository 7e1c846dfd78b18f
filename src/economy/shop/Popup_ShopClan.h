#pragma once
// The clan shop: one list of chest and card offers from the clan's shop,
// with the honor counter in the HUD and the time until the offers change.
// A selection goes straight to the purchase dispatcher.

#include <memory>

#include "economy/shop/ShopItemUI.h"
#include "engine/content/Template.h"
#include "scenes/Popup.h"

class ShopManager;
class ShopModel;

class Popup_ShopClan : public Popup {
public:
    static void Describe(engine::Fields<Popup_ShopClan>& f);

    void Show() override;
    void OnShopRefresh();
    void FillItem(ShopModel* shop, engine::Transform* parent);
    void ClearItem(engine::Transform* parent);
    void OnItemSelected(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> itemModel);
    void OnItemDestroyed();
    void SetItemSelectedListener(ShopItemUI::SelectedListener listener);
    void OnShopItemSelected(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> model);

    double RefreshLeft() const { return _shopClanRefreshLeft; }

    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Template> _cardItemRef, _chestItemRef, _cardDetailRef;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtShopClanRefreshTime;

protected:
    void OnAwake() override;

private:
    double _shopClanRefreshLeft = 0;
    ShopItemUI::OnItemSelected _onItemSelected;
    ShopManager* _shopManager = nullptr;
};

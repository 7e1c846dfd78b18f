/*
 * Builds one tile per offer of the "Shop.Clan" shop and turns a tap into a purchase. A tap runs
 * from the tile's listener to OnItemSelected, which drops offers that are bought already or belong
 * to another shop type. It raises _onItemSelected at once for a chest, and for a card after the
 * detail dialog has answered. The listener added in OnAwake then passes the offer to
 * GameUtils::Shop_Buy. OnShopRefresh rebuilds the whole list and works out the time left, on awake
 * and again when a tile reports its destruction.
 */
#include "economy/shop/Popup_ShopClan.h"

#include "data/economy/ShopManager.h"
#include "data/economy/ShopModels.h"
#include "data/root/DataManagement.h"
#include "economy/shop/ShopDialogs.h"
#include "economy/shop/ShopPurchase.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "foundation/time/ServerTime.h"
#include "foundation/ui/Toast.h"
#include "foundation/utility/Formatter.h"

namespace {
// Widened from a float, this lies a hair above 0.001, so a difference of 60000 becomes about
// 60.000003 and not slightly less than 60.
constexpr double kMilli = double(0.001f);
}

void Popup_ShopClan::Describe(engine::Fields<Popup_ShopClan>& f) {
    f.Base<Popup>().Name("Popup_ShopClan");
    f.Add("_content", &Popup_ShopClan::_content);
    f.Add("_cardItemRef", &Popup_ShopClan::_cardItemRef);
    f.Add("_chestItemRef", &Popup_ShopClan::_chestItemRef);
    f.Add("_cardDetailRef", &Popup_ShopClan::_cardDetailRef);
    f.Add("_txtShopClanRefreshTime", &Popup_ShopClan::_txtShopClanRefreshTime);
}

void Popup_ShopClan::OnAwake() {
    if (DataManagement* root = DataManagement::Instance()) _shopManager = root->GetShopManager().get();
    if (!_shopManager) _shopManager = ShopManager::Instance();
    OnShopRefresh();
    _onItemSelected.Add(
        this, [this](ShopItemUI* ui, std::shared_ptr<ShopItemModel> m) { OnShopItemSelected(ui, std::move(m)); });
}

void Popup_ShopClan::Show() {
    // The flag is read as the pop-up goes on the stack.
    _hudDisplayFlag = MainHudDisplayFlag::Bar_Honor;
    Popup::Show();
}

// Without a shop the old tiles still go and none replace them, while the time left keeps its last
// value, 0 at first.
void Popup_ShopClan::OnShopRefresh() {
    ShopModel* shop = _shopManager ? _shopManager->GetShop("Shop.Clan") : nullptr;
    ClearItem(_content.Get());
    FillItem(shop, _content.Get());
    if (shop) _shopClanRefreshLeft = (shop->_refreshTime - Qirv::PlayFab::ServerTime::Now()) * kMilli;
    if (_txtShopClanRefreshTime) {
        _txtShopClanRefreshTime->SetParams({Qirv::Utility::Formatter::TimeToString(_shopClanRefreshLeft)});
        _txtShopClanRefreshTime->UpdateLocalization();
    }
}

void Popup_ShopClan::ClearItem(engine::Transform* parent) {
    if (!parent) return;
    // The rising index needs Destroy to leave the child list as it is during the loop; if children
    // left it at once, every other one would be skipped.
    for (size_t i = 0; i < parent->ChildCount(); ++i) engine::Object::Destroy(parent->Child(i)->GetObject());
}

void Popup_ShopClan::FillItem(ShopModel* shop, engine::Transform* parent) {
    if (!shop || !parent) return;
    for (const auto& offer : shop->Items()) {
        const engine::Ref<engine::Template>& ref =
            offer->_itemFlag == ShopItemFlag::Chest ? _chestItemRef : _cardItemRef;
        engine::Object* made = ref ? engine::Instantiate(ref, parent->GetObject(), false) : nullptr;
        ShopItemUI* tile = made ? made->GetComponent<ShopItemUI>() : nullptr;
        if (!tile) {
            if (made) engine::Object::Destroy(made);
            continue;
        }
        made->SetActive(true);
        // Both listeners are in place before SetData, so the tile can already report back while it
        // takes its offer.
        tile->SetSelectedListener(
            [this](ShopItemUI* ui, std::shared_ptr<ShopItemModel> m) { OnItemSelected(ui, std::move(m)); });
        tile->SetDestroyedListener([this] { OnItemDestroyed(); });
        tile->SetData(offer);
    }
}

void Popup_ShopClan::OnItemSelected(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> itemModel) {
    if (!itemModel || itemModel->_shopType != ShopItemModel::ShopType::Clan) return;
    if (itemModel->_purchased) {
        Qirv::Toast::Toast::Message("shop.format.price_purchased");
        return;
    }
    if (itemModel->_itemFlag == ShopItemFlag::Chest) {
        // A chest needs no dialog from this class; an offer that is neither chest nor card does
        // nothing.
        _onItemSelected.Invoke(itemUI, itemModel);
    } else if (itemModel->_itemFlag == ShopItemFlag::Card) {
        engine::Object* made = _cardDetailRef ? engine::Instantiate(_cardDetailRef) : nullptr;
        auto* dialog = made ? made->GetComponentInChildren<ShopDetailCard>(true) : nullptr;
        if (!dialog) return;
        engine::Ref<Popup_ShopClan> self(this);
        // The dialog can outlive both the pop-up and the tile, for instance when a refresh
        // rebuilds the list. The references are therefore resolved only when the answer comes, and
        // listeners may receive a null tile; the model is shared and stays alive.
        engine::Ref<ShopItemUI> tile(itemUI);
        dialog->Show(
            itemModel->_itemId, int(itemModel->_price), itemModel->_priceType, itemModel->_quantity,
            [self, tile, itemModel](bool) {
                if (Popup_ShopClan* shop = self.Get()) shop->_onItemSelected.Invoke(tile.Get(), itemModel);
            },
            MainHudDisplayFlag::Bar_Honor);
    }
}

void Popup_ShopClan::OnItemDestroyed() { OnShopRefresh(); }

void Popup_ShopClan::SetItemSelectedListener(ShopItemUI::SelectedListener listener) {
    _onItemSelected.Add(this, std::move(listener));
}

void Popup_ShopClan::OnShopItemSelected(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> model) {
    GameUtils::Shop_Buy(itemUI, std::move(model));
}

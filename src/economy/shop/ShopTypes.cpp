/*
 * Registers the shop's component classes with the engine and fills the HudScreens::shopBuy hook,
 * through which a selection made elsewhere reaches GameUtils::Shop_Buy.
 */
#include "economy/shop/ShopTypes.h"

#include "economy/shop/MerchandiseBehaviour.h"
#include "economy/shop/Popup_Shop.h"
#include "economy/shop/Popup_ShopClan.h"
#include "economy/shop/ShopDialogs.h"
#include "economy/shop/ShopItemUI.h"
#include "economy/shop/ShopPreview.h"
#include "economy/shop/ShopPurchase.h"
#include "engine/core/Fields.h"
#include "scenes/hud/HudScreens.h"

void RegisterShopTypes() {
    using engine::Register;
    Register<ShopItemUI>();
    Register<ShopItemUI_Chest>();
    Register<ShopItemUI_Daily>();
    Register<ShopItemUI_FreeChest>();
    Register<ShopItemUI_Resource>();
    Register<ShopItemUI_ResourceDiamond>();
    Register<ShopItemUI_SpecialDeal>();
    Register<SpecialDealItemUI>();
    Register<Popup_Shop>();
    Register<ShopEmptyNote>();
    Register<Popup_ShopClan>();
    Register<ShopDetailCard>();
    Register<Popup_ConfirmBuyCard>();
    Register<ShopCardProgressBar>();
    Register<MerchandiseBehaviour>();
    Register<ShopPreview::Offer>();
    Register<ShopPreview>();
    // Whoever opens the shop hands its selections to the dispatcher.
    HudScreens::shopBuy = [](engine::Object* item, std::shared_ptr<ShopItemModel> model) {
        // An item that is null or has no ShopItemUI is passed on as a null tile. The dispatcher
        // accepts that, because the offer itself travels in the model; the tile serves for the
        // redraw and the deal's chest id.
        GameUtils::Shop_Buy(item ? item->GetComponent<ShopItemUI>() : nullptr, std::move(model));
    };
}

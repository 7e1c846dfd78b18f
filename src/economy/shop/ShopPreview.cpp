/*
 * Fills the shop manager with offers written in the scene and opens the shop popups on them. Start
 * makes sure a player exists, sets the balances and calls Stock, which groups the flat offer list
 * into shop models; stocking has to come before a market is opened on it. A selection in the
 * market goes to the game's usual purchase hook, unless it is a chest and a reply text is present.
 * In that case BuyChest asks for confirmation, and DeliverChest grants the rewards in memory and
 * plays the opening.
 */
#include "economy/shop/ShopPreview.h"

#include <map>

#include "data/assets/CardAsset.h"
#include "data/economy/ShopManager.h"
#include "data/economy/ShopModels.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "economy/chests/ChestIds.h"
#include "economy/chests/Popup_OpenChest.h"
#include "economy/shop/Popup_Shop.h"
#include "economy/shop/Popup_ShopClan.h"
#include "economy/shop/ShopChestHooks.h"
#include "economy/shop/ShopPurchase.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/json/JsonParse.h"
#include "foundation/time/ServerTime.h"
#include "scenes/hud/HudScreens.h"

void ShopPreview::Offer::Describe(engine::Fields<Offer>& f) {
    f.Name("ShopPreview.Offer");
    f.Add("shop", &Offer::shop);
    f.Add("packId", &Offer::packId);
    f.Add("itemId", &Offer::itemId);
    f.Add("quantity", &Offer::quantity);
    f.Add("priceType", &Offer::priceType);
    f.Add("price", &Offer::price);
    f.Add("purchased", &Offer::purchased);
}

void ShopPreview::Describe(engine::Fields<ShopPreview>& f) {
    f.Base<engine::Component>().Name("ShopPreview");
    f.Add("offers", &ShopPreview::offers);
    f.Add("refreshSeconds", &ShopPreview::refreshSeconds);
    f.Add("gold", &ShopPreview::gold);
    f.Add("diamonds", &ShopPreview::diamonds);
    f.Add("marketRef", &ShopPreview::marketRef);
    f.Add("clanRef", &ShopPreview::clanRef);
    f.Add("chestReply", &ShopPreview::chestReply);
    f.Action("OpenMarket", &ShopPreview::OpenMarket);
    f.Action("OpenClanShop", &ShopPreview::OpenClanShop);
}

void ShopPreview::Start() {
    // Opened on its own, the scene finds the card bundles not yet loaded.
    CardAsset::Cache().Load();
    // A player that already exists is kept with its records; only its gold and diamonds are
    // overwritten below.
    if (!Player::Default()) {
        // A player of the show-case's own, never saved: the new game's records.
        Player* player = Player::Create("ShopPreview");
        if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) player->LoadGame(text->Text());
        player->SetProfile(player->Data().Get<ProfileData>("Profile.Default"));
    }
    if (Player* player = Player::Default(); player && player->Profile()) {
        player->Profile()->gold = gold;
        player->Profile()->diamond = diamonds;
    }
    Stock();
}

void ShopPreview::Stock() {
    DataManagement* root = DataManagement::Instance();
    ShopManager* manager = root ? root->GetShopManager().get() : nullptr;
    if (!manager) return;
    // The server clock counts in milliseconds: the default 3600 seconds add 3600000. All shops
    // stocked in one call share this time.
    double refresh = Qirv::PlayFab::ServerTime::Now() + refreshSeconds * 1000.0;
    std::vector<std::shared_ptr<ShopModel>> shops;
    std::map<std::string, ShopModel*> byId;
    for (const Offer& o : offers) {
        // A reference to the map's slot, so assigning to it below also records the shop for later
        // offers. Offers for shops A, B, A thus give two models, A holding two items, in the order
        // the ids first appear.
        ShopModel*& shop = byId[o.shop];
        if (!shop) {
            auto made = std::make_shared<ShopModel>();
            made->_id = o.shop;
            made->_refreshTime = refresh;
            // The map holds a bare pointer and the vector owns the model. Growth of the vector
            // moves the shared pointers, not the models, so the pointer stays good.
            shop = made.get();
            shops.push_back(std::move(made));
        }
        auto item = std::make_shared<ShopItemModel>();
        item->_packId = o.packId;
        item->_itemId = o.itemId;
        item->_quantity = o.quantity;
        item->_priceType = o.priceType;
        item->_price = o.price;
        item->_purchased = o.purchased;
        item->_shopType = ShopItemModel::GetShopType(o.shop);
        // The flag comes from the item id and the type from the shop id. OpenMarket relies on the
        // flag to tell chests from the rest.
        item->_itemFlag = ShopItemModel::GetItemFlag(o.itemId);
        shop->AddItem(std::move(item));
    }
    manager->SetShopModels(std::move(shops));
}

void ShopPreview::OpenMarket() {
    engine::Object* made = marketRef ? engine::Instantiate(marketRef) : nullptr;
    auto* shop = made ? made->GetComponentInChildren<Popup_Shop>(true) : nullptr;
    if (!shop) return;
    // The market may outlive this component, so the callback holds a reference it can test instead
    // of a bare this.
    engine::Ref<ShopPreview> self(this);
    shop->Show(IHudShop::ItemSelected([self](engine::Object* item, std::shared_ptr<ShopItemModel> model) {
                   if (self && model && model->_itemFlag == ShopItemFlag::Chest && !self->chestReply.empty()) {
                       self->BuyChest(std::move(model));
                       return;
                   }
                   if (HudScreens::shopBuy) HudScreens::shopBuy(item, std::move(model));
               }),
               -1);
}

void ShopPreview::BuyChest(std::shared_ptr<ShopItemModel> model) {
    if (!model || !ShopChestHooks::openChestInfo) return;
    engine::Ref<ShopPreview> self(this);
    // Worked out before the model is moved into the call below, after which its item id can no
    // longer be read here.
    std::string chestId = ChestIds::WithLeague(model->_itemId, 1);
    ShopChestHooks::openChestInfo(std::move(model), [self, chestId](PopupResult result) {
        // Any result other than CONFIRM ends the purchase with nothing granted.
        if (result == PopupResult::CONFIRM && self) self->DeliverChest(chestId);
    });
}

// The order matters: read the reply, create the popup, note the balances, grant, then show. A
// reply that cannot be parsed or a popup that cannot be created ends it before anything is
// granted.
void ShopPreview::DeliverChest(const std::string& chestId) {
    Qirv::Json::JsonValue reply;
    try {
        reply = Qirv::Json::ParseJsonText(chestReply);
    } catch (const std::exception& e) {
        engine::log::Error("shop", "the show-case's chest reply cannot be read: {}", e.what());
        return;
    }
    Popup_OpenChest* popup = Popup_OpenChest::Create();
    if (!popup) return;
    // Balances are taken before the grant, so the revealed currencies count up from them.
    Popup_OpenChest::CacheResources();
    Player* player = Player::Default();
    // With 500 gold held and a reward of 100, the noted balance is 500 and the profile then holds
    // 600. Rewards that are neither cards, gold nor diamonds add nothing to the player.
    for (const RewardItemData& reward : GameUtils::GetChestItems(reply)) {
        if (reward.ContainsCard())
            player->AddCard(reward.Id, reward.Qty);
        else if (player->Profile() && reward.Id == "Resource.Gold")
            player->Profile()->AddGold(reward.Qty);
        else if (player->Profile() && reward.Id == "Resource.Diamond")
            player->Profile()->AddDiamond(reward.Qty);
    }
    popup->Show(chestId, false);
    // The opening gets the whole reply, including rewards the loop above passed over.
    GameUtils::OnGetBuyChestResult(true, reply, popup->GetObject());
}

void ShopPreview::OpenClanShop() {
    engine::Object* made = clanRef ? engine::Instantiate(clanRef) : nullptr;
    // Shown without a selection callback, so the chest reply plays no part here.
    if (auto* shop = made ? made->GetComponentInChildren<Popup_ShopClan>(true) : nullptr) shop->Show();
}

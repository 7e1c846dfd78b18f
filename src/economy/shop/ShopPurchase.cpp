/*
 * Routes a selected shop offer by its shop type and item flag, and turns chest replies into
 * rewards. A chest offer first goes to the information hook; the answer comes back to
 * OnChestInfoAnswer, which compares the price with the player's event resource and may place a
 * diamond top-up prompt before the call to Shop_BuyChest. Answers can arrive after Shop_Buy has
 * returned, so the callbacks carry their own tile reference and shared offer. The reply side is
 * separate: OnGetBuyChestResult reads the rewards through GetChestItems and passes them to the
 * opening hook.
 */
#include "economy/shop/ShopPurchase.h"

#include "data/economy/CurrencyConverter.h"
#include "data/economy/ShopManager.h"
#include "data/economy/ShopModels.h"
#include "data/player/Player.h"
#include "economy/shop/ShopChestHooks.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/json/JsonReader.h"
#include "foundation/ui/Toast.h"
#include "scenes/AppController.h"
#include "scenes/Popup_Confirm.h"

namespace GameUtils {
namespace {
using Type = ShopItemModel::ShopType;

int Diamonds() {
    Player* p = Player::Default();
    return p ? p->Diamond() : 0;
}

// With no player or no profile the balance counts as zero, so a priced offer shows its whole price
// as the shortfall.
int EventBalance(const char* id) {
    Player* p = Player::Default();
    return p && p->Profile() ? p->Profile()->GetEventResource(id) : 0;
}

/// After a top-up prompt: the purchase goes ahead only when the diamonds reach.
std::function<void(PopupResult)> TopUp(engine::Ref<ShopItemUI> itemUI, std::shared_ptr<ShopItemModel> model,
                                       int diamondPrice) {
    // The captures are copies, because the prompt is answered after OnChestInfoAnswer has
    // returned.
    return [itemUI, model, diamondPrice](PopupResult result) {
        if (result != PopupResult::CONFIRM) return;
        // The balance is read when the prompt is answered, not when it opens. Holding exactly the
        // price is enough: at a price of 50, 50 diamonds go on and 49 bring the toast.
        if (Diamonds() < diamondPrice) {
            Qirv::Toast::Toast::Warning("common.not_enough_diamond");
            return;
        }
        Shop_BuyChest(itemUI.Get(), model);
    };
}

void OnChestInfoAnswer(PopupResult result, engine::Ref<ShopItemUI> itemUI,
                       const std::shared_ptr<ShopItemModel>& model) {
    if (result != PopupResult::CONFIRM) return;
    // A free chest leaves here, before any price is looked at.
    if (model->_shopType == Type::Free) {
        if (AppController* app = AppController::Instance()) app->PreventReload();
        return;
    }
    const std::string& type = model->_priceType;
    struct EventPrice {
        const char* id;
        int (*toDiamond)(int64_t);
        Popup_Confirm* (*prompt)(int, PopupCallback);
    };
    static const EventPrice kEvents[] = {
        {"EventResource.DarkSoul", &CurrencyConverter::DarkSoulToDiamond, &Popup_Confirm::ShowWithMissingDarkSoul},
        {"EventResource.Fame", &CurrencyConverter::DarkSoulToDiamond, &Popup_Confirm::ShowWithMissingFame},
        {"EventResource.GoldIngot", &CurrencyConverter::GoldIngotToDiamond, &Popup_Confirm::ShowWithMissingGoldIngot},
    };
    for (const EventPrice& e : kEvents) {
        if (type != e.id) continue;
        // Only the part the player lacks is converted: a price of 120 against a balance of 80
        // leaves 40, and the prompt gets that 40 while TopUp gets its price in diamonds.
        float shortfall = model->_price - float(EventBalance(e.id));
        if (shortfall > 0) {
            int amount = int(shortfall);
            int diamonds = e.toDiamond(amount);
            e.prompt(amount, TopUp(itemUI, model, diamonds));
            return;
        }
        // The balance covers the price, so the search ends and control falls through to the chest
        // call below. A price type outside the table gets there too, unless it is honor.
        break;
    }
    // An honor offer priced at zero passes on to the chest call.
    if (type == "Resource.Honor" && model->_price > 0) {
        // There is no honor balance to pay from.
        Qirv::Toast::Toast::Warning("common.not_enough_honor");
        return;
    }
    Shop_BuyChest(itemUI.Get(), model);
}
}  // namespace

// The order of the tests matters: the shop type decides first for diamond and gold offers, so a
// gold offer goes to BuyGold whatever its item flag says. The flag is looked at next, and special
// deals come last.
void Shop_Buy(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> model) {
    if (!model) return;
    if (model->_shopType == Type::Diamond) return;
    if (model->_shopType == Type::Gold) {
        if (ShopManager* shop = ShopManager::Instance()) shop->BuyGold(*model);
        return;
    }
    if (model->_itemFlag == ShopItemFlag::Card) return;
    if (model->_itemFlag == ShopItemFlag::Chest) {
        // The hook is an optional function; while it is unset, selecting a chest does nothing.
        if (!ShopChestHooks::openChestInfo) return;
        engine::Ref<ShopItemUI> tile(itemUI);
        ShopChestHooks::openChestInfo(model, [tile, model](PopupResult r) { OnChestInfoAnswer(r, tile, model); });
        return;
    }
    if (model->_shopType == Type::SpecialDeal || model->_shopType == Type::EventSpecial) {
        // A null tile or one of another class gives null here, and the deal is then sent with an
        // empty chest id.
        auto* deal = dynamic_cast<ShopItemUI_SpecialDeal*>(itemUI);
        ShopManager* shop = ShopManager::Instance();
        if (!shop) return;
        // The callback holds a reference instead of the raw pointer and tests it before the
        // redraw, since the answer may come later.
        engine::Ref<ShopItemUI> tile(itemUI);
        shop->BuySpecialDeal(*model, deal ? deal->RewardChestId() : std::string(), [tile, model](bool) {
            model->_purchased = true;
            if (ShopItemUI* t = tile.Get()) t->RefreshUI(float(3 * engine::Time::deltaTime()));
        });
    }
}

void Shop_BuyChest(ShopItemUI*, std::shared_ptr<ShopItemModel>) {}

std::vector<RewardItemData> GetChestItems(const Qirv::Json::JsonValue& jsonObj) {
    std::vector<RewardItemData> items;
    Qirv::Json::JsonReader reader(jsonObj);
    std::optional<Qirv::Json::JsonReader> data;
    std::optional<Qirv::Json::JsonReader> list;
    try {
        data = reader.Get("Data");
        if (data) list = data->Get("ChestItems");
        if (!list) return items;
        int n = list->Count();
        for (int i = 0; i < n; ++i) {
            std::shared_ptr<RewardItemData> item = list->Deserialize<RewardItemData>(i);
            // An entry that yields no item is skipped, so the result can be shorter than the list:
            // of three entries with an unreadable second, the first and third remain in order.
            if (item) items.push_back(*item);
        }
    } catch (const std::exception& e) {
        // A reply of another shape has no rewards to give.
        engine::log::Warn("shop", "a chest purchase reply could not be read: {}", e.what());
        // Rewards are all or nothing when reading throws: a failure at the third entry also drops
        // the two already collected.
        items.clear();
    }
    return items;
}

void OnGetBuyChestResult(bool success, const Qirv::Json::JsonValue& result, engine::Object* popup) {
    if (!success) return;
    std::vector<RewardItemData> rewards = GetChestItems(result);
    // An empty reward list is still handed to the pop-up; only a failed reply, a null pop-up or an
    // unset hook stops it.
    if (popup && ShopChestHooks::openChest) ShopChestHooks::openChest(popup, rewards);
}

}  // namespace GameUtils

#pragma once
// The card world of the card tests plus the shop: its types, a shop
// manager of the test's own, a player with a profile, and helpers to make
// tiles and shops in code.

#include <memory>
#include <string>
#include <vector>

#include "../cards/CardsFixture.h"
#include "data/economy/ShopManager.h"
#include "data/economy/ShopModels.h"
#include "data/player/ProfileData.h"
#include "economy/shop/ShopChestHooks.h"
#include "economy/shop/ShopTypes.h"
#include "engine/text/Text.h"
#include "foundation/localization/LocalText.h"
#include "foundation/time/ServerTime.h"
#include "foundation/ui/Toast.h"

namespace shoptest {

class ShopTest : public cardtest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        static bool registered = false;
        if (!registered) {
            RegisterShopTypes();
            engine::Register<Qirv::Toast::Toast>();
            registered = true;
        }
        // Toasts appear on a small template of their own, one text a message.
        Tmpl("components: {Toast: {messageRef: Message}}\nchildren:\n  Message: {components: {Text: {}}}\n",
             Qirv::Toast::Toast::kTemplate);
        shops = std::make_unique<ShopManager>();
        profile = std::make_shared<ProfileData>();
        player->SetProfile(profile);
        ShopChestHooks::Reset();
    }
    void TearDown() override {
        ShopChestHooks::Reset();
        shops.reset();
        CardsTest::TearDown();
    }

    static std::shared_ptr<ShopItemModel> Offer(const std::string& shop, const std::string& itemId, float price,
                                                const std::string& priceType = "Resource.Gold", int quantity = 1,
                                                bool purchased = false) {
        auto m = std::make_shared<ShopItemModel>();
        m->_packId = "Pack." + itemId;
        m->_itemId = itemId;
        m->_price = price;
        m->_priceType = priceType;
        m->_quantity = quantity;
        m->_purchased = purchased;
        m->_shopType = ShopItemModel::GetShopType(shop);
        m->_itemFlag = ShopItemModel::GetItemFlag(itemId);
        return m;
    }
    static std::shared_ptr<ShopModel> Shop(const std::string& id, double refreshTime,
                                           std::vector<std::shared_ptr<ShopItemModel>> items) {
        auto s = std::make_shared<ShopModel>();
        s->_id = id;
        s->_refreshTime = refreshTime;
        for (auto& i : items) s->AddItem(i);
        return s;
    }
    static double Now() { return Qirv::PlayFab::ServerTime::Now(); }
    /// The messages the toast stack has shown, oldest first (untranslated
    /// phrases read as their keys).
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        if (auto* toast = Qirv::Toast::Toast::Instance())
            for (const auto& m : toast->Children())
                if (m)
                    if (auto* text = m->GetComponent<engine::Text>()) out.push_back(text->GetText());
        return out;
    }

    /// A localized text on an object of its own.
    Qirv::Localization::LocalText* Local(const char* name, engine::Object* parent) {
        engine::Object* o = Obj(name, parent);
        o->AddComponent<engine::Text>();
        return o->AddComponent<Qirv::Localization::LocalText>();
    }

    std::unique_ptr<ShopManager> shops;
    std::shared_ptr<ProfileData> profile;
};

}  // namespace shoptest

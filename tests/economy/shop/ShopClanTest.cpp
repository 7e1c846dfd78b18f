// The clan shop, a pop-up no road leads to: a tile per clan offer, chests
// and cards each from their own template, the time to the next refresh, a
// fresh fill when a tile goes, and choices of other shops ignored.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "economy/shop/Popup_ShopClan.h"
#include "economy/shop/ShopDialogs.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/ui/Button.h"
#include "scenes/HudDisplay.h"
#include "scenes/PopupNode.h"

using shoptest::ShopTest;

namespace {

/// A HUD that only notes the counters it was asked to show.
class NotedHud : public engine::Component, public HudDisplay {
public:
    static void Describe(engine::Fields<NotedHud>& f) { f.Base<engine::Component>().Name("NotedHud"); }
    // Holds the last flag set, so a test can compare it for equality and notice any extra counter.
    MainHudDisplayFlag shown = MainHudDisplayFlag::None;
    MainHudDisplayFlag GetDisplayFlag() const override { return shown; }
    void SetDisplayFlag(MainHudDisplayFlag flag) override { shown = flag; }
    MainHudDisplayFlag GetNormalFlag() const override { return MainHudDisplayFlag::None; }

protected:
    // Registering on waking lets a pop-up's request reach this HUD; unregistering on destruction
    // keeps a pointer to a dead object from staying behind for a later test.
    void Awake() override { HudDisplay::Register(this, this); }
    void OnDestroy() override { HudDisplay::Unregister(this); }
};

// Builds the shop in code and wires its references by hand, since no prefab fills them in here.
// The content transform is kept so that tests can read the tiles straight from the hierarchy.
class ShopClan : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        shop = Make<Popup_ShopClan>("ClanShop");
        content = Obj("Content", shop->GetObject())->GetTransform();
        shop->_content = engine::Ref<engine::Transform>(content);
        // The two templates differ only in their object name, and that name is how Tiles tells
        // which of them a tile was made from.
        shop->_cardItemRef = Tmpl("name: Card\ncomponents:\n  ShopItemUI: {}\n  Button: {}\n", "TestClan/Card");
        shop->_chestItemRef = Tmpl("name: Chest\ncomponents:\n  ShopItemUI: {}\n  Button: {}\n", "TestClan/Chest");
        Frames(1);
    }
    // Lists each live tile as object name and item id, in sibling order. A tile without a model
    // reads as "?", so a tile that was made but never filled fails the comparison.
    std::vector<std::string> Tiles() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            engine::Object* o = content->Child(i)->GetObject();
            // A destroyed object stays among the children until a frame has passed, so tiles on
            // their way out are skipped here.
            if (o->IsDestroying()) continue;
            auto* tile = o->GetComponent<ShopItemUI>();
            out.push_back(o->Name() + ":" + (tile && tile->Model() ? tile->Model()->_itemId : "?"));
        }
        return out;
    }
    Popup_ShopClan* shop = nullptr;
    engine::Transform* content = nullptr;
};

}  // namespace

TEST_F(ShopClan, EachClanOfferGetsATileOfItsKindAndTheRefreshTimeIsKept) {
    shops->SetShopModels({Shop("Shop.Clan", Now() + 7000,
                               {Offer("Shop.Clan", "Chest.Wood.1", 30, "Point.Honor"),
                                Offer("Shop.Clan", "Card.Pikeman", 80, "Point.Honor")})});
    shop->OnShopRefresh();
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Chest:Chest.Wood.1", "Card:Card.Pikeman"}));
    // Shop times are in milliseconds and RefreshLeft is in seconds, so 7000 ahead reads as 7.0.
    // The tolerance covers the time that passes while the test runs.
    EXPECT_NEAR(shop->RefreshLeft(), 7.0, 0.1);

    // A tile that goes brings a fresh fill: still one tile per offer.
    shop->OnItemDestroyed();
    Frames(1);
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Chest:Chest.Wood.1", "Card:Card.Pikeman"}));

    // No clan shop: the tiles go and the time stays as it was.
    shops->SetShopModels({});
    shop->OnShopRefresh();
    Frames(1);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_NEAR(shop->RefreshLeft(), 7.0, 0.1);
}

TEST_F(ShopClan, OnlyClanOffersNotYetBoughtReachTheListener) {
    std::vector<std::string> chosen;
    shop->SetItemSelectedListener(
        [&](ShopItemUI*, std::shared_ptr<ShopItemModel> m) { chosen.push_back(m ? m->_itemId : "?"); });
    // Each of the three refused calls trips a different condition: the shop type, the purchased
    // flag and the missing model. The accepted offer comes last, so a listener that never fires
    // cannot pass the test.
    shop->OnItemSelected(nullptr, Offer("Shop.Gold", "Chest.Wood.1", 30));                          // another shop
    shop->OnItemSelected(nullptr, Offer("Shop.Clan", "Chest.Wood.2", 30, "Point.Honor", 1, true));  // bought
    shop->OnItemSelected(nullptr, nullptr);
    EXPECT_TRUE(chosen.empty());
    shop->OnItemSelected(nullptr, Offer("Shop.Clan", "Chest.Wood.3", 30, "Point.Honor"));
    EXPECT_EQ(chosen, std::vector<std::string>{"Chest.Wood.3"});
}

TEST_F(ShopClan, OpenedItShowsTheHonorCounterAlone) {
    // The pop-up node and the HUD are made before Show, so that the shop has a node to go on and a
    // HUD to notify.
    Make<PopupNode>("Popups");
    auto* hud = Make<NotedHud>("Hud");
    shop->Show();
    EXPECT_EQ(Popup::Top(), shop);
    EXPECT_EQ(hud->shown, MainHudDisplayFlag::Bar_Honor);
}

TEST_F(ShopClan, ATileThatGoesRefillsAndACardsDialogYesRaisesTheSelection) {
    shop->_cardDetailRef = Tmpl("components: {ShopDetailCard: {}}\n", "TestClan/CardDetail");
    shops->SetShopModels({Shop("Shop.Clan", Now() + 7000,
                               {Offer("Shop.Clan", "Chest.Wood.1", 30, "Point.Honor"),
                                Offer("Shop.Clan", "Card.Bowman", 80, "Resource.Gold", 2)})});
    Own("Card.Bowman", 1, 1);  // a card with a level to come
    shop->OnShopRefresh();
    engine::Object* first = content->Child(0)->GetObject();
    // NotifyDestroy both destroys the tile and refills the shop within the call: the new tiles are
    // already there below, before any frame has run.
    first->GetComponent<ShopItemUI>()->NotifyDestroy();
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Chest:Chest.Wood.1", "Card:Card.Bowman"}));
    Frames(1);

    std::vector<std::string> chosen;
    shop->SetItemSelectedListener(
        [&](ShopItemUI*, std::shared_ptr<ShopItemModel> m) { chosen.push_back(m ? m->_itemId : "?"); });
    // After the frame the old tiles have left the hierarchy, so index 1 is certain to be the new
    // card tile.
    ASSERT_EQ(content->ChildCount(), 2u);
    content->Child(1)->GetObject()->GetComponent<ShopItemUI>()->OnClick();
    auto dialogs = world.FindObjectsOfType<ShopDetailCard>();
    ASSERT_EQ(dialogs.size(), 1u);
    // The dialog takes the clan shop's counter even though this offer is priced in gold.
    EXPECT_EQ(dialogs[0]->HudFlag(), MainHudDisplayFlag::Bar_Honor);
    EXPECT_TRUE(chosen.empty()) << "nothing before the dialog answers";
    // The balance equals the price exactly, which is enough for the dialog to say yes.
    profile->gold = 80;
    dialogs[0]->OnBuyClick();
    EXPECT_EQ(chosen, std::vector<std::string>{"Card.Bowman"});
    // A yes only raises the selection. Taking the gold is left to whoever listens, so all 80
    // remain.
    EXPECT_EQ(profile->gold, 80);
}

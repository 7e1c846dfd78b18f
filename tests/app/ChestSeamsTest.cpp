// The shop and the quest board reach the chest screens only through the
// seams the game connects at start. Each test runs the shipped templates
// with the seams connected, and again with the one under test left
// unplugged, where the screen must not appear.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../scenes/SceneFixture.h"
#include "../scenes/ScreenBox.h"
#include "app/Game.h"
#include "data/assets/CardAsset.h"
#include "data/economy/ShopModels.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "economy/chests/ChestAnimation.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "economy/chests/Popup_RewardCard.h"
#include "economy/quests/QuestRewardHooks.h"
#include "economy/shop/ShopChestHooks.h"
#include "economy/shop/ShopItemUI.h"
#include "economy/shop/ShopPurchase.h"
#include "engine/content/Instantiate.h"
#include "engine/render/LayoutSystem.h"
#include "foundation/json/JsonParse.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/UiHooks.h"
#include "scenes/hud/HudScreens.h"

namespace {

using scenetest::Object;

class ChestSeams : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        vellmark::RegisterTypes();
        vellmark::ConnectSeams();
        canvas = Stage(*world);
        world->FinishBuilding(canvas);
        player = Player::Create("SeamTester");
        profile = std::make_shared<ProfileData>();
        profile->gold = 500;
        player->SetProfile(profile);
        CardAsset::Cache().Load();
        Frames(2);
    }
    void TearDown() override {
        world.reset();
        Player::ClearDefaultData(false);
        CardAsset::Cache().Reset();
        ShopChestHooks::Reset();
        QuestRewardHooks::Reset();
        HudScreens::Reset();
        Qirv::UI::UiHooks::Reset();
        SceneFixture::TearDown();
    }
    template <class T>
    static T* TopAs() {
        return dynamic_cast<T*>(Popup::Top());
    }
    static std::shared_ptr<ShopItemModel> ChestOffer(const std::string& itemId) {
        auto m = std::make_shared<ShopItemModel>();
        m->_packId = "Pack.Chest.1";
        m->_itemId = itemId;
        m->_price = 60;
        m->_priceType = "Resource.Diamond";
        m->_shopType = ShopItemModel::GetShopType("Shop.Chest");
        m->_itemFlag = ShopItemModel::GetItemFlag(itemId);
        return m;
    }
    /// The chest's information as the shop opens it for `offer`, laid out
    /// (the column is laid out as the screen is drawn; the rows' own fitter
    /// inside it settles on the next drawing); its body, or nothing.
    Object* ChestInformation(const std::shared_ptr<ShopItemModel>& offer) {
        GameUtils::Shop_Buy(nullptr, offer);
        Frames(15);
        auto* info = TopAs<Popup_ChestInfo>();
        EXPECT_TRUE(info);
        if (!info) return nullptr;
        engine::LayoutSystem::Run(*info->GetObject());
        engine::LayoutSystem::Run(*info->GetObject());
        Object* body = info->GetObject()->Find("Frame/Body");
        EXPECT_TRUE(body);
        return body;
    }
    /// A chest opening made from its shipped template and shown for the chest.
    Popup_OpenChest* Opening(const std::string& chestId) {
        Popup_OpenChest* popup = Popup_OpenChest::Create();
        EXPECT_TRUE(popup);
        if (popup) popup->Show(chestId, false);
        return popup;
    }

    Object* canvas = nullptr;
    Player* player = nullptr;
    std::shared_ptr<ProfileData> profile;
};

// A chest tile's picture loads the chest of its offer's family and names it.
TEST_F(ChestSeams, ShopChestTileShowsItsChest) {
    for (bool plugged : {true, false}) {
        SCOPED_TRACE(plugged ? "connected" : "unplugged");
        if (!plugged) ShopChestHooks::loadChest = nullptr;
        Object* tile = engine::Instantiate("Shop/ItemChest", canvas);
        ASSERT_TRUE(tile);
        auto* ui = tile->GetComponent<ShopItemUI_Chest>();
        ASSERT_TRUE(ui);
        ui->SetData(ChestOffer("Chest.Fortune.{0}"));
        Frames(10);
        auto* chest = tile->GetComponentInChildren<ChestController>(true);
        ASSERT_TRUE(chest) << "the tile's picture is a chest graphic";
        auto* graphic = chest->GetObject()->GetComponent<ChestAnimation>();
        ASSERT_TRUE(graphic);
        if (plugged) {
            EXPECT_EQ(chest->CurrentChestId(), "Chest.Fortune");
            EXPECT_EQ(graphic->CurrentSkin(), "fortune");
        } else {
            EXPECT_EQ(chest->CurrentChestId(), "");
        }
        Object::Destroy(tile);
        Frames(1);
    }
}

// A chest offer opens the chest's information; its answer goes back to the
// shop (Cancel here, so nothing is bought and the flow ends).
TEST_F(ChestSeams, ChestOfferOpensTheChestsInformation) {
    for (bool plugged : {true, false}) {
        SCOPED_TRACE(plugged ? "connected" : "unplugged");
        if (!plugged) ShopChestHooks::openChestInfo = nullptr;
        GameUtils::Shop_Buy(nullptr, ChestOffer("Chest.Fire.{0}"));
        Frames(2);
        auto* info = TopAs<Popup_ChestInfo>();
        if (!plugged) {
            EXPECT_FALSE(info);
            continue;
        }
        ASSERT_TRUE(info);
        EXPECT_EQ(info->ChestId(), "Chest.Fire.{0}");
        info->Close();
        Frames(2);
        EXPECT_FALSE(TopAs<Popup_ChestInfo>());
    }
}

// The chest's information stands its contents in one column beside the
// chest and Open: each line it shows follows the one above closely, with
// no bare stretch where a chest guarantees no rarity or lost nothing on
// the way, the card count beside the gold, and all within the body.
TEST_F(ChestSeams, ChestInformationReadsAsOneColumn) {
    struct Case {
        const char* chest;
        double damaged;
        bool guarantees;
    };
    for (const Case& c : {Case{"Chest.Fire.{0}", 0, false}, Case{"Chest.Fire.{0}", 0.35, false},
                          Case{"Chest.Fortune.{0}", 0, true}, Case{"Chest.Fortune.{0}", 0.35, true}}) {
        SCOPED_TRACE(std::string(c.chest) + (c.damaged > 0 ? ", damaged" : ""));
        auto offer = ChestOffer(c.chest);
        offer->_damaged = c.damaged;
        Object* body = ChestInformation(offer);
        ASSERT_TRUE(body);
        Object* contents = body->Find("Contents");
        ASSERT_TRUE(contents);
        EXPECT_EQ(contents->Find("Guaranteed")->ActiveInHierarchy(), c.guarantees);
        EXPECT_EQ(contents->Find("Damage")->ActiveInHierarchy(), c.damaged > 0);
        // The column's spacing, on the screen.
        const scenetest::Box inBody = scenetest::OnScreen(body);
        const float spacing = 16 * (inBody.x1 - inBody.x0) / 1120;
        std::vector<std::pair<std::string, scenetest::Box>> shown;
        for (const char* line : {"Title", "Gold", "Guaranteed", "Rows", "Price", "Damage"}) {
            Object* o = contents->Find(line);
            ASSERT_TRUE(o) << line;
            if (o->ActiveInHierarchy()) shown.emplace_back(line, scenetest::OnScreen(o));
        }
        ASSERT_GE(shown.size(), 4u);
        for (size_t i = 1; i < shown.size(); ++i) {
            const float gap = shown[i].second.y0 - shown[i - 1].second.y1;
            EXPECT_GE(gap, -0.5f) << shown[i].first << " runs into " << shown[i - 1].first;
            EXPECT_LE(gap, 2 * spacing + 1)
                << "a bare stretch of " << gap << " between " << shown[i - 1].first << " and " << shown[i].first;
        }
        const scenetest::Box gold = scenetest::OnScreen(contents->Find("Gold"));
        const scenetest::Box cards = scenetest::OnScreen(contents->Find("Cards"));
        EXPECT_NEAR(cards.y0, gold.y0, 1) << "the card count stands beside the gold";
        EXPECT_FALSE(
            scenetest::OnScreen(contents->Find("Gold/Amount")).Meets(scenetest::OnScreen(contents->Find("Cards/Icon"))))
            << "the gold's figure runs under the card count";
        EXPECT_TRUE(scenetest::OnScreen(contents).Within(inBody)) << "the column leaves the body";
        // Each guaranteed rarity's gem and count stand centred over its caption.
        Object* rows = contents->Find("Rows");
        int centred = 0;
        for (size_t i = 0; i < rows->ChildCount(); ++i) {
            Object* row = rows->Child(i);
            if (!row->ActiveInHierarchy()) continue;
            SCOPED_TRACE(row->Name());
            const scenetest::Box gem = scenetest::OnScreen(row->Find("Pair/Gem"));
            const scenetest::Box count = scenetest::OnScreen(row->Find("Pair/Count"));
            const scenetest::Box caption = scenetest::OnScreen(row->Find("Caption"));
            EXPECT_LT(gem.x1, count.x0) << "the count follows its gem";
            EXPECT_NEAR((gem.x0 + count.x1) / 2, (caption.x0 + caption.x1) / 2, 2) << gem << " " << count;
            ++centred;
        }
        EXPECT_EQ(centred > 0, c.guarantees);
        TopAs<Popup_ChestInfo>()->Close();
        Frames(2);
    }
}

// The chest's information reads like a line of its language: the chest and
// Open stand where the line starts (at the right in Persian) and the
// contents follow beside them, all within the body.
TEST_F(ChestSeams, ChestInformationStartsWhereTheLanguagesLinesStart) {
    using Qirv::Localization::Translator;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        const bool persian = language == std::string(Translator::kPersian);
        Translator::Default().SetCurrentLanguage(language);
        Object* body = ChestInformation(ChestOffer("Chest.Fire.{0}"));
        ASSERT_TRUE(body);
        const scenetest::Box inBody = scenetest::OnScreen(body);
        const scenetest::Box chest = scenetest::OnScreen(body->Find("ChestGraphic"));
        const scenetest::Box open = scenetest::OnScreen(body->Find("btnOpen"));
        const scenetest::Box contents = scenetest::OnScreen(body->Find("Contents"));
        for (const scenetest::Box& b : {chest, open, contents}) EXPECT_TRUE(b.Within(inBody)) << b;
        if (persian) {
            EXPECT_GT(chest.x0, contents.x1) << "the chest stands at the right of its contents";
            EXPECT_GT(open.x0, contents.x1) << "Open stands at the right of the contents";
        } else {
            EXPECT_LT(chest.x1, contents.x0) << "the chest stands at the left of its contents";
            EXPECT_LT(open.x1, contents.x0) << "Open stands at the left of the contents";
        }
        TopAs<Popup_ChestInfo>()->Close();
        Frames(2);
    }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}

// A purchase reply fills the chest opening it is given, which then reveals
// the first reward by itself.
TEST_F(ChestSeams, PurchaseReplyFillsTheOpening) {
    auto reply = Qirv::Json::ParseJsonText(
        R"({"Data":{"ChestItems":[{"Id":"Resource.Gold","Qty":60},{"Id":"Card.Swordsman","Qty":2}]}})");
    for (bool plugged : {true, false}) {
        SCOPED_TRACE(plugged ? "connected" : "unplugged");
        if (!plugged) ShopChestHooks::openChest = nullptr;
        Popup_OpenChest* popup = Opening("Chest.Fire.1");
        ASSERT_TRUE(popup);
        GameUtils::OnGetBuyChestResult(true, reply, popup->GetObject());
        EXPECT_EQ(popup->HasRewards(), plugged);
        Frames(60);
        EXPECT_EQ(popup->Opened(), plugged) << "the chest opens only with its rewards";
        if (plugged) {
            EXPECT_EQ(popup->RewardsLeft(), 1);
            ASSERT_EQ(popup->Summary().size(), 1u);
            EXPECT_EQ(popup->Summary()[0].Id, "Resource.Gold");
        }
        popup->Close();
        Frames(2);
    }
}

// A claimed quest's reward is revealed on its own card, with the balances
// taken first; the claim's follow-up runs once, whichever way the reveal
// closes.
TEST_F(ChestSeams, ClaimedQuestRevealsItsReward) {
    for (bool plugged : {true, false}) {
        SCOPED_TRACE(plugged ? "connected" : "unplugged");
        if (!plugged) QuestRewardHooks::showReward = nullptr;
        int closed = 0;
        Popup_OpenChest::CacheGold = 0;
        if (QuestRewardHooks::showReward)
            QuestRewardHooks::showReward(RewardItemData("Resource.Gold", 150), [&] { ++closed; });
        Frames(2);
        auto* reveal = TopAs<Popup_RewardCard>();
        if (!plugged) {
            EXPECT_FALSE(reveal);
            continue;
        }
        ASSERT_TRUE(reveal);
        EXPECT_TRUE(reveal->Card());
        EXPECT_EQ(Popup_OpenChest::CacheGold, 650) << "the 500 held, taken first, and the 150 revealed";
        EXPECT_EQ(closed, 0);
        reveal->BackPressed();
        Frames(2);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(TopAs<Popup_RewardCard>());
    }
}

// The quest chest's opening is shown for its chest, with the balances taken first.
TEST_F(ChestSeams, QuestChestOpens) {
    for (bool plugged : {true, false}) {
        SCOPED_TRACE(plugged ? "connected" : "unplugged");
        if (!plugged) QuestRewardHooks::openChest = nullptr;
        Popup_OpenChest::CacheGold = 0;
        Object* made = engine::Instantiate(Popup_OpenChest::kTemplate);
        ASSERT_TRUE(made);
        if (QuestRewardHooks::openChest) QuestRewardHooks::openChest(made, "Chest.Fire");
        Frames(2);
        auto* opening = TopAs<Popup_OpenChest>();
        if (!plugged) {
            EXPECT_FALSE(opening);
            Object::Destroy(made);
            Frames(1);
            continue;
        }
        ASSERT_TRUE(opening);
        EXPECT_EQ(opening->GetObject(), made);
        ASSERT_TRUE(opening->chestAnimation);
        EXPECT_EQ(opening->chestAnimation->ChestId(), "Chest.Fire");
        EXPECT_EQ(Popup_OpenChest::CacheGold, 500);
        opening->Close();
        Frames(2);
    }
}

}  // namespace

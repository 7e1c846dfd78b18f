// The red-dot conditions against records supplied in memory, and an
// indicator driven by the registry from its condition's template.

#include <gtest/gtest.h>

#include "../cards/CardsFixture.h"
#include "data/economy/ShopManager.h"
#include "data/economy/ShopModels.h"
#include "data/player/ProfileData.h"
#include "data/player/TimeCurrency.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CaravanSlotData.h"
#include "data/records/LootSlotData.h"
#include "data/records/RecordClock.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/RewardCacheData.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/reddots/NcHandler_Cards.h"
#include "economy/reddots/NcHandler_Check.h"
#include "economy/reddots/NcHandler_States.h"
#include "economy/reddots/NcIndicators.h"
#include "economy/reddots/RedDotTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UiTypes.h"
#include "foundation/notification/NcReceiver.h"
#include "foundation/notification/Notification.h"
#include "scenes/SceneStackManager.h"

namespace {

using Qirv::Notification::NcReceiver;
using Qirv::Notification::Notification;

// Fixture for the conditions: the base supplies the player and the world, and the helpers below
// put records straight into the player's data. Most tests call Test() on a condition by hand; only
// those that build a Notification object let the registry do it.
class RedDotsTest : public cardtest::CardsTest {
protected:
    void SetUp() override {
        // Filled before the base set-up runs, so that the base finds the list complete. An upgrade
        // row is keyed by rarity and the level being reached: a Rare card at level 3 looks at
        // Card.Rare.4 and needs 20 copies, a Legendary one at level 1 looks at Card.Legendary.2
        // and needs 2.
        extraFiles = {
            // The conditions list the card folder; the cards are those of the bundle.
            {"CardAsset/Card.Bowman.yaml", cardtest::Card("Bowman", "Troop.Skr.Bowman", "Rare")},
            {"CardAsset/Card.Caldor.yaml", cardtest::Card("Caldor", "General.Inf.Caldor", "Legendary")},
            {"CardAsset/Card.Pikeman.yaml", cardtest::Card("Pikeman", "Troop.Inf.Pikeman")},
            {"CardUpgradeData_Container.yaml",
             "type: CardUpgradeData_Container\nData:\n"
             "  Card.Rare.4: {CardReq: 20, GoldCost: 100, ExpGain: 5}\n"
             "  Card.Legendary.2: {CardReq: 2, GoldCost: 100, ExpGain: 5}\n"},
            {"PlayerLevelData_Container.yaml",
             "type: PlayerLevelData_Container\nData:\n  Player.Level.1: {ReqExp: 10, ArmySize: 30}\n"},
            {"dots/Troop.yaml", "components: {NcHandler_CardTroop: {}}\n"},
        };
        CardsTest::SetUp();
        // The flag is static because type registration outlives a single test; each later test in
        // the same process skips it.
        static bool registered = false;
        if (!registered) {
            RegisterRedDotTypes();
            engine::Register<Notification>();
            engine::Register<NcReceiver>();
            engine::RegisterUiTypes();
            registered = true;
        }
        // Level 1 matches the only row of the player level table above, so the army size in these
        // tests is 30. A test that replaces the player has to set a profile again.
        auto profile = std::make_shared<ProfileData>();
        profile->SetLevel(1);
        player->SetProfile(profile);
    }
    void TearDown() override {
        // The shop manager goes first, while the player and the world it was used with still
        // exist.
        shops.reset();
        CardsTest::TearDown();
    }
    // Puts a lone condition on an object of its own, with no receiver or registry, so a test
    // decides when it is evaluated.
    template <class T>
    T* Condition() {
        return Make<T>("condition");
    }
    // Stores a research slot that starts now and runs for endsInMs, replacing the record under
    // that id. A negative length puts the end in the past: -1000 gives a research that ended a
    // second ago. An empty techId means that nothing is being researched.
    void Slot(const char* id, const std::string& techId, double endsInMs) {
        auto slot = std::make_shared<ResearchSlotData>();
        slot->TechId = techId;
        slot->StartDate = RecordClock::Now();
        slot->Duration = endsInMs;
        player->Data().Set(id, slot);
    }
    // Replaces the key counter with a new one whose value is set directly; no maximum or refresh
    // interval is given.
    void Keys(int value) {
        auto keys = std::make_shared<TimeCurrency>();
        keys->Value = value;
        player->Data().Set("TimeCurrency.Key", keys);
    }
    // Left empty by SetUp, so a test begins without a shop manager and creates one when it needs
    // it.
    std::unique_ptr<ShopManager> shops;
};

TEST_F(RedDotsTest, ACardCountsWhenItsCopiesReachTheNextLevel) {
    // Bowman is Rare, so at level 3 the 20 copies of Card.Rare.4 are the exact threshold and 19
    // fall one short. At level 4 there is no Card.Rare.5 row, and even 500 copies do not count.
    struct Case {
        int level, copies;
        bool troop;
    } cases[] = {{3, 20, true}, {3, 19, false}, {4, 500, false}};  // no row past level 4
    for (const Case& c : cases) {
        Own("Card.Bowman", c.level, c.copies);
        EXPECT_EQ(NcHandler_CardTroop::CheckAllCard_Troop(), c.troop) << c.level << " " << c.copies;
        EXPECT_FALSE(NcHandler_CardGeneral::CheckAllCard_General()) << "a troop is no general";
        EXPECT_EQ(NcHandler_Card::CheckAllCard(), c.troop);
    }
    // Bowman is still at level 4 with 500 copies from the last case, so the troop check stays
    // false and only the general can light anything.
    Own("Card.Caldor", 1, 2);
    EXPECT_TRUE(NcHandler_CardGeneral::CheckAllCard_General());
    EXPECT_FALSE(NcHandler_CardTroop::CheckAllCard_Troop());
}

TEST_F(RedDotsTest, TheAcademyDotShowsAFinishedResearchOverAFreeSlot) {
    auto* academy = Condition<NcHandler_Academy>();
    EXPECT_FALSE(academy->Test()) << "no slot records";

    engine::Object* button = Obj("Academy");
    auto* indicator = button->AddComponent<NcIndicator_Academy>();
    // Each picture sits on its own child object, because the indicator switches between them by
    // turning those objects on and off.
    auto image = [&](const char* name) {
        engine::Object* o = Obj(name, button);
        return o->AddComponent<engine::Image>();
    };
    engine::Object* dot = Obj("Dot", button);
    indicator->_graphic = dot;
    indicator->_iconAvailable = image("Available");
    indicator->_iconComplete = image("Complete");

    // Both reasons for the dot are present at once, a free slot and a finished research, which
    // shows that the finished one decides the icon.
    Slot("Slot.Research.1", "", 0);                     // free
    Slot("Slot.Research.2", "Tech_Inf_Health", -1000);  // finished a second ago
    ASSERT_TRUE(academy->Test());
    // The result is passed on by hand, as no registry runs here. The condition goes along with it
    // because a bare true does not say which of the two icons applies.
    indicator->OnNotifyChanged(nullptr, academy, true);
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_TRUE(indicator->_iconComplete->GetObject()->ActiveSelf());
    EXPECT_FALSE(indicator->_iconAvailable->GetObject()->ActiveSelf());

    // Slot 1 is still free, so the condition goes on holding while the icon has to change from
    // complete to available.
    Slot("Slot.Research.2", "Tech_Inf_Health", 60000);  // still under way
    ASSERT_TRUE(academy->Test());
    indicator->OnNotifyChanged(nullptr, academy, true);
    EXPECT_FALSE(indicator->_iconComplete->GetObject()->ActiveSelf());
    EXPECT_TRUE(indicator->_iconAvailable->GetObject()->ActiveSelf());

    // A slot with a running research is neither free nor finished; with both slots like that, no
    // reason for the dot remains.
    Slot("Slot.Research.1", "Tech_Inf_Speed", 60000);
    EXPECT_FALSE(academy->Test()) << "both slots busy";
    indicator->OnNotifyChanged(nullptr, academy, false);
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(RedDotsTest, TheShopDotMeansSomethingFree) {
    // In Shop.Daily the price must be exactly zero, so 0.0001 already counts as paid. In Shop.Free
    // the price is ignored and an item at 250 still lights the dot. A purchased item counts in
    // neither, and a zero price in Shop.Gold means nothing.
    struct Case {
        const char* shop;
        float price;
        bool purchased;
        bool free;
    } cases[] = {{"Shop.Daily", 0, false, true}, {"Shop.Daily", 0.0001f, false, false},
                 {"Shop.Daily", 0, true, false}, {"Shop.Free", 250, false, true},
                 {"Shop.Free", 0, true, false},  {"Shop.Gold", 0, false, false}};
    auto* shop = Condition<NcHandler_Shop>();
    // Has to be asked before the manager is created on the next line; afterwards the case without
    // one can no longer be reached.
    EXPECT_FALSE(shop->Test()) << "no shop manager";
    shops = std::make_unique<ShopManager>();
    EXPECT_FALSE(shop->Test()) << "no shops";
    for (const Case& c : cases) {
        auto model = std::make_shared<ShopModel>();
        model->_id = c.shop;
        auto item = std::make_shared<ShopItemModel>();
        item->_price = c.price;
        item->_purchased = c.purchased;
        model->AddItem(item);
        // The list is replaced by a single shop each time, so a free item from an earlier case
        // cannot light the dot for a later one.
        shops->SetShopModels({model});
        EXPECT_EQ(shop->Test(), c.free) << c.shop << " " << c.price;
    }
}

TEST_F(RedDotsTest, TheConquestDotsCountTheKeysInHand) {
    Frames(1);  // the chest condition takes its slot ids when it starts
    auto* chest = Condition<NcHandler_Conquest_Chest>();
    auto* full = Condition<NcHandler_Conquest_FullKey>();
    // Both conditions were added after the previous frame, so this is the frame in which they
    // start. Without it the chest condition would have no slot ids to look up.
    Frames(1);
    auto loot = std::make_shared<LootSlotData>();
    loot->ChestId = "Chest.Wood.1";
    loot->KeyReq = 10;
    player->Data().Set("Slot.Loot.3", loot);
    EXPECT_FALSE(chest->Test()) << "no key counter";
    EXPECT_FALSE(full->Test());
    // Nine keys are one short of the chest's KeyReq of 10; the tenth turns both conditions on.
    Keys(9);
    EXPECT_FALSE(chest->Test());
    EXPECT_FALSE(full->Test());
    Keys(10);
    EXPECT_TRUE(chest->Test());
    EXPECT_TRUE(full->Test());
    // The stored record is this same object, so clearing the id here changes what the condition
    // reads without another Set. The ten keys are still in hand, which leaves the empty slot as
    // the only reason for false.
    loot->ChestId.clear();
    EXPECT_FALSE(chest->Test()) << "an empty slot";
}

TEST_F(RedDotsTest, PreferenceAndRewardChecksHonourTheirKeyAndFlip) {
    auto* pref = Condition<NcHandler_CheckPreference>();
    auto* reward = Condition<NcHandler_CheckServerReward>();
    // With a key, a check holds when the stored value differs from falseCheck: stored false with
    // falseCheck true holds, stored true with falseCheck true does not. With an empty key it never
    // holds, whatever the flag.
    struct Case {
        const char* key;
        bool falseCheck, stored, expect;
    } cases[] = {{"Dots.Seen", true, false, true}, {"Dots.Seen", false, false, false}, {"Dots.Seen", false, true, true},
                 {"Dots.Seen", true, true, false}, {"", true, false, false},           {"", false, true, false}};
    for (const Case& c : cases) {
        // The value is written under the real key even in the empty-key cases, so their false
        // comes from the missing key and not from a missing value.
        engine::Application::Preferences().SetInt("Dots.Seen", c.stored ? 1 : 0);
        auto marker = std::make_shared<RewardCacheData>();
        marker->Claimed = c.stored;
        player->Data().Set("Pack.Dots", marker);
        pref->Set(c.key, c.falseCheck);
        // The reward check reads a player record instead of a preference, so any non-empty key is
        // swapped for the record's id, while an empty one stays empty.
        reward->Set(*c.key ? "Pack.Dots" : "", c.falseCheck);
        EXPECT_EQ(pref->Test(), c.expect) << "'" << c.key << "' " << c.falseCheck << c.stored;
        EXPECT_EQ(reward->Test(), c.expect) << "'" << c.key << "' " << c.falseCheck << c.stored;
    }
    // With the record gone the marker reads as unclaimed, the same as stored false, and falseCheck
    // true turns that into a condition that holds.
    player->Data().Destroy("Pack.Dots");
    reward->Set("Pack.Dots", true);
    EXPECT_TRUE(reward->Test()) << "an absent marker is not claimed";
}

TEST_F(RedDotsTest, TheTowerAndCaravanReadTheCurrentPlayer) {
    auto* tower = Condition<NcHandler_Tower>();
    auto* caravan = Condition<NcHandler_CaravanChest>();
    EXPECT_TRUE(tower->Test()) << "an empty defence under a size of 30";
    // Test() itself stored this army on the line above, so evaluating the tower condition changes
    // the player's data and the order of these two lines matters.
    ASSERT_TRUE(player->Data().Get<ArmyData_Server>("Army.Defence")) << "the empty army is stored";
    auto slot = std::make_shared<CaravanSlotData>();
    slot->ChestId = "Chest.Wood.1";
    player->Data().Set("Slot.Caravan.2", slot);
    EXPECT_TRUE(caravan->Test());

    // A new game: the conditions see its records, not the earlier player's.
    player = Player::Create("Second");
    // Without a profile there is no level, hence no army size that a defence could fall short of,
    // and the result is false rather than true.
    EXPECT_FALSE(tower->Test()) << "no profile, no level record";
    EXPECT_FALSE(caravan->Test());
    // The profile comes back before the full army is set; otherwise the last check would be false
    // for want of a profile and prove nothing about the army. Thirty soldiers against a size of 30
    // is full.
    auto profile = std::make_shared<ProfileData>();
    profile->SetLevel(1);
    player->SetProfile(profile);
    auto defence = std::make_shared<ArmyData_Server>();
    defence->Inf = std::make_shared<CharData_Server>();
    defence->Inf->Id = "Troop.Inf.Pikeman";
    defence->Inf->Qty = 30;
    player->SetArmySetup("Army.Defence", defence);
    EXPECT_FALSE(tower->Test()) << "a full defence";
}

TEST_F(RedDotsTest, TheStarterChestOffersOnceThenLeaves) {
    auto* starter = Condition<NcHandler_UnlockStarterChest>();
    EXPECT_FALSE(starter->Test());
    // The first chapter is Campaign.1 and its stages count from 0: the
    // fifth stage won, or the sixth played without a star, is not enough.
    auto stage = std::make_shared<CampaignProgressData>();
    stage->Score = 1;
    player->Data().Set("Campaign.1.Stage.4", stage);
    auto unscored = std::make_shared<CampaignProgressData>();
    player->Data().Set("Campaign.1.Stage.5", unscored);
    EXPECT_FALSE(starter->Test());
    // The same scored record now stands under stage 5, the sixth stage, replacing the unscored
    // one. That alone turns the condition on.
    player->Data().Set("Campaign.1.Stage.5", stage);
    EXPECT_TRUE(starter->Test());
    auto package = std::make_shared<RewardCacheData>();
    package->Claimed = true;
    player->Data().Set("Pack.Gold.0", package);
    // Taken before the call that makes the condition remove itself. The reference turns false once
    // its target is gone, whereas the raw pointer must not be used after the next frame.
    engine::Ref<NcHandler_UnlockStarterChest> ref(starter);
    EXPECT_FALSE(starter->Test());
    Frames(1);
    EXPECT_FALSE(ref) << "the condition removed itself";
}

TEST_F(RedDotsTest, ADotFollowsItsConditionAndAClosedScreenLeavesNothingBehind) {
    engine::Object* root = world.CreateUnbuilt("Notification");
    root->AddComponent<Notification>();
    world.FinishBuilding(root);
    auto tmpl = engine::Resources::Load<engine::Template>("dots/Troop");
    ASSERT_TRUE(tmpl);

    // Builds a button the way a screen would. It stays unbuilt until the receiver has its template
    // and the indicator its dot, so that both find these in place when FinishBuilding wakes them.
    auto makeButton = [&](const char* name) {
        engine::Object* button = world.CreateUnbuilt(name);
        engine::Object* dot = world.CreateObject("Dot", button);
        auto* receiver = button->AddComponent<NcReceiver>();
        receiver->SetHandlerRef(tmpl);
        button->AddComponent<NcIndicator>()->_graphic = dot;  // it listens to the receiver beside it
        world.FinishBuilding(button);
        return std::make_pair(button, dot);
    };
    auto [button, dot] = makeButton("Barracks");
    Frames(2);
    EXPECT_FALSE(dot->ActiveSelf()) << "hidden until the condition holds";
    Own("Card.Bowman", 3, 20);
    // The records were changed without telling anyone; these frames give the registry time to
    // evaluate the condition again and pass the result on.
    Frames(12);
    EXPECT_TRUE(dot->ActiveSelf());

    // The screen closes; the condition changes twice with nobody listening.
    engine::Object::Destroy(button);
    // Lets the destruction be carried out, so the receiver is really gone before the condition
    // changes.
    Frames(1);
    // One copy turns the condition off and the next 20 turn it on again. It ends on, so the new
    // button below can light only from the result kept in the registry.
    Own("Card.Bowman", 3, 1);
    Frames(12);
    Own("Card.Bowman", 3, 20);
    Frames(12);
    auto [again, againDot] = makeButton("Barracks again");
    Frames(2);
    EXPECT_TRUE(againDot->ActiveSelf()) << "a new screen is told the stored result at once";
    // Passing results on after the first button was destroyed must not have logged a fault either.
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(RedDotsTest, ACardsDotLightsWithItsCopiesAndTheConditionAndGoesOutWithThem) {
    engine::Object* root = world.CreateUnbuilt("Notification");
    root->AddComponent<Notification>();
    world.FinishBuilding(root);
    auto tmpl = engine::Resources::Load<engine::Template>("dots/Troop");
    ASSERT_TRUE(tmpl);

    // A manager's card as its template builds it: the dot's holder, shown by
    // the card, with the receiver and its indicator inside.
    auto* card = Make<CardDisplay_Full>("Card");
    engine::Object* holder = world.CreateUnbuilt("RedDot", card->GetObject());
    engine::Object* notice = world.CreateObject("Notice", holder);
    engine::Object* dot = world.CreateObject("Dot", notice);
    notice->AddComponent<NcReceiver>()->SetHandlerRef(tmpl);
    notice->AddComponent<NcIndicator>()->_graphic = dot;
    // The holder is off before it is built, so the receiver inside stays inactive until the card
    // shows the holder.
    holder->SetActive(false);
    world.FinishBuilding(holder);
    card->redDot = holder;
    // Two separate switches have to agree: the card turns the holder on for its own copies, and
    // the registry turns the dot on for the troop condition.
    auto lit = [&] { return holder->ActiveInHierarchy() && dot->ActiveInHierarchy(); };

    Own("Card.Bowman", 3, 19);  // one copy short of level 4
    card->Setup("Card.Bowman");
    Frames(12);
    EXPECT_FALSE(lit());

    Own("Card.Bowman", 3, 20);
    card->Setup("Card.Bowman");  // the managers set a card up again when its copies change
    Frames(12);
    EXPECT_TRUE(lit()) << "the card has its copies and the troop condition holds";

    // The copies are spent: the registry puts the dot out on its own, and the
    // card's next refresh hides the holder as well.
    Own("Card.Bowman", 4, 0);
    Frames(12);
    // Only the inner dot is checked here, since the holder is the card's business and changes at
    // its next Setup.
    EXPECT_FALSE(dot->ActiveSelf()) << "the condition no longer holds";
    card->Setup("Card.Bowman");
    EXPECT_FALSE(holder->ActiveSelf());

    // Another troop's copies light the condition, but not this card's dot.
    Own("Card.Pikeman", 1, 0);
    // Bowman has enough copies again, so the shared troop condition holds while Pikeman, with
    // none, is the card being shown.
    Own("Card.Bowman", 3, 20);
    auto* other = Make<CardDisplay_Full>("Other");
    engine::Object* otherHolder = Obj("RedDot", other->GetObject());
    other->redDot = otherHolder;
    other->Setup("Card.Pikeman");
    Frames(1);
    EXPECT_FALSE(otherHolder->ActiveSelf()) << "a card without its copies shows no dot";
    // The earlier Setup hid this holder, so the card has to be set up again before the registry's
    // result can show.
    card->Setup("Card.Bowman");
    Frames(12);
    EXPECT_TRUE(lit());
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

}  // namespace

namespace {

TEST_F(RedDotsTest, LockedFeaturesAreTintedGreyUntilTheirConditionHolds) {
    engine::Object* cave = Obj("Cave");
    auto* sprite = Make<engine::SpriteRenderer>("Sprite", cave);
    auto* image = Make<engine::Image>("Image", cave);
    engine::Object* gate = Obj("Gate", cave);
    auto* unlock = cave->AddComponent<NcUnlock>();
    unlock->_renderer = sprite;
    auto* button = cave->AddComponent<NcUnlock_Button>();
    button->_renderer = image;
    auto* both = cave->AddComponent<NcUnlock_Cave>();
    both->_objects = {engine::Ref<engine::Object>(gate), engine::Ref<engine::Object>()};  // an absent one is skipped
    both->_renderers = {engine::Ref<engine::SpriteRenderer>(sprite)};
    engine::Object* conquest = Obj("Conquest");
    auto* picture = Make<engine::Image>("Picture", conquest);
    auto* greyed = conquest->AddComponent<NcIndicator_Conquest>();  // greys its picture when it wakes
    EXPECT_FALSE(picture->Greyed()) << "nothing set yet";
    // Assigned only after AddComponent has woken the indicator, so waking with no picture has to
    // pass without effect; the first notification then does the greying.
    greyed->_graphic = picture;
    greyed->OnNotifyChanged(nullptr, nullptr, false);
    EXPECT_TRUE(picture->Greyed());

    // Starts locked, opens, then locks again, so a feature that opened must also be able to turn
    // grey a second time.
    for (bool open : {false, true, false}) {
        // Two of the reactions share the sprite, so they must agree on its colour for the check
        // below to hold whichever runs last.
        for (NcReaction* r : std::initializer_list<NcReaction*>{unlock, button, both, greyed})
            r->OnNotifyChanged(nullptr, nullptr, open);
        engine::Color want = open ? NcReaction::kOpen : NcReaction::kLocked;
        EXPECT_EQ(sprite->GetColor(), want);
        EXPECT_EQ(image->GetColor(), want);
        EXPECT_EQ(gate->ActiveSelf(), open);
        EXPECT_EQ(picture->Greyed(), !open);
    }
}

TEST_F(RedDotsTest, TheCheckBaseAndItsPlainKindsNeverHold) {
    auto* plain = Condition<Qirv::Notification::NcHandler>();
    // Process() evaluates the condition and Completed() reports the outcome it kept; the check
    // kinds below are asked for both.
    plain->Process();
    EXPECT_TRUE(plain->Completed()) << "a condition without a test of its own holds";
    for (Qirv::Notification::NcHandler* check : std::initializer_list<Qirv::Notification::NcHandler*>{
             Condition<NcHandler_Check>(), Condition<NcHandler_CheckCaravanTutorial>(),
             Condition<NcHandlerCheckCompleteCampaign0>()}) {
        EXPECT_FALSE(check->Process());
        EXPECT_FALSE(check->Completed());
    }
    EXPECT_EQ(Condition<NcHandler_Check>()->Message(), "");
}

TEST_F(RedDotsTest, ADotCanBeToldDirectlyWhetherItsConditionHolds) {
    engine::Object* button = world.CreateUnbuilt("Button");
    engine::Object* dot = world.CreateObject("Dot", button);
    // This receiver gets no template, so no condition drives the dot and only the direct OnNotify
    // calls can change it.
    button->AddComponent<NcReceiver>();
    auto* indicator = button->AddComponent<NcIndicator>();
    indicator->_graphic = dot;
    world.FinishBuilding(button);
    EXPECT_FALSE(dot->ActiveSelf());
    indicator->OnNotify(true);
    EXPECT_TRUE(dot->ActiveSelf());
    indicator->OnNotify(false);
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(RedDotsTest, LevelLeagueSceneAndSpecialDealConditions) {
    // No required level is set on this condition, so it compares the player's level 1 with 0.
    auto* level = Make<NcHandler_CheckLevel>("level");
    auto* daily = Condition<NcHandler_DailyUnlock>();
    auto* scene = Condition<NcHandler_Check_Enter_Scene>();
    auto* deal = Condition<NcHandler_Shop_SpecialDeal>();
    EXPECT_TRUE(level->Test()) << "level 1 reaches a requirement of 0";
    EXPECT_TRUE(daily->Test());
    daily->SetRequiredLeague(2);
    EXPECT_FALSE(daily->Test());
    scene->SetTargetScene(SceneType::City);
    // Clears any scene left by earlier tests, so that the target scene is compared with nothing at
    // all.
    SceneStackManager::Reset();
    EXPECT_FALSE(scene->Test()) << "no scene shown yet";

    shops = std::make_unique<ShopManager>();
    EXPECT_FALSE(deal->Test());
    auto special = std::make_shared<ShopModel>();
    // Unlike the plain shop dot, this one does not ask for a zero price: an unsold offer at 4.99
    // is enough. Marking the same item purchased, through the pointer the shop holds, ends it.
    special->_id = "Shop.Special";
    auto offer = std::make_shared<ShopItemModel>();
    offer->_price = 4.99f;
    special->AddItem(offer);
    shops->SetShopModels({special});
    EXPECT_TRUE(deal->Test());
    offer->_purchased = true;
    EXPECT_FALSE(deal->Test());

    // Without a profile even a requirement of 0 is not met, so a missing profile is not treated as
    // level 0.
    player->SetProfile(nullptr);
    EXPECT_FALSE(level->Test());
    daily->SetRequiredLeague(1);
    EXPECT_FALSE(daily->Test()) << "no profile";
}

}  // namespace

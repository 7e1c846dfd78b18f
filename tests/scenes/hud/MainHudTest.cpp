/*
 * Builds a MainHud in code and checks which widgets its display flags turn on and which pop-ups
 * its click handlers open. The fixture creates the widgets and registers fake pop-up components; a
 * test then binds a small template naming a fake to one of the HUD's references and calls a
 * handler. The fakes write what they were asked to do into one shared static log and keep the
 * callbacks they receive. The test finds them in the world, compares the log and plays the
 * player's choice by calling a kept callback.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/CharData_Server.h"
#include "foundation/ui/Toast.h"
#include "scenes/hud/HudItem.h"
#include "scenes/hud/MainHud.h"

using hudtest::HudFixture;
using F = MainHudDisplayFlag;

namespace {

// Stand-ins for the screens of later layers, noting how the HUD used them.
struct Calls {
    // Static, because the HUD creates the fakes from templates and a test holds no pointer to them
    // beforehand. It therefore outlives a single test, and SetUp has to empty it.
    static inline std::vector<std::string> log;
};

class FakeShop : public engine::Component, public IHudShop {
public:
    // This name is the one the tests' templates write, as in "components: {FakeShop: {}}", so the
    // two must stay the same.
    static void Describe(engine::Fields<FakeShop>& f) { f.Base<engine::Component>().Name("FakeShop"); }
    // Keeps the purchase callback instead of running it, which lets a test decide when something
    // is bought.
    void Show(ItemSelected s, int page) override {
        selected = std::move(s);
        Calls::log.push_back("shop shown on " + std::to_string(page));
    }
    void ScrollToPage(int page) override { Calls::log.push_back("shop scrolled to " + std::to_string(page)); }
    ItemSelected selected;
};

class FakeCardManager : public engine::Component, public IHudCardManager {
public:
    static void Describe(engine::Fields<FakeCardManager>& f) { f.Base<engine::Component>().Name("FakeCardManager"); }
    // A true attackMode is logged as "cards attack". Calling the kept callback is how a test hands
    // a changed army back to the HUD.
    void Show(bool attackMode, ArmyChanged c) override {
        changed = std::move(c);
        Calls::log.push_back(attackMode ? "cards attack" : "cards defence");
    }
    ArmyChanged changed;
};

class FakeSetup : public engine::Component, public IHudArmySetup {
public:
    static void Describe(engine::Fields<FakeSetup>& f) { f.Base<engine::Component>().Name("FakeSetup"); }
    // Stores the callback without logging it; the log line comes from Show, for example "setup
    // Army.Attack.1 attack".
    void SetSetupResult(SetupResult r) override { result = std::move(r); }
    void Show(const std::string& key, bool defence) override {
        Calls::log.push_back("setup " + key + (defence ? " defence" : " attack"));
    }
    SetupResult result;
};

class FakeDecks : public engine::Component, public IHudDeckSelection {
public:
    static void Describe(engine::Fields<FakeDecks>& f) { f.Base<engine::Component>().Name("FakeDecks"); }
    void SetAutoDestroy(bool on) override { autoDestroy = on; }
    // The count is logged before the move, because the size of a moved-from vector can no longer
    // be relied on.
    void SetArmyDatas(std::vector<DeckModel> d) override {
        Calls::log.push_back("decks " + std::to_string(d.size()));
        decks = std::move(d);
    }
    // Kept so that a test can pick a deck by calling it with an entry of decks.
    void SetDeckSelectedListener(std::function<void(const DeckModel&)> l) override { listener = std::move(l); }
    bool autoDestroy = false;
    std::vector<DeckModel> decks;
    std::function<void(const DeckModel&)> listener;
};

/// Counts what the HUD tells it.
class CountingItem : public HudItem {
public:
    static void Describe(engine::Fields<CountingItem>& f) { f.Base<HudItem>().Name("CountingItem"); }
    int shown = 0, hidden = 0;

protected:
    // Counts calls rather than changes of state, so showing an item that is already shown adds one
    // again.
    void OnShow() override { ++shown; }
    void OnHide() override { ++hidden; }
};

struct Hud : HudFixture {
    MainHud* hud = nullptr;

    // The base fixture comes first, since Make relies on what it prepares. The fakes are
    // registered here, before a test has the HUD instantiate a template that names them.
    void SetUp() override {
        HudFixture::SetUp();
        Calls::log.clear();
        engine::Register<FakeShop>();
        engine::Register<FakeSetup>();
        engine::Register<FakeDecks>();
        engine::Register<FakeCardManager>();
        hud = Make<MainHud>("Hud");
        engine::Object* root = hud->GetObject();
        // Both helpers parent the new widget to the HUD's root. The order of the calls below is
        // thus the child order that Shown() reports, and moving a line changes the lists the tests
        // expect.
        auto bar = [&](const char* name) { return engine::Ref<ResourceBar>(Make<ResourceBar>(name, root)); };
        auto button = [&](const char* name) { return engine::Ref<engine::Button>(Make<engine::Button>(name, root)); };
        hud->goldBar = bar("gold");
        hud->diamondBar = bar("diamond");
        hud->keyBar = bar("key");
        hud->honorBar = bar("honor");
        hud->attemptBar = bar("attempt");
        hud->levelBar = engine::Ref<LevelHud>(Make<LevelHud>("level", root));
        hud->trophyBar = engine::Ref<engine::Object>(Obj("trophy", root));
        hud->campaignSlider = engine::Ref<CampaignSlider>(Make<CampaignSlider>("slider", root));
        hud->btnCard = button("card");
        hud->btnCampaign = button("campaign");
        hud->btnBackToCity = button("backToCity");
        hud->btnSettings = button("settings");
        hud->btnChat = button("chat");
        hud->btnResGoldPlus = button("goldPlus");
        hud->btnResDiamondPlus = button("diamondPlus");
        hud->btnEvents = button("events");
        hud->btnInbox = button("inbox");
        hud->btnAchievement = button("achievement");
        hud->btnTraining = button("training");
        hud->btnWatchAdChina = button("watchAd");
        hud->btnChapter = button("chapter");
    }
    /// The names of the HUD's widgets that are active, in child order.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        // Reads each child's own active state and looks at direct children only, so a widget
        // placed deeper would be missed.
        for (size_t i = 0; i < hud->GetObject()->ChildCount(); ++i)
            if (hud->GetObject()->Child(i)->ActiveSelf()) out.push_back(hud->GetObject()->Child(i)->Name());
        return out;
    }
    // Fills the first decks with an army of one infantry card, under the keys "Army.Attack.1" and
    // up. It adds and never removes, so within one test the number may only grow from call to
    // call.
    void Decks(int filled) {
        profile->SetMaxAtkDeck(3);
        for (int deck = 1; deck <= filled; ++deck) {
            auto army = std::make_shared<ArmyData_Server>();
            army->Inf = std::make_shared<CharData_Server>();
            army->Inf->Id = "Troop.Inf.Pikeman";
            player->SetArmySetup("Army.Attack." + std::to_string(deck), army);
        }
    }
};

}  // namespace

TEST_F(Hud, AFlagShowsExactlyItsWidgets) {
    EXPECT_EQ(MainHud::Default(), hud);
    struct Case {
        F flag;
        std::vector<std::string> shown;
    };
    // The expected names stand in child order, not in the order of the flag's bits. "training"
    // appears in each row because its button does not follow the flag; even Hidden leaves it on.
    for (const Case& c : {
             Case{F::ShowCampaign, {"gold", "diamond", "level", "slider", "backToCity", "training", "chapter"}},
             Case{F::ShowCity, {"gold", "diamond", "level", "settings", "achievement", "training"}},
             Case{F::Bar_Gold, {"gold", "training"}},
             Case{F::Btn_Training, {"training"}},
             Case{F::Hidden, {"training"}},
             Case{F::ShowAllBar,
                  {"gold", "diamond", "key", "honor", "attempt", "level", "trophy", "goldPlus", "diamondPlus",
                   "training"}},
         }) {
        hud->SetDisplayFlag(c.flag);
        EXPECT_EQ(hud->DisplayFlag(), c.flag);
        EXPECT_EQ(Shown(), c.shown) << int(c.flag);
    }
    // The training button keeps whatever state its scene gives it.
    hud->btnTraining->GetObject()->SetActive(false);
    // Even the training button's own bit does not switch it back on once it is inactive.
    hud->SetDisplayFlag(F::Btn_Training);
    EXPECT_TRUE(Shown().empty());
    hud->SetDisplayFlag(F::None);  // -1 written directly shows every widget that follows a bit
    // The fixture makes 21 widgets, and the training button was switched off above, which leaves
    // 20.
    EXPECT_EQ(Shown().size(), 20u);
}

// Setting NormalFlag or PopupFlag merely stores a choice. The display stays Hidden until
// ShowPopupHud or ShowNormalHud copies the matching flag into effect.
TEST_F(Hud, NormalAndPopupFlagsApplyOnlyWhenAsked) {
    hud->NormalFlag = F::ShowCampaign;
    hud->PopupFlag = F::ShowAllBar;
    EXPECT_EQ(hud->DisplayFlag(), F::Hidden);
    hud->ShowPopupHud();
    EXPECT_EQ(hud->DisplayFlag(), F::ShowAllBar);
    hud->ShowNormalHud();
    EXPECT_EQ(hud->DisplayFlag(), F::ShowCampaign);
    hud->HideHud();
    EXPECT_EQ(Shown(), std::vector<std::string>{"training"});
    // Runs after HideHud, when the card button's bit is not displayed, and the button ends up
    // refusing input.
    hud->SetButtonInteractable(hud->btnCard.Get(), F::Btn_Card);
    EXPECT_FALSE(hud->btnCard->Interactable());
}

// Follows one item through three refreshes: inbox on, inbox still on with the gold bar added,
// inbox off. The second one calls OnShow again although nothing changed for the item, hence two
// shows and one hide.
TEST_F(Hud, AHudItemHearsEveryRefresh) {
    engine::Register<CountingItem>();
    // Attached before the first SetDisplayFlag, otherwise the first show would not be counted.
    auto* item = hud->btnInbox->GetObject()->AddComponent<CountingItem>();
    hud->SetDisplayFlag(F::Btn_Inbox);
    hud->SetDisplayFlag(F::Btn_Inbox | F::Bar_Gold);
    hud->SetDisplayFlag(F::Bar_Gold);
    EXPECT_EQ(item->shown, 2);
    EXPECT_EQ(item->hidden, 1);
}

TEST_F(Hud, TheResourceButtonOpensOneShopAfterTheTutorial) {
    hud->_popupShopRef = Tmpl("components: {FakeShop: {}}\n", "Popup/TestShop");
    bool tutorialOver = false;
    engine::Object* top = nullptr;
    // Both hooks capture their variable by reference, so changing tutorialOver or top further down
    // changes the HUD's answer without setting the hook again.
    HudScreens::tutorialFlowEnded = [&] { return tutorialOver; };
    HudScreens::topPopup = [&] { return top; };

    engine::Register<Qirv::Toast::Toast>();
    // Makes the toast's own template path resolvable, so that the refused click has something to
    // show.
    Tmpl("components: {Toast: {}}\n", Qirv::Toast::Toast::kTemplate);
    hud->OnResourceClick();  // during the tutorial: a toast and nothing else
    EXPECT_NE(Qirv::Toast::Toast::Instance(), nullptr);
    EXPECT_TRUE(Calls::log.empty());
    EXPECT_EQ(world.FindObjectsOfType<FakeShop>().size(), 0u);

    tutorialOver = true;
    hud->OnResourceClick();
    auto shops = world.FindObjectsOfType<FakeShop>();
    ASSERT_EQ(shops.size(), 1u);
    // Reports the opened shop as the top pop-up, the condition under which the next click scrolls
    // instead of opening.
    top = shops[0]->GetObject();
    hud->OnResourceClick();  // the shop on top scrolls to its diamond page instead
    EXPECT_EQ(world.FindObjectsOfType<FakeShop>().size(), 1u);
    top = Obj("SomeOtherPopup");
    hud->OnResourceClick();  // another pop-up above the shop: a second shop
    EXPECT_EQ(world.FindObjectsOfType<FakeShop>().size(), 2u);
    // One entry for each of the three clicks made after the tutorial: open, scroll, open. Page 1
    // is the diamond page in both calls.
    EXPECT_EQ(Calls::log, (std::vector<std::string>{"shop shown on 1", "shop scrolled to 1", "shop shown on 1"}));

    hud->_popupShopRef = {};
    // top is still the other pop-up, so this click takes the opening path and stops at the empty
    // reference.
    hud->OnResourceClick();  // no template: nothing opens
    EXPECT_EQ(world.FindObjectsOfType<FakeShop>().size(), 2u);
}

TEST_F(Hud, AShopPurchaseAndACardManagerChoiceReachTheirHandlers) {
    hud->_popupShopRef = Tmpl("components: {FakeShop: {}}\n", "Popup/TestShop");
    hud->_popupCardSetupRef = Tmpl("components: {FakeCardManager: {}}\n", "Popup/TestCards");
    HudScreens::tutorialFlowEnded = [] { return true; };
    std::vector<engine::Object*> bought;
    // The hook notes the item object alone; the model is ignored, which is why a null one can be
    // passed below.
    HudScreens::shopBuy = [&](engine::Object* item, std::shared_ptr<ShopItemModel>) { bought.push_back(item); };
    hud->OnResourceClick();
    auto shops = world.FindObjectsOfType<FakeShop>();
    ASSERT_EQ(shops.size(), 1u);
    engine::Object* offer = Obj("Offer");
    // Plays a purchase by calling the callback the HUD gave the shop; the offer has to come out at
    // shopBuy.
    shops[0]->selected(offer, nullptr);
    EXPECT_EQ(bought, std::vector<engine::Object*>{offer});

    hud->OnCardManagerClick();
    auto managers = world.FindObjectsOfType<FakeCardManager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(Calls::log.back(), "cards attack");
    auto army = std::make_shared<ArmyData_Server>();
    // The army must be stored under the key the card manager names, and as the same object, since
    // the check compares pointers.
    managers[0]->changed("Army.Attack.2", army);
    EXPECT_EQ(player->GetArmySetup("Army.Attack.2"), army);
}

TEST_F(Hud, ArmySetUpGoesStraightToTheOnlyDeckElseThroughTheSelector) {
    hud->_popupArmySetupRef = Tmpl("components: {FakeSetup: {}}\n", "Popup/TestSetup");
    hud->_deckSelectionUIRef = Tmpl("components: {FakeDecks: {}}\n", "Popup/TestDecks");
    struct Case {
        int decks;
        std::vector<std::string> log;
    };
    // The rows run upwards because Decks() only adds armies. One filled deck skips the selector;
    // none at all still opens it, with an empty list.
    for (const Case& c :
         {Case{0, {"decks 0"}}, Case{1, {"setup Army.Attack.1 attack"}}, Case{2, {"decks 2"}}, Case{3, {"decks 3"}}}) {
        Calls::log.clear();
        Decks(c.decks);
        hud->OnSetupArmyClick();
        EXPECT_EQ(Calls::log, c.log) << c.decks << " decks";
    }
    // The selector lives under the HUD and destroys itself; its choice opens set-up,
    // and set-up's result is stored as the player's army.
    auto selectors = world.FindObjectsOfType<FakeDecks>();
    ASSERT_FALSE(selectors.empty());
    // Selectors were opened for 0, 2 and 3 decks. The last one found is taken as the newest, and
    // it has to be the one with three decks for decks[2] to exist.
    FakeDecks* selector = selectors.back();
    EXPECT_TRUE(selector->GetObject()->IsChildOf(hud->GetObject()));
    EXPECT_TRUE(selector->autoDestroy);
    Calls::log.clear();
    // Index 2 is the third deck, so set-up must open with the key "Army.Attack.3".
    selector->listener(selector->decks[2]);
    EXPECT_EQ(Calls::log, std::vector<std::string>{"setup Army.Attack.3 attack"});
    auto setup = world.FindObjectsOfType<FakeSetup>().back();
    auto army = std::make_shared<ArmyData_Server>();
    // Finishes set-up by hand; the HUD's callback has to write the army to the player under the
    // same key.
    setup->result("Army.Attack.3", army);
    EXPECT_EQ(player->GetArmySetup("Army.Attack.3"), army);
}

TEST_F(Hud, BackToCityAsksTheSceneShellForTheCity) {
    std::vector<std::pair<SceneType, bool>> loads;
    // The hook is still empty here, so the handler must test it before calling.
    hud->OnBackToCityButtonPressed();  // nothing plugged in: nothing happens
    HudScreens::loadScene = [&](SceneType s, bool animated) { loads.emplace_back(s, animated); };
    hud->OnBackToCityButtonPressed();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].first, SceneType::City);
    EXPECT_TRUE(loads[0].second);
}

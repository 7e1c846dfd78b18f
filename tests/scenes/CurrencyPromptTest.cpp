// The affordability checks' questions as the player meets them: a confirm
// pop-up naming the shortfall with its diamond price, answered once.
#include "SceneFixture.h"

#include "data/economy/CurrencyConverter.h"
#include "data/economy/CurrencyPrompts.h"
#include "data/economy/ShopManager.h"
#include "data/player/Player.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/ui/Toast.h"
#include "scenes/BaseController.h"
#include "scenes/Popup_Confirm.h"

using namespace scenetest;
using Strings = std::vector<std::string>;

namespace {

// Runs a ShopManager whose shortfall questions go to the installed confirm prompts, with a player
// who holds 100 gold and 5 diamonds. Each callback adds its result to the answers list, so the
// list shows both what the caller was told and how many times. An empty list means the caller is
// still waiting.
struct CurrencyPrompt : SceneFixture {
    ShopManager shop;
    std::vector<bool> answers;

    void SetUp() override {
        SceneFixture::SetUp();
        UseTable({{SceneType::City, "City"}});
        scenes["City"] = [](engine::World& w) {
            Object* canvas = Stage(w);
            // This scene has a controller and a pop-up node but no HUD, so the prompts here open
            // without one.
            w.CreateUnbuilt("Controller", canvas)->AddComponent<BaseController>();
            w.FinishBuilding(canvas);
        };
        Load("City");
        CurrencyPrompts::Install(&ConfirmCurrencyPrompts::Shared());
        auto profile = std::make_shared<ProfileData>();
        // The gold shortfalls are counted from this balance: asking for 650 leaves 550 missing.
        // The other currencies are not set, and their cases expect the whole quantity to be
        // missing.
        profile->gold = 100;
        profile->diamond = 5;
        Player::Create("DefaultPlayer")->SetProfile(profile);
    }
    void TearDown() override {
        // The installed prompts are shared state outside the fixture, so they are taken out again
        // before the player and the world go.
        CurrencyPrompts::Install(nullptr);
        Player::ClearDefaultData(true);
        SceneFixture::TearDown();
    }
    // The callback holds a pointer to the fixture, so it may only run while the test object is
    // alive.
    ShopManager::Answer Record() {
        return [this](bool ok) { answers.push_back(ok); };
    }
    // Gives null both when the stack is empty and when the top pop-up is of another type, so one
    // check covers both.
    static Popup_Confirm* Prompt() { return dynamic_cast<Popup_Confirm*>(Popup::Top()); }
};

}  // namespace

// Each currency's shortfall opens its own question; the content names the
// shortfall and the button its diamond price.
TEST_F(CurrencyPrompt, EachCurrencyAsksItsOwnQuestion) {
    struct Case {
        // A pointer to the member function lets one loop drive all four checks, which share this
        // signature.
        void (ShopManager::*check)(int, ShopManager::Answer);
        int qty;
        const char* title;
        const char* content;
        int shortfall;
        // The gold price comes from the converter itself, while the other rows fix theirs as
        // numbers: 5 missing dark souls cost 2 diamonds.
        int price;
    } cases[] = {
        {&ShopManager::TryToSpendGold, 650, "title.warning.not_enough_gold", "title.warning.diamond_for_gold", 550,
         CurrencyConverter::GoldToDiamond(550)},
        {&ShopManager::TryToSpendGoldIngot, 1, "title.warning.not_enough_gold_ingot",
         "title.warning.diamond_for_gold_ingot", 1, 2},
        {&ShopManager::TryToSpendDarkSoul, 5, "title.warning.not_enough_dark_soul",
         "title.warning.diamond_for_dark_soul", 5, 2},
        {&ShopManager::TryToSpendFame, 5, "title.warning.not_enough_fame", "title.warning.diamond_for_fame", 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        (shop.*c.check)(c.qty, Record());
        Popup_Confirm* prompt = Prompt();
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->Title()->PhraseName(), c.title);
        EXPECT_EQ(prompt->Content()->PhraseName(), c.content);
        EXPECT_EQ(prompt->Content()->GetParams(), Strings{std::to_string(c.shortfall)});
        EXPECT_EQ(prompt->ButtonLabel()->PhraseName(), Popup_Confirm::kCostButton);
        EXPECT_EQ(prompt->ButtonLabel()->GetParams(), Strings{std::to_string(c.price)});
        // Closing is not the same as refusing: no callback runs, which the empty answers list
        // confirms after the loop.
        prompt->Close();
        Frames();
    }
    EXPECT_TRUE(answers.empty()) << "closing a prompt leaves the caller waiting";
    EXPECT_EQ(Popup::Top(), nullptr);
}

// Paying: enough diamonds (read when the button is pressed) answer yes; too
// few warn and answer no. Nothing is deducted either way.
TEST_F(CurrencyPrompt, PayingAnswersByTheDiamondsHeldThen) {
    // Asking for 110 with 100 gold held leaves 10 missing, and that shortfall is what gets priced.
    const int price = CurrencyConverter::GoldToDiamond(10);  // 2
    shop.TryToSpendGold(110, Record());
    // The balance changes from 5 to exactly the price while the prompt is already open. The yes
    // that follows shows that an equal amount is enough.
    Player::Default()->Profile()->diamond = price;
    Prompt()->Confirm();
    Frames();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Qirv::Toast::Toast::Instance(), nullptr);

    shop.TryToSpendGold(110, Record());
    // The first yes took no gold, so the same request is short by 10 again. With one diamond less
    // than the price, confirming must now answer no.
    Player::Default()->Profile()->diamond = price - 1;
    Prompt()->Confirm();
    Frames();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Qirv::Toast::Toast::Instance()) << "the warning toast";
    EXPECT_EQ(Player::Default()->Gold(), 100);
    EXPECT_EQ(Player::Default()->Diamond(), price - 1);
}

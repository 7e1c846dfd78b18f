// The confirm pop-up from its shipped template: what it asks, what its
// button says, and that it answers once.
#include "SceneFixture.h"

#include "data/economy/CurrencyConverter.h"
#include "data/player/Player.h"
#include "data/player/TimeCurrency.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/json/JsonReader.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/BaseController.h"
#include "scenes/Popup_Confirm.h"

using namespace scenetest;
using Strings = std::vector<std::string>;

namespace {

// A city scene with a controller to press back on and a fake HUD whose flags can be read. Answers
// are kept in the order they arrive, so a test can check how many came as well as which.
struct ConfirmPopup : SceneFixture {
    FakeHud* hud = nullptr;
    BaseController* controller = nullptr;
    std::vector<PopupResult> answers;

    void SetUp() override {
        SceneFixture::SetUp();
        UseTable({{SceneType::City, "City"}});
        scenes["City"] = [this](engine::World& w) {
            Object* canvas = Stage(w);
            controller = w.CreateUnbuilt("Controller", canvas)->AddComponent<BaseController>();
            hud = w.CreateUnbuilt("Hud", canvas)->AddComponent<FakeHud>();
            w.FinishBuilding(canvas);
        };
        Load("City");
    }
    void TearDown() override {
        // The default player is reached through static calls and does not belong to the fixture,
        // so it is cleared here or the next test would start with it.
        Player::ClearDefaultData(true);
        SceneFixture::TearDown();
    }
    void GivePlayer(int diamonds) {
        Player* p = Player::Create("DefaultPlayer");
        auto profile = std::make_shared<ProfileData>();
        profile->diamond = diamonds;
        p->SetProfile(profile);
    }
    PopupCallback Record() {
        // The callback writes into this fixture, so it must not be called after the fixture is
        // gone.
        return [this](PopupResult r) { answers.push_back(r); };
    }
    static std::string Phrase(Qirv::Localization::LocalBehaviour* t) { return t ? t->PhraseName() : "<none>"; }
    static Strings Params(Qirv::Localization::LocalBehaviour* t) { return t ? t->GetParams() : Strings{"<none>"}; }
};

}  // namespace

TEST_F(ConfirmPopup, PriceAndShopButtons) {
    struct Case {
        const char* what;
        int diamonds;  // -1: no player
        std::function<Popup_Confirm*(PopupCallback)> open;
        std::string button;
        Strings buttonParams;
        Strings contentParams;
    } cases[] = {
        {"a price shows whatever the player holds",
         0,
         [](PopupCallback cb) { return Popup_Confirm::Show("t", "c", "b", Popup_Confirm::kWhite, cb, 3, 120); },
         Popup_Confirm::kCostButton,
         {"120"},
         {"3"}},
        {"too few diamonds go to the shop",
         49,
         [](PopupCallback cb) { return Popup_Confirm::Show("t", "c", "b", Popup_Confirm::kWhite, cb, 0, 50); },
         Popup_Confirm::kGoShopButton,
         {},
         {}},
        {"enough diamonds keep the button",
         50,
         [](PopupCallback cb) { return Popup_Confirm::Show("t", "c", "b", Popup_Confirm::kWhite, cb, 0, 50); },
         "b",
         {},
         {}},
        {"no player keeps the button",
         -1,
         [](PopupCallback cb) { return Popup_Confirm::Show("t", "c", "b", Popup_Confirm::kWhite, cb, 0, 50); },
         "b",
         {},
         {}},
        {"go to shop always",
         1000,
         [](PopupCallback cb) { return Popup_Confirm::ShowWithGoShop(cb); },
         Popup_Confirm::kGoShopButton,
         {},
         {}},
        {"waiting time asks for one",
         0,
         [](PopupCallback cb) { return Popup_Confirm::SHowWithMissingTime(3.6e6 * 5, cb); },
         Popup_Confirm::kCostButton,
         {std::to_string(CurrencyConverter::TimeToDiamond(3.6e6 * 5))},
         {"1"}},
        {"gold is priced by the converter",
         0,
         [](PopupCallback cb) { return Popup_Confirm::ShowWithMissingGold(2500, cb); },
         Popup_Confirm::kCostButton,
         {std::to_string(CurrencyConverter::GoldToDiamond(2500))},
         {"2500"}},
        {"a missing counter costs nothing",
         0,
         [](PopupCallback cb) { return Popup_Confirm::ShowWithMissingKey(4, cb); },
         Popup_Confirm::kCostButton,
         {"0"},
         {"4"}},
        {"tickets name their price only on the button",
         0,
         [](PopupCallback cb) { return Popup_Confirm::ShowUsingTicket(7, cb); },
         Popup_Confirm::kCostButton,
         {"7"},
         {}},
    };
    for (const Case& c : cases) {
        // Each case starts with no player, so the -1 case really has none and the diamonds of the
        // case before cannot decide its button.
        Player::ClearDefaultData(true);
        // Zero still makes a player, one who holds nothing. Only a negative number skips it.
        if (c.diamonds >= 0) GivePlayer(c.diamonds);
        Popup_Confirm* popup = c.open(Record());
        ASSERT_TRUE(popup) << c.what;
        // With a price of 50, a player holding 49 is sent to the shop and one holding 50 keeps
        // "b", so an exact match is enough. The first case passes 3 and 120 and shows its price
        // even to a player with 0 diamonds.
        EXPECT_EQ(Phrase(popup->ButtonLabel()), c.button) << c.what;
        EXPECT_EQ(Params(popup->ButtonLabel()), c.buttonParams) << c.what;
        // In the first case the 3 goes to the content and the 120 to the button. Where the amount
        // passed is 0, the content gets no parameters.
        EXPECT_EQ(Params(popup->Content()), c.contentParams) << c.what;
        // White is expected in every case, also from the openers that are given no colour.
        EXPECT_EQ(popup->ButtonColor(), Popup_Confirm::kWhite) << c.what;
        popup->Close();
        Frames(1);
    }
}

TEST_F(ConfirmPopup, RefillingCountersPriceByTheirDiamondCost) {
    GivePlayer(0);
    Qirv::Json::JsonReader reader(R"({"DiamondCost": 15, "Max": 5})");
    // The price per unit comes from the counter stored under this key: 3 missing at a DiamondCost
    // of 15 make the 45 expected below. Max plays no part in it.
    Player::Default()->Data().Set("TimeCurrency.Anchor", std::make_shared<TimeCurrency>(&reader));
    Popup_Confirm* popup = Popup_Confirm::ShowWithMissingAnchor(3, nullptr);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Params(popup->ButtonLabel()), Strings{"45"});
    EXPECT_EQ(Phrase(popup->Title()), "title.warning.not_enough_anchor");
    EXPECT_EQ(Phrase(popup->Content()), "title.warning.diamond_for_anchor");
    popup->Close();  // no callback: it just closes
}

// The back key answers CANCEL, the button CONFIRM, each exactly once, and
// the pop-up is gone from the stack before the answer arrives.
TEST_F(ConfirmPopup, AnswersOnceAfterLeavingTheStack) {
    // A flag other than None is set first. Otherwise a HUD left alone could not be told from one
    // the pop-up had set to its own None.
    hud->shown = MainHudDisplayFlag::Bar_Gold;
    Popup_Confirm* popup = Popup_Confirm::Show("popup.warning.quit_game", "popup.warning.quit_game_content",
                                               "sync.button.yes", {0, 0, 1, 1}, [this](PopupResult r) {
                                                   answers.push_back(r);
                                                   // Checked inside the callback because the order
                                                   // shows only here: once the call has returned, the
                                                   // stack would be empty either way.
                                                   EXPECT_EQ(Popup::Top(), nullptr);
                                               });
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->HudFlag(), MainHudDisplayFlag::None);
    EXPECT_EQ(hud->shown, MainHudDisplayFlag::Bar_Gold);  // it leaves the HUD alone
    EXPECT_EQ(popup->ButtonColor(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(Popup::Top(), popup);
    controller->BackPressed();
    // The first press has already answered. This one and the direct Confirm must add nothing, so
    // the list holds a single CANCEL.
    controller->BackPressed();
    popup->Confirm();
    EXPECT_EQ(answers, (std::vector<PopupResult>{PopupResult::CANCEL}));

    // Emptied so that the second half counts only its own answer.
    answers.clear();
    Frames(1);
    popup = Popup_Confirm::Show("t", "c", "b", Popup_Confirm::kWhite, Record());
    Frames(1);
    glm::vec2 at;
    ASSERT_TRUE(engine::EventSystem::ScreenCenter(popup->ConfirmButton()->GetObject(), at));
    // A tap at the button's place on screen goes through input and the event system, so the
    // button's link to the pop-up is tested too, which calling Confirm directly would not do.
    engine::Input::Scripted().Tap(at);
    Frames(4);
    EXPECT_EQ(answers, (std::vector<PopupResult>{PopupResult::CONFIRM}));
    EXPECT_EQ(Popup::Top(), nullptr);
}

// A callback may open the next question at once.
TEST_F(ConfirmPopup, TheAnswerMayOpenAnotherPopup) {
    // Stays null until the callback runs. It is asserted straight after Confirm with no frame
    // between, so the answer has to arrive within that call.
    Popup_Confirm* second = nullptr;
    Popup_Confirm* first = Popup_Confirm::ShowWithMissingGold(10, [&](PopupResult r) {
        if (r == PopupResult::CONFIRM) second = Popup_Confirm::ShowWithGoShop(nullptr);
    });
    ASSERT_TRUE(first);
    first->Confirm();
    ASSERT_TRUE(second);
    EXPECT_EQ(Popup::Top(), second);
    Frames(1);
    // After a frame one pop-up is left: the first has gone, and its closing did not take along the
    // second, which was opened in the middle of it.
    EXPECT_EQ(PopupNode::Default()->Count(), 1);
}

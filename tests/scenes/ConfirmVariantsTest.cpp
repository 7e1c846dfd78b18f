// The fixed forms of the confirm pop-up that no screen opens yet: each asks
// with its own phrases and prices what is missing the way its kind demands.
#include "SceneFixture.h"

#include "data/player/Player.h"
#include "data/player/TimeCurrency.h"
#include "foundation/json/JsonReader.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/BaseController.h"
#include "scenes/Popup_Confirm.h"

using namespace scenetest;
using Strings = std::vector<std::string>;

namespace {

// Gives each case a loaded scene to open its pop-up over and a default player with an empty
// profile to price it from. Both tests then open a form straight through its static function on
// Popup_Confirm and read back the phrase names and parameters of its labels, not translated text.
// The base set-up has to run first, because it creates the world that Load uses.
struct ConfirmVariants : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        UseTable({{SceneType::City, "City"}});
        // The key here, the path in the table and the name given to Load must agree: the scene
        // builder looks the name up in this map and reports failure when it is not there.
        scenes["City"] = [](engine::World& w) { PlainScene(w); };
        Load("City");
        Player* p = Player::Create("DefaultPlayer");
        p->SetProfile(std::make_shared<ProfileData>());
    }
    void TearDown() override {
        // The default player is reached through a static call, so it is not tied to the fixture's
        // life. Clearing it keeps the boss-attack counter of one test away from the other, which
        // counts on having none.
        Player::ClearDefaultData(true);
        SceneFixture::TearDown();
    }
    static std::string Phrase(Qirv::Localization::LocalBehaviour* t) { return t ? t->PhraseName() : "<none>"; }
    // A missing label yields a list with one marker, not an empty list. The gold and anchor cases
    // expect no content parameters, so an empty list here would let a missing label pass for a
    // correct one.
    static Strings Params(Qirv::Localization::LocalBehaviour* t) { return t ? t->GetParams() : Strings{"<none>"}; }
};

}  // namespace

TEST_F(ConfirmVariants, EachFormAsksForItsOwnResourceAndPrice) {
    // The boss attack is priced per attack from the player's refilling counter.
    Qirv::Json::JsonReader reader(R"({"DiamondCost": 12, "Max": 3})");
    // The counter has to be in the player's data before the first case opens its pop-up. Two
    // attacks at a DiamondCost of 12 give the 24 expected on the button.
    Player::Default()->Data().Set("TimeCurrency.BossAttack", std::make_shared<TimeCurrency>(&reader));
    struct Case {
        const char* what;
        std::function<Popup_Confirm*()> open;
        std::string title, content;
        Strings contentParams, buttonParams;
    } cases[] = {
        {"boss attacks: amount times the counter's price",
         [] { return Popup_Confirm::ShowWithMissingBossAttack(2, nullptr); },
         "title.warning.not_enough_boss_attack",
         "title.warning.diamond_for_boss_attack",
         {"2"},
         {"24"}},
        {"sweep tickets: the caller's cost",
         [] { return Popup_Confirm::ShowWithMissingSweepTicket(3, 40, nullptr); },
         "title.warning.not_enough_sweep_ticket",
         "title.warning.diamond_for_sweep_ticket",
         {"3"},
         {"40"}},
        {"challenge tokens: the caller's cost",
         [] { return Popup_Confirm::ShowWithMissingChallengeToken(1, 9, nullptr); },
         "title.warning.not_enough_challenge_token",
         "title.warning.diamond_for_challenge_token",
         {"1"},
         {"9"}},
        {"paying diamonds for gold names the price on the button only",
         [] { return Popup_Confirm::ShowUsingDiamond(35, nullptr); },
         "title.warning.not_enough_gold",
         "title.warning.diamond_for_gold",
         {},
         {"35"}},
        {"the conquest reset by anchor",
         [] { return Popup_Confirm::ShowUsingAnchor(2, nullptr); },
         "title.warning.anchor",
         "title.warning.anchor_for_reset",
         {},
         {"2"}},
    };
    for (const Case& c : cases) {
        Popup_Confirm* popup = c.open();
        // A null pop-up has to end the test here, since the lines below call through the pointer.
        ASSERT_TRUE(popup) << c.what;
        EXPECT_EQ(Phrase(popup->Title()), c.title) << c.what;
        EXPECT_EQ(Phrase(popup->Content()), c.content) << c.what;
        EXPECT_EQ(Params(popup->Content()), c.contentParams) << c.what;
        EXPECT_EQ(Params(popup->ButtonLabel()), c.buttonParams) << c.what;
        EXPECT_EQ(popup->ButtonColor(), Popup_Confirm::kWhite) << c.what;
        popup->Close();
        // The frame lets the closed pop-up be destroyed before the next case opens its own.
        Frames(1);
    }
}

TEST_F(ConfirmVariants, ARefillingCounterThePlayerLacksCostsNothing) {
    // No boss-attack counter in the save: the price falls to zero, the
    // amount is still asked for.
    Popup_Confirm* popup = Popup_Confirm::ShowWithMissingBossAttack(4, nullptr);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Params(popup->Content()), Strings{"4"});
    // Four attacks at no known price come to 0. The form still opens and keeps its cost button, so
    // a missing counter gives neither a null pop-up nor a different phrase.
    EXPECT_EQ(Params(popup->ButtonLabel()), Strings{"0"});
    EXPECT_EQ(Phrase(popup->ButtonLabel()), Popup_Confirm::kCostButton);
    popup->Close();
}

// The shipped loading screen: what it sets up, its two ways into the game,
// a save that cannot be continued, the back key, and entering it again.
#include "LoadingFixture.h"

#include "../ScreenBox.h"

#include "data/root/DataManagement.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/Translator.h"
#include "foundation/sound/SoundManager.h"
#include "scenes/LoadingEffect.h"
#include "scenes/Popup_Confirm.h"

using namespace loadingtest;
using Qirv::Localization::Translator;

namespace {

struct LoadingScene : LoadingFixture {
    /// A save holding only a profile with this much gold.
    void StoreSave(int gold) {
        prefs->SetString(LoadingController::kPlayerName,
                         R"({"Profile.Default":{"Lvl":1,"gold":)" + std::to_string(gold) + "}}");
    }
};

}  // namespace

// The first entry: the opening pop-up is up on the stack, the run is held
// at 30 frames a second with the screen awake, and the player's earlier
// choice of language gives way to English.
TEST_F(LoadingScene, OpensInEnglishWithTheOpeningPopup) {
    prefs->SetString(Translator::kLanguageKey, Translator::kPersian);
    Open();
    ASSERT_TRUE(Controller());
    ASSERT_TRUE(Opening());
    EXPECT_EQ(Popup::Top(), Opening());
    EXPECT_EQ(Translator::Default().CurrentLanguage(), "English");
    EXPECT_EQ(prefs->GetString(Translator::kLanguageKey), "English");
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_FALSE(engine::Application::Vsync());
    EXPECT_FALSE(engine::Application::ScreenSleep());
    EXPECT_TRUE(DataManagement::Instance());
    EXPECT_TRUE(Qirv::Sound::SoundManager::Instance());
    EXPECT_TRUE(LoadingEffect::Default());
}

// Continue shows only for a save that reads into a profile, and then it has
// the remote's first focus; otherwise New Game has it.
TEST_F(LoadingScene, ContinueShowsOnlyForAUsableSaveAndTakesTheFocus) {
    Open();
    Frames(3);
    EXPECT_FALSE(Opening()->ContinueButton()->GetObject()->ActiveInHierarchy());
    EXPECT_TRUE(Opening()->NewGameButton()->IsFocused());

    StoreSave(120);
    Open();
    Frames(3);
    EXPECT_TRUE(Opening()->ContinueButton()->GetObject()->ActiveInHierarchy());
    EXPECT_TRUE(Opening()->ContinueButton()->IsFocused());
    Press(engine::Key::Right);
    EXPECT_TRUE(Opening()->NewGameButton()->IsFocused());
}

// In Persian the two ways in read from the right, as the defeat's answers
// do: Continue, the first, stands at the right end and keeps the focus, and
// the arrows follow what is seen. English puts them back.
TEST_F(LoadingScene, InPersianContinueStandsAtTheRightAndTheArrowsFollowIt) {
    using scenetest::WorldCentreX;
    StoreSave(120);
    Open();
    Frames(3);
    auto continueX = [&] { return WorldCentreX(Opening()->ContinueButton()->GetObject()); };
    auto newGameX = [&] { return WorldCentreX(Opening()->NewGameButton()->GetObject()); };
    EXPECT_LT(continueX(), newGameX());

    Translator::Default().SetCurrentLanguage(Translator::kPersian);
    Frames(3);
    EXPECT_GT(continueX(), newGameX());
    EXPECT_TRUE(Opening()->ContinueButton()->IsFocused());
    Press(engine::Key::Left);
    EXPECT_TRUE(Opening()->NewGameButton()->IsFocused()) << "New Game stands left of Continue";
    Press(engine::Key::Right);
    EXPECT_TRUE(Opening()->ContinueButton()->IsFocused());

    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
    Frames(3);
    EXPECT_LT(continueX(), newGameX());
}

// New Game asks nothing, writes the fresh save before the city loads, and
// goes to the city behind the cover.
TEST_F(LoadingScene, NewGameOverwritesTheSaveAtOnceAndEntersTheCity) {
    StoreSave(77777);
    Open();
    Opening()->NewGameButton()->Click();
    std::string written = StoredSave();
    EXPECT_EQ(written.find("77777"), std::string::npos);
    EXPECT_NE(written.find("Profile."), std::string::npos);
    EXPECT_FALSE(OnCity()) << "the cover closes first";
    Settle();
    EXPECT_TRUE(OnCity());
    EXPECT_EQ(cityEntries, 1);
    ASSERT_TRUE(Player::Default());
    EXPECT_TRUE(Player::Default()->Profile());
}

TEST_F(LoadingScene, ContinueEntersTheCityWithTheStoredGame) {
    StoreSave(4321);
    Open();
    Opening()->ContinueButton()->Click();
    Settle();
    EXPECT_TRUE(OnCity());
    ASSERT_TRUE(Player::Default());
    EXPECT_EQ(Player::Default()->Gold(), 4321);
}

// A save that is absent, unreadable or without a profile cannot be
// continued: the game stays here, keeps no half-made player, says why,
// and the stored text is left exactly as it was.
TEST_F(LoadingScene, ContinueWithoutAUsableSaveStaysAndLeavesTheStoredText) {
    struct Case {
        const char* what;
        const char* stored;  // null: nothing stored
    } cases[] = {
        {"no save", nullptr},
        {"not JSON", "{\"Profile.Default\": tru"},
        {"no profile", R"({"String.LastCampaignFocus":{"id":"String.LastCampaignFocus","value":"Campaign.2"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs->DeleteKey(LoadingController::kPlayerName);
        if (c.stored) prefs->SetString(LoadingController::kPlayerName, c.stored);
        Open();
        Controller()->ContinueGame();
        Settle();
        EXPECT_FALSE(OnCity());
        EXPECT_EQ(Player::Default(), nullptr);
        EXPECT_EQ(StoredSave(), c.stored ? c.stored : "<none>");
        EXPECT_FALSE(Opening()->ContinueButton()->GetObject()->ActiveInHierarchy());
        EXPECT_TRUE(Logged("no saved game to continue"));
        logged.clear();
    }
    EXPECT_EQ(cityEntries, 0);
}

// The back key never leaves the loading screen: it asks whether to quit,
// with the focus on the close control, so Escape then Enter says no. No
// keeps the opening pop-up; yes quits.
TEST_F(LoadingScene, BackKeyAsksWhetherToQuit) {
    Open();
    for (engine::Key no : {engine::Key::Escape, engine::Key::Enter}) {
        Press(engine::Key::Escape);
        auto* question = dynamic_cast<Popup_Confirm*>(Popup::Top());
        ASSERT_TRUE(question);
        EXPECT_EQ(question->Title()->PhraseName(), "popup.warning.quit_game");
        Press(no);
        EXPECT_EQ(Popup::Top(), Opening());
        EXPECT_FALSE(engine::Application::QuitRequested());
    }

    Opening()->Close();  // its close control asks the same
    auto* question = dynamic_cast<Popup_Confirm*>(Popup::Top());
    ASSERT_TRUE(question);
    question->Confirm();
    EXPECT_TRUE(engine::Application::QuitRequested());
    engine::Application::ClearQuitRequest();
    Frames(2);
    EXPECT_EQ(Popup::Top(), Opening());
}

// Coming back from the city: the lasting services are the ones made at
// launch (their new copies leave), the cover is the scene's fresh one, and
// the language is English again.
TEST_F(LoadingScene, EnteringAgainKeepsTheServicesAndRenewsTheCover) {
    Open();
    DataManagement* root = DataManagement::Instance();
    auto* sound = Qirv::Sound::SoundManager::Instance();
    LoadingEffect* firstCover = LoadingEffect::Default();
    Opening()->NewGameButton()->Click();
    Settle();
    ASSERT_TRUE(OnCity());
    Translator::Default().SetCurrentLanguage(Translator::kPersian);

    BaseController::Controller()->LoadScene(SceneType::Loading, true, nullptr);
    Settle();
    ASSERT_TRUE(Controller());
    EXPECT_EQ(DataManagement::Instance(), root);
    EXPECT_EQ(Qirv::Sound::SoundManager::Instance(), sound);
    EXPECT_NE(LoadingEffect::Default(), firstCover);
    EXPECT_EQ(Translator::Default().CurrentLanguage(), "English");
    int roots = 0;
    for (Object* o : world->Roots())
        if (o->GetComponent<DataManagement>() && !o->IsDestroying()) ++roots;
    EXPECT_EQ(roots, 1);
}

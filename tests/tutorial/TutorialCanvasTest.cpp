// The tutorial overlay in the city as shipped: a new player's walkthrough
// holds every control but the campaign button, a finished one hides the
// overlay and leaves the gate open, and the first overlay outlives the
// copies that later cities bring. A walkthrough that has lost its arrow and
// never finds the card manager still ends and keeps its end, and holds the
// back key wherever back would leave a screen whose way back is shut.
#include "../scenes/SceneFixture.h"
#include "../scenes/ScreenTypes.h"

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "economy/quests/QuestTypes.h"
#include "economy/reddots/RedDotTypes.h"
#include "economy/research/ResearchTypes.h"
#include "economy/shop/ShopTypes.h"
#include "economy/training/TrainingTypes.h"
#include "engine/content/SceneLoader.h"
#include "foundation/tutorial/TutorialGate.h"
#include "modes/army/ArmyTypes.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "navigation/KeyInput.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "scenes/Popup.h"
#include "scenes/city/CityController.h"
#include "scenes/city/CityLayer.h"
#include "scenes/city/CityTypes.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/loading/LoadingController.h"
#include "scenes/loading/Popup_Loading.h"
#include "scenes/widgets/WidgetTypes.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialTypes.h"

#include <algorithm>

using namespace scenetest;
using Qirv::Tutorial::TutorialGate;

namespace {

struct Walkthrough : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        TutorialCanvas::ResetDefault();
        RegisterShippedSceneTypes();
        RegisterCityTypes();
        RegisterCampaignTypes();
        RegisterCardTypes();
        RegisterResearchTypes();
        RegisterChestTypes();
        RegisterShopTypes();
        RegisterRedDotTypes();  // the buildings' red dots
        RegisterTrainingTypes();
        RegisterBonusTypes();  // the tax collector
        RegisterQuestTypes();
        RegisterStageInfoTypes();
        RegisterArmyTypes();
        RegisterTvBoxTypes();
        RegisterTutorialTypes();
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        Load("Loading", 3);
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        // The bundles go with this test's content.
        CardAsset::Cache().Reset();
        CampaignData::CampaignCache().Reset();
        CampaignData::EnvironmentCache().Reset();
        CharacterAsset::CacheBundle().Reset();
        CharacterAsset::ObjectBundle().Reset();
        SceneFixture::TearDown();
        TutorialCanvas::ResetDefault();
    }
    void EnterCity(const std::string& mark) {
        Player* player = Player::Create("DefaultPlayer");
        player->ResetData();
        if (!mark.empty()) player->SetString(TutorialCanvas::kTutorialKey, mark);
        BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
        Frames(20);
    }
};

TEST_F(Walkthrough, ANewPlayerMayOnlyOpenTheCampaign) {
    EnterCity("");
    TutorialCanvas* overlay = TutorialCanvas::Default();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->CurrentStep(), 1);
    EXPECT_TRUE(overlay->arrow->ActiveInHierarchy());
    EXPECT_EQ(TutorialGate::WaitingMessage(), "btnCampaign");
    for (const char* wrong : {"btnSettings", "btnCardManager", "btncampaign", "btnCampaign "})
        EXPECT_FALSE(TutorialCanvas::TriggerButtonTouch(wrong)) << wrong;
    EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch("btnCampaign"));
    Frames(6);
    EXPECT_EQ(overlay->CurrentStep(), 2);
    // The map is on its way: the city's controls are held back too.
    EXPECT_FALSE(TutorialCanvas::TriggerButtonTouch("btnSettings"));
}

TEST_F(Walkthrough, AFinishedPlayerSeesNoArrowAndEveryControlActs) {
    EnterCity(TutorialCanvas::kDone);
    TutorialCanvas* overlay = TutorialCanvas::Default();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->CurrentStep(), -1);
    EXPECT_FALSE(overlay->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(TutorialGate::WaitingMessage(), "");
    EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch("btnSettings"));
}

TEST_F(Walkthrough, TheFirstOverlayStaysWhenTheCityComesAgain) {
    EnterCity("");
    TutorialCanvas* first = TutorialCanvas::Default();
    ASSERT_NE(first, nullptr);
    BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
    Frames(20);
    EXPECT_EQ(TutorialCanvas::Default(), first);
    EXPECT_EQ(world->FindObjectsOfType<TutorialCanvas>(true).size(), 1u);
    EXPECT_EQ(first->CurrentStep(), 1);
}

TEST_F(Walkthrough, AWaitForAControllerTakesOnlyThatVeryType) {
    // The loading screen runs a LoadingController, which is a BaseController too.
    auto* overlay = Make<TutorialCanvas>(*world, "Overlay");
    engine::RoutineId exact = overlay->StartRoutine(overlay->WaitForController<LoadingController>());
    engine::RoutineId base = overlay->StartRoutine(overlay->WaitForController<BaseController>());
    Frames(6);
    EXPECT_FALSE(world->IsRunning(exact));
    EXPECT_TRUE(world->IsRunning(base));  // a subclass does not count
}

TEST_F(Walkthrough, TheOverlaysCallbackWaitRunsOnceItsControlIsPressed) {
    auto* overlay = Make<TutorialCanvas>(*world, "Overlay");
    int ran = 0;
    overlay->WaitForButtonTouch("btnFight", [&] { ++ran; }, {"btnClose"});
    EXPECT_EQ(TutorialGate::WaitingMessage(), "btnFight");
    EXPECT_FALSE(TutorialCanvas::TriggerButtonTouch("btnSettings"));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch("btnFight"));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(TutorialGate::WaitingMessage(), "");
    TutorialGate::Reset();
}

TEST_F(Walkthrough, WhileTheNextScreenComesUpOnlyTheControlItAwaitsActs) {
    EnterCity("");
    TutorialCanvas* overlay = TutorialCanvas::Default();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(TutorialCanvas::TriggerButtonTouch("btnCampaign"));
    Frames(5);
    ASSERT_EQ(overlay->CurrentStep(), 2);
    EXPECT_FALSE(TutorialCanvas::TriggerButtonTouch("BackToCity"));
    // Pressed before the walkthrough has seen the map, the stage still counts.
    EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch("Stage 1"));
    BaseController::Controller()->LoadScene(SceneType::Campaign, false, nullptr);
    Frames(30);
    EXPECT_EQ(overlay->CurrentStep(), 4);
    // A quick press on another card's swap would open a picker that could
    // not be closed.
    EXPECT_FALSE(TutorialCanvas::TriggerButtonTouch("btnChangeInf"));
    BaseController::Controller()->LoadScene(SceneType::StageInfo, false, nullptr);
    Frames(30);
    ASSERT_EQ(overlay->CurrentStep(), 5);
    EXPECT_FALSE(TutorialCanvas::TriggerButtonTouch("btnChangeInf"));
    for (const char* press : {"btnChangeSkr", "Card.Longbowman", "btnFight"}) {
        EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch(press)) << press;
        Frames(5);
    }
    BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
    Frames(30);
    ASSERT_EQ(overlay->CurrentStep(), 9);
    ASSERT_TRUE(TutorialCanvas::TriggerButtonTouch("btnCardManager"));
    Frames(5);
    // While the card manager comes up (here it never does), nothing closes it.
    ASSERT_EQ(overlay->CurrentStep(), 10);
    EXPECT_FALSE(TutorialCanvas::TriggerButtonTouch("butClose"));
    EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch("btnUpgrade"));
    Frames(90);
    // Its end leaves the gate open, though its last press came early.
    EXPECT_EQ(overlay->CurrentStep(), -1);
    EXPECT_EQ(TutorialGate::WaitingMessage(), "");
    EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch("btnSettings"));
}

bool BackHeld() {
    DpadInput::KeyInput* input = DpadInput::KeyInput::Instance();
    if (!input) return false;
    const auto& keys = input->disableKeys;
    return std::count(keys.begin(), keys.end(), DpadInput::DpadKey::Return) == 1;
}

TEST_F(Walkthrough, WithoutItsArrowOrTheCardManagerItStillEndsAndKeepsItsEnd) {
    EnterCity("");
    TutorialCanvas* overlay = TutorialCanvas::Default();
    ASSERT_NE(overlay, nullptr);
    engine::Object::Destroy(overlay->arrow.Get());
    Frames(2);
    // Each step: the scene it needs, the press it waits for, whether back is held.
    struct Step {
        int step;
        SceneType scene;
        const char* press;
        bool backHeld;
    };
    const Step steps[] = {
        {1, SceneType::City, "btnCampaign", true},
        {3, SceneType::Campaign, "Stage 1", true},
        {5, SceneType::StageInfo, "btnChangeSkr", true},
        {6, SceneType::StageInfo, "Card.Longbowman", true},
        {7, SceneType::StageInfo, "btnFight", true},
        {9, SceneType::City, "btnCardManager", true},
        // The manager never opens: the walkthrough gives up waiting for it.
        {10, SceneType::City, "btnUpgrade", true},
    };
    SceneType at = SceneType::City;
    for (const Step& s : steps) {
        if (s.scene != at) {
            BaseController::Controller()->LoadScene(s.scene, false, nullptr);
            at = s.scene;
        }
        Frames(s.step == 10 ? 90 : 30);
        ASSERT_EQ(overlay->CurrentStep(), s.step) << s.press;
        EXPECT_EQ(TutorialGate::WaitingMessage(), s.press);
        EXPECT_EQ(BackHeld(), s.backHeld) << s.press;
        EXPECT_FALSE(TutorialCanvas::TriggerButtonTouch("btnSettings")) << s.press;
        EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch(s.press));
        Frames(5);
    }
    EXPECT_EQ(overlay->CurrentStep(), -1);
    EXPECT_FALSE(BackHeld());
    EXPECT_EQ(Player::Default()->GetString(TutorialCanvas::kTutorialKey, ""), TutorialCanvas::kDone);
    EXPECT_EQ(engine::Application::Preferences().GetInt(TutorialCanvas::kPlayedPref), 1);
    EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch("btnSettings"));
}

}  // namespace

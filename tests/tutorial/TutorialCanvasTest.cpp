// The tutorial overlay in the city as shipped: a new player's walkthrough
// holds every control but the campaign button, a finished one hides the
// overlay and leaves the gate open, and the first overlay outlives the
// copies that later cities bring.
#include "../scenes/SceneFixture.h"

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/player/Player.h"
#include "engine/content/SceneLoader.h"
#include "foundation/tutorial/TutorialGate.h"
#include "modes/campaign/CampaignTypes.h"
#include "scenes/Popup.h"
#include "scenes/city/CityController.h"
#include "scenes/city/CityLayer.h"
#include "scenes/city/CityTypes.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialTypes.h"

using namespace scenetest;
using Qirv::Tutorial::TutorialGate;

namespace {

struct Walkthrough : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        TutorialCanvas::ResetDefault();
        RegisterDataTypes();
        Ads::RegisterAdTypes();
        RegisterBattleTypes();
        RegisterHudTypes();
        RegisterWidgetTypes();
        RegisterCityTypes();
        RegisterCampaignTypes();
        RegisterTutorialTypes();
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        Load("Loading", 3);
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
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
    EXPECT_TRUE(TutorialCanvas::TriggerButtonTouch("btnSettings"));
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

}  // namespace

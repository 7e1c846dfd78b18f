// The plain-text battle HUD in its shipped scene, on a battle staged from
// a stage of the test's own: the counters and their formats, both health
// bars (an enemy without health shows 0/1 and an empty bar), the attack
// button that waits for each turn until the automatic switch is on, the
// round banner, the pause panel's Play and Return (which restarts the game
// at the loading screen), the pause that the back key and the background
// bring, the result screen at the end, and the jolt a heavy blow gives the
// field.
#include "../BattleScreenFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleTypes.h"
#include "battle/driver/Battle.h"
#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/StageData_Editor.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "economy/cards/CardTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/ProgressBarUI.h"
#include "modes/battle/BattleController.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/battle/BattleRehearsal.h"
#include "modes/battle/BattleResultLayer.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "modes/textbattle/BattleCampaignLayer.h"
#include "modes/textbattle/BattlePauseUI.h"
#include "modes/textbattle/RoundUI.h"
#include "modes/textbattle/TextBattleTypes.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

struct TextBattleHud : BattleScreenFixture {
    StageData_Editor stage;

    void SetUp() override {
        SceneFixture::SetUp();
        StartBattleScreens({RegisterBattleModeTypes, RegisterTextBattleTypes});
        stage.StageId = "Campaign.1.Stage.0";
    }

    /// The battle scene under the text HUD, against the stage's army.
    BattleCampaignLayer* Enter(int frames = 3) {
        EXPECT_TRUE(BattleRehearsal::Prepare(&stage, "Campaign.1"));
        BaseController::Controller()->LoadScene(SceneType::BattleCampaign, false, nullptr);
        Frames(frames);
        auto* controller = dynamic_cast<BattleController*>(BaseController::Controller());
        EXPECT_NE(controller, nullptr);
        auto* layer = controller ? dynamic_cast<BattleCampaignLayer*>(controller->GetBattleLayer()) : nullptr;
        EXPECT_NE(layer, nullptr);
        return layer;
    }

    void TwoSwordsmen() {
        stage.Army.Inf.Id = "Troop.Inf.Swordsman";
        stage.Army.Inf.Lvl = 1;
        stage.Army.Inf.Qty = 2;
    }

    /// Frames until `done` holds, at most `limit`.
    template <class F>
    bool RunUntil(F done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames();
        }
        return done();
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "?"; }
    static std::string BarText(Qirv::ProgressBarUI* bar) {
        auto* text = bar ? bar->GetObject()->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->GetText() : "?";
    }
};

}  // namespace

TEST(TextBattleHudFormats, AttackTimeShowsOneDecimalPlace) {
    EXPECT_EQ(BattleCampaignLayer::AttackTimeText(2.345f), "Attack: 2.3");
    EXPECT_EQ(BattleCampaignLayer::AttackTimeText(0.f), "Attack: 0.0");
    EXPECT_EQ(BattleCampaignLayer::AttackTimeText(10.06f), "Attack: 10.1");
}

TEST_F(TextBattleHud, AnEnemyWithoutHealthShowsZeroOfOneAndAnEmptyBar) {
    BattleCampaignLayer* hud = Enter();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->TotalEnemyHp(), 1);
    EXPECT_EQ(BarText(hud->_pbEnemy.Get()), "0/1");
    EXPECT_FLOAT_EQ(hud->_pbEnemy->Percent(), 0.f);
    // The player's bar shows the whole army's health, full.
    const int total = hud->Battle()->TotalPlayerHp();
    EXPECT_GT(total, 0);
    EXPECT_EQ(BarText(hud->_pbPlayer.Get()), fmt::format("{}/{}", total, total));
    EXPECT_FLOAT_EQ(hud->_pbPlayer->Percent(), 1.f);
    // The debug panel has gone once the battle is loaded; the advisor widgets never show.
    EXPECT_FALSE(hud->_debug->ActiveSelf());
}

TEST_F(TextBattleHud, CountersRoundAndHealthFollowTheHooks) {
    TwoSwordsmen();
    BattleCampaignLayer* hud = Enter();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf(hud->_charCount), "Char Count: " + std::to_string(hud->TotalCharacter()));
    EXPECT_GT(hud->TotalCharacter(), 2);

    hud->OnBattle_AttackTimeChanged(2.345f, 5);
    EXPECT_EQ(TextOf(hud->_attackTime), "Attack: 2.3");
    hud->OnBattle_TimeChanged(42);
    EXPECT_EQ(TextOf(hud->_battleTime), "Time: 42");
    hud->OnBattle_RoundChanged(3);
    EXPECT_EQ(TextOf(hud->_txtRound), "Round: 3");
    EXPECT_EQ(hud->_roundUI->Text(), "Round 3");
    EXPECT_TRUE(hud->_roundUI->GetObject()->ActiveSelf());

    // Health past the total is clamped on the bar; the text tells it as it is.
    const int total = hud->TotalEnemyHp();
    hud->UpdateHp(Team::Enemy, total * 2, false);
    EXPECT_FLOAT_EQ(hud->_pbEnemy->Percent(), 1.f);
    EXPECT_EQ(BarText(hud->_pbEnemy.Get()), fmt::format("{}/{}", total * 2, total));
    hud->UpdateHp(Team::Enemy, total / 2, true);
    EXPECT_NEAR(hud->_pbEnemy->Percent(), float(total / 2) / float(total), 1e-6);
    hud->UpdateHp(Team::Player, -5, false);
    EXPECT_FLOAT_EQ(hud->_pbPlayer->Percent(), 0.f);
}

TEST_F(TextBattleHud, TurnsWaitForAttackUntilTheSwitchIsOnAndTheBannerPlaysOut) {
    TwoSwordsmen();
    BattleCampaignLayer* hud = Enter();
    ASSERT_NE(hud, nullptr);
    ::Battle* battle = hud->Battle();
    EXPECT_FALSE(battle->AutoNextTurn());

    // The first turn starts by itself; the button is off while it lasts.
    ASSERT_TRUE(RunUntil([&] { return !hud->_attack->IsInteractable(); }));
    ASSERT_TRUE(RunUntil([&] { return hud->_attack->IsInteractable(); }));
    // The round banner has shown and hidden itself again by now.
    EXPECT_EQ(hud->_roundUI->Text(), "Round 1");
    EXPECT_FALSE(hud->_roundUI->GetObject()->ActiveSelf());

    // Without Attack no next turn begins.
    Frames(300);
    EXPECT_TRUE(hud->_attack->IsInteractable());
    hud->OnAttackClick();
    EXPECT_TRUE(RunUntil([&] { return !hud->_attack->IsInteractable(); }, 300));

    // The switch lets the battle go on to its end, where the result screen opens inside the HUD.
    auto* toggle = hud->GetObject()->GetComponentInChildren<engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    toggle->SetIsOn(true);
    EXPECT_TRUE(battle->AutoNextTurn());
    ASSERT_TRUE(RunUntil([&] { return hud->GetObject()->GetComponentInChildren<BattleResultLayer>() != nullptr; }));
}

TEST_F(TextBattleHud, PausePanelPlaysOnAndReturnRestartsAtTheLoadingScreen) {
    TwoSwordsmen();
    BattleCampaignLayer* hud = Enter();
    ASSERT_NE(hud, nullptr);
    BattlePauseUI* panel = hud->_battlePauseUI.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBattle(), hud->Battle());

    int paused = 0, resumed = 0;
    hud->Battle()->SetBattlePauseListener([&] { ++paused; });
    hud->Battle()->SetBattleResumedListener([&] { ++resumed; });
    hud->OnPauseClick();
    EXPECT_TRUE(panel->GetObject()->ActiveSelf());
    EXPECT_EQ(paused, 1);
    panel->OnPlayClick();
    EXPECT_FALSE(panel->GetObject()->ActiveSelf());
    EXPECT_EQ(resumed, 1);

    hud->OnPauseClick();
    panel->OnReturnClick();
    Frames(3);
    EXPECT_EQ(world->ActiveScene().name, "Loading");
}

// The back key and going to the background both pause a running fight;
// coming back to the foreground leaves the pause to the player.
TEST_F(TextBattleHud, TheBackKeyAndTheBackgroundPauseTheFightAndTheForegroundDoesNot) {
    TwoSwordsmen();
    BattleCampaignLayer* hud = Enter();
    ASSERT_NE(hud, nullptr);
    auto* controller = dynamic_cast<BattleController*>(BaseController::Controller());
    ASSERT_NE(controller, nullptr);
    int paused = 0, resumed = 0;
    hud->Battle()->SetBattlePauseListener([&] { ++paused; });
    hud->Battle()->SetBattleResumedListener([&] { ++resumed; });
    world->SetApplicationPaused(true);
    EXPECT_EQ(paused, 1);
    world->SetApplicationPaused(false);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 0);
    controller->BackPressed();
    EXPECT_EQ(paused, 2);
}

TEST_F(TextBattleHud, AHeavyBlowShakesTheFieldWithoutBaringTheBackdropsEdge) {
    BattleCampaignLayer* hud = Enter();
    ASSERT_NE(hud, nullptr);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    engine::Object* background = world->Find("Background");
    ASSERT_TRUE(background);
    auto* backdrop = background->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(backdrop && backdrop->GetSprite());
    const glm::vec3 rest = camera->GetTransform()->LocalPosition();

    ASSERT_TRUE(engine::Instantiate(std::string("Battle/Projectiles/Impacts/Quake")));
    float swung = 0, bare = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Frames();
        const float x = camera->GetTransform()->Position().x;
        swung = std::max(swung, std::abs(x - rest.x));
        const engine::Sprite* sprite = backdrop->GetSprite();
        const float half =
            sprite->PixelSize().x / sprite->pixelsPerUnit * background->GetTransform()->LocalScale().x / 2;
        const float centre = background->GetTransform()->Position().x;
        const float view = camera->HalfExtents().x;
        bare = std::max({bare, (centre - half) - (x - view), (x + view) - (centre + half)});
    }
    EXPECT_GT(swung, 0.05f) << "the camera shook";
    EXPECT_LE(bare, 0.f) << "the view went past the painting's edge";
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), rest);
}

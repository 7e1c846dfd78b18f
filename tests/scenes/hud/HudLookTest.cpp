/*
 * Loads the built HUD content as the game would and checks it as a whole: references wired,
 * counters showing the profile's values, text large enough, and a frame that renders. The fixture
 * opens a hidden display, mounts the content and registers the types it names, on top of what
 * HudFixture sets up. The test then fills the profile, creates the HUD under a canvas, turns its
 * parts on, steps the world and draws it once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../engine/render/HiddenDisplay.h"
#include "HudFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/platform/Display.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "scenes/hud/MainHud.h"
#include "scenes/widgets/WidgetTypes.h"

using hudtest::HudFixture;

namespace {

// The shipped HUD, drawn headless at the canvas's own size. With
// VELLMARK_HUD_SHOT set to a file name the picture is written there.
struct HudLook : HudFixture {
    std::unique_ptr<engine::platform::Display> display;

    void SetUp() override {
        HudFixture::SetUp();
        const char* dir = testing_support::BuiltContentDir();
        // A fatal assertion in SetUp makes googletest skip the test body, so the test never runs
        // without content or a display.
        ASSERT_TRUE(dir);
        display = testing_support::OpenHiddenDisplay(1920, 1080);
        ASSERT_TRUE(display);
        ASSERT_TRUE(engine::Resources::Mount(dir));
        engine::FontLibrary::AddFolder(std::string(dir) + "/fonts");
        // The content names its components by type, so these registrations must come before the
        // HUD is instantiated.
        engine::RegisterEngineTypes();
        Qirv::RegisterFoundationTypes();
        Qirv::UI::RegisterFoundationUiTypes();
        RegisterWidgetTypes();
        engine::SpriteLoaders::Register();
    }
    void TearDown() override {
        // The zero-length step lets the canvas go while its resources are still loaded; the base
        // TearDown then resets them. The display is released last, after the current render device
        // has been cleared.
        engine::Object::Destroy(world.Find("Canvas"));
        world.Step(0);
        HudFixture::TearDown();
        engine::RenderDevice::Set(nullptr);
        display.reset();
    }
};

}  // namespace

TEST_F(HudLook, TheShippedHudWiresEveryWidgetAndReadsAcrossARoom) {
    profile->gold = 12500;
    profile->diamond = 340;
    profile->GloryPoint = 75;
    profile->SetExp(40);
    profile->DisplayName = "Young Prince";
    engine::Object* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->GetTransform()->SetIsRect(true);
    engine::Object* made = engine::Instantiate(std::string_view("HUD/MainHud"), canvas);
    ASSERT_NE(made, nullptr);
    auto* hud = made->GetComponent<MainHud>();
    ASSERT_NE(hud, nullptr);
    // A reference tests false when the content leaves it unset, so a renamed or dropped child in
    // the HUD's content shows up here before any widget is used.
    for (bool wired : {bool(hud->goldBar),        bool(hud->diamondBar),        bool(hud->keyBar),
                       bool(hud->honorBar),       bool(hud->attemptBar),        bool(hud->levelBar),
                       bool(hud->trophyBar),      bool(hud->chestQP),           bool(hud->campaignSlider),
                       bool(hud->btnCard),        bool(hud->btnBackToCity),     bool(hud->btnChapter),
                       bool(hud->btnResGoldPlus), bool(hud->btnResDiamondPlus), bool(hud->btnWatchAdChina),
                       bool(hud->flyingGoldRef),  bool(hud->flyingDiamondRef),  bool(hud->flyingExpRef),
                       bool(hud->flyingStarRef),  bool(hud->flyingQuestPoint)})
        EXPECT_TRUE(wired);
    // Turns on all the bars and both button groups, so the texts and the picture are checked with
    // the HUD at its fullest.
    hud->SetDisplayFlag(MainHudDisplayFlag::ShowAllBar | MainHudDisplayFlag::ShowCampaign |
                        MainHudDisplayFlag::ShowCity | MainHudDisplayFlag::Btn_Card | MainHudDisplayFlag::Btn_Campaign);
    Frames(2);
    EXPECT_EQ(hud->goldBar->txtValue->GetText(), "12 500");
    ASSERT_TRUE(hud->levelBar->txtLevel);
    EXPECT_EQ(hud->levelBar->txtLevel->GetText(), "1");
    EXPECT_FALSE(hud->levelBar->txtLevel->Lines().empty());  // the number fits its box
    // Holds the texts found under the HUD to a size of at least 28; a failure prints the path of
    // the object that is too small.
    for (engine::Text* text : made->GetComponentsInChildren<engine::Text>(true))
        EXPECT_GE(text->FontSize(), 28) << text->GetObject()->Path();

    engine::RenderSystem system(display->GetRenderer());
    EXPECT_TRUE(system.Render(world, {1920, 1080}, true));
    // Saving comes after Render, which draws the picture being saved; when the variable is unset,
    // the test ends with the render check.
    if (const char* shot = std::getenv("VELLMARK_HUD_SHOT")) {
        std::string error;
        EXPECT_TRUE(display->SavePng(shot, error)) << error;
    }
}

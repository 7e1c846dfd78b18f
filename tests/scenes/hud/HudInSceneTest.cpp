/*
 * Runs the HUD inside built scenes and checks that its buttons act on whatever controller and
 * pop-up the scene holds. The fixture registers a builder for Campaign and for City, each making a
 * canvas with a controller and a HUD on it. Loading a scene runs its builder, which also sets the
 * shared hud pointer, so a test must load before it touches the HUD.
 */
#include <gtest/gtest.h>

#include "../SceneFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "foundation/tutorial/TriggerButton.h"
#include "scenes/BaseController.h"
#include "scenes/Popup.h"
#include "scenes/hud/HudScreens.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/hud/MainHud.h"

using namespace scenetest;

namespace {

/// A shop pop-up that only remembers being asked to scroll.
class ScrollingShop : public Popup, public IHudShop {
public:
    static void Describe(engine::Fields<ScrollingShop>& f) { f.Base<Popup>().Name("ScrollingShop"); }
    void Show(ItemSelected, int) override { Popup::Show(); }
    void ScrollToPage(int page) override { scrolledTo = page; }
    using Popup::Show;
    // Starts at -1, which no test asks for, so a click that never reaches the shop can't pass for
    // page 1.
    int scrolledTo = -1;
};

// With nothing plugged in, the HUD in a real scene uses that scene's own
// controller and pop-up stack.
struct HudInScene : SceneFixture {
    // Null until the first Load, and replaced whenever either scene is built.
    MainHud* hud = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        RegisterHudTypes();
        engine::Register<ScrollingShop>();
        HudScreens::Reset();
        UseTable({{SceneType::Campaign, "Campaign"}, {SceneType::City, "City"}});
        for (const char* name : {"Campaign", "City"})
            scenes[name] = [this](engine::World& w) {
                // Both components are attached while the canvas is still unbuilt, so neither
                // starts work before the other exists.
                Object* canvas = Stage(w);
                w.CreateUnbuilt("Controller", canvas)->AddComponent<BaseController>();
                hud = w.CreateUnbuilt("Hud", canvas)->AddComponent<MainHud>();
                w.FinishBuilding(canvas);
            };
    }
    void TearDown() override {
        HudScreens::Reset();
        SceneFixture::TearDown();
    }
};

}  // namespace

TEST_F(HudInScene, BackToCityLeavesThroughTheScenesController) {
    Load("Campaign");
    hud->OnBackToCityButtonPressed();
    Frames(60);
    EXPECT_EQ(world->ActiveScene().name, "City");
}

TEST_F(HudInScene, TheResourceButtonScrollsTheShopOnTopOfTheScenesStack) {
    Load("Campaign");
    Object* o = world->CreateUnbuilt("Shop");
    o->GetTransform()->SetIsRect(true);
    Object* close = world->CreateUnbuilt("butClose", o);
    close->GetTransform()->SetIsRect(true);
    close->AddComponent<engine::Image>();
    auto* button = close->AddComponent<engine::Button>();
    close->AddComponent<Qirv::Tutorial::TriggerButton>();
    auto* shop = o->AddComponent<ScrollingShop>();
    // The butClose field belongs to a base type, so the type chain is walked up from ScrollingShop
    // and the field is set by name. ToDeclaring turns the object's address into that of the
    // declaring base before the field is located in it.
    for (const engine::TypeInfo* t = shop->Type(); t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == "butClose")
                *static_cast<engine::Ref<engine::Button>*>(f.at(shop->Type()->ToDeclaring(
                    shop->Type()->fromHandle(shop), t))) = engine::Ref<engine::Button>(button);
    world->FinishBuilding(o);
    // The shop has to be on top of the stack before the click, because that is where the HUD looks
    // for something to scroll.
    shop->Popup::Show();
    ASSERT_EQ(Popup::Top(), shop);
    hud->OnResourceClick();
    EXPECT_EQ(shop->scrolledTo, 1);
}

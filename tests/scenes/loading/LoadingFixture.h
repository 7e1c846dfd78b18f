#pragma once
// The shipped loading screen in a real world: its scene file, its pop-ups
// and its lasting services, with a stand-in city that only records that it
// was entered. Frames run on a 30-a-second clock.

#include "../SceneFixture.h"

#include "data/player/Player.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Canvas.h"
#include "engine/render/LayoutSystem.h"
#include "engine/ui/Button.h"
#include "scenes/Popup.h"
#include "scenes/loading/LoadingController.h"
#include "scenes/loading/Popup_Loading.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

namespace loadingtest {

using engine::Object;

struct LoadingFixture : scenetest::SceneFixture {
    int cityEntries = 0;

    void SetUp() override {
        SceneFixture::SetUp();
        Ads::RegisterAdTypes();
        RegisterWidgetTypes();
        UseTable({{SceneType::Loading, "Loading"}, {SceneType::City, "City"}});
        scenes["City"] = [this](engine::World& w) {
            ++cityEntries;
            Object* canvas = Stage(w);
            w.CreateUnbuilt("Controller", canvas)->AddComponent<BaseController>();
            w.FinishBuilding(canvas);
        };
        auto shipped = engine::SceneLoader::Builder();
        world->SetSceneBuilder([this, shipped](engine::World& w, const std::string& name) {
            auto it = scenes.find(name);
            if (it != scenes.end()) {
                it->second(w);
                return true;
            }
            return shipped(w, name);
        });
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
    }

    /// Frames as the window runs them: each one also lays the canvases out,
    /// as drawing would.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world->Step(1.0 / 30);
            for (engine::Canvas* c : engine::Canvas::All())
                if (c->IsActiveAndEnabled() && c->IsRoot()) {
                    c->Place();
                    engine::LayoutSystem::Run(*c->GetObject());
                }
        }
    }
    /// Loads the loading screen and lets it settle.
    void Open() {
        world->LoadScene("Loading");
        Frames(6);
    }
    LoadingController* Controller() const { return dynamic_cast<LoadingController*>(BaseController::Controller()); }
    Popup_Loading* Opening() const { return Controller() ? Controller()->OpeningPopup() : nullptr; }
    bool OnCity() const { return world->ActiveScene().name == "City"; }
    void Press(engine::Key key) {
        engine::Input::Scripted().KeyPress(key);
        for (int i = 0; i < 60 && engine::Input::Scripted().Busy(); ++i) Frames();
        Frames(3);
    }
    /// Lets the cover close and the next scene load.
    void Settle(int frames = 45) { Frames(frames); }
    std::string StoredSave() const { return prefs->GetString(LoadingController::kPlayerName, "<none>"); }
};

}  // namespace loadingtest

#pragma once
// A real world whose scenes are built in code by the test, on the shipped
// content and the scene table the test gives, with the preferences in a
// fresh folder. Frames run on a 30-a-second clock.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../engine/util/TempDir.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/ui/EventSystem.h"
#include "foundation/FoundationTypes.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/GameCanvas.h"
#include "navigation/NavigationTypes.h"
#include "scenes/AppController.h"
#include "scenes/BaseController.h"
#include "scenes/HudDisplay.h"
#include "scenes/PersistentObjects.h"
#include "scenes/PopupNode.h"
#include "scenes/SceneStackManager.h"
#include "scenes/SceneTypes.h"

namespace scenetest {

using engine::Object;

/// The order in which hooks ran, shared by the probes of one test.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// A HUD that only remembers what it was told.
class FakeHud : public engine::Component, public HudDisplay {
public:
    static void Describe(engine::Fields<FakeHud>& f) { f.Base<engine::Component>(); }
    MainHudDisplayFlag shown = MainHudDisplayFlag::Hidden;
    MainHudDisplayFlag normal = MainHudDisplayFlag::ShowCity;
    MainHudDisplayFlag GetDisplayFlag() const override { return shown; }
    void SetDisplayFlag(MainHudDisplayFlag flag) override { shown = flag; }
    MainHudDisplayFlag GetNormalFlag() const override { return normal; }

protected:
    void Awake() override { HudDisplay::Register(this, this); }
    void OnDestroy() override { HudDisplay::Unregister(this); }
};

struct SceneFixture : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::World> world;
    std::map<std::string, std::function<void(engine::World&)>> scenes;
    std::vector<std::string> logged;
    int sink = 0;

    void SetUp() override {
        engine::log::ResetFaults();
        engine::Input::Reset();
        engine::Screen::SetSize(1920, 1080);
        const char* content = std::getenv("VELLMARK_CONTENT");
        ASSERT_TRUE(engine::Resources::Mount(content ? content : "content"));
        engine::RegisterEngineTypes();
        engine::SpriteLoaders::Register();
        Qirv::RegisterFoundationTypes();
        DpadInput::RegisterNavigationTypes();
        RegisterSceneTypes();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
        Qirv::Localization::Translator::ResetDefault();
        Journal().clear();
        SceneStackManager::Reset();
        DontDestroyObject::Reset();
        sink = engine::log::AddSink(
            [this](engine::LogLevel, std::string_view, std::string_view text) { logged.emplace_back(text); });
        world = std::make_unique<engine::World>();
        engine::EventSystem::Current();  // it reads the frame's input
        world->SetSceneBuilder([this](engine::World& w, const std::string& name) {
            auto it = scenes.find(name);
            if (it == scenes.end()) return false;
            it->second(w);
            return true;
        });
    }

    void TearDown() override {
        world.reset();
        SceneStackManager::Reset();
        AppController::SetClock(nullptr);
        engine::log::RemoveSink(sink);
        Qirv::Localization::Translator::ResetDefault();
        engine::Application::Install(nullptr, nullptr);
        prefs.reset();
        engine::Resources::Reset();
        engine::Input::Reset();
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }

    /// Gives the game a scene table of these rows.
    void UseTable(std::vector<std::pair<SceneType, std::string>> rows) {
        auto table = std::make_unique<SceneResource>();
        std::vector<std::shared_ptr<SceneData>> data;
        for (auto& [type, path] : rows) data.push_back(std::make_shared<SceneData>(SceneData{type, path}));
        table->SetSceneDatas(std::move(data));
        engine::Resources::Add(std::move(table), "SceneAsset.Main");
    }

    /// A scene's root with a canvas, a game canvas and a pop-up node (not
    /// woken yet: the caller finishes building it).
    static Object* Stage(engine::World& w, const char* name = "Canvas") {
        Object* canvas = w.CreateUnbuilt(name);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<Qirv::UI::GameCanvas>();
        Object* node = w.CreateUnbuilt("Popups", canvas);
        node->GetTransform()->SetIsRect(true);
        node->AddComponent<PopupNode>();
        return canvas;
    }

    /// A plain scene on a stage: a bare controller and a HUD stand-in, for
    /// the tests whose pop-ups only need a scene to open over. Returns the
    /// controller.
    static BaseController* PlainScene(engine::World& w) {
        Object* canvas = Stage(w);
        auto* controller = w.CreateUnbuilt("Controller", canvas)->AddComponent<BaseController>();
        w.CreateUnbuilt("Hud", canvas)->AddComponent<FakeHud>();
        w.FinishBuilding(canvas);
        return controller;
    }

    /// A root object carrying a new T, woken now.
    template <class T>
    static T* Make(engine::World& w, const char* name) {
        Object* o = w.CreateUnbuilt(name);
        T* t = o->AddComponent<T>();
        w.FinishBuilding(o);
        return t;
    }

    void Load(const std::string& name, int frames = 2) {
        world->LoadScene(name);
        Frames(frames);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world->Step(1.0 / 30);
    }
    bool Logged(std::string_view text) const {
        for (const auto& l : logged)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace scenetest

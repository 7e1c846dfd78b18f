#pragma once
// A world with a 1920 x 1080 window, a canvas, scripted keys, a key input,
// and (on demand) a focus manager with its root layer and indicator.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../engine/core/FieldAccess.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/EventSystem.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "navigation/KeyInput.h"

namespace navtest {

using namespace DpadInput;
using engine::Key;
using engine::Object;

/// Records every key it is offered; consumes the ones it is told to.
class Listener : public engine::Component, public IKeyInputListener {
public:
    int priority = 0;
    std::vector<DpadKey> consumes;
    std::vector<DpadKey> heard;
    int KeyInputPriority() const override { return priority; }
    bool OnKeyPressed(DpadKey key) override {
        heard.push_back(key);
        return std::find(consumes.begin(), consumes.end(), key) != consumes.end();
    }
};

/// A stand-in for a scene controller: Return is "back".
class BackListener : public Listener {
public:
    int backs = 0;
    bool OnKeyPressed(DpadKey key) override {
        heard.push_back(key);
        if (key != DpadKey::Return) return false;
        ++backs;
        return true;
    }
};

struct NavFixture : ::testing::Test {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::World> world;
    Object* canvas = nullptr;
    KeyInput* keys = nullptr;
    DpadManager* manager = nullptr;
    DpadLayer* root = nullptr;
    DpadIndicator* indicator = nullptr;

    void SetUp() override {
        engine::log::ResetFaults();
        engine::Input::Reset();
        engine::Screen::SetSize(1920, 1080);
        dataDir =
            std::filesystem::temp_directory_path() / ("vm-nav-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        prefs = std::make_unique<engine::Prefs>(dataDir);
        engine::Application::Install(prefs.get(), nullptr);
        world = std::make_unique<engine::World>();
        engine::EventSystem::Current();
        Object* c = world->CreateUnbuilt("Canvas");
        c->AddComponent<engine::Canvas>();
        world->FinishBuilding(c);
        canvas = c;
    }
    void TearDown() override {
        world.reset();
        engine::Application::Install(nullptr, nullptr);
        prefs.reset();
        std::filesystem::remove_all(dataDir);
        engine::Input::Reset();
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }

    /// The key input, the manager with an indicator on the canvas and a root
    /// layer (horizontal unless told otherwise), built as a scene is.
    void MakeScene(bool withKeyInput = true, bool vertical = false, int strips = 0) {
        Object* scene = world->CreateUnbuilt("Scene");
        if (withKeyInput) keys = world->CreateObject("Keys", scene)->AddComponent<KeyInput_Editor>();
        Object* layerObject = world->CreateObject("Root", scene);
        if (vertical) {
            auto* l = layerObject->AddComponent<DpadLayerRoot_Vertical>();
            SetField(l, "customRow", strips);
            root = l;
        } else {
            auto* l = layerObject->AddComponent<DpadLayerRoot_Horizontal>();
            SetField(l, "customColumn", strips);
            root = l;
        }
        Object* frame = world->CreateObject("Indicator", canvas);
        frame->GetTransform()->SetIsRect(true);
        indicator = frame->AddComponent<DpadIndicator>();
        Object* m = world->CreateObject("Manager", scene);
        manager = m->AddComponent<DpadManager>();
        SetRef(manager, "indicator", indicator);
        world->FinishBuilding(scene);
    }

    /// MakeScene's scene (with its key input) and a scene controller's
    /// stand-in that hears on it what the focus leaves; returns the
    /// stand-in, one frame on.
    BackListener* MakeControlledScene(bool vertical = false, int strips = 0) {
        MakeScene(true, vertical, strips);
        auto* back = world->CreateObject("Controller")->AddComponent<BackListener>();
        keys->AddListener(back);
        Frames();
        return back;
    }

    /// Writes a field through the component's field table, as content would.
    template <class V>
    static void SetField(engine::Component* c, const char* name, V value) {
        testing_support::SetField(c, name, std::move(value));
    }
    template <class T>
    static void SetRef(engine::Component* c, const char* name, T* value) {
        SetField(c, name, engine::Ref<T>(value));
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world->Step(1.0 / 30);
    }
    /// Presses and releases `key`, then lets the focus settle.
    void Press(Key key, int settle = 3) {
        engine::Input::Scripted().KeyPress(key);
        for (int i = 0; i < 60 && engine::Input::Scripted().Busy(); ++i) Frames();
        Frames(settle);
    }
};

}  // namespace navtest

#pragma once
// A world for the HUD and widget tests: a 1920 x 1080 screen, a default
// player whose profile needs 100 experience for level 2, no counters left
// over from an earlier test, and no plugged-in screens. Any fault fails.

#include <gtest/gtest.h>

#include <memory>

#include "../../engine/content/TemplateText.h"
#include "../../engine/core/FieldAccess.h"
#include "data/master/DatabaseManager.h"
#include "data/master/LevelTables.h"
#include "data/player/Player.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "scenes/hud/HudScreens.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/hud/ResourceBar.h"

namespace hudtest {

using testing_support::SetField;

struct HudFixture : ::testing::Test {
    engine::World world;
    DatabaseManager database;
    Player* player = nullptr;
    std::shared_ptr<ProfileData> profile = std::make_shared<ProfileData>();

    void SetUp() override {
        engine::log::ResetFaults();
        RegisterHudTypes();
        engine::Screen::SetSize(1920, 1080);
        auto table = std::make_unique<PlayerLevelData_Container>();
        table->Data.set("Player.Level.1", PlayerLevelData{100, 0});
        table->Data.set("Player.Level.2", PlayerLevelData{200, 0});
        engine::Resources::Add(std::move(table), "PlayerLevelData_Container");
        DatabaseManager::SetCurrent(&database);
        player = Player::Create("DefaultPlayer");
        profile->SetLevel(1);
        player->Data().Set("Profile.Default", profile);
        player->SetProfile(profile);
        ResourceBar::AllResourceBars().clear();
        HudScreens::Reset();
    }
    void TearDown() override {
        HudScreens::Reset();
        ResourceBar::AllResourceBars().clear();
        Player::ClearDefaultData(false);
        DatabaseManager::SetCurrent(nullptr);
        engine::Resources::Reset();
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    /// A woken object with one component of type T.
    template <class T>
    T* Make(const char* name, engine::Object* parent = nullptr) {
        engine::Object* o = world.CreateObject(name, parent);
        return o->AddComponent<T>();
    }
    engine::Object* Obj(const char* name, engine::Object* parent = nullptr) { return world.CreateObject(name, parent); }
    /// A template compiled from content text, known as `name`.
    engine::Ref<engine::Template> Tmpl(const std::string& yaml, const std::string& name) {
        return testing_support::AddTemplate(yaml, name);
    }
    void Frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

}  // namespace hudtest

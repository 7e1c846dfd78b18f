#pragma once
// A world over the built content with every type the battle's shipped
// templates name, on a headless display (the sprites need a renderer).
// A test opens it at the size it draws at, then loads what it needs:
//
//   struct MyTest : battletest::ShippedContentTest {};
//   TEST_F(MyTest, ...) { ASSERT_NO_FATAL_FAILURE(Open(640, 360)); ... }
//
// The world goes before the content is unmounted, and no fault may have
// been logged on the way.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../engine/render/HiddenDisplay.h"
#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/master/MasterDataTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/runtime/EngineTypes.h"
#include "foundation/FoundationTypes.h"

namespace battletest {

class ShippedContentTest : public ::testing::Test {
protected:
    void Open(int width, int height) {
        const char* dir = testing_support::BuiltContentDir();
        ASSERT_TRUE(dir);
        display = testing_support::OpenHiddenDisplay(width, height);
        ASSERT_TRUE(display);
        engine::log::ResetFaults();
        world = std::make_unique<engine::World>();
        world->SetMaxDelta(1000);
        ASSERT_TRUE(engine::Resources::Mount(dir));
        engine::RegisterEngineTypes();
        Qirv::RegisterFoundationTypes();
        RegisterMasterDataTypes();
        RegisterDataTypes();
        RegisterBattleTypes();
        engine::SpriteLoaders::Register();
    }

    void TearDown() override {
        if (world) {
            EXPECT_EQ(engine::log::FaultCount(), 0);
        }
        world.reset();
        engine::Resources::Reset();
        engine::RenderDevice::Set(nullptr);
    }

    /// The shipped unit graphics, by template name.
    static std::vector<std::string> UnitGraphicNames() {
        std::vector<std::string> names;
        for (const std::string& rel : engine::Resources::List("bundles/character/Unit."))
            if (rel.size() > 5 && rel.ends_with(".yaml")) names.push_back(rel.substr(0, rel.size() - 5));
        return names;
    }

    /// Runs the world on 30 frames a second.
    void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) world->Step(1.0 / 30);
    }

    std::unique_ptr<engine::platform::Display> display;
    std::unique_ptr<engine::World> world;
};

}  // namespace battletest

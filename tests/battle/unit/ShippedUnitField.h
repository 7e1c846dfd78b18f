#pragma once
// A battle field for the shipped units, drawn by a hidden renderer so that
// their pictures load: the battle clock, the contact manager and the
// character bundles are in place, and a test that logs a fault fails.

#include <gtest/gtest.h>

#include <memory>

#include "../../engine/render/HiddenDisplay.h"
#include "battle/BattleTimeManager.h"
#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/assets/CharacterAsset.h"
#include "data/master/MasterDataTypes.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/runtime/EngineTypes.h"
#include "foundation/FoundationTypes.h"
#include "foundation/collision/CollisionManager.h"
#include "foundation/sound/SoundTypes.h"

struct ShippedUnitField : ::testing::Test {
    std::unique_ptr<engine::platform::Display> display;
    engine::World world;

    void SetUp() override {
        const char* dir = testing_support::BuiltContentDir();
        ASSERT_TRUE(dir);
        display = testing_support::OpenHiddenDisplay(320, 180);
        ASSERT_TRUE(display);
        ASSERT_TRUE(engine::Resources::Mount(dir));
        static bool registered = false;
        if (!registered) {
            engine::RegisterEngineTypes();
            Qirv::RegisterFoundationTypes();
            RegisterMasterDataTypes();
            RegisterDataTypes();
            RegisterBattleTypes();
            Qirv::Sound::RegisterSoundTypes();
            engine::SpriteLoaders::Register();
            registered = true;
        }
        engine::log::ResetFaults();
        world.SetMaxDelta(10);
        world.CreateObject("Clock")->AddComponent<BattleTimeManager>();
        world.CreateObject("Contacts")->AddComponent<Qirv::Collision::CollisionManager>();
        CharacterAsset::ObjectBundle().Reset();
        CharacterAsset::LoadBundle();
        world.Step(0.02);  // bundles finish loading by the next frame
    }
    void TearDown() override {
        CharacterAsset::CacheBundle().Reset();
        CharacterAsset::ObjectBundle().Reset();
        engine::AssetBundle::UnloadAll();
        engine::RenderDevice::Set(nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
};

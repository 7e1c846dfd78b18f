// The shipped sound catalogue, read through the real content loader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "foundation/sound/SoundAsset.h"
#include "foundation/sound/SoundTypes.h"

using namespace Qirv::Sound;

TEST(ShippedSounds, CatalogueHoldsTheBattleStingersAndEveryClip) {
    engine::log::ResetFaults();
    std::string error;
    auto device = engine::platform::Audio::Open({.silent = true, .channels = 4}, error);
    ASSERT_TRUE(device) << error;
    engine::AudioSystem::SetDevice(device.get());
    engine::AudioSystem::RegisterLoaders();
    RegisterSoundTypes();
    const char* dir = std::getenv("VELLMARK_CONTENT");
    ASSERT_TRUE(dir && engine::Resources::Mount(dir)) << "no built content";
    engine::Ref<SoundAsset> catalogue = engine::Resources::Load<SoundAsset>("SoundAssets/Catalogue");
    ASSERT_TRUE(catalogue);
    std::set<std::string> keys;
    for (const auto& a : catalogue->_audios) {
        ASSERT_TRUE(a);
        EXPECT_TRUE(keys.insert(a->_key).second) << "twice: " << a->_key;
        ASSERT_NE(a->FirstClipData(), nullptr) << a->_key;
        ASSERT_TRUE(a->FirstClipData()->_clip) << a->_key;
        EXPECT_GT(a->FirstClipData()->_clip->Length(), 0) << a->_key;
    }
    for (const char* key : {"BattleWin", "BattleLose"}) {
        ASSERT_TRUE(keys.count(key)) << key;
    }
    for (const auto& a : catalogue->_audios)
        if (a->_key == "BattleWin" || a->_key == "BattleLose") {
            EXPECT_EQ(a->_type, AudioType::BGM);
        }
    engine::Resources::Reset();
    engine::AudioSystem::SetDevice(nullptr);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

// The shipped sound catalogue, read through the real content loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "foundation/sound/SoundAsset.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundTypes.h"

using namespace Qirv::Sound;

namespace {

// A silent sound device with the built content mounted, as the game has them.
class ShippedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::ResetFaults();
        std::string error;
        device = engine::platform::Audio::Open({.silent = true, .channels = 4}, error);
        ASSERT_TRUE(device) << error;
        engine::AudioSystem::SetDevice(device.get());
        engine::AudioSystem::RegisterLoaders();
        RegisterSoundTypes();
        const char* dir = std::getenv("VELLMARK_CONTENT");
        ASSERT_TRUE(dir && engine::Resources::Mount(dir)) << "no built content";
    }

    void TearDown() override {
        engine::Resources::Reset();
        engine::AudioSystem::SetDevice(nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }

    std::unique_ptr<engine::platform::Audio> device;
};

}  // namespace

TEST_F(ShippedSounds, CatalogueHoldsTheBattleStingersAndEveryClip) {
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
}

// A battle ends on its stinger, played by key: the group the sound service
// holds for the whole run must have both.
TEST_F(ShippedSounds, TheServicesGroupHoldsTheStingersABattlePlaysByKey) {
    engine::Ref<SoundAsset> group = engine::Resources::Load<SoundAsset>("SoundAssets/Effects");
    ASSERT_TRUE(group);
    std::set<std::string> keys;
    for (const auto& a : group->_audios)
        if (a && a->FirstClipData() && a->FirstClipData()->_clip) keys.insert(a->_key);
    for (const char* key : {"BattleWin", "BattleLose"}) EXPECT_TRUE(keys.count(key)) << key;
}

namespace {

// The interleaved 16-bit samples of a built WAV file; empty if it is not one.
std::vector<int16_t> ReadSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return {};
    for (size_t at = 12; at + 8 <= bytes.size(); at += 8 + u32(at + 4)) {
        if (std::memcmp(bytes.data() + at, "data", 4) != 0) continue;
        const size_t size = std::min<size_t>(u32(at + 4), bytes.size() - at - 8);
        std::vector<int16_t> samples(size / 2);
        std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
        return samples;
    }
    return {};
}

}  // namespace

// The mixer adds its channels and cuts what passes full scale. The battle
// music under the thickest melee the overlap rule lets through, every blow,
// block, arrow and death sounding as often as the rule allows and each
// copy a little louder, must stay under full scale wherever in the music
// the melee falls.
TEST_F(ShippedSounds, TheMusicUnderAThickMeleeStaysUnderFullScale) {
    engine::Ref<SoundAsset> catalogue = engine::Resources::Load<SoundAsset>("SoundAssets/Catalogue");
    ASSERT_TRUE(catalogue);
    std::map<std::string, const AudioClipData*> byKey;
    for (const auto& a : catalogue->_audios)
        if (a) byKey[a->_key] = a->FirstClipData();
    auto samplesOf = [&](const std::string& key) {
        const AudioClipData* data = byKey[key];
        return data && data->_clip ? ReadSamples(data->_clip->Path()) : std::vector<int16_t>{};
    };

    const SoundManager defaults;
    constexpr int kRate = 44100 * 2;  // stereo samples a second
    std::vector<double> melee(kRate * 3, 0.0);
    for (const char* key : {"SwordHit", "ShieldBlock", "ArrowShot", "ArrowHit", "UnitDeath"}) {
        SCOPED_TRACE(key);
        const std::vector<int16_t> clip = samplesOf(key);
        ASSERT_FALSE(clip.empty());
        const double overlap = byKey[key]->_overlap;
        ASSERT_GT(overlap, 0);
        const int copies = static_cast<int>(std::ceil(byKey[key]->_clip->Length() / overlap));
        for (int i = 0; i < copies; ++i) {
            const float volume =
                defaults._volume_SFX_Normal + static_cast<float>(i + 1) * defaults._volume_SFX_StackInc;
            const double gain = engine::platform::Audio::MixerVolume(volume) / 128.0;
            const size_t start = static_cast<size_t>(i * overlap * 44100) * 2;
            for (size_t j = 0; j < clip.size() && start + j < melee.size(); ++j) melee[start + j] += clip[j] * gain;
        }
    }
    const std::vector<int16_t> music = samplesOf("Battle");
    ASSERT_GT(music.size(), melee.size());
    const double musicGain = engine::platform::Audio::MixerVolume(SoundManager::MaxVolume_BGM) / 128.0;
    double peak = 0;
    for (size_t offset = 0; offset + melee.size() <= music.size(); offset += kRate / 4)
        for (size_t j = 0; j < melee.size(); ++j)
            peak = std::max(peak, std::abs(music[offset + j] * musicGain + melee[j]));
    EXPECT_LT(peak, 32767.0) << 20 * std::log10(peak / 32768) << " dBFS";
}

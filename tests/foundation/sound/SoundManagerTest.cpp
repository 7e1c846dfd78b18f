/*
 * Drives the sound service through simulated time on a silent device and checks the music and
 * effect sources it leaves behind. A test makes its assets, calls MakeService to wire them into a
 * catalogue and build the service, then alternates calls to the static SoundManager functions with
 * Run, which advances the world and the audio together. Results are read from the music source,
 * the AudioSource components on the effects object and the stored prefs. Assets to be found by key
 * must exist before MakeService, which lists them at that moment; assets played by pointer can be
 * made later.
 */
#include "foundation/sound/SoundManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "../../engine/util/TempDir.h"
#include "../../engine/util/WavFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Audio.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/sound/Audio.h"

using namespace Qirv::Sound;

namespace {

// A silent mono WAV of the given length, in `dir`.
std::string WriteSilence(const std::filesystem::path& dir, const char* name, double seconds) {
    const int rate = 8000;
    auto path = (dir / name).string();
    // The product is cut to whole frames: 0.5 seconds at 8000 a second gives 4000.
    auto frames = uint32_t(seconds * rate);
    testing_support::WriteMonoWav(path, std::vector<int16_t>(frames, 0), rate);
    return path;
}

// Owns all that a service touches, in an order that matters when it is destroyed: members go in
// reverse, so the clips are freed before the device that loaded them, and the directory holding
// the prefs and WAV files goes last.
class SoundFixture : public ::testing::Test {
protected:
    // Faults are cleared first so that TearDown counts this test's alone. Prefs and device are
    // installed before a service exists, because the service reads its stored switches on waking.
    void SetUp() override {
        engine::log::ResetFaults();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
        std::string error;
        // Sixteen channels are enough for the eleven copies the stacking test has sounding at
        // once.
        device = engine::platform::Audio::Open({.silent = true, .channels = 16}, error);
        ASSERT_TRUE(device) << error;
        engine::AudioSystem::SetDevice(device.get());
        boom = Clip("boom", 0.5);
        tuneA = Clip("tuneA", 10);
        tuneB = Clip("tuneB", 10);
        world = std::make_unique<engine::World>();
    }
    // The world goes first, while device and prefs are still installed for the components it
    // destroys. Faults are counted last, so those raised by this shutdown are included. googletest
    // runs this even after a failed ASSERT in SetUp, when the world is still null and reset does
    // nothing.
    void TearDown() override {
        world.reset();
        engine::AudioSystem::SetDevice(nullptr);
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }

    // The asset name given here, such as sound/boom, is what SFX_GetSources takes; it is separate
    // from an AudioAsset's key. A failed load is reported with EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    std::unique_ptr<engine::AudioClip> Clip(const char* name, double seconds) {
        std::string error;
        std::string file = WriteSilence(dir.path(), (std::string(name) + ".wav").c_str(), seconds);
        auto sound = device->LoadSound(file, error);
        EXPECT_TRUE(sound) << error;
        auto c = std::make_unique<engine::AudioClip>(file, sound);
        c->SetAssetName(std::string("sound/") + name);
        return c;
    }

    // The fixture keeps ownership. The returned pointer stays good as the vector grows, since that
    // moves the unique_ptr and not the asset.
    AudioAsset* Asset(const char* key, AudioType type, std::vector<AudioClipData> clips) {
        auto a = std::make_unique<AudioAsset>();
        a->_key = key;
        a->_type = type;
        a->_clipDatas = std::move(clips);
        audios.push_back(std::move(a));
        return audios.back().get();
    }

    // The sources and the catalogue are set while the object is still unbuilt; FinishBuilding has
    // to come last so that the service wakes with them in place.
    SoundManager* MakeService() {
        engine::Object* o = world->CreateUnbuilt("Sound");
        auto* music = world->CreateUnbuilt("Music", o)->AddComponent<engine::AudioSource>();
        engine::Object* effects = world->CreateUnbuilt("Effects", o);
        auto* s = o->AddComponent<SoundManager>();
        s->_source_BGM = music;
        s->_sources_SFX = effects;
        catalogue = std::make_unique<SoundAsset>();
        for (auto& a : audios) catalogue->_audios.emplace_back(a.get());
        s->_soundAssets.emplace_back(catalogue.get());
        world->FinishBuilding(o);
        return s;
    }

    // Rounds up to whole steps of 1/30 second: 0.15 seconds takes five steps, about 0.167. The
    // 1e-9 keeps rounding error in the summed t from adding one step more.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) {
            world->Step(1.0 / 30);
            engine::AudioSystem::Update(1.0 / 30);
        }
    }

    // A sounding copy of an effect has an AudioSource of its own, so this count is the number of
    // copies.
    size_t EffectSources(SoundManager* s) { return s->_sources_SFX->GetComponents<engine::AudioSource>().size(); }

    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::platform::Audio> device;
    std::unique_ptr<engine::AudioClip> boom, tuneA, tuneB;
    std::vector<std::unique_ptr<AudioAsset>> audios;
    std::unique_ptr<SoundAsset> catalogue;
    std::unique_ptr<engine::World> world;
};

// One source carries both tunes: its clip changes at the call, while its volume is near zero at
// 0.5 seconds and above 0.9 again at 1.1.
TEST_F(SoundFixture, MusicCrossfadesToANewTuneAndStopsByFading) {
    AudioAsset* a = Asset("TuneA", AudioType::BGM, {{tuneA.get(), 0}});
    AudioAsset* b = Asset("TuneB", AudioType::BGM, {{tuneB.get(), 0}});
    SoundManager* s = MakeService();
    engine::AudioSource* music = s->MusicSource();

    SoundManager::BGM_Play(a, true);
    Run(1.5);
    EXPECT_EQ(music->Clip(), tuneA.get());
    EXPECT_GT(music->volume, 0.95f);

    SoundManager::BGM_Play(b, true);
    EXPECT_EQ(music->Clip(), tuneB.get());  // the new tune sounds at once
    EXPECT_TRUE(music->IsPlaying());
    Run(0.5);
    EXPECT_LT(music->volume, 0.1f);
    Run(0.6);
    EXPECT_GT(music->volume, 0.9f);

    // Stopping lowers the volume but leaves the source running, so IsPlaying does not tell whether
    // the music was stopped.
    SoundManager::BGM_Stop();
    Run(2.1);
    EXPECT_LT(music->volume, 0.1f);
    EXPECT_TRUE(music->IsPlaying());

    // Nothing to play: nothing changes.
    SoundManager::BGM_Play(Asset("Empty", AudioType::BGM, {}), true);
    SoundManager::BGM_Play(static_cast<const AudioAsset*>(nullptr), true);
    SoundManager::BGM_Play("NoSuchKey", true);
    EXPECT_EQ(music->Clip(), tuneB.get());
}

TEST_F(SoundFixture, MuteSwitchesAreStoredAndHoldThroughFades) {
    AudioAsset* a = Asset("TuneA", AudioType::BGM, {{tuneA.get(), 0}});
    AudioAsset* b = Asset("TuneB", AudioType::BGM, {{tuneB.get(), 0}});
    SoundManager* s = MakeService();
    engine::AudioSource* music = s->MusicSource();

    // Setting one switch stores both, hence the 0 for effects. The default of -1 tells a key never
    // written from a stored 0.
    SoundManager::BGM_SetMute(true);
    EXPECT_EQ(prefs->GetInt("key_bgm_mute", -1), 1);
    EXPECT_EQ(prefs->GetInt("key_sfx_mute", -1), 0);
    SoundManager::BGM_Play(a, true);
    EXPECT_TRUE(music->IsPlaying());
    Run(1.2);
    EXPECT_LT(music->volume, 0.05f);
    // Unmuting restores full volume at once, without a fade or even a step.
    SoundManager::BGM_SetMute(false);
    EXPECT_EQ(music->volume, 1.0f);
    EXPECT_EQ(prefs->GetInt("key_bgm_mute", -1), 0);

    // Muting half way through a change of tune: the fade must not bring it back.
    SoundManager::BGM_Play(b, true);
    // At 0.7 seconds the volume is past its low point near 0.5 and rising, so the mute meets a
    // fade with volume still to add.
    Run(0.7);
    SoundManager::BGM_SetMute(true);
    EXPECT_EQ(music->volume, 0.0f);
    Run(1.0);
    EXPECT_EQ(music->volume, 0.0f);
    EXPECT_TRUE(SoundManager::BGM_IsMute());

    // Unmuting while a tune that began muted fades in: it stays audible.
    music->Stop();
    SoundManager::BGM_Play(a, true);
    Run(0.3);
    SoundManager::BGM_SetMute(false);
    Run(1.0);
    EXPECT_GT(music->volume, 0.9f);
}

// The prefs are written before MakeService because the switches are read on waking, and the
// getters answer without a step. The short run shows that stepping does not lift the muted music.
TEST_F(SoundFixture, StoredSwitchesAreReadWhenTheServiceWakes) {
    prefs->SetInt("key_bgm_mute", 1);
    prefs->SetInt("key_sfx_mute", 0);
    SoundManager* s = MakeService();
    EXPECT_TRUE(SoundManager::BGM_IsMute());
    EXPECT_FALSE(SoundManager::SFX_IsMute());
    EXPECT_EQ(SoundManager::BGMVolume(), 0.0f);
    EXPECT_EQ(SoundManager::SFXVolume(), 0.5f);
    Run(0.1);
    EXPECT_EQ(s->MusicSource()->volume, 0.0f);
}

// An overlap of 0.2 refuses the repeat at 0.1 seconds and allows the one at about 0.267, while the
// first 0.5 second copy still sounds. Copy n plays at 0.5 + n * 0.05, so the two have 0.55 and
// 0.60.
TEST_F(SoundFixture, OverlapTimeRefusesEarlyRepeatsAndCopiesPlayLouder) {
    AudioAsset* shot = Asset("Shot", AudioType::SFX, {{boom.get(), 0.2f}});
    SoundManager* s = MakeService();
    SoundManager::SFX_Play(shot);
    Run(0.1);
    SoundManager::SFX_Play(shot);
    EXPECT_EQ(EffectSources(s), 1u);
    Run(0.15);
    SoundManager::SFX_Play(shot);
    auto sources = s->_sources_SFX->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.55f);
    EXPECT_FLOAT_EQ(sources[1]->volume, 0.60f);
    // Each source goes once its clip has played.
    Run(0.8);
    EXPECT_EQ(EffectSources(s), 0u);
    EXPECT_TRUE(s->SFX_GetSources("sound/boom").empty());
}

TEST_F(SoundFixture, WithoutOverlapEveryFrameStartsACopyUpToFullVolume) {
    AudioAsset* step = Asset("Step", AudioType::SFX, {{boom.get(), 0}});
    SoundManager* s = MakeService();
    for (int i = 0; i < 11; ++i) {
        SoundManager::SFX_Play(step);
        Run(1.0 / 30);
    }
    auto sources = s->_sources_SFX->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 11u);
    EXPECT_FLOAT_EQ(sources[8]->volume, 0.95f);
    EXPECT_FLOAT_EQ(sources[9]->volume, 1.0f);
    EXPECT_FLOAT_EQ(sources[10]->volume, 1.0f);
}

// Gathering is done somewhere between 1.0 and 2.1 seconds after the service is made. Until then
// playing by key does nothing and logs no fault, while playing by pointer, as other tests do,
// works at once.
TEST_F(SoundFixture, KeysAreFoundOnlyOnceTheCatalogueIsGathered) {
    Asset("Click", AudioType::SFX, {{boom.get(), 0}});
    SoundManager* s = MakeService();
    Run(1.0);
    SoundManager::SFX_Play("Click");
    EXPECT_EQ(EffectSources(s), 0u);
    EXPECT_EQ(s->GetAudio("Click"), nullptr);
    Run(1.1);
    SoundManager::SFX_Play("Click");
    EXPECT_EQ(EffectSources(s), 1u);
    SoundManager::SFX_Play("click");  // keys match exactly
    EXPECT_EQ(s->GetAudio("click"), nullptr);
}

// A muted effect still gets its source, at volume 0, and unmuting does not raise a copy that has
// already started.
TEST_F(SoundFixture, MutedEffectsPlaySilentlyAndStaySoAfterUnmuting) {
    AudioAsset* shot = Asset("Shot", AudioType::SFX, {{boom.get(), 0}});
    SoundManager* s = MakeService();
    SoundManager::SFX_SetMute(true);
    EXPECT_EQ(prefs->GetInt("key_sfx_mute", -1), 1);
    SoundManager::SFX_Play(shot);
    auto* source = s->_sources_SFX->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_EQ(SoundManager::SFX_VolumeMax(), 0.0f);
    SoundManager::SFX_SetMute(false);
    EXPECT_EQ(source->volume, 0.0f);
}

// Leaving _play on for six steps starts one copy; it takes a step with _play off to arm it again.
// Both copies are counted because the first, 0.5 seconds long, still sounds at 0.4. A component
// holding a BGM asset starts nothing.
TEST_F(SoundFixture, AudioComponentPlaysEffectsOncePerSwitchOn) {
    AudioAsset* shot = Asset("Shot", AudioType::SFX, {{boom.get(), 0}});
    AudioAsset* tune = Asset("Tune", AudioType::BGM, {{tuneA.get(), 0}});
    SoundManager* s = MakeService();
    engine::Object* o = world->CreateObject("Emitter");
    auto* effect = o->AddComponent<Audio>();
    effect->_asset = shot;
    auto* music = o->AddComponent<Audio>();
    music->_asset = tune;

    effect->_play = true;
    music->_play = true;
    Run(0.2);
    EXPECT_EQ(EffectSources(s), 1u);
    EXPECT_FALSE(s->MusicSource()->IsPlaying());
    effect->_play = false;
    Run(0.1);
    effect->_play = true;
    Run(0.1);
    EXPECT_EQ(EffectSources(s), 2u);
}

// A root count of one shows that the second service's whole object has gone, not just its
// component.
TEST_F(SoundFixture, ASecondServiceRemovesItself) {
    SoundManager* first = MakeService();
    MakeService();
    Run(0.1);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_TRUE(first->GetObject()->IsPersistent());
    EXPECT_EQ(world->Roots().size(), 1u);
}

}  // namespace

/*
 * Checks audio sources, clip loading and music on a silent device, where time moves when a test
 * says so. The fixture writes a half-second WAV, loads it as a clip and hands the device to
 * AudioSystem; tests then step the world and call AudioSystem::Update, together through Run or the
 * latter by itself. AudioSystem, Music and Resources are used through static calls, so what a test
 * sets there outlasts it and has to be put back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "../util/WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Music.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Audio.h"

using namespace engine;

namespace {

// A silent mono 16-bit WAV of the given length.
std::string WriteSilence(double seconds, int rate = 22050) {
    // The process id in the name keeps test processes that run side by side off each other's file.
    auto path =
        (std::filesystem::temp_directory_path() / ("vm_source_" + std::to_string(::getpid()) + ".wav")).string();
    auto frames = uint32_t(seconds * rate);
    testing_support::WriteMonoWav(path, std::vector<int16_t>(frames, 0), rate);
    return path;
}

// Members are destroyed in reverse order, so the world goes before the clip its sources point to,
// and the clip before the device that loaded its sound.
struct AudioSourceTest : ::testing::Test {
    std::unique_ptr<platform::Audio> device;
    std::unique_ptr<AudioClip> clip;
    std::string file;
    World world;

    void SetUp() override {
        std::string error;
        device = platform::Audio::Open({.silent = true, .channels = 4}, error);
        ASSERT_TRUE(device) << error;
        AudioSystem::SetDevice(device.get());
        file = WriteSilence(0.5);
        auto sound = device->LoadSound(file, error);
        ASSERT_TRUE(sound) << error;
        clip = std::make_unique<AudioClip>(file, sound);
    }
    void TearDown() override {
        // The sources are destroyed, and Step(0) lets that take effect, while the device is still
        // set. AudioSystem was given a plain pointer, which has to be cleared before the fixture's
        // device goes away.
        for (Object* r : world.Roots()) Object::Destroy(r);
        world.Step(0);
        AudioSystem::SetDevice(nullptr);
        std::filesystem::remove(file);
    }

    AudioSource* MakeSource(bool loop, bool playOnAwake) {
        // The object stays unbuilt until the fields are set, because playOnAwake has to be in
        // place when the source wakes.
        Object* o = world.CreateUnbuilt("Speaker");
        auto* s = o->AddComponent<AudioSource>();
        s->clip = clip.get();
        s->loop = loop;
        s->playOnAwake = playOnAwake;
        world.FinishBuilding(o);
        return s;
    }

    void Run(double seconds) {
        // The small margin keeps rounding in the summed t from adding an extra slice: Run(0.3)
        // makes three.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            world.Step(0.1);
            AudioSystem::Update(0.1);
        }
    }
};

TEST_F(AudioSourceTest, TimeAdvancesSilentlyAndStopsAtTheEnd) {
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
    AudioSource* s = MakeSource(false, true);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Length(), 0.5, 0.01);
    world.SetTimeScale(0);  // sounds keep real time in a paused game
    Run(0.3);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.3, 1e-6);
    // The total of 0.6 passes the end at 0.5; a source that runs out goes back to time 0 instead
    // of staying at its end.
    Run(0.3);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0);
}

TEST_F(AudioSourceTest, LoopingWrapsAndPauseHoldsTheTime) {
    AudioSource* s = MakeSource(true, false);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    Run(0.7);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.2, 1e-6);

    s->Pause();
    Run(0.3);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.2, 1e-6);
    s->UnPause();
    Run(0.1);
    EXPECT_NEAR(s->Time(), 0.3, 1e-6);

    s->GetObject()->SetActive(false);  // a disabled source falls quiet
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, ShippedSoundsLoadByNameAsClips) {
    auto dir = std::filesystem::temp_directory_path() / ("vm_sounds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sound");
    std::filesystem::copy_file(file, dir / "sound" / "click.wav", std::filesystem::copy_options::overwrite_existing);
    // The index lists the file with its extension, while Load below asks for the name without it.
    std::ofstream(dir / "content.index") << "sound/click.wav\n";
    Resources::Reset();
    AudioSystem::RegisterLoaders();
    ASSERT_TRUE(Resources::Mount(dir.string()));
    Ref<AudioClip> click = Resources::Load<AudioClip>("sound/click");
    ASSERT_TRUE(click);
    EXPECT_NEAR(click->Length(), 0.5, 0.01);
    EXPECT_EQ(Resources::Load<AudioClip>("sound/click"), click) << "loaded once";
    EXPECT_FALSE(Resources::Load<AudioClip>("sound/missing"));
    EXPECT_EQ(FindType("AudioSource"), TypeOf<AudioSource>());
    Resources::Reset();
    std::filesystem::remove_all(dir);
}

TEST_F(AudioSourceTest, MusicLoopsOnTheDeviceAtTheMasterVolume) {
    Music::SetVolume(0.5f);
    AudioSystem::SetMasterVolume(0.5f);
    Music::Play(clip.get());
    EXPECT_TRUE(Music::IsPlaying());
    EXPECT_EQ(Music::Current(), clip.get());
    // The device gets the product of the two volumes, 0.5 * 0.5.
    EXPECT_FLOAT_EQ(device->MusicVolume(), 0.25f);
    // Music moves on with this call alone, without a world step: 0.7 into a clip of 0.5 is 0.2.
    AudioSystem::Update(0.7);
    EXPECT_NEAR(Music::Position(), 0.2, 0.02) << "it wraps around as it loops";

    AudioSource* s = MakeSource(false, false);
    s->volume = 0.8f;
    s->mute = true;
    s->Play();
    Run(0.1);
    EXPECT_TRUE(s->IsPlaying()) << "a muted source still keeps time";
    EXPECT_NEAR(s->Time(), 0.1, 1e-6);

    Music::Stop();
    EXPECT_FALSE(Music::IsPlaying());
    EXPECT_EQ(Music::Current(), nullptr);
    AudioSystem::SetMasterVolume(1);
    Music::SetVolume(1);
}

}  // namespace

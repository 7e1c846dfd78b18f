/*
 * Checks sound and music playback against a clock that the tests move by hand. A short tone is
 * written to a temporary WAV file, loaded through an Audio device, and played by a SoundSource or
 * as music. On a silent device Update(seconds) moves time on, so positions can be compared with
 * plain sums and no test has to wait. One device can be open at a time, so a test must release its
 * own before another opens.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../util/WavFile.h"
#include "engine/platform/Audio.h"
#include "engine/platform/MusicTrack.h"
#include "engine/platform/Sound.h"
#include "engine/platform/SoundSource.h"

namespace engine::platform {
namespace {

// Writes a mono 16-bit tone of the given length as a WAV file.
std::string WriteTone(const std::string& name, double seconds, int rate = 22050) {
    // The process id in the name keeps test processes that run side by side from overwriting or
    // deleting each other's tone.
    const auto path =
        (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".wav")).string();
    // The cast drops a part frame: 0.25 s at 22050 gives 5512.5, so 5512 frames are written. The
    // length checks allow 0.005 s, far more than one frame.
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
    testing_support::WriteMonoWav(path, samples, rate);
    return path;
}

// gtest builds a new fixture for each test and destroys it afterwards, which closes the device in
// time for the next SetUp to open one. Its four channels are fewer than the six sources one test
// plays.
class SilentAudio : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        audio = Audio::Open({.silent = true, .channels = 4}, error);
        ASSERT_TRUE(audio) << error;
        tone = WriteTone("vm_tone", 0.5);
    }
    void TearDown() override { std::filesystem::remove(tone); }

    std::shared_ptr<Sound> Load() {
        std::string error;
        auto sound = audio->LoadSound(tone, error);
        EXPECT_TRUE(sound) << error;
        return sound;
    }

    std::unique_ptr<Audio> audio;
    std::string tone;
};

TEST_F(SilentAudio, ALoadedSoundKnowsItsLength) {
    EXPECT_TRUE(audio->IsSilent());
    auto sound = Load();
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->Length(), 0.5, 0.005);

    std::string error;
    EXPECT_FALSE(audio->LoadSound("/nonexistent/boom.wav", error));
    EXPECT_NE(error.find("boom.wav"), std::string::npos);
    EXPECT_FALSE(audio->LoadMusic("/nonexistent/tune.ogg", error));
    EXPECT_NE(error.find("tune.ogg"), std::string::npos);

    std::string again;
    EXPECT_FALSE(Audio::Open({.silent = true}, again)) << "one device at a time";
}

TEST_F(SilentAudio, ASourceFollowsTheClockAndStopsAtItsEnd) {
    SoundSource source(*audio, Load());
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    audio->Update(0.2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), 0.2, 1e-9);
    // 0.2 + 0.4 passes the 0.5 s end, so the source stops and its position is held at Length()
    // rather than 0.6; later updates must not move it.
    audio->Update(0.4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), source.Length(), 1e-9);
    audio->Update(1.0);
    EXPECT_NEAR(source.Position(), source.Length(), 1e-9);

    source.Play();  // from the start again
    EXPECT_EQ(source.Position(), 0);
    audio->Update(0.1);
    source.Stop();
    audio->Update(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), 0.1, 1e-9);
}

TEST_F(SilentAudio, ALoopingSourceWrapsAround) {
    SoundSource source(*audio, Load());
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    audio->Update(0.3);
    audio->Update(0.3);
    EXPECT_TRUE(source.IsPlaying());
    // 0.3 + 0.3 = 0.6 s in a tone of 0.5 s leaves about 0.1 s into the second pass.
    EXPECT_NEAR(source.Position(), 0.6 - source.Length(), 1e-6);
    EXPECT_EQ(source.Volume(), 0.5f);
}

// Six sources compete for four channels, yet each position must follow the clock whether or not
// the source got one: 0.25 s after the first update, and past the end at 0.55 s after the second.
TEST_F(SilentAudio, MoreSourcesThanChannelsStillKeepTime) {
    auto sound = Load();
    std::vector<std::unique_ptr<SoundSource>> sources;
    for (int i = 0; i < 6; ++i) {
        sources.push_back(std::make_unique<SoundSource>(*audio, sound));
        sources.back()->Play();
    }
    audio->Update(0.25);
    sources[1].reset();  // a source may go while others play
    for (const auto& s : sources)
        if (s) {
            EXPECT_NEAR(s->Position(), 0.25, 1e-9);
        }
    audio->Update(0.3);
    for (const auto& s : sources)
        if (s) {
            EXPECT_FALSE(s->IsPlaying());
        }
}

TEST_F(SilentAudio, MusicLoopsAndFadesOutByTheClock) {
    std::string error;
    auto track = audio->LoadMusic(tone, error);
    ASSERT_TRUE(track) << error;
    EXPECT_NEAR(track->Length(), 0.5, 0.005);

    audio->SetMusicVolume(0.4f);
    audio->PlayMusic(track, 0.2f);
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), track.get());
    audio->Update(0.7);
    EXPECT_NEAR(audio->MusicPosition(), 0.7 - track->Length(), 1e-6);
    EXPECT_EQ(audio->MusicVolume(), 0.4f);

    // A fade of 0.3 s is still running after 0.2 s and over after 0.4 s; until then the music
    // counts as playing. StopMusic() without a time ends it at once.
    audio->StopMusic(0.3f);
    audio->Update(0.2);
    EXPECT_TRUE(audio->IsMusicPlaying()) << "still fading";
    audio->Update(0.2);
    EXPECT_FALSE(audio->IsMusicPlaying());

    audio->PlayMusic(track);
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST(AudioLifetime, SourcesAndSoundsMayOutliveTheDevice) {
    std::string error;
    auto audio = Audio::Open({.silent = true}, error);
    ASSERT_TRUE(audio) << error;
    const std::string path = WriteTone("vm_short", 0.1);
    auto sound = audio->LoadSound(path, error);
    std::filesystem::remove(path);
    ASSERT_TRUE(sound) << error;
    auto source = std::make_unique<SoundSource>(*audio, sound);
    source->Play();
    audio.reset();
    // The device is gone, but the source must still take calls and keep its own playing state.
    source->Stop();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source.reset();
    sound.reset();
    // Everything released: the device can open again.
    EXPECT_TRUE(Audio::Open({.silent = true}, error)) << error;
}

}  // namespace
}  // namespace engine::platform

namespace engine::platform {
namespace {

// On a machine without a sound card this takes the silent way; with one, the real.
TEST(AudioDevice, OpensWithOrWithoutASoundCard) {
    std::string error;
    auto audio = Audio::Open({}, error);
    ASSERT_TRUE(audio) << error;
    const std::string path = WriteTone("vm_any", 0.25);
    auto sound = audio->LoadSound(path, error);
    std::filesystem::remove(path);
    ASSERT_TRUE(sound) << error;
    EXPECT_NEAR(sound->Length(), 0.25, 0.005);
}

}  // namespace
}  // namespace engine::platform

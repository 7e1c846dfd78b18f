#pragma once
// SoundManager: the one service that plays the game's music and sound
// effects. It keeps one music source whose volume it eases, gives every
// accepted effect a fresh audio source that it removes when the clip has
// played, refuses an effect while the same clip's previous start is younger
// than the clip's overlap time, and plays each further copy of a clip that
// sounds at once a little louder. The music and effect mute switches are
// stored settings ("key_bgm_mute", "key_sfx_mute"). The first instance
// lives across scene loads; a later copy removes its own object.
//
// Sounds are found by key only from two seconds after the service starts,
// when it gathers its catalogue; playing an asset directly works at once.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "foundation/sound/AudioAsset.h"
#include "foundation/sound/AudioSourceData.h"
#include "foundation/sound/SoundAsset.h"

namespace Qirv::Sound {

class SoundManager : public engine::Component {
public:
    static void Describe(engine::Fields<SoundManager>& f);

    static constexpr float MaxVolume_BGM = 1.0f;
    static constexpr float MaxVolume_SFX = 1.0f;
    static constexpr const char* kBgmMuteKey = "key_bgm_mute";
    static constexpr const char* kSfxMuteKey = "key_sfx_mute";

    /// The live service, or null.
    static SoundManager* Instance() { return _instance.Get(); }

    // What the game calls.
    static void BGM_Play(std::string_view key, bool loop);
    static void BGM_Play(const AudioAsset* audioAsset, bool loop);
    static void BGM_Stop();
    static void SFX_Play(std::string_view key);
    static void SFX_Play(const AudioAsset* audioAsset);

    /// The first catalogue sound with exactly this key, or null.
    AudioAsset* GetAudio(std::string_view key) const;

    void BGM_Play(engine::AudioClip* clip, bool fade, float fadeDuration, bool loop);
    void BGM_Stop(bool fade, float fadeDuration);
    void BGM_FadeOut(float duration);
    void BGM_FadeIn(engine::AudioClip* clip, float delay, float duration);

    void SFX_Play(const AudioClipData& clipData);
    /// False while an effect of that name is younger than its overlap time.
    bool SFX_CanPlay(const std::string& name);
    std::vector<AudioSourceData>& SFX_GetSources(const std::string& name);
    /// A new effect source for `name`, or null when the overlap rule refuses.
    engine::AudioSource* SFX_GetPlayableSource(const std::string& name);

    static void BGM_SetMute(bool mute);
    static void SFX_SetMute(bool mute);
    static bool BGM_IsMute() { return _bgm_mute; }
    static bool SFX_IsMute() { return _sfx_mute; }
    static float BGMVolume() { return _bgm_mute ? 0 : _volume_BGM; }
    static float SFXVolume() { return _sfx_mute ? 0 : _volume_SFX; }
    static float SFX_VolumeMax() { return _sfx_mute ? 0 : 1; }
    float SFX_VolumeNormal() const { return _volume_SFX_Normal; }
    float SFX_Volume_Inc() const { return _volume_SFX_StackInc; }

    static void SaveSetting();
    static void LoadSetting();

    engine::AudioSource* MusicSource() const { return _source_BGM.Get(); }
    const std::vector<engine::Ref<AudioAsset>>& AudioAssets() const { return _audioAssets; }

    // Designer data.
    float _volume_SFX_Normal = 0.5f;
    float _volume_SFX_StackInc = 0.05f;
    engine::Ref<engine::Object> _sources_SFX;
    engine::Ref<engine::AudioSource> _source_BGM;
    std::vector<engine::Ref<SoundAsset>> _soundAssets;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine GatherCatalogue();
    engine::Routine Fade(float toVolume, float delay, float duration);
    engine::Routine RemoveWhenPlayed(std::string name, engine::Ref<engine::AudioSource> source, double seconds);

    static inline engine::Ref<SoundManager> _instance;
    static inline float _volume_BGM = 1.0f;
    static inline float _volume_SFX = 0.5f;
    static inline bool _bgm_mute = false;
    static inline bool _sfx_mute = false;

    std::vector<engine::Ref<AudioAsset>> _audioAssets;
    std::map<std::string, std::vector<AudioSourceData>, std::less<>> _sfxSourcesByName;
};

}  // namespace Qirv::Sound

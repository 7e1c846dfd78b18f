/*
 * Static entry points find the live instance and pass on to its methods, which do nothing when a
 * sound, clip or music source is absent. Music runs through one source whose volume is eased by
 * Fade routines; an effect gets a new source, listed under its clip's name until RemoveWhenPlayed
 * takes it off. That list drives both the overlap rule and the louder stacking, so an entry has to
 * stay in it for as long as its clip plays. The mute flags are static and are loaded in Awake,
 * before Start sets the first music volume.
 */
#include "foundation/sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"

namespace Qirv::Sound {

void SoundManager::Describe(engine::Fields<SoundManager>& f) {
    f.Base<engine::Component>().Name("SoundManager");
    f.Add("volume_SFX_Normal", &SoundManager::_volume_SFX_Normal);
    f.Add("volume_SFX_StackInc", &SoundManager::_volume_SFX_StackInc);
    f.Add("sources_SFX", &SoundManager::_sources_SFX);
    f.Add("source_BGM", &SoundManager::_source_BGM);
    f.Add("soundAssets", &SoundManager::_soundAssets);
}

void SoundManager::Awake() {
    if (SoundManager* live = Instance(); live && live != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
    LoadSetting();
}

void SoundManager::Start() {
    // Keeps a rejected copy from changing the music volume or gathering a catalogue of its own.
    if (Instance() != this) return;
    if (auto* music = _source_BGM.Get()) music->volume = BGMVolume();
    StartRoutine(GatherCatalogue());
}

// Until the wait is over the list is empty, so GetAudio returns null and a play by key does
// nothing. Empty groups are skipped here, but empty sound references are copied, which is why
// GetAudio tests each entry.
engine::Routine SoundManager::GatherCatalogue() {
    co_await engine::WaitSeconds(2);
    _audioAssets.clear();
    for (const auto& group : _soundAssets) {
        if (!group) continue;
        for (const auto& audio : group->_audios) _audioAssets.push_back(audio);
    }
}

AudioAsset* SoundManager::GetAudio(std::string_view key) const {
    for (const auto& a : _audioAssets)
        if (a && a->_key == key) return a.Get();
    return nullptr;
}

// ---- what the game calls

void SoundManager::BGM_Play(std::string_view key, bool loop) {
    SoundManager* s = Instance();
    if (!s) return;
    BGM_Play(s->GetAudio(key), loop);
}

// Music takes the first variant, not a random one, and fades over one second.
void SoundManager::BGM_Play(const AudioAsset* audioAsset, bool loop) {
    SoundManager* s = Instance();
    if (!s || !audioAsset) return;
    const AudioClipData* data = audioAsset->FirstClipData();
    if (!data) return;
    s->BGM_Play(data->_clip.Get(), true, 1.0f, loop);
}

void SoundManager::BGM_Stop() {
    if (SoundManager* s = Instance()) s->BGM_Stop(true, 2.0f);
}

void SoundManager::SFX_Play(std::string_view key) {
    if (SoundManager* s = Instance()) SFX_Play(s->GetAudio(key));
}

void SoundManager::SFX_Play(const AudioAsset* audioAsset) {
    if (!audioAsset) return;
    const AudioClipData* data = audioAsset->RandomClipData();
    if (!data) return;
    if (SoundManager* s = Instance()) s->SFX_Play(*data);
}

// ---- music

void SoundManager::BGM_Play(engine::AudioClip* clip, bool fade, float fadeDuration, bool loop) {
    engine::AudioSource* music = _source_BGM.Get();
    if (!music) return;
    music->loop = loop;
    if (!fade) {
        music->volume = BGMVolume();
        music->SetClip(clip);
        music->Play();
    } else if (music->IsPlaying()) {
        // With a fade of 1.0 s, half is 0.5 s: the volume eases down for 0.5 s, and the rise is
        // delayed by the same 0.5 s because both routines write the volume of the same source.
        float half = fadeDuration * 0.5f;
        BGM_FadeOut(half);
        BGM_FadeIn(clip, half, half);
    } else {
        BGM_FadeIn(clip, 0, fadeDuration);
    }
}

void SoundManager::BGM_Stop(bool fade, float fadeDuration) {
    engine::AudioSource* music = _source_BGM.Get();
    if (!music || !music->IsPlaying()) return;
    if (fade)
        BGM_FadeOut(fadeDuration);
    else
        music->Stop();
}

void SoundManager::BGM_FadeOut(float duration) {
    engine::AudioSource* music = _source_BGM.Get();
    if (music && music->Clip()) StartRoutine(Fade(0, 0, duration));
}

void SoundManager::BGM_FadeIn(engine::AudioClip* clip, float delay, float duration) {
    engine::AudioSource* music = _source_BGM.Get();
    if (!music) return;
    music->SetClip(clip);
    music->Play();
    // The switch is read by the fade every frame, so the fade aims at the
    // music volume even while muted: unmuting during it brings the music back.
    StartRoutine(Fade(_volume_BGM, delay, duration));
}

// The source is looked up again each frame, since it may go away while the routine waits. A
// duration of 0 skips the loop and leaves the volume as it was.
engine::Routine SoundManager::Fade(float toVolume, float delay, float duration) {
    co_await engine::WaitSeconds(delay);
    double elapsed = 0;
    while (elapsed < duration) {
        engine::AudioSource* music = _source_BGM.Get();
        if (!music) co_return;
        // A mute that comes while a fade runs must hold: the fade then eases
        // toward silence instead of bringing the music back. An unmute holds
        // as well: the fade then eases toward the music volume.
        float target = _bgm_mute ? 0.0f : toVolume * _volume_BGM;
        float t = std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f);
        float v = music->volume;
        // Each step starts from the present volume, not from a remembered starting one, so a jump
        // made by BGM_SetMute is carried on from. Halfway through, with the volume at 0.4 and a
        // target of 1, the step gives 0.4 + 0.5 * 0.6 = 0.7.
        music->volume = v + t * (target - v);
        elapsed += engine::World::Current().DeltaTime();
        co_await engine::NextFrame();
    }
}

// ---- effects

void SoundManager::SFX_Play(const AudioClipData& clipData) {
    engine::AudioClip* clip = clipData._clip.Get();
    if (!clip) return;
    std::string name = clip->AssetName();
    engine::AudioSource* source = SFX_GetPlayableSource(name);
    if (!source) return;
    // SFX_GetPlayableSource has just appended this source's entry, so back() is that entry;
    // nothing may be added to the list in between. The overlap stored here limits later starts of
    // the clip, not this one.
    SFX_GetSources(name).back()._overlap = clipData._overlap;
    source->SetClip(clip);
    source->Play();
    StartRoutine(RemoveWhenPlayed(name, engine::Ref<engine::AudioSource>(source), clip->Length()));
}

// The name and the source are taken by value because the routine outlives the call that started
// it; a reference to the caller's local name would dangle after the wait.
engine::Routine SoundManager::RemoveWhenPlayed(std::string name, engine::Ref<engine::AudioSource> source,
                                               double seconds) {
    co_await engine::WaitSeconds(seconds);
    auto& list = SFX_GetSources(name);
    std::erase_if(list, [&](const AudioSourceData& d) { return d._source == source; });
    // Destroys just the source component, because its object is shared with other effects.
    if (auto* s = source.Get()) engine::Object::Destroy(s);
}

// Not const, because looking up an unknown name creates its empty list. With an overlap of 0.2, a
// copy 0.1 s into its clip refuses a new start and one at 0.25 s does not. A copy without an
// overlap time allows the start at once, and one whose source is gone does not block.
bool SoundManager::SFX_CanPlay(const std::string& name) {
    for (const AudioSourceData& d : SFX_GetSources(name)) {
        if (d._overlap == 0) return true;
        engine::AudioSource* s = d._source.Get();
        if (s && s->Time() < d._overlap) return false;
    }
    return true;
}

std::vector<AudioSourceData>& SoundManager::SFX_GetSources(const std::string& name) { return _sfxSourcesByName[name]; }

engine::AudioSource* SoundManager::SFX_GetPlayableSource(const std::string& name) {
    if (!SFX_CanPlay(name)) return nullptr;
    engine::Object* carrier = _sources_SFX.Get();
    if (!carrier) carrier = GetObject();
    auto* source = carrier->AddComponent<engine::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    auto& list = SFX_GetSources(name);
    list.push_back({name, 0, engine::Ref<engine::AudioSource>(source)});
    // The new entry is already counted: with the default 0.5 and 0.05 the first copy plays at 0.55
    // and the third at 0.65, and the clamp holds from the tenth on. A muted effect still plays and
    // is listed, at volume 0.
    float volume = std::clamp(_volume_SFX_Normal + static_cast<float>(list.size()) * _volume_SFX_StackInc, 0.0f, 1.0f);
    source->volume = volume * (_sfx_mute ? 0.0f : 1.0f);
    return source;
}

// ---- switches

void SoundManager::BGM_SetMute(bool mute) {
    // Set before BGMVolume is read, which depends on it. Without a live instance the flag is still
    // changed and saved.
    _bgm_mute = mute;
    if (SoundManager* s = Instance())
        if (auto* music = s->_source_BGM.Get()) music->volume = BGMVolume();
    SaveSetting();
}

// Affects effects started from now on; sources already playing keep their volume.
void SoundManager::SFX_SetMute(bool mute) {
    _sfx_mute = mute;
    SaveSetting();
}

void SoundManager::SaveSetting() {
    engine::Prefs& p = engine::Application::Preferences();
    p.SetInt(kBgmMuteKey, _bgm_mute ? 1 : 0);
    p.SetInt(kSfxMuteKey, _sfx_mute ? 1 : 0);
}

void SoundManager::LoadSetting() {
    engine::Prefs& p = engine::Application::Preferences();
    // A setting that was never stored reads as 0, so sound starts unmuted.
    _bgm_mute = p.GetInt(kBgmMuteKey, 0) == 1;
    _sfx_mute = p.GetInt(kSfxMuteKey, 0) == 1;
}

}  // namespace Qirv::Sound

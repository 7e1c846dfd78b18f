/*
 * Shows an explanatory pop-up with a clip, in two forms. Popup_TypeInfo looks a name up in a table
 * of card kinds and applies that kind's clip, title, description and sprite; Popup_VideoInfo plays
 * the clip its player already holds. In both, a routine waits for a clip before revealing the
 * image and starting playback, and Close stops the player before the base class closes the pop-up.
 */
#include "scenes/info/Popup_TypeInfo.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
// Tolerates a missing text, so Show can pass its references on without testing them.
void SetPhrase(Qirv::Localization::LocalBehaviour* text, const std::string& key) {
    if (text) text->SetPhraseName(key);
}
}  // namespace

void Popup_TypeInfo::Describe(engine::Fields<Popup_TypeInfo>& f) {
    f.Base<Popup>().Name("Popup_TypeInfo");
    f.Add("_player", &Popup_TypeInfo::_player);
    f.Add("_desc", &Popup_TypeInfo::_desc);
    f.Add("_txtTitle", &Popup_TypeInfo::_txtTitle);
    f.Add("_imageInfo", &Popup_TypeInfo::_imageInfo);
    f.Add("_rawImage", &Popup_TypeInfo::_rawImage);
    f.Add("_infClip", &Popup_TypeInfo::_infClip);
    f.Add("_infTile", &Popup_TypeInfo::_infTile);
    f.Add("_infInfo", &Popup_TypeInfo::_infInfo);
    f.Add("_infSprite", &Popup_TypeInfo::_infSprite);
    f.Add("_skrClip", &Popup_TypeInfo::_skrClip);
    f.Add("_skrTitle", &Popup_TypeInfo::_skrTitle);
    f.Add("_skrInfo", &Popup_TypeInfo::_skrInfo);
    f.Add("_skrSprite", &Popup_TypeInfo::_skrSprite);
    f.Add("_cavClip", &Popup_TypeInfo::_cavClip);
    f.Add("_cavTitle", &Popup_TypeInfo::_cavTitle);
    f.Add("_cavInfo", &Popup_TypeInfo::_cavInfo);
    f.Add("_cavSprite", &Popup_TypeInfo::_cavSprite);
    f.Add("_genClip", &Popup_TypeInfo::_genClip);
    f.Add("_genTitle", &Popup_TypeInfo::_genTitle);
    f.Add("_genInfo", &Popup_TypeInfo::_genInfo);
    f.Add("_genSprite", &Popup_TypeInfo::_genSprite);
    f.Add("_advClip", &Popup_TypeInfo::_advClip);
    f.Add("_advTitle", &Popup_TypeInfo::_advTitle);
    f.Add("_advInfo", &Popup_TypeInfo::_advInfo);
    f.Add("_advSprite", &Popup_TypeInfo::_advSprite);
    f.Add("_magicClip", &Popup_TypeInfo::_magicClip);
    f.Add("_magTitle", &Popup_TypeInfo::_magTitle);
    f.Add("_magicInfo", &Popup_TypeInfo::_magicInfo);
    f.Add("_magSprite", &Popup_TypeInfo::_magSprite);
}

// Both getters return the phrase name, not the translated text, and an empty string when the
// reference is unset.
std::string Popup_TypeInfo::TitleKey() const { return _txtTitle ? _txtTitle->PhraseName() : std::string(); }
std::string Popup_TypeInfo::DescKey() const { return _desc ? _desc->PhraseName() : std::string(); }

void Popup_TypeInfo::Show(const std::string& name) {
    Popup::Show();
    // One row per kind, pointing at this pop-up's own fields, so nothing is copied and the table
    // is valid only during this call.
    struct Kind {
        const char* name;
        engine::Ref<engine::AnimationClip>* clip;
        std::string* title;
        std::string* info;
        engine::Ref<engine::Sprite>* sprite;
    };
    const Kind kinds[] = {
        {"Inf", &_infClip, &_infTile, &_infInfo, &_infSprite},
        {"Skr", &_skrClip, &_skrTitle, &_skrInfo, &_skrSprite},
        {"Cav", &_cavClip, &_cavTitle, &_cavInfo, &_cavSprite},
        {"General", &_genClip, &_genTitle, &_genInfo, &_genSprite},
        {"Advisor", &_advClip, &_advTitle, &_advInfo, &_advSprite},
        {"Magic", &_magicClip, &_magTitle, &_magicInfo, &_magSprite},
    };
    const Kind* kind = nullptr;
    // Names must match exactly, including case: "Inf" is found, "inf" is not. The names are
    // distinct, so at most one row matches and the loop needs no early exit.
    for (const Kind& k : kinds)
        if (name == k.name) kind = &k;
    // An unknown name leaves kind null, which clears the clip, both phrases and the sprite, so
    // nothing from an earlier kind stays visible.
    if (engine::VideoPlayer* player = _player.Get()) player->clip = kind ? *kind->clip : nullptr;
    SetPhrase(_desc.Get(), kind ? *kind->info : std::string());
    if (engine::Image* image = _imageInfo.Get()) image->SetSprite(kind ? kind->sprite->Get() : nullptr);
    SetPhrase(_txtTitle.Get(), kind ? *kind->title : std::string());
    // Started last, after the clip is assigned; for a known kind with a clip, the routine's wait
    // is then over at its first check.
    StartRoutine(Effect());
}

engine::Routine Popup_TypeInfo::Effect() {
    // The animation is ready once the player holds a clip; a kind the
    // pop-up does not know never gets one.
    while (!_player || !_player->clip) co_await engine::NextFrame();
    // Opaque white leaves the picture untinted; it is set only once there is a clip to show.
    if (engine::Image* raw = _rawImage.Get()) raw->SetColor({1, 1, 1, 1});
    // The routine is not suspended between the loop's check and these calls, so _player needs no
    // second test. Stopping first ends any playback already under way before the clip is played.
    _player->Stop();
    _player->Play();
    co_await engine::WaitSeconds(2);
}

void Popup_TypeInfo::Close() {
    // Stopped first, while the pop-up still has its player; the base Close follows.
    if (engine::VideoPlayer* player = _player.Get()) player->Stop();
    Popup::Close();
}

void Popup_VideoInfo::Describe(engine::Fields<Popup_VideoInfo>& f) {
    f.Base<Popup>().Name("Popup_VideoInfo");
    f.Add("_videoPlayer", &Popup_VideoInfo::_videoPlayer);
    f.Add("_rawImage", &Popup_VideoInfo::_rawImage);
}

void Popup_VideoInfo::ShowPopup() {
    Popup::Show();
    // Without a player or a clip the pop-up still opens, but no routine is started, so a clip
    // assigned later does not play by itself.
    if (_videoPlayer && _videoPlayer->clip) StartRoutine(Effect());
}

engine::Routine Popup_VideoInfo::Effect() {
    // A clip is an animation of the game's own, ready as soon as it is there.
    while (!_videoPlayer || !_videoPlayer->clip) {
        // Logged once for every frame spent waiting, not once per clip.
        engine::log::Info("video", "Prepare");
        co_await engine::NextFrame();
    }
    if (engine::Image* raw = _rawImage.Get()) raw->SetColor({1, 1, 1, 1});
    // The loop ends only with a player and a clip present, and nothing suspends the routine after
    // that, so the pointer is used directly.
    _videoPlayer->Play();
}

void Popup_VideoInfo::Close() {
    if (engine::VideoPlayer* player = _videoPlayer.Get()) player->Stop();
    Popup::Close();
}

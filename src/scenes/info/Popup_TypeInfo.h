#pragma once
// Popup_TypeInfo: what a kind of card is (infantry, skirmishers, cavalry,
// generals, advisors, magic), with a short looping animation of the game's
// own units of that kind, its title and its explanation. Popup_VideoInfo
// is the same kind of explanation with a single animation of its own.

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/Popup.h"

class Popup_TypeInfo : public Popup {
public:
    static void Describe(engine::Fields<Popup_TypeInfo>& f);

    /// Shows the kind named "Inf", "Skr", "Cav", "General", "Advisor" or
    /// "Magic"; any other name shows none.
    void Show(const std::string& name);
    void Close() override;

    engine::VideoPlayer* Player() const { return _player.Get(); }
    /// The phrase keys of the title and the explanation shown ("" for none).
    std::string TitleKey() const;
    std::string DescKey() const;

private:
    engine::Routine Effect();

    engine::Ref<engine::VideoPlayer> _player;
    engine::Ref<Qirv::Localization::LocalBehaviour> _desc;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtTitle;
    engine::Ref<engine::Image> _imageInfo;
    engine::Ref<engine::Image> _rawImage;
    engine::Ref<engine::AnimationClip> _infClip, _skrClip, _cavClip, _genClip, _advClip, _magicClip;
    std::string _infTile, _skrTitle, _cavTitle, _genTitle, _advTitle, _magTitle;
    std::string _infInfo, _skrInfo, _cavInfo, _genInfo, _advInfo, _magicInfo;
    engine::Ref<engine::Sprite> _infSprite, _skrSprite, _cavSprite, _genSprite, _advSprite, _magSprite;
};

class Popup_VideoInfo : public Popup {
public:
    static void Describe(engine::Fields<Popup_VideoInfo>& f);

    void ShowPopup();
    void Close() override;
    engine::VideoPlayer* Player() const { return _videoPlayer.Get(); }

private:
    engine::Routine Effect();

    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::Image> _rawImage;
};

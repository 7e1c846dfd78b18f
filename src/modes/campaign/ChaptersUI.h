#pragma once
// The chapter list of the campaign map: one item per chapter with its
// state (coming soon, level required, locked, or its stars out of its
// most), a Normal and a Hard toggle of which Hard cannot be chosen, and
// the chapter indicator of the screen. While the list shows, the remote's
// Return is held back from the screen and Escape closes the list.

#include <functional>
#include <string>
#include <vector>

#include "data/campaign/ChapterAsset.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/localization/LocalTextRichUI.h"

class DatabaseManager;

class ChapterItemUI : public engine::Component {
public:
    static void Describe(engine::Fields<ChapterItemUI>& f);

    void SetItemSelectedListener(std::function<void(ChapterAsset*)> listener, engine::Handle* owner = nullptr);
    bool Unlocked() const { return _unlocked; }
    void SetUnlocked(bool unlocked) { _unlocked = unlocked; }
    int Crown() const { return _crown; }
    void SetCrown(int crown) { _crown = crown; }
    int MaxCrown() const { return _maxCrown; }
    void SetMaxCrown(int maxCrown) { _maxCrown = maxCrown; }
    ChapterAsset* Asset() const { return _asset.Get(); }
    bool NotEnoughLevel() const { return _notEnoughLvl; }

    /// Reads the unlock state afresh and shows it.
    void Refresh();
    /// Whether the chapter may be entered: no required chapter, or that one completed.
    bool CheckUnlocked() const;
    void UpdateUI(bool unlocked);
    void OnClick();
    /// Whether the item shows the locked look: a dark grey picture under a
    /// padlock, and no hover tint (the tint reads as a chapter chosen).
    bool ShowsLocked() const;

    std::string chapterId;
    std::string chapterIdReq;

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Event<ChapterAsset*> _onItemSelected;
    engine::Ref<engine::Button> _btnItem;
    engine::Ref<engine::Image> _imgThumbnail;
    engine::Ref<engine::Text> _txtName;
    engine::Ref<engine::Text> _txtChapter;
    engine::Ref<engine::Text> _txtCrown;
    engine::Ref<Qirv::Localization::LocalTextRichUI> _txtInfo;
    /// Shown over the picture of a locked chapter.
    engine::Ref<engine::Object> _lockSign;
    /// The button's hover tint as authored; a locked chapter takes none.
    engine::Color _highlighted{1, 1, 1, 1};
    bool _highlightKnown = false;
    bool _unlocked = false;
    bool _notEnoughLvl = false;
    engine::Ref<ChapterAsset> _asset;
    int _crown = 0;
    int _maxCrown = 0;
    bool _started = false;
};

class ChaptersUI : public engine::Component {
public:
    static void Describe(engine::Fields<ChaptersUI>& f);

    void ListenOnChapterSelected(std::function<void(ChapterAsset*)> callback, engine::Handle* owner = nullptr);
    void LoadChapters(Difficulty difficulty);
    void OnChapterSelected(ChapterAsset* asset);
    void FirstLoadChapterModels(Difficulty difficulty);
    void RefreshChapterItem();
    bool CanUnlock_HardMode() const { return false; }
    void OnNormalToggle(bool isOn) { (void)isOn; }
    void OnHardToggle(bool isOn) { (void)isOn; }
    void LoadChapterModels(Difficulty difficulty) { (void)difficulty; }
    /// Closes the list (its close control).
    void Hide();

    const std::vector<engine::Ref<ChapterItemUI>>& Items() const { return chapterItemUis; }
    engine::Toggle* HardToggle() const { return _tglHard.Get(); }
    engine::Toggle* NormalToggle() const { return _tglNormal.Get(); }

    std::vector<engine::Ref<ChapterItemUI>> chapterItemUis;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Text> _txtDifficulty;
    engine::Color _colorNormal{1, 1, 1, 1};
    engine::Color _colorHard{1, 1, 1, 1};
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Toggle> _tglNormal;
    engine::Ref<engine::Toggle> _tglHard;
    engine::Ref<engine::Text> _txtRequire;
    engine::OrderedMap<std::string, engine::Ref<ChapterItemUI>> _itemByChapterId;
    DatabaseManager* _dm = nullptr;
    engine::Event<ChapterAsset*> _onChapterSelected;
    /// Whether this list added a Return to the key input's held-back keys.
    bool _returnHeld = false;
};

/// The screen's chapter indicator; showing, hiding and twinkling it have no look yet.
class ChapterIndicatorUI : public engine::Component {
public:
    static void Describe(engine::Fields<ChapterIndicatorUI>& f);
    void SetIcon(engine::Ref<engine::Sprite> sprite);
    void Show() {}
    void Hide() {}
    void Twinkle(bool twinkle) { (void)twinkle; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Animator> _animator;
};

/*
 * Shows the chapter list and passes a chosen chapter on. An item finds its asset in Start, works
 * out its state in UpdateUI and, when clicked, either reports the asset or says why it will not
 * open. The list forwards the items' reports to its own listeners once LoadChapters has subscribed
 * to them. Its enable and disable calls pair up to hold back the Return key and give it back, so
 * closing goes through deactivating the list's object.
 */
#include "modes/campaign/ChaptersUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/player/Saturating.h"
#include "data/records/CampaignProgressData.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "foundation/ui/Toast.h"
#include "navigation/KeyInput.h"

namespace {
/// The stage numbers a chapter's stars are counted over.
constexpr int kCountedStages = 15;
}  // namespace

// ---- one chapter

void ChapterItemUI::Describe(engine::Fields<ChapterItemUI>& f) {
    f.Base<engine::Component>();
    f.Add("_onItemSelected", &ChapterItemUI::_onItemSelected);
    f.Add("_btnItem", &ChapterItemUI::_btnItem);
    f.Add("_imgThumbnail", &ChapterItemUI::_imgThumbnail);
    f.Add("_txtName", &ChapterItemUI::_txtName);
    f.Add("_txtChapter", &ChapterItemUI::_txtChapter);
    f.Add("_txtCrown", &ChapterItemUI::_txtCrown);
    f.Add("_txtInfo", &ChapterItemUI::_txtInfo);
    f.Add("_lockSign", &ChapterItemUI::_lockSign);
    f.Add("chapterId", &ChapterItemUI::chapterId);
    f.Add("chapterIdReq", &ChapterItemUI::chapterIdReq);
    f.Add("_unlocked", &ChapterItemUI::_unlocked);
    f.Add("_notEnoughLvl", &ChapterItemUI::_notEnoughLvl);
    f.Action("OnClick", &ChapterItemUI::OnClick);
    f.Action("Refresh", &ChapterItemUI::Refresh);
}

void ChapterItemUI::SetItemSelectedListener(std::function<void(ChapterAsset*)> listener, engine::Handle* owner) {
    _onItemSelected.Add(owner, std::move(listener));
}

void ChapterItemUI::Start() {
    _asset = CampaignData::GetChapterAsset(chapterId);
    // OnEnable acts only after this, since before Start there is no asset to show.
    _started = true;
    // The chapter's name is a phrase of its own.
    if (ChapterAsset* asset = _asset.Get(); asset && !asset->Name().empty())
        if (engine::Text* name = _txtName.Get())
            if (auto* phrase = name->GetComponent<Qirv::Localization::LocalBehaviour>()) {
                phrase->SetPhraseName(asset->Name());
                phrase->SetEnabled(true);
            }
    UpdateUI(CheckUnlocked());
}

void ChapterItemUI::OnEnable() {
    // The first showing is the start's; each later one reads the state afresh.
    if (_started) UpdateUI(CheckUnlocked());
}

void ChapterItemUI::Refresh() { UpdateUI(CheckUnlocked()); }

bool ChapterItemUI::CheckUnlocked() const {
    return chapterIdReq.empty() || CampaignData::CheckChapterCompleted(chapterIdReq);
}

bool ChapterItemUI::ShowsLocked() const {
    // Goes by the padlock itself and not by _unlocked, so a chapter coming soon does not count as
    // locked even when its required chapter is still to be completed.
    const engine::Object* lock = _lockSign.Get();
    return lock && lock->ActiveSelf();
}

void ChapterItemUI::UpdateUI(bool unlocked) {
    // Stored before the asset is tested, so Unlocked() is up to date even for an item without one.
    _unlocked = unlocked;
    ChapterAsset* asset = _asset.Get();
    if (!asset) return;
    // The padlock and the greys, on for a chapter that waits for the one
    // before it and off for every other state. The picture's tint is set
    // only for an open and a locked chapter.
    auto showLocked = [this](bool locked) {
        if (engine::Image* thumb = _imgThumbnail.Get()) thumb->SetGreyed(locked);
        if (engine::Object* lock = _lockSign.Get()) lock->SetActive(locked);
        if (engine::Button* button = _btnItem.Get()) {
            // The authored tint is saved once, before the first overwrite. A locked pass puts the
            // normal colour in its place, so reading it again on the next refresh would save that
            // colour and the chapter would have no hover tint once unlocked.
            if (!_highlightKnown) _highlighted = button->colors.highlighted;
            _highlightKnown = true;
            button->colors.highlighted = locked ? button->colors.normal : _highlighted;
        }
    };
    // Clears an earlier locked look first, because the three branches below return without
    // touching the padlock.
    showLocked(false);
    auto showInfo = [this](bool show) {
        if (auto* info = _txtInfo.Get()) info->GetObject()->SetActive(show);
    };
    auto showCrown = [this](bool show) {
        if (engine::Text* crown = _txtCrown.Get()) crown->GetObject()->SetActive(show);
    };
    // The order decides between states that hold together: coming soon wins over a missing level,
    // and that over the lock. OnClick tests in the same order, so the notice matches the look.
    if (asset->ComingSoon()) {
        showInfo(true);
        if (auto* info = _txtInfo.Get()) info->SetPhraseName("common.coming_soon");
        showCrown(false);
        return;
    }
    if (_notEnoughLvl) {
        showInfo(true);
        showCrown(false);
        if (auto* info = _txtInfo.Get()) {
            info->SetParams({fmt::format("{}", asset->LevelRequired())});
            info->SetPhraseName("common.level_required");
        }
        return;
    }
    if (unlocked) {
        _maxCrown = asset->MaxCrown();
        // Counted from zero on each pass, so refreshing does not add up. For Campaign.1 the
        // records are Campaign.1.Stage.0 to Campaign.1.Stage.14, and a missing one adds nothing:
        // scores 3, 2 and 3 with a MaxCrown of 45 read 8/45.
        _crown = 0;
        for (int i = 0; i < kCountedStages; ++i)
            if (auto record = Player::GetData<CampaignProgressData>(fmt::format("{}.Stage.{}", chapterId, i)))
                _crown = SaturatingAdd(_crown, record->Score);
        if (engine::Image* thumb = _imgThumbnail.Get()) thumb->SetColor({1, 1, 1, 1});
        showInfo(false);
        showCrown(true);
        if (engine::Text* crown = _txtCrown.Get())
            crown->SetText(fmt::format("<sprite name=star> {}/{}", _crown, _maxCrown));
        return;
    }
    showLocked(true);
    if (engine::Image* thumb = _imgThumbnail.Get()) thumb->SetColor({0.5f, 0.5f, 0.5f, 1});
    showInfo(true);
    if (auto* info = _txtInfo.Get()) info->SetPhraseName("common.locked");
    showCrown(false);
}

namespace {

// Why a chapter does not open: where the list keeps its notices, on its
// empty foot under the second row of chapters.
void SayWhyNot(const char* phrase) { Qirv::Toast::Toast::Message(phrase); }

}  // namespace

void ChapterItemUI::OnClick() {
    ChapterAsset* asset = _asset.Get();
    if (asset && asset->ComingSoon()) {
        SayWhyNot("common.coming_soon");
    } else if (_notEnoughLvl) {
        SayWhyNot("common.not_enough_level");
    } else if (_unlocked) {
        // With no asset found this still reports, passing null; the layer then keeps its chapter
        // and leaves the list open.
        _onItemSelected.Invoke(asset);
    } else {
        SayWhyNot("common.prev_chapter_required");
    }
}

// ---- the list

void ChaptersUI::Describe(engine::Fields<ChaptersUI>& f) {
    f.Base<engine::Component>();
    f.Add("_content", &ChaptersUI::_content);
    f.Add("_txtDifficulty", &ChaptersUI::_txtDifficulty);
    f.Add("_colorNormal", &ChaptersUI::_colorNormal);
    f.Add("_colorHard", &ChaptersUI::_colorHard);
    f.Add("_animator", &ChaptersUI::_animator);
    f.Add("_tglNormal", &ChaptersUI::_tglNormal);
    f.Add("_tglHard", &ChaptersUI::_tglHard);
    f.Add("_txtRequire", &ChaptersUI::_txtRequire);
    f.Add("chapterItemUis", &ChaptersUI::chapterItemUis);
    f.Action("OnNormalToggle", &ChaptersUI::OnNormalToggle);
    f.Action("OnHardToggle", &ChaptersUI::OnHardToggle);
    f.Action("Hide", &ChaptersUI::Hide);
}

void ChaptersUI::ListenOnChapterSelected(std::function<void(ChapterAsset*)> callback, engine::Handle* owner) {
    _onChapterSelected.Add(owner, std::move(callback));
}

void ChaptersUI::LoadChapters(Difficulty difficulty) {
    (void)difficulty;
    // Each call adds a listener to the items, and the layer calls this once, from its OnAwake. The
    // difficulty does not filter the items.
    for (const auto& ref : chapterItemUis)
        if (ChapterItemUI* item = ref.Get())
            item->SetItemSelectedListener([this](ChapterAsset* asset) { OnChapterSelected(asset); }, this);
}

void ChaptersUI::OnChapterSelected(ChapterAsset* asset) { _onChapterSelected.Invoke(asset); }

void ChaptersUI::FirstLoadChapterModels(Difficulty difficulty) {
    // Hard is switched off before the difficulty is looked at, so this holds for Nightmare too,
    // which leaves the Normal toggle as it was.
    if (engine::Toggle* hard = _tglHard.Get()) hard->SetInteractable(false);
    if (difficulty == Difficulty::Nightmare) return;
    if (engine::Toggle* normal = _tglNormal.Get()) normal->SetIsOn(true);
}

void ChaptersUI::RefreshChapterItem() {
    for (const auto& ref : chapterItemUis)
        if (ChapterItemUI* item = ref.Get()) item->Refresh();
}

// Deactivating the object also brings on OnDisable, which gives Return back.
void ChaptersUI::Hide() { GetObject()->SetActive(false); }

void ChaptersUI::OnEnable() {
    if (DpadInput::KeyInput* keys = DpadInput::KeyInput::Instance()) {
        // The same key may be in the list more than once, so this one entry is matched by a single
        // erase in OnDisable.
        keys->disableKeys.push_back(DpadInput::DpadKey::Return);
        _returnHeld = true;
    }
}

void ChaptersUI::OnDisable() {
    // If there was no key input to add to in OnEnable, an entry found now would belong to another
    // holder and must stay.
    if (!_returnHeld) return;
    _returnHeld = false;
    DpadInput::KeyInput* keys = DpadInput::KeyInput::Instance();
    if (!keys) return;
    auto& held = keys->disableKeys;
    if (auto it = std::find(held.begin(), held.end(), DpadInput::DpadKey::Return); it != held.end()) held.erase(it);
}

void ChaptersUI::Update() {
    // Escape is also the platform's back key.
    if (engine::Input::GetKeyDown(engine::Key::Escape)) Hide();
}

// ---- the indicator

void ChapterIndicatorUI::Describe(engine::Fields<ChapterIndicatorUI>& f) { f.Base<engine::Component>(); }

void ChapterIndicatorUI::Awake() {
    // Both are looked up on the indicator's own object; without an Image there, SetIcon does
    // nothing.
    _icon = GetComponent<engine::Image>();
    _animator = GetComponent<engine::Animator>();
}

void ChapterIndicatorUI::SetIcon(engine::Ref<engine::Sprite> sprite) {
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(sprite.Get());
}

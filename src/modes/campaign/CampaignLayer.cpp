/*
 * Joins the chapter list to the controller that puts a chapter on the map. The layer subscribes to
 * the list as it wakes; a choice comes back to OnChapterSelected, which saves the chapter's id,
 * passes the asset to the controller and closes the list. The controller arrives separately
 * through OnAttachController, and until then the steps that need it are skipped. Widgets are
 * tested before use, so a missing one costs only its own step.
 */
#include "modes/campaign/CampaignLayer.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/ui/GameCanvas.h"
#include "modes/campaign/CampaignController.h"
#include "modes/campaign/ChaptersUI.h"

void CampaignLayer::Describe(engine::Fields<CampaignLayer>& f) {
    f.Base<Layer>();
    f.Add("_campaignData", &CampaignLayer::_campaignData);
    f.Add("_chaptersUI", &CampaignLayer::_chaptersUI);
    f.Add("_chapterIndicatorUI", &CampaignLayer::_chapterIndicatorUI);
    f.Add("_sliCrown", &CampaignLayer::_sliCrown);
    f.Add("_txtChapter", &CampaignLayer::_txtChapter);
    f.Add("_txtChapterLabel", &CampaignLayer::_txtChapterLabel);
    f.Add("_deckSelectionUIRef", &CampaignLayer::_deckSelectionUIRef);
    f.Add("_popupSetupArmyRef", &CampaignLayer::_popupSetupArmyRef);
    f.Add("_popupCardRef", &CampaignLayer::_popupCardRef);
    f.Add("_lowerMask_Normal", &CampaignLayer::_lowerMask_Normal);
    f.Add("_lowerMask_Hard", &CampaignLayer::_lowerMask_Hard);
    f.Action("OnChaptersClick", &CampaignLayer::OnChaptersClick);
    f.Action("OnHideChaptersClick", &CampaignLayer::OnHideChaptersClick);
    f.Action("OnCityClick", &CampaignLayer::OnCityClick);
}

ChaptersUI* CampaignLayer::Chapters() const { return _chaptersUI.Get(); }

void CampaignLayer::OnAwake() {
    if (ChaptersUI* list = _chaptersUI.Get()) {
        // A click travels from the item through the list to this handler. LoadChapters makes the
        // first of those links and this line the second, so both are needed before a choice
        // arrives.
        list->ListenOnChapterSelected([this](ChapterAsset* asset) { OnChapterSelected(asset); }, this);
        list->LoadChapters(Difficulty::Normal);
    }
}

void CampaignLayer::OnAttachController(BaseController* controller) {
    // A controller of another type leaves this null, and city clicks and map loads then do
    // nothing.
    _controller = dynamic_cast<CampaignController*>(controller);
}

void CampaignLayer::OnChapterSelected(ChapterAsset* chapterAsset) {
    // The masks change even for a null asset; the saved chapter, the map and the open list then
    // stay as they were.
    if (engine::Object* hard = _lowerMask_Hard.Get()) hard->SetActive(false);
    if (engine::Object* normal = _lowerMask_Normal.Get()) normal->SetActive(true);
    if (!chapterAsset) return;
    engine::Application::Preferences().SetString("Chapter.Current", chapterAsset->ChapterId());
    _currentChapterAsset = chapterAsset;
    if (CampaignController* controller = _controller.Get()) controller->LoadChapter(chapterAsset);
    const engine::Color white{1, 1, 1, 1};
    if (engine::Text* number = _txtChapter.Get()) {
        number->SetText(fmt::format("{}", chapterAsset->Index()));
        number->SetColor(white);
    }
    if (engine::Text* label = _txtChapterLabel.Get()) label->SetColor(white);
    if (ChapterIndicatorUI* indicator = _chapterIndicatorUI.Get()) indicator->Show();
    if (ChaptersUI* list = _chaptersUI.Get()) list->Hide();
}

void CampaignLayer::OnChaptersClick() {
    ChaptersUI* list = _chaptersUI.Get();
    // An open list is left alone, so a second click neither resets its toggles nor hides the
    // canvas's info again.
    if (list && list->GetObject()->ActiveSelf()) return;
    if (Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default()) canvas->HideAllInfo();
    if (ChapterIndicatorUI* indicator = _chapterIndicatorUI.Get()) indicator->Hide();
    if (!list) return;
    list->GetObject()->SetActive(true);
    // Before a first choice there is no chapter to read, and the list opens as Normal.
    const ChapterAsset* shown = _currentChapterAsset.Get();
    list->FirstLoadChapterModels(shown ? shown->_difficulty : Difficulty::Normal);
}

void CampaignLayer::OnHideChaptersClick() {
    if (ChapterIndicatorUI* indicator = _chapterIndicatorUI.Get()) indicator->Show();
    if (ChaptersUI* list = _chaptersUI.Get()) list->Hide();
}

void CampaignLayer::OnCityClick() {
    if (CampaignController* controller = _controller.Get()) controller->BackScene();
}

void CampaignLayer::SetCrownPercent(float percent) {
    if (engine::Slider* slider = _sliCrown.Get()) slider->SetValue(percent);
}

void CampaignLayer::SetChapterNumber(int number) {
    if (engine::Text* text = _txtChapter.Get()) text->SetText(fmt::format("{}", number));
}

void CampaignLayer::TwinkleChapter(bool twinkle) {
    if (ChapterIndicatorUI* indicator = _chapterIndicatorUI.Get()) indicator->Twinkle(twinkle);
}

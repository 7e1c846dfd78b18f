#pragma once
// CampaignLayer: the campaign map's screen: the chapter number and its
// label, the chapter list and its button, the way back to the city and
// the masks of the two difficulties. Choosing a chapter in the list shows
// it on the map.

#include "data/campaign/CampaignData.h"
#include "data/campaign/ChapterAsset.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "scenes/Layer.h"

class CampaignController;
class ChaptersUI;
class ChapterIndicatorUI;

class CampaignLayer : public Layer {
public:
    static void Describe(engine::Fields<CampaignLayer>& f);

    CampaignData_Container* CampaignData() const { return _campaignData.Get(); }
    ChaptersUI* Chapters() const;
    ChapterAsset* CurrentChapterAsset() const { return _currentChapterAsset.Get(); }

    void OnChapterSelected(ChapterAsset* chapterAsset);
    void OnChaptersClick();
    void OnHideChaptersClick();
    void OnCityClick();
    void SetCrownPercent(float percent);
    void SetChapterNumber(int number);
    void SetChapterIcon(engine::Ref<engine::Sprite> sprite) { (void)sprite; }
    void TwinkleChapter(bool twinkle);

protected:
    void OnAwake() override;
    void OnAttachController(BaseController* controller) override;

private:
    engine::Ref<CampaignController> _controller;
    engine::Ref<CampaignData_Container> _campaignData;
    engine::Ref<ChaptersUI> _chaptersUI;
    engine::Ref<ChapterIndicatorUI> _chapterIndicatorUI;
    engine::Ref<engine::Slider> _sliCrown;
    engine::Ref<engine::Text> _txtChapter;
    engine::Ref<engine::Text> _txtChapterLabel;
    engine::Ref<engine::Template> _deckSelectionUIRef, _popupSetupArmyRef, _popupCardRef;
    engine::Ref<engine::Object> _lowerMask_Normal;
    engine::Ref<engine::Object> _lowerMask_Hard;
    engine::Ref<ChapterAsset> _currentChapterAsset;
};

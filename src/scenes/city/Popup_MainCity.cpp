#include "scenes/city/Popup_MainCity.h"

#include "data/campaign/CampaignData.h"
#include "engine/core/Fields.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "scenes/BaseController.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/city/CityController.h"
#include "scenes/city/CityLayer.h"
#include "scenes/hud/MainHud.h"
#include "services/ads/admanager.h"

void Popup_MainCity::Describe(engine::Fields<Popup_MainCity>& f) {
    f.Base<Popup>();
    f.Add("_btnAcademy", &Popup_MainCity::_btnAcademy);
    f.Add("_imgNoti", &Popup_MainCity::_imgNoti);
    f.Add("_txtTimeToRefresh", &Popup_MainCity::_txtTimeToRefresh);
    f.Add("_shopversion", &Popup_MainCity::_shopversion);
    f.Action("CardClick", &Popup_MainCity::CardClick);
    f.Action("ResearchClick", &Popup_MainCity::ResearchClick);
    f.Action("CampaignClick", &Popup_MainCity::CampaignClick);
    f.Action("AdventureClick", &Popup_MainCity::AdventureClick);
    f.Action("NotiONNewShop", &Popup_MainCity::NotiONNewShop);
}

std::string Popup_MainCity::s_focusOnReturn;

void Popup_MainCity::OnStart() {
    Popup::OnStart();
    if (_btnAcademy) _btnAcademy->SetInteractable(CampaignData::CheckChapterCompleted(kAcademyChapter));
    _isShopChange = false;
    if (_imgNoti) _imgNoti->SetActive(false);
    if (!s_focusOnReturn.empty()) {
        StartRoutine(FocusWhenSettled(s_focusOnReturn));
        s_focusOnReturn.clear();
    }
}

engine::Routine Popup_MainCity::FocusWhenSettled(std::string path) {
    // The layer takes the menu's buttons in and focuses the campaign a frame
    // or two after the menu starts; the button named goes after that.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    engine::Object* button = GetObject()->Find(path);
    auto* item = button && button->ActiveInHierarchy() ? button->GetComponent<DpadInput::DpadItem>() : nullptr;
    if (DpadInput::DpadLayer* layer = item ? item->Layer() : nullptr) layer->FocusItem(item);
}

void Popup_MainCity::CardClick() {
    s_focusOnReturn = "Band/btnCardManager";
    Popup::Close();
    if (MainHud* hud = MainHud::Default()) hud->OnCardManagerClick();
}

void Popup_MainCity::ResearchClick() {
    s_focusOnReturn = "Band/btnResearch";
    Popup::Close();
    if (MainHud* hud = MainHud::Default()) hud->OnButtonResearchClick();
}

void Popup_MainCity::CampaignClick() {
    if (admanager* ads = admanager::Instance()) ads->ShowGenericVideoAd();
    if (BaseController* controller = BaseController::Controller())
        controller->LoadScene(SceneType::Campaign, true, nullptr);
}

void Popup_MainCity::NotiONNewShop() {
    _isShopChange = true;
    if (_imgNoti) _imgNoti->SetActive(true);
}

void Popup_MainCity::OnBackPressed() {
    // The menu stays on top of the pop-up stack for the whole visit, so back
    // reaches it before the city: the quest panel goes first.
    if (CityLayer* city = CityLayer::Instance(); city && city->HideAnySideBar()) return;
    Close();
}

void Popup_MainCity::Close() {
    Popup_Confirm::Show("popup.warning.quit_game", "popup.warning.quit_game_content", "sync.button.yes",
                        Popup_Confirm::kWhite, [](PopupResult result) {
                            if (result != PopupResult::CONFIRM) return;
                            if (BaseController* controller = BaseController::Controller())
                                controller->LoadScene(SceneType::Loading, true, nullptr);
                        });
}

/*
 * Runs the city's menu as a hub that outlives most of its own actions. The card and research
 * buttons go through LeaveFor, which notes the button with the CityController, closes the menu,
 * and only then lets the MainHud open the screen. The campaign button loads its scene directly,
 * and Close asks a question instead of closing. Both FocusFirst overloads end in the same step,
 * which moves the single focus claim to the given button.
 */
#include "scenes/city/Popup_MainCity.h"

#include <vector>

#include "data/campaign/CampaignData.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "navigation/DpadItem.h"
#include "navigation/RequestFocus.h"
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

void Popup_MainCity::OnStart() {
    Popup::OnStart();
    // The chapter is checked once, here; nothing in this class looks again while the menu stays
    // open.
    if (_btnAcademy) _btnAcademy->SetInteractable(CampaignData::CheckChapterCompleted(kAcademyChapter));
    // Both the flag and the badge start cleared, so a NotiONNewShop call takes effect only when it
    // comes after this.
    _isShopChange = false;
    if (_imgNoti) _imgNoti->SetActive(false);
}

void Popup_MainCity::FocusFirst(std::string_view path) {
    engine::Object* button = GetObject()->Find(path);
    if (!button || !button->GetComponent<DpadInput::DpadItem>()) {
        engine::log::Warn("city", "the menu has no focus item at '{}'", path);
        return;
    }
    FocusFirst(button);
}

void Popup_MainCity::FocusFirst(engine::Object* button) {
    // The check comes before the old claims are touched, so a refused button leaves the menu's
    // present focus as it was.
    if (!button || !button->GetComponent<DpadInput::DpadItem>()) return;
    // The town's layer starts on the lowest focus request among the items
    // that join it; the menu's one claim moves from the campaign to here.
    std::vector<DpadInput::RequestFocus*> claims;
    GetObject()->GetComponentsInChildren(claims, true);
    for (DpadInput::RequestFocus* claim : claims) engine::Object::Destroy(claim);
    button->AddComponent<DpadInput::RequestFocus>();
}

void Popup_MainCity::LeaveFor(const char* path) {
    // The path has to reach the controller before the menu closes, because the next menu takes its
    // starting button from there. Under any other controller the menu just closes.
    if (auto* city = dynamic_cast<CityController*>(BaseController::Controller())) city->ReturnMenuTo(path);
    // Named with its class on purpose: a plain Close() would run the override below and ask about
    // quitting.
    Popup::Close();
}

void Popup_MainCity::CardClick() {
    LeaveFor("Band/btnCardManager");
    if (MainHud* hud = MainHud::Default()) hud->OnCardManagerClick();
}

void Popup_MainCity::ResearchClick() {
    LeaveFor("Band/btnResearch");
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
    // Reached only when no side panel was put away, so one press never both hides a panel and
    // raises the question.
    Close();
}

void Popup_MainCity::Close() {
    Popup_Confirm::ShowRisky("popup.warning.quit_game", "popup.warning.quit_game_content", "sync.button.yes",
                             Popup_Confirm::kWhite, [](PopupResult result) {
                                 if (result != PopupResult::CONFIRM) return;
                                 if (BaseController* controller = BaseController::Controller())
                                     controller->LoadScene(SceneType::Loading, true, nullptr);
                             });
}

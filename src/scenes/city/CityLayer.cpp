/*
 * Answers the presses on the city's buildings and buttons, either by loading a scene through the
 * attached controller or by opening a pop-up from a template. Unlock receivers report their
 * handlers to this layer, which keeps them; the shop and research presses then ask the kept
 * handler whether the place is open. The layer therefore needs its receivers hooked up in OnAwake
 * before a press can see a lock, and its controller attached before a press can change scene.
 */
#include "scenes/city/CityLayer.h"

#include "scenes/hud/HudScreens.h"

#include "data/root/DataManagement.h"
#include "economy/reddots/NcHandler_Check.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/ui/Toast.h"
#include "scenes/AppController.h"
#include "scenes/Popup.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/city/CityController.h"

void CityLayer::Describe(engine::Fields<CityLayer>& f) {
    f.Base<Layer>();
    f.Add("_popupShopRef", &CityLayer::_popupShopRef);
    f.Add("_popupResearchRef", &CityLayer::_popupResearchRef);
    f.Add("_popupChallengeRef", &CityLayer::_popupChallengeRef);
    f.Add("_popupSettingRef", &CityLayer::_popupSettingRef);
    f.Add("_buildingShirne", &CityLayer::_buildingShirne);
    f.Add("_sidebarQuest", &CityLayer::_sidebarQuest);
    f.Add("_shopUnlockReceiver", &CityLayer::_shopUnlockReceiver);
    f.Add("_academyUnlockReceiver", &CityLayer::_academyUnlockReceiver);
    f.Add("_gateUnlockReceiver", &CityLayer::_gateUnlockReceiver);
    f.Add("_trainingUnlockReceiver", &CityLayer::_trainingUnlockReceiver);
    f.Add("_towerUnlockReceiver", &CityLayer::_towerUnlockReceiver);
    f.Add("_conquestUnlockReceiver", &CityLayer::_conquestUnlockReceiver);
    f.Action("OnCampaignClick", &CityLayer::OnCampaignClick);
    f.Action("OnConquerClick", &CityLayer::OnConquerClick);
    f.Action("OnSetupDefendArmy", &CityLayer::OnSetupDefendArmy);
    f.Action("OnGoToBattle", &CityLayer::OnGoToBattle);
    f.Action("OnShopButtonClick", &CityLayer::OnShopButtonClick);
    f.Action("OnResearchClick", &CityLayer::OnResearchClick);
    f.Action("OnAdsClick", &CityLayer::OnAdsClick);
    f.Action("OnChinaAdsClick", &CityLayer::OnChinaAdsClick);
    f.Action("OnSettingsClick", &CityLayer::OnSettingsClick);
}

void CityLayer::OnAwake() {
    // The layer that woke last is the one the shared instance points to.
    _instance = this;
    // Receivers are optional, so each is tested before use. The handler fields are filled from
    // these callbacks, which means a place whose receiver is unset or hasn't reported yet has no
    // handler, and the click methods must cope with that.
    if (Receiver* r = _shopUnlockReceiver.Get())
        r->OnNotifyChanged().Add(this, [this](Receiver* rc, Handler* h, bool done) { OnShopUnlock(rc, h, done); });
    if (Receiver* r = _academyUnlockReceiver.Get())
        r->OnNotifyChanged().Add(this, [this](Receiver* rc, Handler* h, bool done) { OnAcademyUnlock(rc, h, done); });
    if (Receiver* r = _gateUnlockReceiver.Get())
        r->OnNotifyChanged().Add(this, [this](Receiver* rc, Handler* h, bool done) { OnGateUnlock(rc, h, done); });
    if (Receiver* r = _trainingUnlockReceiver.Get())
        r->OnNotifyChanged().Add(this, [this](Receiver* rc, Handler* h, bool done) { OnTrainingUnlock(rc, h, done); });
    if (Receiver* r = _towerUnlockReceiver.Get())
        r->OnNotifyChanged().Add(this, [this](Receiver* rc, Handler* h, bool done) { OnTowerUnlock(rc, h, done); });
    if (Receiver* r = _conquestUnlockReceiver.Get())
        r->OnNotifyChanged().Add(this, [this](Receiver* rc, Handler* h, bool done) { OnConquestUnlock(rc, h, done); });
}

void CityLayer::OnAttachController(BaseController* controller) {
    // Under another kind of controller this becomes null, and the scene-changing presses below
    // then load nothing.
    _controller = dynamic_cast<CityController*>(controller);
}

void CityLayer::OnPostAwake() {
    DataManagement* data = DataManagement::Instance();
    if (!data) return;
    _shopManager = data->GetShopManager();
    _battleDataManager = data->GetBattleDataManager();
    _dbManager = data->GetDatabaseManager();
    _conquerManager = data->GetManager(ManagerSlot::ConquerManager);
}

// The result tells the controller's back handling whether the press was used up: true means a
// panel was closed and no quit question should follow.
bool CityLayer::HideAnySideBar() {
    if (Sidebar* quest = _sidebarQuest.Get(); quest && quest->Showed()) {
        quest->Hide();
        return true;
    }
    return false;
}

void CityLayer::OnCampaignClick() {
    if (CityController* c = _controller.Get()) c->LoadScene(SceneType::Campaign, true, nullptr);
}

// The conquest and the defence take the whole screen; coming back, the
// remote's focus stands on the building again.
void CityLayer::OnConquerClick() {
    // Must be stored before the scene changes, and on the class rather than the controller, since
    // the present controller goes with its scene. The next city's ShowMainPopup looks the path up
    // and clears it.
    CityController::ReturnTownTo("Buildings/btnConquest");
    if (CityController* c = _controller.Get()) c->LoadScene(SceneType::Conquer, true, nullptr);
}

void CityLayer::OnSetupDefendArmy() {
    CityController::ReturnTownTo("Buildings/btnDefence");
    if (CityController* c = _controller.Get()) c->LoadScene(SceneType::StageInfo_Defensive, true, nullptr);
}

void CityLayer::OnGoToBattle() {
    // No building path is stored here, so this press doesn't ask the next city for a special
    // focus.
    if (CityController* c = _controller.Get()) c->LoadScene(SceneType::StageInfo, true, nullptr);
}

// Makes a pop-up from a template and shows it. An unset template is an ordinary case, logged as
// information, while a template without a pop-up is an error and its instance is removed. Both
// return false, and the name in `what` is used for the log text alone.
bool CityLayer::OpenPopup(const engine::Ref<engine::Template>& ref, const char* what) {
    if (!ref) {
        engine::log::Info("city", "the city has no {} screen to open", what);
        return false;
    }
    engine::Object* made = engine::Instantiate(ref);
    Popup* popup = made ? made->GetComponentInChildren<Popup>(true) : nullptr;
    if (!popup) {
        engine::log::Error("city", "the template '{}' has no pop-up on it", ref->AssetName());
        if (made) engine::Object::Destroy(made);
        return false;
    }
    popup->Show();
    return true;
}

void CityLayer::OnShopButtonClick() {
    // A missing handler lets the player in; just a handler that says it isn't completed stops the
    // press, and its message tells the player why. OnResearchClick treats a missing handler the
    // other way round.
    if (NcHandler_Check* gate = _handlerShopUnlock.Get(); gate && !gate->Completed()) {
        Qirv::Toast::Toast::Message(gate->Message());
        return;
    }
    // The shop hands what the player picks to the shop's purchase handling.
    if (!_popupShopRef) {
        engine::log::Info("city", "the city has no shop screen to open");
        return;
    }
    engine::Object* made = engine::Instantiate(_popupShopRef);
    // The shop is found by interface, so the components are tried one by one and the first match
    // ends the search. If none matches, the last failed cast leaves this null for the test below.
    IHudShop* shop = nullptr;
    if (made)
        for (auto* c : made->GetComponentsInChildren<engine::Component>(true))
            if ((shop = dynamic_cast<IHudShop*>(c))) break;
    // A template without the shop interface is still given a chance as a plain pop-up. The first
    // instance is destroyed before OpenPopup makes its own, so two never stand in the scene
    // together.
    if (!shop) {
        if (made) engine::Object::Destroy(made);
        OpenPopup(_popupShopRef, "shop");
        return;
    }
    shop->Show(
        [](engine::Object* item, std::shared_ptr<ShopItemModel> model) {
            // The purchase hook is read when the player picks an item, not when the shop opens, so
            // it may be set in between. While it is empty, a pick does nothing.
            if (HudScreens::shopBuy) HudScreens::shopBuy(item, std::move(model));
        },
        -1);
}

void CityLayer::OnResearchClick() {
    NcHandler_Check* gate = _handlerAcademyUnlock.Get();
    // Stricter than the shop: without a handler, or with one not completed, the press is ignored
    // with no message. Before the academy's receiver has reported, research therefore stays shut.
    if (!gate || !gate->Completed()) return;
    OpenPopup(_popupResearchRef, "research");
}

void CityLayer::OnAdsClick() {
    Popup_Confirm* offer = Popup_Confirm::Show("ads.confirm.title", "ads.confirm.content", "ads.confirm.view",
                                               Popup_Confirm::kWhite, [](PopupResult result) {
                                                   // Closing or refusing the offer ends here; a
                                                   // confirmed one reaches the app controller, if there
                                                   // is one.
                                                   if (result != PopupResult::CONFIRM) return;
                                                   if (AppController* app = AppController::Instance())
                                                       app->PreventReload();
                                               });
    // The herald's booth heads the question; the words take the band
    // between it and the answer.
    engine::Object* body = offer ? offer->GetObject()->Find("Frame/Body") : nullptr;
    // The order of these tests matters, because the middle one also creates the picture: it needs
    // the body as parent, and the words are moved only after the picture is there. If the picture
    // can't be made, the words keep their usual place.
    if (!body || !engine::Instantiate(std::string_view(kHeraldPicture), body) || !offer->Content()) return;
    engine::Transform* words = offer->Content()->GetObject()->GetTransform();
    words->SetAnchoredPosition({0, -10});
    words->SetSizeDelta({0, -280});
}

void CityLayer::OnSettingsClick() { OpenPopup(_popupSettingRef, "settings"); }

// A null handler or one of another type gives an empty reference, so such a report also wipes the
// handler kept before. The shop then counts as open and research as shut.
engine::Ref<NcHandler_Check> CityLayer::AsCheck(Handler* handler) {
    return engine::Ref<NcHandler_Check>(dynamic_cast<NcHandler_Check*>(handler));
}

// The flag that comes with the report is ignored here and in the methods below. The handler itself
// is kept and asked at the moment of the press, so the answer is current and not the one from the
// last report.
void CityLayer::OnShopUnlock(Receiver*, Handler* handler, bool) { _handlerShopUnlock = AsCheck(handler); }
void CityLayer::OnGateUnlock(Receiver*, Handler* handler, bool) { _handlerGateUnlock = AsCheck(handler); }
void CityLayer::OnTrainingUnlock(Receiver*, Handler* handler, bool) { _handlerTraningUnlock = AsCheck(handler); }
void CityLayer::OnRecordUnlock(Receiver*, Handler* handler, bool) { _handlerRecordUnlock = AsCheck(handler); }
void CityLayer::OnTowerUnlock(Receiver*, Handler* handler, bool) { _handlerTowerUnlock = AsCheck(handler); }
void CityLayer::OnCaravanUnlock(Receiver*, Handler* handler, bool) { _handlerCaravanUnlock = AsCheck(handler); }
void CityLayer::OnAcademyUnlock(Receiver*, Handler* handler, bool) { _handlerAcademyUnlock = AsCheck(handler); }
void CityLayer::OnConquestUnlock(Receiver*, Handler* handler, bool) { _handlerConquestUnlock = AsCheck(handler); }

/*
 * Brings up the city scene and decides what the back controls do in it. Waking names the layer
 * type and keeps the bundle; starting fetches the managers from the data root, prepares the battle
 * record and ends by making the main menu. Two stored paths, one for a menu button and one for a
 * building, tell that menu where to put its first focus. The managers may be missing, so their
 * uses are guarded and the menu is still shown without them.
 */
#include "scenes/city/CityController.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/catalogue/DesignCheckPoint.h"
#include "data/economy/ResearchManager.h"
#include "data/economy/ShopManager.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "data/server/ServerDataManager.h"
#include "economy/quests/QuestManager.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "scenes/LoadingEffect.h"
#include "scenes/Popup.h"
#include "scenes/PopupNode.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/city/CityLayer.h"
#include "scenes/city/Popup_MainCity.h"
#include "scenes/hud/MainHud.h"

void CityController::Describe(engine::Fields<CityController>& f) {
    f.Base<BaseController>();
    f.Add("_buildingNode", &CityController::_buildingNode);
    f.Add("_delayUpdateCampaign", &CityController::_delayUpdateCampaign);
    f.Add("_popupMainCityRef", &CityController::_popupMainCityRef);
    f.Action("OnBackButtonPressed", &CityController::OnBackButtonPressed);
    f.Action("ShowMainPopup", &CityController::ShowMainPopup);
}

void CityController::OnAwake(const BundlePtr& bundle) {
    SetPreferredLayerType<CityLayer>();
    CardAsset::Cache().Load();
    _bundleData = bundle;
    useGestureInput = true;
}

// The unchecked cast rests on OnAwake having asked for CityLayer; changing the type there means
// changing it here.
void CityController::OnPreferredLayerLoaded(Layer* layer) { _cityLayer = static_cast<CityLayer*>(layer); }

void CityController::OnStart() {
    CampaignData::CampaignCache().Load();
    CharacterAsset::LoadBundle();

    _dataMan = DataManagement::Instance();
    if (_dataMan) {
        // The server data is initialised from here just when there is no default player yet. The
        // code further down still allows for a null player.
        if (!Player::Default())
            if (const auto& server = _dataMan->GetServerDataManager()) server->Initialize();
        _battleDataMan = _dataMan->GetBattleDataManager();
        _shopMan = _dataMan->GetShopManager();
        _researchManager = _dataMan->GetResearchManager();
    } else {
        engine::log::Error("city", "the city opened without the data root");
    }

    // Set on the first visit and left alone on later ones.
    if (!DesignCheckPoint::HasCheckPoint(CheckPoint_General::City))
        DesignCheckPoint::SetCheckPoint(CheckPoint_General::City);

    if (_shopMan) _shopMan->Send_Get_Shop(nullptr);
    if (_researchManager) _researchManager->Initialize();

    if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut(nullptr);
    if (MainHud* hud = MainHud::Default()) hud->NormalFlag = MainHudDisplayFlag::Bar_Gold;

    if (_battleDataMan) {
        Player* player = Player::Default();
        // The default serves two cases: no player at all, and a player with no stored value. The
        // stage below works the same way, so a new player starts at "Campaign.1" and
        // "Campaign.1.Stage.0".
        _battleDataMan->SetCampaignId(player ? player->GetString("String.LastCampaignFocus", kDefaultCampaignFocus)
                                             : kDefaultCampaignFocus);
        _battleDataMan->SetStageId(player ? player->GetString("String.LastStageFocus", kDefaultStageFocus)
                                          : kDefaultStageFocus);
    }
    // A bundle here is the arena's hand-over; the city has no use for it.
    if (QuestManager* quests = QuestManager::Instance()) quests->StartCheckQuest();
    ShowMainPopup();
}

// Makes a new menu from the template and uses up the stored focus paths. The two error exits come
// before the paths are cleared, so a failed attempt keeps them for the next one.
void CityController::ShowMainPopup() {
    if (!_popupMainCityRef) {
        engine::log::Error("city", "the city has no main menu template");
        return;
    }
    engine::Object* made = engine::Instantiate(_popupMainCityRef);
    Popup* menu = made ? made->GetComponent<Popup>() : nullptr;
    if (!menu) {
        engine::log::Error("city", "the template '{}' has no pop-up on it", _popupMainCityRef->AssetName());
        // An instance without a pop-up would otherwise stay in the scene with nothing holding it.
        if (made) engine::Object::Destroy(made);
        return;
    }
    popup = menu;
    if (auto* city = dynamic_cast<Popup_MainCity*>(menu)) {
        // The menu's own button wins over the building. A menu path is passed on as text, while a
        // building is looked up under this controller's object first; if it isn't found, the menu
        // keeps its usual focus and a warning is logged.
        if (!_menuReturn.empty()) {
            city->FocusFirst(_menuReturn);
        } else if (!_townReturn.empty()) {
            engine::Object* building = GetObject()->Find(_townReturn);
            if (building)
                city->FocusFirst(building);
            else
                engine::log::Warn("city", "the city has no building at '{}'", _townReturn);
        }
    }
    // Both are cleared, including the one that lost, so a path serves one menu. _townReturn is
    // static and would otherwise reach into later cities.
    _menuReturn.clear();
    _townReturn.clear();
    menu->SetHudFlag(MainHudDisplayFlag::Bar_Gold);
    menu->Show();
}

void CityController::OnBackButtonPressed() {
    if (Popup* menu = popup.Get()) {
        // Off the stack as well as out of the scene, so nothing later takes
        // a gone menu for the top pop-up.
        if (PopupNode* node = PopupNode::Default())
            node->Close(menu);
        else
            engine::Object::Destroy(menu->GetObject());
        // Cleared at once, so a second press before the scene changes takes the back-key path
        // below and doesn't close the same menu twice.
        popup = nullptr;
        LoadScene(SceneType::Loading, true, nullptr);
        return;
    }
    BackPressed();
}

// The first press closes an open side panel and stops there; the quit question comes when there
// was none to close, or no layer yet. Any answer but CONFIRM leaves the game running.
void CityController::OnBackPressed() {
    if (CityLayer* layer = _cityLayer.Get(); layer && layer->HideAnySideBar()) return;
    Popup_Confirm::ShowRisky("popup.warning.quit_game", "popup.warning.quit_game_content", "sync.button.yes",
                             Popup_Confirm::kWhite, [](PopupResult result) {
                                 if (result == PopupResult::CONFIRM) engine::Application::Quit();
                             });
}

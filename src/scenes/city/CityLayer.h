#pragma once
// CityLayer: the city's screen. Its buildings are the hub's buttons: the
// campaign gate, the conquest, the defence army, the shop, research and an ad
// offer. The shop and the academy are gated by conditions whose results
// arrive through the indicators bound to them; a locked shop says why, a
// locked academy does nothing. The back key closes an open side panel
// before anything else.

#include <memory>

#include "economy/reddots/NcHandler_Check.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "foundation/notification/NcReceiver.h"
#include "scenes/Layer.h"
#include "scenes/hud/Sidebar.h"

class BattleDataManager;
class CityController;
class ConquerManager;
class DatabaseManager;
class IManager;
class ShopManager;

class CityLayer : public Layer {
public:
    static void Describe(engine::Fields<CityLayer>& f);

    /// The layer of the last city scene, while it lives.
    static CityLayer* Instance() { return _instance.Get(); }

    /// Hides the first side panel that shows; false when none did.
    bool HideAnySideBar();

    void OnCampaignClick();
    void OnConquerClick();
    void OnSetupDefendArmy();
    void OnGoToBattle();
    void OnShopButtonClick();
    void OnResearchClick();
    /// The herald's offer of a video: the general question, headed by the
    /// herald's booth.
    void OnAdsClick();
    static constexpr const char* kHeraldPicture = "City/HeraldOfferPicture";
    void OnChinaAdsClick() {}
    void OnSettingsClick();

    using Receiver = Qirv::Notification::NcReceiver;
    using Handler = Qirv::Notification::NcHandler;
    void OnShopUnlock(Receiver* receiver, Handler* handler, bool completed);
    void OnGateUnlock(Receiver* receiver, Handler* handler, bool completed);
    void OnTrainingUnlock(Receiver* receiver, Handler* handler, bool completed);
    void OnRecordUnlock(Receiver* receiver, Handler* handler, bool completed);
    void OnTowerUnlock(Receiver* receiver, Handler* handler, bool completed);
    void OnCaravanUnlock(Receiver* receiver, Handler* handler, bool completed);
    void OnAcademyUnlock(Receiver* receiver, Handler* handler, bool completed);
    void OnConquestUnlock(Receiver* receiver, Handler* handler, bool completed);

    NcHandler_Check* ShopUnlock() const { return _handlerShopUnlock.Get(); }
    NcHandler_Check* AcademyUnlock() const { return _handlerAcademyUnlock.Get(); }
    NcHandler_Check* GateUnlock() const { return _handlerGateUnlock.Get(); }
    NcHandler_Check* TrainingUnlock() const { return _handlerTraningUnlock.Get(); }
    NcHandler_Check* TowerUnlock() const { return _handlerTowerUnlock.Get(); }
    NcHandler_Check* ConquestUnlock() const { return _handlerConquestUnlock.Get(); }
    CityController* GetController() const { return _controller.Get(); }
    Sidebar* QuestSidebar() const { return _sidebarQuest.Get(); }

protected:
    void OnAwake() override;
    void OnAttachController(BaseController* controller) override;
    void OnPostAwake() override;

private:
    static engine::Ref<NcHandler_Check> AsCheck(Handler* handler);
    /// Makes the pop-up of a template and shows it; false when there is none.
    static bool OpenPopup(const engine::Ref<engine::Template>& ref, const char* what);

    engine::Ref<engine::Template> _popupShopRef, _popupResearchRef, _popupChallengeRef, _popupSettingRef;
    engine::Ref<engine::Object> _buildingShirne;
    engine::Ref<Sidebar> _sidebarQuest;
    // The indicators whose conditions gate the buildings; only the shop's
    // and the academy's are acted on.
    engine::Ref<Receiver> _shopUnlockReceiver, _academyUnlockReceiver, _gateUnlockReceiver, _trainingUnlockReceiver,
        _towerUnlockReceiver, _conquestUnlockReceiver;
    engine::Ref<CityController> _controller;
    std::shared_ptr<ShopManager> _shopManager;
    std::shared_ptr<BattleDataManager> _battleDataManager;
    std::shared_ptr<DatabaseManager> _dbManager;
    std::shared_ptr<IManager> _conquerManager;
    engine::Ref<NcHandler_Check> _handlerShopUnlock, _handlerGateUnlock, _handlerTraningUnlock, _handlerRecordUnlock,
        _handlerTowerUnlock, _handlerCaravanUnlock, _handlerAcademyUnlock, _handlerConquestUnlock, _handlerClanUnlock;
    engine::Ref<Handler> _handlerDailyUnlock;

    static inline engine::Ref<CityLayer> _instance;
};

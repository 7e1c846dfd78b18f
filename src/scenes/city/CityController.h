#pragma once
// CityController: the city, hub of the game between battles. Entering it
// starts the bundles and managers the other screens need, marks the first
// visit, puts the campaign focus into the battle hand-over, opens the
// transition cover and shows the main menu (cards, research, campaign).
// The HUD shows the gold alone. The back key with no pop-up open first
// closes an open side panel, then offers to quit the game.

#include <memory>
#include <string>
#include <utility>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "scenes/BaseController.h"

class BattleDataManager;
class CityLayer;
class DataManagement;
class Popup;
class ResearchManager;
class ShopManager;

class CityController : public BaseController {
public:
    static void Describe(engine::Fields<CityController>& f);

    static constexpr const char* kDefaultCampaignFocus = "Campaign.1";
    static constexpr const char* kDefaultStageFocus = "Campaign.1.Stage.0";

    void ShowMainPopup() override;
    /// The menu made next starts the remote's focus on the button at `path`
    /// (under the menu) rather than on the campaign.
    void ReturnMenuTo(std::string path) { _menuReturn = std::move(path); }
    /// The next city made starts the remote's focus on the building at
    /// `path` (under the city's canvas): the building the player leaves the
    /// city by, for a screen of its own.
    static void ReturnTownTo(std::string path) { _townReturn = std::move(path); }
    static const std::string& TownReturn() { return _townReturn; }
    /// The hub's back button: with the menu open, leaves for the loading
    /// screen; otherwise acts as the back key.
    void OnBackButtonPressed();

    Popup* MainPopup() const { return popup.Get(); }
    CityLayer* GetCityLayer() const { return _cityLayer.Get(); }
    const BundlePtr& Bundle() const { return _bundleData; }

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnPreferredLayerLoaded(Layer* layer) override;
    void OnStart() override;
    void OnBackPressed() override;

private:
    DataManagement* _dataMan = nullptr;
    std::shared_ptr<BattleDataManager> _battleDataMan;
    std::shared_ptr<ShopManager> _shopMan;
    std::shared_ptr<ResearchManager> _researchManager;
    engine::Ref<engine::Object> _buildingNode;
    float _delayUpdateCampaign = 0;
    BundlePtr _bundleData;
    engine::Ref<CityLayer> _cityLayer;
    engine::Ref<engine::Template> _popupMainCityRef;
    engine::Ref<Popup> popup;
    // The menu closes for the card or research screen and is made anew when
    // that screen closes; this names the button that opened the screen.
    std::string _menuReturn;
    // Outlives the city: the conquest and the defence are scenes of their
    // own, and the city is made anew when the player comes back.
    static inline std::string _townReturn;
};

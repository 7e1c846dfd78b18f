#pragma once
// Popup_MainCity: the city's main menu, open for as long as the player is
// in the city: the card manager, research and the campaign. It has no
// backdrop; the back key and its close control ask whether to go back to
// the loading screen, except that back first puts away the quest panel
// while it is out. Research opens once the second chapter is won.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "scenes/Popup.h"

class Popup_MainCity : public Popup {
public:
    static void Describe(engine::Fields<Popup_MainCity>& f);

    static constexpr const char* kAcademyChapter = "Campaign.2";

    void CardClick();
    void ResearchClick();
    void CampaignClick();
    void AdventureClick() {}
    /// Marks the shop as changed and shows its badge.
    void NotiONNewShop();
    /// Asks whether to leave for the loading screen; the menu itself stays.
    void Close() override;

    bool ShopChanged() const { return _isShopChange; }
    engine::Button* AcademyButton() const { return _btnAcademy.Get(); }

protected:
    void OnStart() override;
    void OnBackPressed() override;

private:
    /// Gives the focus to the child at `path` once the town's layer has
    /// settled on its own first choice.
    engine::Routine FocusWhenSettled(std::string path);

    // The menu is made anew when the card or research screen it opened
    // closes; this names the button that opened it, so the focus comes back
    // there and not to the campaign.
    static std::string s_focusOnReturn;

    engine::Ref<engine::Button> _btnAcademy;
    engine::Ref<engine::Object> _imgNoti;
    engine::Ref<engine::Text> _txtTimeToRefresh;
    std::string _shopversion;
    bool _isShopChange = false;
};

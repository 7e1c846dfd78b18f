#pragma once
// Popup_MainCity: the city's main menu, open for as long as the player is
// in the city: the card manager, research and the campaign. It has no
// backdrop; the back key and its close control ask whether to go back to
// the loading screen, except that back first puts away the quest panel
// while it is out. Research opens once the second chapter is won. The card
// and research buttons close the menu for their screen, and the menu made
// when that screen closes starts the remote's focus on the same button.

#include <string>
#include <string_view>

#include "engine/core/Object.h"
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

    /// Makes the button at `path` (under the menu) the one the town's layer
    /// focuses when the menu's buttons join it, in place of the campaign.
    /// For a menu just made, before its first frame.
    void FocusFirst(std::string_view path);
    /// The same for a focus item outside the menu (a building of the town).
    void FocusFirst(engine::Object* button);

protected:
    void OnStart() override;
    void OnBackPressed() override;

private:
    /// Closes the menu for the screen the button at `path` opens; the menu
    /// made when that screen closes starts on the same button.
    void LeaveFor(const char* path);

    engine::Ref<engine::Button> _btnAcademy;
    engine::Ref<engine::Object> _imgNoti;
    engine::Ref<engine::Text> _txtTimeToRefresh;
    std::string _shopversion;
    bool _isShopChange = false;
};

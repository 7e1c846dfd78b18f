#pragma once
// SettingsPopup: an older settings pop-up with a new-user button, which
// forgets the player and starts the game over from its first scene. The
// login button has nothing behind it. No flow of the game opens it.

#include "engine/ui/Button.h"
#include "scenes/Popup.h"

class SettingsPopup : public Popup {
public:
    static void Describe(engine::Fields<SettingsPopup>& f);

    /// The name the template is registered under at run time.
    static constexpr const char* kTemplateName = "Popup.Settings";

    /// Makes the registered template and shows it; null when it is not
    /// registered or holds no such pop-up.
    static SettingsPopup* ShowPopup();

    void CreateNewUser();
    void LoginOtherUser() {}

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Button> btnNewUser;
    engine::Ref<engine::Button> btnLogin;
};

/*
 * Connects the opening pop-up's buttons to the current LoadingController and to the settings
 * pop-up. The controller decides what continuing and starting anew do; this side only shows or
 * hides Continue and forwards clicks.
 */
#include "scenes/loading/Popup_Loading.h"

#include "engine/core/Object.h"
#include "engine/runtime/Application.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/loading/LoadingController.h"
#include "scenes/settings/Popup_Setting.h"

void Popup_Loading::Describe(engine::Fields<Popup_Loading>& f) {
    f.Base<Popup>();
    f.Add("btnContinue", &Popup_Loading::btnContinue);
    f.Add("btnNewGame", &Popup_Loading::btnNewGame);
    f.Add("btnSettings", &Popup_Loading::btnSettings);
    f.Action("Refresh", &Popup_Loading::Refresh);
}

LoadingController* Popup_Loading::Controller() {
    // Gives null when the current controller is of another type; the Continue and New Game clicks
    // then do nothing.
    return dynamic_cast<LoadingController*>(BaseController::Controller());
}

void Popup_Loading::OnStart() {
    Popup::OnStart();
    if (btnContinue) btnContinue->onClick.AddListener(this, [this] { OnContinueClick(); });
    if (btnNewGame) btnNewGame->onClick.AddListener(this, [this] { OnNewGameClick(); });
    if (btnSettings) btnSettings->onClick.AddListener(this, [this] { OnSettingsClick(); });
    Refresh();
}

void Popup_Loading::Refresh() {
    // The save is probed again on each call, so this can run at any time: once at start, and again
    // when ContinueGame finds no profile.
    if (btnContinue) btnContinue->GetObject()->SetActive(LoadingController::HasUsableSave());
}

void Popup_Loading::OnContinueClick() {
    if (LoadingController* c = Controller()) c->ContinueGame();
}

void Popup_Loading::OnNewGameClick() {
    if (LoadingController* c = Controller()) c->NewGame();
}

void Popup_Loading::OnSettingsClick() { Popup_Setting::Create(); }

void Popup_Loading::Close() {
    // Popup::Close is not called here, so any answer other than CONFIRM leaves the player on this
    // pop-up.
    Popup_Confirm::ShowRisky("popup.warning.quit_game", "popup.warning.quit_game_content", "sync.button.yes",
                             Popup_Confirm::kWhite, [](PopupResult result) {
                                 if (result == PopupResult::CONFIRM) engine::Application::Quit();
                             });
}

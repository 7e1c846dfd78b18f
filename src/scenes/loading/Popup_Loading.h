#pragma once
// Popup_Loading: the opening pop-up of the loading screen, with the game's
// two ways on ("btnContinue" and "btnNewGame") and a settings gear, whose
// pop-up is made from its template only when asked for. Continue
// shows only when a stored game can be continued, and then takes the
// remote's first focus, since New Game overwrites the save without asking.
// It cannot be closed: its backdrop and the back key ask whether to quit
// the game instead.

#include "engine/ui/Button.h"
#include "scenes/Popup.h"

class LoadingController;

class Popup_Loading : public Popup {
public:
    static void Describe(engine::Fields<Popup_Loading>& f);

    /// Shows Continue exactly when there is a usable save.
    void Refresh();
    void OnContinueClick();
    void OnNewGameClick();
    void OnSettingsClick();
    /// Asks whether to quit; the pop-up itself stays.
    void Close() override;

    engine::Button* ContinueButton() const { return btnContinue.Get(); }
    engine::Button* NewGameButton() const { return btnNewGame.Get(); }

protected:
    void OnStart() override;

private:
    static LoadingController* Controller();

    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnNewGame;
    engine::Ref<engine::Button> btnSettings;
};

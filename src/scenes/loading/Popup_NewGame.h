#pragma once
// Popup_NewGame: "start a new game?" with yes and no. Yes runs the
// stored answer, then closes; no only closes. Whoever listens to OnClose
// hears every close. The loading screen starts new games without asking,
// so no flow opens it.

#include <functional>

#include "engine/ui/Button.h"
#include "scenes/Popup.h"

class Popup_NewGame : public Popup {
public:
    static void Describe(engine::Fields<Popup_NewGame>& f);

    void ShowWithCallBack(std::function<void()> callback);
    void Close() override;

    std::function<void()> OnClose;

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Button> _btnYes;
    engine::Ref<engine::Button> _btnNo;
    std::function<void()> _callback;
};

#pragma once
// LoadingController: the loading screen, the first scene of every run and
// the one the game returns to after a long absence or from the city's
// menu. It keeps the screen awake at 30 frames a second, puts the language
// back to English, and shows the opening pop-up, whose two ways on it
// serves: continue the stored game or start a new one. Both make the one
// player "DefaultPlayer" and go to the city behind the cover.
//
// Continue needs a save that reads into a profile: without one the game
// stays on this screen, says so, and leaves the stored text as it was.
// New Game asks nothing and overwrites the save at once.

#include <memory>

#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "foundation/action/ActionTask.h"
#include "scenes/BaseController.h"

class Popup_Loading;

class LoadingController : public BaseController {
public:
    static void Describe(engine::Fields<LoadingController>& f);

    static constexpr const char* kPlayerName = "DefaultPlayer";
    static constexpr const char* kNoSavePhrase = "loading.no_save";

    /// Whether the stored game reads into a player with a profile. Reads
    /// only; nothing is written and no player is made the default.
    static bool HasUsableSave();

    void ContinueGame();
    void NewGame();
    void CreatePlayerData();

    /// A task whose progress the screen follows (none is given today).
    void SetActionTask(std::shared_ptr<Qirv::Action::ActionTask> task) { _actionTask = std::move(task); }
    float LastPercent() const { return _lastPercent; }
    Popup_Loading* OpeningPopup() const { return popup_Loading.Get(); }

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    std::shared_ptr<Qirv::Action::ActionTask> _actionTask;
    engine::Ref<engine::Template> popup_newGame;
    engine::Ref<Popup_Loading> popup_Loading;
    bool _animFinished = false;
    bool _logicFinished = false;
    bool _agreement = false;
    engine::Ref<engine::Button> btnContinue;
    float _lastPercent = -1;
};

/// The loading screen of the tutorial's scene: the same screen.
class LoadingController_Tutorial : public LoadingController {
public:
    static void Describe(engine::Fields<LoadingController_Tutorial>& f) { f.Base<LoadingController>(); }
};

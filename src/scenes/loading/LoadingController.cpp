/*
 * Sets the display up on waking, shows the opening pop-up on start, and turns that pop-up's clicks
 * into a loaded or a reset player followed by the move to the city. Popup_Loading calls
 * ContinueGame and NewGame, and is told to refresh in return when a save fails to load. On both
 * paths the player is prepared before LoadScene is called.
 */
#include "scenes/loading/LoadingController.h"

#include "data/player/Player.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/Toast.h"
#include "scenes/loading/LoadingLayer.h"
#include "scenes/loading/Popup_Loading.h"
#include "services/ads/admanager.h"

void LoadingController::Describe(engine::Fields<LoadingController>& f) {
    f.Base<BaseController>();
    f.Add("popup_newGame", &LoadingController::popup_newGame);
    f.Add("popup_Loading", &LoadingController::popup_Loading);
    f.Add("btnContinue", &LoadingController::btnContinue);
    f.Action("ContinueGame", &LoadingController::ContinueGame);
    f.Action("NewGame", &LoadingController::NewGame);
}

bool LoadingController::HasUsableSave() {
    engine::Prefs& prefs = engine::Application::Preferences();
    if (!prefs.HasKey(kPlayerName)) return false;
    // The probe is a local object, not one from Player::Create, and the save counts as usable only
    // if loading it yields a profile. ContinueGame applies the same test to the real player.
    Player probe(kPlayerName);
    probe.LoadLocalSave();
    return probe.Profile() != nullptr;
}

void LoadingController::OnAwake(const BundlePtr&) {
    SetPreferredLayerType<LoadingLayer>();
    engine::Application::SetScreenSleep(false);
    engine::Application::SetVsync(false);
    engine::Application::SetTargetFrameRate(30);
    _animFinished = true;
}

void LoadingController::OnStart() {
    // Whatever the player chose last time, the run starts in English.
    Qirv::Localization::Translator::Default().SetCurrentLanguage(Qirv::Localization::Translator::kDefaultLanguage);
    if (Popup_Loading* popup = popup_Loading.Get())
        popup->Show();
    else
        engine::log::Error("loading", "{}: the loading screen has no opening pop-up", GetObject()->Path());
}

void LoadingController::OnUpdate() {
    if (!_actionTask || _actionTask->Stage() == Qirv::Action::ActionStage::Finish) return;
    float percent = _actionTask->PercentDone();
    // _lastPercent starts at -1, so even a first reading of 0 is stored. Once the task has
    // finished, the last value read stays.
    if (percent != _lastPercent) _lastPercent = percent;
}

void LoadingController::ContinueGame() {
    Player* player = Player::Create(kPlayerName);
    player->LoadLocalSave();
    if (!player->Profile()) {
        // Entering the city without a profile would break every screen
        // there; the stored text is left for the player to keep or replace.
        engine::log::Warn("loading", "no saved game to continue; staying on the loading screen");
        Player::ClearDefaultData(false);
        Qirv::Toast::Toast::Warning(kNoSavePhrase);
        // Refresh tests the save again through HasUsableSave, so Continue disappears if the save
        // still gives no profile.
        if (Popup_Loading* popup = popup_Loading.Get()) popup->Refresh();
        return;
    }
    LoadScene(SceneType::City, true, nullptr);
    // Reached only when continuing: a new game goes to the city without asking for an ad.
    if (admanager* ads = admanager::Instance()) ads->ShowGenericVideoAd();
}

void LoadingController::NewGame() { CreatePlayerData(); }

void LoadingController::CreatePlayerData() {
    Player* player = Player::Create(kPlayerName);
    player->ResetData();
    LoadScene(SceneType::City, true, nullptr);
}

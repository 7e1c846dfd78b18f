/*
 * Moves the developer switches between three places: the preferences, the static DebugConfigs and
 * the controls on screen. OnAwake loads the preferences into DebugConfigs and then sets the
 * controls from it. The toggle handlers write straight to DebugConfigs, so a change counts at once
 * in memory but reaches the preferences only through SaveConfig. Saving and cancelling both end in
 * RestartApp, which loads the first scene of the build. The scene choice is kept as a drop-down
 * index, translated by ToSceneType and ToSceneIndex.
 */
#include "scenes/developer/DebugModeLayer.h"

#include "data/catalogue/DebugConfigs.h"
#include "data/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "scenes/developer/BuildScenes.h"

void DebugModeLayer::Describe(engine::Fields<DebugModeLayer>& f) {
    f.Base<Layer>().Name("DebugModeLayer");
    f.Add("_ddJumpTo", &DebugModeLayer::_ddJumpTo);
    f.Add("_tglLogging", &DebugModeLayer::_tglLogging);
    f.Add("_tglSkillDataAsset", &DebugModeLayer::_tglSkillDataAsset);
    f.Add("_tglDownload", &DebugModeLayer::_tglDownload);
    f.Add("_txtNetwork", &DebugModeLayer::_txtNetwork);
    f.Add("_txtLoginField", &DebugModeLayer::_txtLoginField);
    f.Action("OnToggleLog", &DebugModeLayer::OnToggleLog);
    f.Action("OnToggleDataAsset", &DebugModeLayer::OnToggleDataAsset);
    f.Action("OnToggleDownload", &DebugModeLayer::OnToggleDownload);
    f.Action("OnDropdownValueChanged", &DebugModeLayer::OnDropdownValueChanged);
    f.Action("OnSaveReloadClick", &DebugModeLayer::OnSaveReloadClick);
    f.Action("OnCancelReloadClick", &DebugModeLayer::OnCancelReloadClick);
    f.Action("RestartApp", &DebugModeLayer::RestartApp);
    f.Action("OnClearUserClick", &DebugModeLayer::OnClearUserClick);
    f.Action("OnDropdownNext", &DebugModeLayer::OnDropdownNext);
    f.Action("OnDropdownPrevious", &DebugModeLayer::OnDropdownPrevious);
}

SceneType DebugModeLayer::ToSceneType(int index) {
    switch (index) {
        case 0:
            return SceneType::BattleArena;
        case 1:
            return SceneType::StageInfo;
        case 3:
            return SceneType::BattleTraining;
        default:
            // Several indices land here, so the mapping cannot be undone for the city: entry 2
            // becomes City, and ToSceneIndex(City) gives -1.
            return SceneType::City;
    }
}

int DebugModeLayer::ToSceneIndex(SceneType type) {
    switch (type) {
        case SceneType::StageInfo:
            return 1;
        case SceneType::BattleArena:
            return 0;
        case SceneType::BattleTraining:
            return 3;
        default:
            return -1;
    }
}

void DebugModeLayer::LoadConfig() {
    engine::Prefs& prefs = engine::Application::Preferences();
    // Only a stored 1 switches a flag on; a missing key or any other number leaves it off.
    DebugConfigs::ShowLog = prefs.GetInt(kShowLogKey, 0) == 1;
    DebugConfigs::DownloadMasterData = prefs.GetInt(kDownloadKey, 0) == 1;
    DebugConfigs::ValueFromAsset = prefs.GetInt(kDataFromAssetKey, 0) == 1;
    // With nothing stored the index is 0, which makes BattleArena the default scene.
    DebugConfigs::DebugScene = ToSceneType(prefs.GetInt(kSceneKey, 0));
}

void DebugModeLayer::SaveConfig() {
    engine::Prefs& prefs = engine::Application::Preferences();
    prefs.SetInt(kShowLogKey, DebugConfigs::ShowLog ? 1 : 0);
    prefs.SetInt(kDownloadKey, DebugConfigs::DownloadMasterData ? 1 : 0);
    prefs.SetInt(kDataFromAssetKey, DebugConfigs::ValueFromAsset ? 1 : 0);
    // The entry's own index is stored rather than one worked back from DebugScene, since entry 2
    // would come back from ToSceneIndex as -1. Without a drop-down, 0 is written.
    prefs.SetInt(kSceneKey, _ddJumpTo.Get() ? _ddJumpTo->Value() : 0);
    // An empty field leaves the stored name alone; removing it is the work of OnClearUserClick.
    if (auto* field = _txtLoginField.Get(); field && !field->Text().empty())
        prefs.SetString(kUsernameKey, field->Text());
    prefs.Save();
}

void DebugModeLayer::OnAwake() {
    // Must come first, as the controls below are filled from the values it puts in DebugConfigs.
    LoadConfig();
    if (auto* dd = _ddJumpTo.Get()) {
        // The entries go in before the value is set further down, because that value is an index
        // into them. Their order has to match the cases of ToSceneType.
        dd->options.clear();
        for (const std::string& name : _jumpToScenes) dd->options.push_back(engine::DropdownOption{name, {}});
    }
    if (auto* t = _tglLogging.Get()) t->SetIsOnWithoutNotify(DebugConfigs::ShowLog);
    if (auto* t = _tglDownload.Get()) t->SetIsOnWithoutNotify(DebugConfigs::DownloadMasterData);
    if (auto* dd = _ddJumpTo.Get()) {
        // The quiet setters show the loaded state without running the change handlers, which would
        // write it back to DebugConfigs.
        dd->SetValueWithoutNotify(ToSceneIndex(DebugConfigs::DebugScene));
        dd->RefreshShownValue();
    }
    if (auto* t = _tglSkillDataAsset.Get()) t->SetIsOnWithoutNotify(DebugConfigs::ValueFromAsset);
    std::string user = engine::Application::Preferences().GetString(kUsernameKey);
    if (auto* field = _txtLoginField.Get(); field && !user.empty()) field->SetTextWithoutNotify(user);
}

void DebugModeLayer::OnToggleLog(bool on) { DebugConfigs::ShowLog = on; }
void DebugModeLayer::OnToggleDataAsset(bool on) { DebugConfigs::ValueFromAsset = on; }
void DebugModeLayer::OnToggleDownload(bool on) { DebugConfigs::DownloadMasterData = on; }
void DebugModeLayer::OnDropdownValueChanged(int index) { DebugConfigs::DebugScene = ToSceneType(index); }

void DebugModeLayer::OnSaveReloadClick() {
    // Stored before the restart, so that whatever reads the preferences on the way up finds the
    // new values.
    SaveConfig();
    RestartApp();
}

// Toggles already written to DebugConfigs are not undone here; the stored values replace them when
// LoadConfig next runs.
void DebugModeLayer::OnCancelReloadClick() { RestartApp(); }

void DebugModeLayer::RestartApp() { BuildScenes::Load(0); }

void DebugModeLayer::OnClearUserClick() {
    engine::Prefs& prefs = engine::Application::Preferences();
    // Written and saved at once, without waiting for OnSaveReloadClick. The switches are not
    // stored along with it, and no restart follows.
    prefs.SetString(kUsernameKey, "");
    prefs.Save();
    Player::ClearDefaultData(true);
    if (auto* field = _txtLoginField.Get()) field->SetText("");
}

void DebugModeLayer::OnDropdownNext() {
    auto* dd = _ddJumpTo.Get();
    if (!dd || dd->options.empty()) return;
    // Wraps at the end: with 4 entries, 3 goes to (3 + 1) % 4 = 0. The empty list is turned away
    // above, as it would make this a division by zero.
    dd->SetValue((dd->Value() + 1) % int(dd->options.size()));
}

void DebugModeLayer::OnDropdownPrevious() {
    auto* dd = _ddJumpTo.Get();
    if (!dd || dd->options.empty()) return;
    int n = int(dd->options.size());
    // Adding n first keeps the left side from going negative, where % in C++ would give a negative
    // result: from 0 with 4 entries, (0 - 1 + 4) % 4 = 3.
    dd->SetValue((dd->Value() - 1 + n) % n);
}

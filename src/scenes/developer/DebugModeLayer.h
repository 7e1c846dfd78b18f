#pragma once
// DebugModeLayer: the developer's settings screen. It shows the developer
// switches kept in the preferences (the log, downloading master data,
// reading values from the shipped assets, the scene to jump to) and a user
// name field; saving stores them and restarts the game from its first
// scene, cancelling restarts without storing, and clearing the user forgets
// the stored user name and the local save.

#include <string>
#include <vector>

#include "data/catalogue/SceneType.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "scenes/Layer.h"

class DebugModeLayer : public Layer {
public:
    static void Describe(engine::Fields<DebugModeLayer>& f);

    static constexpr const char* kShowLogKey = "_DebugShowLog";
    static constexpr const char* kDownloadKey = "_DebugDownload";
    static constexpr const char* kSceneKey = "_DebugScene";
    static constexpr const char* kDataFromAssetKey = "_DataFromAsset";
    static constexpr const char* kUsernameKey = "PlayFab.Username";

    /// The drop-down's entry for an index: 0 the arena, 1 the stage info,
    /// 3 the training battle, anything else the city.
    static SceneType ToSceneType(int index);
    /// The drop-down's index for a scene; -1 for one it does not list.
    static int ToSceneIndex(SceneType type);
    /// Reads the developer switches from the preferences (absent counts as 0).
    static void LoadConfig();
    /// Stores the switches, the chosen entry and a non-empty user name.
    void SaveConfig();

    void OnToggleLog(bool on);
    void OnToggleDataAsset(bool on);
    void OnToggleDownload(bool on);
    void OnDropdownValueChanged(int index);
    void OnSaveReloadClick();
    void OnCancelReloadClick();
    void RestartApp();
    void OnClearUserClick();
    /// The remote's steps through the drop-down's entries.
    void OnDropdownNext();
    void OnDropdownPrevious();

    const std::vector<std::string>& JumpToScenes() const { return _jumpToScenes; }

protected:
    void OnAwake() override;

private:
    engine::Ref<engine::Dropdown> _ddJumpTo;
    engine::Ref<engine::Toggle> _tglLogging;
    engine::Ref<engine::Toggle> _tglSkillDataAsset;
    engine::Ref<engine::Toggle> _tglDownload;
    engine::Ref<engine::Text> _txtNetwork;
    engine::Ref<engine::InputField> _txtLoginField;
    std::vector<std::string> _jumpToScenes{"BattleArena", "StageInfo", "BattleTest", "BattleTrainging"};
};

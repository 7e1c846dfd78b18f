#pragma once
// The controllers of the two pre-battle scenes. StageInfoController runs
// the stage-info scene: it sets the screen's troop size (from the bundle
// of a conquest stage, else from the player's research), puts the player
// on the left of the preview, shows the stage's battlefield, and knows
// which battle scene a kind of battle plays in and where back leads: the
// kind's own screen, unless the scene names one of its own to go back to.
// StageInfoController_Defensive runs the defence set-up: the player on the
// right, and back always to the city.

#include <memory>
#include <string>

#include "data/battle/BattleType.h"
#include "engine/core/Object.h"
#include "scenes/BaseController.h"

class BattleDataManager;
class BattleEnvironment;
class BattlePreview;
class DataManagement;
class ResearchManager;
class StageInfoLayer;
class StageInfo_CardBar;

/// The stage-info screen's troop size for a research value: 2 x N + 2,
/// N rounded to the nearest whole number, a half to the even one.
int StageInfoTroopSize(float researchValue);

class StageInfoController : public BaseController {
public:
    static void Describe(engine::Fields<StageInfoController>& f);

    BattlePreview* Battle() const;
    StageInfo_CardBar* CardBar() const;
    /// The scene's layer, whichever edition of the stage-info layer it is.
    StageInfoLayer* GetLayer() const;
    BattleType GetBattleType() const { return _battleType; }
    BattleEnvironment* Environment() const { return env; }

    /// Loads the battle scene of the kind of battle, animated; some kinds have none.
    void StartBattle();
    /// The battle scene for a kind of battle; false when it has none.
    static bool BattleSceneOf(BattleType type, SceneType& scene);

    engine::Ref<BattlePreview> _battle;
    engine::Ref<StageInfo_CardBar> _cardBar;
    engine::Ref<StageInfoLayer> _stageInfoLayer_Conquer;
    engine::Ref<Qirv::Sound::AudioAsset> _musicBGCampaign;
    engine::Ref<Qirv::Sound::AudioAsset> _musicBGArena;
    /// The scene back leads to, by name, in place of the battle kind's own
    /// screen; empty for the kind's own.
    std::string _backScene;

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnStart() override;
    void OnBackScene() override;

private:
    DataManagement* _dataMan = nullptr;
    std::shared_ptr<BattleDataManager> _battleDataMan;
    BattleType _battleType = BattleType::Campaign;
    BattleEnvironment* env = nullptr;
};

class StageInfoController_Defensive : public BaseController {
public:
    static void Describe(engine::Fields<StageInfoController_Defensive>& f);

    BattlePreview* Battle() const;

    engine::Ref<BattlePreview> _battle;
    engine::Ref<StageInfo_CardBar> _cardBar;
    /// The deck picker of the scene; nothing here uses it.
    engine::Ref<engine::Object> _deckSelectionUI;
    engine::Ref<StageInfoLayer> _stageInfoLayer_Defensive;
    engine::Ref<Qirv::Sound::AudioAsset> _musicBGCampaign;
    engine::Ref<Qirv::Sound::AudioAsset> _musicBGArena;
    /// The scene back leads to, by name, in place of the battle kind's own
    /// screen; empty for the kind's own.
    std::string _backScene;

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnStart() override;
    void OnBackScene() override;

private:
    DataManagement* _dataMan = nullptr;
    std::shared_ptr<BattleDataManager> _battleDataMan;
    BattleType _battleType = BattleType::Campaign;
};

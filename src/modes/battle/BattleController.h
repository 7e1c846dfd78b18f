#pragma once
// BattleController: the controller of the battle scene. It dresses the
// battlefield for the battle's environment (background, weather, camera),
// holds one behaviour per battle mode and hands the battle the one of its
// kind, pauses the battle on the back key or when the game goes to the
// background, and leaves the scene for the screen each mode returns to.

#include <memory>

#include "battle/BattleParam.h"
#include "battle/driver/BattleBehaviour.h"
#include "data/battle/BattleType.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/battle/BattleBehaviours.h"
#include "scenes/BaseController.h"

class BattleDataManager;
class BattleEnvironment;
class BattleLayer;
class DataManagement;

class BattleController : public BaseController, public IBattleController {
public:
    static void Describe(engine::Fields<BattleController>& f);

    /// The environment of the battle that woke last.
    static inline std::shared_ptr<BattleEnvironment> env;

    BattleBehaviour* GetBattleBehaviour(BattleType type) override;
    /// The scripted battle's parameters, or null for an ordinary battle.
    const BattleParam* GetBattleParam() const { return _battleParam.get(); }
    BattleLayer* GetBattleLayer() const;

    /// Leaves for the scene the mode returns to.
    void ExitBattle(BattleType battleType);
    /// Offers the same stage again (campaign only).
    void ExitAndReplayBattle(BattleType battleType);

    /// Whether the screen's shape asks for the taller camera.
    static bool IsNarrowScreen(int width, int height);

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnStart() override;
    void OnPreferredLayerLoaded(Layer* layer) override;
    void OnBackPressed() override;
    void OnDestroying() override;

private:
    void OnApplicationPause(bool paused) override;
    void ApplyEnvironment();

    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::Transform> _weather;
    engine::Ref<engine::Object> _testHud;
    DataManagement* _dataManagement = nullptr;
    std::shared_ptr<BattleDataManager> _battleDataMan;
    std::shared_ptr<BattleParam> _battleParam;
    engine::Ref<BattleLayer> _battleLayer;
    std::unique_ptr<BattleBehaviour_Campaign> _behaviour_Campaign;
    std::unique_ptr<BattleBehaviour_Adventure> _behaviour_Adventure;
    std::unique_ptr<BattleBehaviour_Conquest> _behaviour_Conquest;
    std::unique_ptr<BattleBehaviour_KingChallenge> _behaviour_KingChallenge;
    std::unique_ptr<BattleBehaviour_BattleEvent> _behaviour_BattleEvent;
    std::unique_ptr<BattleBehaviour_Tutorial> _behaviour_Tutorial;
};

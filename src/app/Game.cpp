#include "app/Game.h"

#include "app/showcase/ShowcaseBoard.h"
#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/master/MasterDataCheck.h"
#include "engine/content/SceneLoader.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "foundation/FoundationTypes.h"
#include "foundation/localization/PhraseTableCheck.h"
#include "navigation/NavigationTypes.h"
#include "scenes/SceneTypes.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

namespace vellmark {

const char* FirstScene() { return "Title"; }

void RegisterTypes() {
    // Layer by layer, from the engine up.
    engine::RegisterEngineTypes();
    Qirv::RegisterFoundationTypes();
    RegisterDataTypes();
    Ads::RegisterAdTypes();
    RegisterBattleTypes();
    DpadInput::RegisterNavigationTypes();
    RegisterSceneTypes();
    RegisterHudTypes();
    RegisterWidgetTypes();
    // The showcase screen ships with the game, for developers to open.
    vellmark::dev::RegisterShowcaseTypes();
}

std::vector<std::string> CheckGameContent() {
    std::vector<std::string> problems = Qirv::Localization::CheckPhraseTables();
    // Links between master-data assets that the loader cannot see: a value
    // name missing from the battle table would silently read as 0.
    for (const MasterDataProblem& p : CheckMasterData()) problems.push_back(p.where + ": " + p.what);
    return problems;
}

void StartGame(engine::Runtime& runtime, const std::string& scene) {
    RegisterTypes();
    engine::World& world = runtime.GetWorld();
    world.SetSceneBuilder(engine::SceneLoader::Builder());
    world.LoadScene(scene.empty() ? FirstScene() : scene);
}

}  // namespace vellmark

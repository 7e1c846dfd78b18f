#include "app/Game.h"

#include "app/showcase/ShowcaseBoard.h"
#include "engine/content/SceneLoader.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "foundation/FoundationTypes.h"
#include "foundation/localization/PhraseTableCheck.h"
#include "navigation/NavigationTypes.h"
#include "scenes/SceneTypes.h"
#include "services/ads/AdTypes.h"

namespace vellmark {

const char* FirstScene() { return "Title"; }

void RegisterTypes() {
    engine::RegisterEngineTypes();
    Qirv::RegisterFoundationTypes();
    Ads::RegisterAdTypes();
    DpadInput::RegisterNavigationTypes();
    RegisterSceneTypes();
    // The showcase screen ships with the game, for developers to open.
    vellmark::dev::RegisterShowcaseTypes();
}

std::vector<std::string> CheckGameContent() { return Qirv::Localization::CheckPhraseTables(); }

void StartGame(engine::Runtime& runtime, const std::string& scene) {
    RegisterTypes();
    engine::World& world = runtime.GetWorld();
    world.SetSceneBuilder(engine::SceneLoader::Builder());
    world.LoadScene(scene.empty() ? FirstScene() : scene);
}

}  // namespace vellmark

#include "app/Game.h"

#include "engine/content/SceneLoader.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"

namespace vellmark {

const char* FirstScene() { return "Title"; }

void RegisterTypes() {
    engine::RegisterEngineTypes();
    Qirv::RegisterFoundationTypes();
    Qirv::UI::RegisterFoundationUiTypes();
    RegisterHudTypes();
    RegisterWidgetTypes();
}

void StartGame(engine::Runtime& runtime, const std::string& scene) {
    RegisterTypes();
    engine::World& world = runtime.GetWorld();
    world.SetSceneBuilder(engine::SceneLoader::Builder());
    world.LoadScene(scene.empty() ? FirstScene() : scene);
}

}  // namespace vellmark

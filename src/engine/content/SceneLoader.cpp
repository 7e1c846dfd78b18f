#include "engine/content/SceneLoader.h"

#include "engine/content/PlanBuilder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneAsset.h"

namespace engine {

bool SceneLoader::Build(World& world, const std::string& scene) {
    // A scene name is a plain name, never a path.
    if (scene.empty() || scene.find('/') != std::string::npos || !Resources::IsSafeName(scene)) return false;
    Ref<SceneAsset> asset = Resources::Load<SceneAsset>("scenes/" + scene);
    if (!asset) return false;
    PlanBuilder::BuildRoots(world, asset->Roots());
    return true;
}

}  // namespace engine

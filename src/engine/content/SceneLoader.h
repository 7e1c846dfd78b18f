#pragma once
// SceneLoader: builds the scene NAME from the shipped scenes/NAME.yaml. The
// game hands Builder() to World::SetSceneBuilder once at start-up.

#include <string>

#include "engine/core/World.h"

namespace engine {

class SceneLoader {
public:
    /// Builds the scene's roots into `world`; false when there is no such scene.
    static bool Build(World& world, const std::string& scene);
    static SceneBuilder Builder() { return &SceneLoader::Build; }
};

}  // namespace engine

#pragma once
// SceneStackManager: makes every scene change of the game and remembers it.
// One manager serves the whole run; it is made by the first controller that
// wakes, loads the scene table and listens for the engine's loaded scenes.
//
// A change looks the type up in the table, records the row as current with
// the change's bundle, pushes the scene left behind and asks the engine to
// load the new one. The stack only grows: going back is an explicit load of
// the parent scene by the controller, never a pop.
//
// When the engine reports a scene loaded, the listeners hear its type
// first (when the table has a row for it); the scene's waiting layers
// attach after that, so the order is the same in every scene.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "scenes/BundleData.h"
#include "scenes/SceneResource.h"

namespace engine {
struct Scene;
class World;
}  // namespace engine

class SceneStackManager {
public:
    using SceneLoadedListener = std::function<void(SceneType)>;

    /// The manager of this run, made on first use.
    static SceneStackManager& Instance();
    /// Forgets the manager (a new run starts with the next Instance()).
    static void Reset();

    void PushScene(SceneType type, BundlePtr bundle);
    void LoadScene(const std::shared_ptr<SceneData>& data, BundlePtr bundle);
    void PopScene();
    bool HasBackScene() const { return !_sceneStack.empty(); }
    void Clear();

    const BundlePtr& Bundle() const { return _bundle; }
    const std::shared_ptr<SceneData>& CurrentData() const { return _current; }
    const std::vector<std::shared_ptr<SceneData>>& SceneDatas() const;
    /// The scenes left behind, oldest first.
    const std::vector<std::shared_ptr<SceneData>>& Stack() const { return _sceneStack; }
    const SceneResource* Table() const { return _sceneResource.Get(); }

    engine::ListenerId AddSceneLoadedListener(SceneLoadedListener listener);
    /// A listener dropped when `owner` is destroyed.
    engine::ListenerId AddSceneLoadedListener(const engine::Handle* owner, SceneLoadedListener listener);
    void RemoveSceneLoadedListener(engine::ListenerId id);

    /// Raised after the type listeners for every loaded scene, row or not:
    /// the screen layers waiting for their scene attach here.
    engine::Event<>& LayersAttach() { return _layersAttach; }

private:
    SceneStackManager();
    void OnEngineSceneLoaded(const engine::Scene& scene);

    engine::Ref<SceneResource> _sceneResource;
    std::vector<std::shared_ptr<SceneData>> _sceneStack;
    std::shared_ptr<SceneData> _current;
    BundlePtr _bundle;
    engine::Event<SceneType> _onSceneLoaded;
    std::string _lastShown;  // the last scene that was built, where a failed change returns
    engine::Event<> _layersAttach;
    engine::World* _world = nullptr;
    engine::ListenerId _worldListener = 0;

    static std::unique_ptr<SceneStackManager> _instance;
};

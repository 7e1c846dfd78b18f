/*
 * Changes scenes in two halves. The load side records the new row in _current and the old one on
 * _sceneStack, then asks the engine for the scene; OnEngineSceneLoaded later matches the engine's
 * report against that record, and either tells the listeners or goes back to _lastShown.
 */
#include "scenes/SceneStackManager.h"

#include "scenes/LoadingEffect.h"

#include "data/catalogue/Define.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

std::unique_ptr<SceneStackManager> SceneStackManager::_instance;

SceneStackManager& SceneStackManager::Instance() {
    if (!_instance) _instance.reset(new SceneStackManager());
    return *_instance;
}

void SceneStackManager::Reset() {
    // The listener holds a bare this, so it must go before the manager does. The stored world is
    // used only if it is still the current one, as it may have been destroyed since.
    if (_instance && _instance->_world && engine::World::CurrentOrNull() == _instance->_world)
        _instance->_world->SceneLoaded.Remove(_instance->_worldListener);
    _instance.reset();
}

SceneStackManager::SceneStackManager() {
    _sceneResource = engine::Resources::Load<SceneResource>(Define::SCENE_ASSET);
    if (!_sceneResource) engine::log::Error("scenes", "the scene table '{}' is missing", Define::SCENE_ASSET);
    _world = engine::World::CurrentOrNull();
    if (_world)
        _worldListener = _world->SceneLoaded.Add([this](const engine::Scene& scene) { OnEngineSceneLoaded(scene); });
}

const std::vector<std::shared_ptr<SceneData>>& SceneStackManager::SceneDatas() const {
    static const std::vector<std::shared_ptr<SceneData>> none;
    return _sceneResource ? _sceneResource->SceneDatas() : none;
}

void SceneStackManager::PushScene(SceneType type, BundlePtr bundle) {
    if (!_sceneResource) return;
    if (auto row = _sceneResource->Find(type)) LoadScene(row, std::move(bundle));
}

void SceneStackManager::LoadScene(const std::shared_ptr<SceneData>& data, BundlePtr bundle) {
    if (!data || data->_path.empty()) return;
    // Recorded before the engine is asked, because the load report is checked against _current.
    // The first change has no previous row and pushes nothing.
    std::shared_ptr<SceneData> previous = std::exchange(_current, data);
    _bundle = std::move(bundle);
    if (previous) _sceneStack.push_back(std::move(previous));
    engine::World::Current().LoadScene(data->_path);
}

void SceneStackManager::PopScene() {
    if (_sceneStack.empty()) return;
    std::shared_ptr<SceneData> top = _sceneStack.back();
    _sceneStack.pop_back();
    // LoadScene pushes the scene being left: with A and B on the stack and C current, B is loaded
    // and the stack becomes A, C.
    LoadScene(top, nullptr);
}

void SceneStackManager::Clear() {
    // With _current gone too, the next change pushes nothing.
    _sceneStack.clear();
    _current.reset();
}

engine::ListenerId SceneStackManager::AddSceneLoadedListener(SceneLoadedListener listener) {
    return _onSceneLoaded.Add(std::move(listener));
}

engine::ListenerId SceneStackManager::AddSceneLoadedListener(const engine::Handle* owner,
                                                             SceneLoadedListener listener) {
    return _onSceneLoaded.Add(owner, std::move(listener));
}

void SceneStackManager::RemoveSceneLoadedListener(engine::ListenerId id) { _onSceneLoaded.Remove(id); }

void SceneStackManager::OnEngineSceneLoaded(const engine::Scene& scene) {
    if (!scene.built && _current && _current->_path == scene.name) {
        // A row names a scene that is not shipped: the world now stands
        // empty under a closed cover. Go back to the scene the player came
        // from and open the cover, rather than leave the screen shut.
        engine::log::Error("scenes", "scene '{}' is not shipped; back to the last scene", scene.name);
        // The failed change pushed the scene left behind, so taking it off again restores the
        // stack. The reload below goes straight to the engine, since this class's LoadScene would
        // push once more.
        if (!_sceneStack.empty() && _sceneStack.back()->_path == _lastShown) {
            _current = _sceneStack.back();
            _sceneStack.pop_back();
        } else {
            _current = nullptr;  // the last scene came from outside the stack (the first scene of the run)
            for (const auto& row : SceneDatas())
                if (row && row->_path == _lastShown) _current = row;
        }
        if (!_lastShown.empty()) engine::World::Current().LoadScene(_lastShown);
        if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut(nullptr);
        return;
    }
    // A failed change returns above, so its scene never becomes the place to go back to.
    if (scene.built) _lastShown = scene.name;
    for (const auto& row : SceneDatas())
        if (row && row->_path == scene.name) {
            _onSceneLoaded.Invoke(row->_type);
            break;
        }
    _layersAttach.Invoke();
}

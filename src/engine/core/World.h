#pragma once
// World: the running game's objects, its clock, its routines and its scenes.
// One World is current at a time (the game's, or a test's). A driver (the
// window's loop, the developer tool's simulated clock, a test) calls Step
// once a frame with the real time that passed; Step runs, in order:
//
//   pending scene load -> fixed steps (0.02 s of scaled time each) ->
//   Update -> routines -> LateUpdate -> draw -> end-of-frame routines ->
//   destruction -> end-of-frame hooks (preferences are flushed here)
//
// and, before each pass that calls game code, the first-frame hooks of
// everything woken since.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

/// Builds a scene's objects into the world; false when there is no such scene.
using SceneBuilder = std::function<bool(World& world, const std::string& scene)>;

struct Scene {
    int id = 0;
    std::string name;
    bool loaded = false;
    bool built = false;  // false when the builder had no such scene: the world stands empty
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world; throws when there is none.
    static World& Current();
    static World* CurrentOrNull();

    // ---- objects
    /// A new active object (a root when parent is null). Its components wake
    /// as they are added.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    /// A new object that wakes only when FinishBuilding is called on its root;
    /// loaders build whole trees this way so that every field is set first.
    Object* CreateUnbuilt(std::string name, Object* parent = nullptr);
    /// Wakes a tree made with CreateUnbuilt (creation and enable hooks run now).
    void FinishBuilding(Object* root);

    /// Active objects only.
    Object* Find(std::string_view name) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : _roots)
            if (!root->IsDestroying())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : _roots)
            if (!root->IsDestroying()) root->GetComponentsInChildren(out, includeInactive);
        return out;
    }
    /// Root objects in creation order (the persistent ones included).
    std::vector<Object*> Roots() const;
    /// Where a root object stands in that order; -1 when it is not a root
    /// here. Compares addresses only, so it reads none of the other roots.
    int RootOrder(const Object* root) const;

    // ---- scenes
    void SetSceneBuilder(SceneBuilder builder) { _builder = std::move(builder); }
    /// Loads `name` after the current frame's work: the old scene's objects
    /// go (persistent roots stay), the new ones wake, SceneLoaded is raised,
    /// then first frames run.
    void LoadScene(std::string name);
    /// The scene being built or the last one loaded.
    const Scene& ActiveScene() const { return _active; }
    bool IsSceneLoadPending() const { return _pendingScene.has_value(); }
    Event<const Scene&> SceneLoaded;

    // ---- the frame
    /// Runs one frame after `realSeconds` of real time.
    void Step(double realSeconds);
    /// Called between LateUpdate and end-of-frame routines; the driver draws here.
    std::function<void()> drawHook;
    /// Runs at the very end of each frame (after destruction).
    Event<> EndOfFrame;
    /// Runs before the Update pass each frame (input, HTTP and audio polling).
    Event<> BeforeUpdate;
    /// Runs after the routines pass and before LateUpdate (tweens).
    Event<> AfterRoutines;
    /// Tells every component of a minimise (true) or restore (false).
    void SetApplicationPaused(bool paused);
    /// Runs pending first-frame hooks (also nested ones) now.
    void FlushStarts();

    // ---- clock
    double DeltaTime() const { return _deltaTime; }
    double UnscaledDeltaTime() const { return _unscaledDelta; }
    double Time() const { return _time; }
    double RealTime() const { return _realTime; }
    double FixedDeltaTime() const { return 0.02; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    int64_t FrameCount() const { return _frame; }
    /// Largest real step the clock accepts in one frame (longer gaps are cut).
    void SetMaxDelta(double seconds) { _maxDelta = seconds; }

    // ---- change tracking for drawing
    /// Counts visual changes; a driver redraws only when it has moved.
    uint64_t VisualEpoch() const { return _visualEpoch; }
    void MarkVisualChange() { ++_visualEpoch; }

    // ---- routines (used by Component)
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    size_t RoutineCount() const { return _routines.size(); }

    // ---- internals used by Object and Component
    void OnComponentAttached(Component* c);
    void OnComponentEnabledChanged(Component* c);
    void RefreshActive(Object* o);
    void QueueDestroy(Object* o);
    void QueueDestroy(Component* c);
    void MakePersistent(Object* o);
    bool IsPersistentRoot(const Object* o) const;
    void Reparent(Object* o, Object* parent);
    std::unique_ptr<Object> DetachFromParent(Object* o);

private:
    struct RoutineRecord;
    Object* Make(std::string name, Object* parent, bool building);
    void RunScheduledRoutines(WaitKind phase);
    void Resume(RoutineRecord& r);
    bool WaitDone(const RoutineRecord& r, WaitKind phase) const;
    void PerformSceneLoad();
    void DestroyNow(Object* o);
    void DisableTree(Object* o);
    void DestroyHooks(Object* o);
    void CompactUpdateList();
    // Runs `fn` on every live, started, enabled component in update order
    // whose class does something in `pass` (0 fixed, 1 update, 2 late).
    template <class Fn>
    void ForEachUpdatable(int pass, const Fn& fn);
    // Clears the update lists' slots of the components of the trees just
    // destroyed (gathered in _dying).
    void ForgetDestroyedComponents();
    // Clears one component's slots in the update lists.
    void Forget(Component* c);

    // An update list: per execution order, ascending, the components in
    // attachment order. Newcomers always come last in their group, so
    // taking them in never moves the others.
    struct Group {
        int order = 0;
        std::vector<Component*> items;
        size_t holes = 0;  // cleared slots
    };
    using Lane = std::vector<Group>;
    static Group* FindGroup(Lane& lane, int order);
    static Group& GroupFor(Lane& lane, int order);
    void Place(Component* c);

    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Object*> _persistent;
    // 0: every component; 1 to 3: those whose class does something in the
    // fixed, update and late passes.
    Lane _lanes[4];
    std::vector<Component*> _updatableAdded;
    std::vector<Component*> _dying;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<Object>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;

    struct RoutineRecord {
        uint64_t id = 0;
        Ref<Component> owner;
        Routine::Handle handle;
        uint64_t waitingFor = 0;  // an awaiting parent routine's id
        int64_t frameStarted = 0;
        double waitUntil = 0;
        bool done = false;
    };
    std::vector<std::unique_ptr<RoutineRecord>> _routines;
    uint64_t _nextRoutine = 1;
    uint64_t _nextSequence = 1;

    SceneBuilder _builder;
    std::optional<std::string> _pendingScene;
    Scene _active;
    int _nextSceneId = 1;

    double _deltaTime = 0, _unscaledDelta = 0, _time = 0, _realTime = 0, _fixedAccumulator = 0;
    double _maxDelta = 1.0 / 3.0;
    float _timeScale = 1;
    int64_t _frame = 0;
    uint64_t _visualEpoch = 1;
    World* _previous = nullptr;
    friend class Routine;
};

/// Time as the game reads it, from the current world.
namespace Time {
inline double deltaTime() { return World::Current().DeltaTime(); }
inline double unscaledDeltaTime() { return World::Current().UnscaledDeltaTime(); }
inline double time() { return World::Current().Time(); }
inline double realtimeSinceStartup() { return World::Current().RealTime(); }
inline float timeScale() { return World::Current().TimeScale(); }
inline void setTimeScale(float s) { World::Current().SetTimeScale(s); }
inline int64_t frameCount() { return World::Current().FrameCount(); }
}  // namespace Time

}  // namespace engine

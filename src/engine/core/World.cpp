/*
 * Runs a tree of objects frame by frame. Attaching a component, or a change in an object's active
 * state, calls wake and enable hooks at once and queues Start, which FlushStarts runs ahead of the
 * next pass. Step advances the clocks, then drives the update lists, the coroutines and the
 * deletions in a fixed order. Destroying from game code only marks and queues; memory goes near
 * the end of Step or during a scene load. Raw component pointers sit in the update lists, so they
 * must be cleared before their components are deleted. Hooks may change the tree while it is being
 * walked, which is why flags are set before calls and tested again after.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {
// Worlds stack here: a constructor remembers the one it replaces in _previous, and Step and the
// destructor switch to their own world while they run hooks.
World* g_current = nullptr;
}

// ---------------------------------------------------------------- life

World::World() {
    // Every object has a Transform, so its field table is always known.
    Register<Transform>();
    // A new world becomes current at once, so a test can create one while another exists and get
    // the earlier one back on destruction.
    _previous = g_current;
    g_current = this;
}

// Two full walks over the roots make every OnDisable of the living tree come before the first
// OnDestroy, so a hook can still reach objects under other roots.
World::~World() {
    // Everything goes, the persistent roots too, with their hooks.
    World* saved = g_current;
    g_current = this;
    for (auto& root : _roots) DisableTree(root.get());
    for (auto& root : _roots) DestroyHooks(root.get());
    ForgetDestroyedComponents();
    // Coroutine frames are destroyed while the objects still exist, because their locals may have
    // destructors that refer to them. Clearing _roots first would reverse that.
    for (auto& r : _routines)
        if (r->handle) r->handle.destroy();
    _routines.clear();
    for (auto& lane : _lanes) lane.clear();
    _updatableAdded.clear();
    _roots.clear();
    // If this world was current on entry, the one before it takes over; if another was current,
    // that one stays.
    g_current = saved == this ? _previous : saved;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world is running");
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

// ---------------------------------------------------------------- objects

Object* World::Make(std::string name, Object* parent, bool building) {
    // Ownership passes to the parent's child list or to _roots below; the raw pointer stays valid
    // because only the unique_ptr moves.
    std::unique_ptr<Object> owned(new Object(std::move(name)));
    Object* o = owned.get();
    o->_building = building;
    o->_sceneId = _active.id;
    auto t = std::make_unique<Transform>();
    o->_transform = t.get();
    t->_object = o;
    // The Transform bypasses OnComponentAttached, so it joins no update list. Marking it awoken
    // and started keeps RefreshActive from calling Awake on it or queueing a Start.
    t->_awoken = true;
    t->_started = true;
    o->_components.push_back(std::move(t));
    if (parent) {
        o->_parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        _roots.push_back(std::move(owned));
    }
    // Must follow the linking above, since the result depends on _parent. With building set the
    // object stays inactive, and nothing wakes until FinishBuilding.
    RefreshActive(o);
    MarkVisualChange();
    return o;
}

Object* World::CreateObject(std::string name, Object* parent) { return Make(std::move(name), parent, false); }

Object* World::CreateUnbuilt(std::string name, Object* parent) { return Make(std::move(name), parent, true); }

// The flag is cleared in the whole tree before anything wakes. RefreshActive treats a building
// object as inactive, so a child still flagged when the walk reached it would be left asleep.
void World::FinishBuilding(Object* root) {
    std::function<void(Object*)> clear = [&](Object* o) {
        o->_building = false;
        for (auto& c : o->_children) clear(c.get());
    };
    clear(root);
    RefreshActive(root);
}

// Without a slash this is a depth-first search in which an inactive or dying object hides its
// whole subtree. For "Canvas/Panel", first is "Canvas" and the matching root is asked for "Panel";
// if that fails, later roots of the same name are tried.
Object* World::Find(std::string_view name) const {
    // A path ("Canvas/Panel") starts at a root.
    size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    std::function<Object*(Object*)> walk = [&](Object* o) -> Object* {
        if (!o->ActiveInHierarchy() || o->IsDestroying()) return nullptr;
        if (o->Name() == name) return o;
        for (size_t i = 0; i < o->ChildCount(); ++i)
            if (Object* f = walk(o->Child(i))) return f;
        return nullptr;
    };
    for (auto& root : _roots) {
        if (slash != std::string_view::npos) {
            if (root->Name() == first && root->ActiveInHierarchy()) {
                Object* o = root->Find(name.substr(slash + 1));
                if (o && o->ActiveInHierarchy()) return o;
            }
            continue;
        }
        if (Object* o = walk(root.get())) return o;
    }
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    std::function<void(Object*)> walk = [&](Object* o) {
        if (!o->ActiveInHierarchy() || o->IsDestroying()) return;
        if (o->Tag() == tag) out.push_back(o);
        for (size_t i = 0; i < o->ChildCount(); ++i) walk(o->Child(i));
    };
    for (auto& root : _roots) walk(root.get());
    return out;
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> out;
    for (auto& r : _roots)
        if (!r->IsDestroying()) out.push_back(r.get());
    return out;
}

int World::RootOrder(const Object* root) const {
    for (size_t i = 0; i < _roots.size(); ++i)
        if (_roots[i].get() == root) return int(i);
    return -1;
}

// Moves the object to the end of the new parent's list, or of the roots. An object found in
// neither its parent's list nor the roots is left untouched. Active state is not recomputed here;
// RefreshActive does that.
void World::Reparent(Object* o, Object* parent) {
    std::unique_ptr<Object> owned = DetachFromParent(o);
    if (!owned) return;
    if (parent) {
        o->_parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        o->_parent = nullptr;
        _roots.push_back(std::move(owned));
    }
    MarkVisualChange();
}

// Hands ownership to the caller: letting the result go out of scope deletes the object with its
// subtree, as DestroyNow does on purpose. Returns null if the object is not where _parent says.
std::unique_ptr<Object> World::DetachFromParent(Object* o) {
    auto& list = o->_parent ? o->_parent->_children : _roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) {
            std::unique_ptr<Object> owned = std::move(list[i]);
            list.erase(list.begin() + ptrdiff_t(i));
            // Tests _parent before it is reset below. A root that leaves the list also leaves
            // _persistent, which holds plain pointers and would otherwise keep one to a deleted
            // object.
            if (!o->_parent) std::erase(_persistent, o);
            o->_parent = nullptr;
            return owned;
        }
    return nullptr;
}

void World::MakePersistent(Object* o) {
    if (!IsPersistentRoot(o)) _persistent.push_back(o);
}

bool World::IsPersistentRoot(const Object* o) const {
    return std::find(_persistent.begin(), _persistent.end(), o) != _persistent.end();
}

// ---------------------------------------------------------------- waking

void World::OnComponentAttached(Component* c) {
    c->_sequence = _nextSequence++;
    // Queued even when the object is inactive: list membership does not depend on activity, which
    // ForEachUpdatable tests on each visit.
    _updatableAdded.push_back(c);
    Object* o = c->_object;
    if (!o->_activeInHierarchy) return;
    // Set before the call, so that if Awake toggles the component, OnComponentEnabledChanged
    // already treats it as awake and sends the notice itself.
    c->_awoken = true;
    Guarded("Awake", [&] { c->Awake(); });
    // Awake may have disabled, deactivated or destroyed the component, or already triggered
    // OnEnable, so all of it is tested again. _enableNotified pairs each OnEnable with one
    // OnDisable.
    if (c->_enabled && o->_activeInHierarchy && !c->_destroyed && !c->_enableNotified) {
        c->_enableNotified = true;
        Guarded("OnEnable", [&] { c->OnEnable(); });
        if (!c->_started && !c->_startQueued) {
            c->_startQueued = true;
            _startQueue.emplace_back(c);
        }
    }
}

void World::OnComponentEnabledChanged(Component* c) {
    Object* o = c->_object;
    if (!o || !o->_activeInHierarchy || c->_destroyed) return;
    // Before Awake there is nothing to announce: the waking code reads _enabled afterwards and
    // calls OnEnable then.
    if (!c->_awoken) return;
    if (c->_enabled && !c->_enableNotified) {
        c->_enableNotified = true;
        Guarded("OnEnable", [&] { c->OnEnable(); });
        if (!c->_started && !c->_startQueued) {
            c->_startQueued = true;
            _startQueue.emplace_back(c);
        }
    } else if (!c->_enabled && c->_enableNotified) {
        c->_enableNotified = false;
        Guarded("OnDisable", [&] { c->OnDisable(); });
    }
    MarkVisualChange();
}

// An object is active when its parent is, its own switch is on, and it is neither being built nor
// destroyed. If the result is unchanged the walk stops, since the children depend on this object
// only through that flag.
void World::RefreshActive(Object* o) {
    bool parentActive = o->_parent ? o->_parent->_activeInHierarchy : true;
    bool now = parentActive && o->_activeSelf && !o->_building && !o->_destroying;
    if (now == o->_activeInHierarchy) return;
    o->_activeInHierarchy = now;
    MarkVisualChange();
    if (now) {
        // Indexed, with the size read on every turn, because Awake can add components and
        // reallocate the vector. The loop also ends as soon as a hook deactivates the object.
        for (size_t i = 0; i < o->_components.size() && o->_activeInHierarchy; ++i) {
            Component* c = o->_components[i].get();
            if (c->_destroyed) continue;
            if (!c->_awoken) {
                c->_awoken = true;
                Guarded("Awake", [&] { c->Awake(); });
            }
            if (c->_enabled && o->_activeInHierarchy && !c->_enableNotified && !c->_destroyed) {
                c->_enableNotified = true;
                Guarded("OnEnable", [&] { c->OnEnable(); });
                if (!c->_started && !c->_startQueued) {
                    c->_startQueued = true;
                    _startQueue.emplace_back(c);
                }
            }
        }
    } else {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_enableNotified) {
                c->_enableNotified = false;
                Guarded("OnDisable", [&] { c->OnDisable(); });
            }
            // Deactivation ends routines for good, whereas disabling a component only pauses them,
            // so this runs whether or not OnDisable was due.
            StopAll(c);
        }
    }
    // A child's Awake or OnEnable may move it (or a sibling) elsewhere: walk
    // the children as they were, and leave those that moved to their new
    // parent, which refreshed them when they arrived.
    std::vector<Object*> children;
    children.reserve(o->_children.size());
    for (auto& c : o->_children) children.push_back(c.get());
    for (Object* c : children)
        if (c->_parent == o) RefreshActive(c);
}

// Swapping the queue out lets a Start hook queue more components without disturbing the loop; the
// outer while then runs those too, until none are left.
void World::FlushStarts() {
    while (!_startQueue.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(_startQueue);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the tests, so a component skipped because it is inactive now can be
            // queued again by its next OnEnable.
            c->_startQueued = false;
            if (c->_started || c->_destroyed || !c->IsActiveAndEnabled()) continue;
            c->_started = true;
            Guarded("Start", [&] { c->Start(); });
        }
    }
}

void World::SetApplicationPaused(bool paused) {
    // Collected as Refs first, since a pause hook may destroy components or change the lists;
    // those gone by their turn read as null.
    std::vector<Ref<Component>> all;
    for (Group& g : _lanes[0])
        for (Component* c : g.items)
            if (c && c->_awoken && !c->_destroyed) all.emplace_back(c);
    for (auto& ref : all)
        if (Component* c = ref.Get()) Guarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

// ---------------------------------------------------------------- destruction

void World::QueueDestroy(Object* o) {
    std::function<void(Object*)> mark = [&](Object* x) {
        x->_destroying = true;
        for (auto& c : x->_children) mark(c.get());
    };
    mark(o);
    _destroyObjects.emplace_back(o);
    MarkVisualChange();
}

void World::QueueDestroy(Component* c) {
    c->_destroyed = true;
    _destroyComponents.emplace_back(c);
    MarkVisualChange();
}

// Works from parent to child. The active flag drops before the hooks, so OnDisable sees an
// inactive object, and routines are stopped even on components that were not enabled.
void World::DisableTree(Object* o) {
    if (o->_activeInHierarchy) {
        o->_activeInHierarchy = false;
        for (auto& c : o->_components) {
            if (c->_enableNotified) {
                c->_enableNotified = false;
                Guarded("OnDisable", [&] { c->OnDisable(); });
            }
        }
    }
    for (auto& c : o->_components) StopAll(c.get());
    for (size_t i = 0; i < o->_children.size(); ++i) DisableTree(o->_children[i].get());
}

// Collects the components in _dying as plain pointers; ForgetDestroyedComponents must consume them
// before the objects are deleted. OnDestroy goes only to components that were awoken, and clearing
// _awoken first makes it a single call.
void World::DestroyHooks(Object* o) {
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        c->_destroyed = true;
        _dying.push_back(c);
        if (c->_awoken) {
            c->_awoken = false;
            Guarded("OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (size_t i = 0; i < o->_children.size(); ++i) DestroyHooks(o->_children[i].get());
}

namespace {
int OrderOf(Component* c) { return c->Type() ? c->Type()->executionOrder : 0; }
}  // namespace

World::Group* World::FindGroup(Lane& lane, int order) {
    auto it = std::lower_bound(lane.begin(), lane.end(), order, [](const Group& g, int o) { return g.order < o; });
    return it != lane.end() && it->order == order ? &*it : nullptr;
}

// Keeps groups in ascending order. With groups -10, 0 and 5, asking for 3 finds the position of 5
// and inserts there. The reference lasts only until the next insertion into the lane.
World::Group& World::GroupFor(Lane& lane, int order) {
    auto it = std::lower_bound(lane.begin(), lane.end(), order, [](const Group& g, int o) { return g.order < o; });
    if (it == lane.end() || it->order != order) {
        it = lane.insert(it, Group{});
        it->order = order;
    }
    return *it;
}

void World::Place(Component* c) {
    int order = OrderOf(c);
    for (int k = 0; k < 4; ++k) {
        // Bit k-1 of _idlePasses rules out lane k. With a value of 5 (binary 101), lanes 1 and 3
        // are skipped, so the component lands in lane 0 and in lane 2, the update pass.
        if (k > 0 && (c->_idlePasses & (1 << (k - 1)))) {
            c->_slots[k] = -1;
            continue;
        }
        Group& g = GroupFor(_lanes[k], order);
        c->_slots[k] = int32_t(g.items.size());
        g.items.push_back(c);
    }
}

// Finds the group by the component's execution order, so that order must still be what it was when
// Place ran.
void World::Forget(Component* c) {
    // The slots keep their places, so a pass over a list that is under way
    // still finds the ones after them.
    int order = -1;
    bool known = false;
    for (int k = 0; k < 4; ++k) {
        int32_t& slot = c->_slots[k];
        if (slot < 0) continue;
        if (!known) order = OrderOf(c), known = true;
        if (Group* g = FindGroup(_lanes[k], order);
            g && size_t(slot) < g->items.size() && g->items[size_t(slot)] == c) {
            g->items[size_t(slot)] = nullptr;
            ++g->holes;
        }
        slot = -1;
    }
}

void World::ForgetDestroyedComponents() {
    for (Component* c : _dying) Forget(c);
    if (!_dying.empty()) std::erase_if(_updatableAdded, [](Component* c) { return c->_destroyed; });
    _dying.clear();
}

// The order matters: hooks need the object intact and still linked, and the lists must drop their
// pointers while the components can still be read. Detaching comes last.
void World::DestroyNow(Object* o) {
    o->_destroying = true;
    DisableTree(o);
    DestroyHooks(o);
    ForgetDestroyedComponents();
    std::unique_ptr<Object> owned = DetachFromParent(o);
    // `owned` deletes the object, its components and its children here.
}

// ---------------------------------------------------------------- routines

void Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    World& w = World::Current();
    Component* owner = awaiting.promise().owner.Get();
    RoutineId child = w.Start(owner, std::move(*this));
    if (w.IsRunning(child)) {
        awaiting.promise().wait = WaitRequest{WaitKind::Routine, 0, 0, {}, child.value};
    } else {
        awaiting.promise().wait = WaitRequest{WaitKind::Routine, 0, 0, {}, 0};
    }
}

RoutineId World::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner || !owner->IsActiveAndEnabled()) {
        // Like a routine started on an inactive object: it never runs.
        if (owner) log::Warn("routine", "not started: '{}' is inactive", owner->Name());
        return {};
    }
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = _nextRoutine++;
    rec->owner = owner;
    // The record now owns the coroutine frame, which is destroyed in RunScheduledRoutines or in
    // the world's destructor.
    rec->handle = routine.Release();
    rec->handle.promise().owner = owner;
    rec->handle.promise().id = rec->id;
    // Records live on the heap, so this pointer survives _routines growing while the routine
    // starts others.
    RoutineRecord* r = rec.get();
    _routines.push_back(std::move(rec));
    Resume(*r);
    return RoutineId{r->id};
}

// Runs the routine to its next suspension or its end, then turns its wait into a deadline. A
// finished routine is only flagged, not destroyed, because it may have been resumed from inside a
// pass over _routines.
void World::Resume(RoutineRecord& r) {
    if (r.done || !r.handle) return;
    auto h = r.handle;
    h.promise().wait = WaitRequest{};
    h.resume();
    if (h.done()) {
        if (h.promise().error) log::Fault("routine", h.promise().error);
        r.done = true;
    } else {
        const WaitRequest& w = h.promise().wait;
        r.frameStarted = _frame;
        // Seconds count on the scaled clock, RealSeconds on the raw one: at time scale 0.5, a wait
        // of 1 second takes about 2 real seconds, and at scale 0 it does not end.
        if (w.kind == WaitKind::Seconds) r.waitUntil = _time + w.seconds;
        if (w.kind == WaitKind::RealSeconds) r.waitUntil = _realTime + w.seconds;
        r.waitingFor = 0;
        if (w.kind == WaitKind::Routine && w.routine == 0) {
            // The awaited routine ended at once: go on now.
            Resume(r);
            return;
        }
    }
    if (r.done) {
        uint64_t finished = r.id;
        // Parents waiting on this routine go on at once.
        for (size_t i = 0; i < _routines.size(); ++i) {
            RoutineRecord& p = *_routines[i];
            if (!p.done && p.handle && p.handle.promise().wait.kind == WaitKind::Routine &&
                p.handle.promise().wait.routine == finished) {
                Resume(p);
            }
        }
    }
}

// End-of-frame and fixed-step waits can end in the frame they began. The rest are tested only in
// the Frame phase of a later frame, so even a zero-second wait lasts until the next frame.
bool World::WaitDone(const RoutineRecord& r, WaitKind phase) const {
    const WaitRequest& w = r.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame && r.frameStarted <= _frame;
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep;
        default:
            break;
    }
    if (phase != WaitKind::Frame || r.frameStarted >= _frame) return false;
    switch (w.kind) {
        case WaitKind::Frame:
            return true;
        case WaitKind::Frames:
            // Three frames requested in frame 10 end in frame 13; a count of 0 or less acts as 1.
            return _frame - r.frameStarted >= std::max(1, w.count);
        case WaitKind::Seconds:
            return _time >= r.waitUntil;
        case WaitKind::RealSeconds:
            return _realTime >= r.waitUntil;
        case WaitKind::Until: {
            bool ok = false;
            Guarded("routine condition", [&] { ok = w.until && w.until(); });
            return ok;
        }
        case WaitKind::Routine:
            // Resume normally wakes the parent directly; this covers an awaited routine that was
            // stopped, so the parent goes on in a later pass.
            return !IsRunning(RoutineId{w.routine});
        default:
            return false;
    }
}

void World::RunScheduledRoutines(WaitKind phase) {
    // Routines started during the pass lie beyond n and wait for the next one. Removal happens
    // after the loop, so indices stay valid.
    size_t n = _routines.size();
    for (size_t i = 0; i < n && i < _routines.size(); ++i) {
        RoutineRecord& r = *_routines[i];
        if (r.done || !r.handle) continue;
        Component* owner = r.owner.Get();
        if (!owner || owner->_destroyed || !owner->IsActiveAndEnabled()) {
            // A deactivated or destroyed owner ends its routines; a merely
            // disabled one keeps them paused until it is enabled again.
            if (!owner || owner->_destroyed || !owner->GetObject()->ActiveInHierarchy()) r.done = true;
            continue;
        }
        if (WaitDone(r, phase)) Resume(r);
    }
    std::erase_if(_routines, [](const std::unique_ptr<RoutineRecord>& r) {
        if (!r->done) return false;
        if (r->handle) r->handle.destroy();
        return true;
    });
}

// Only flags the record: a routine may stop itself while running, when its frame cannot be
// destroyed. The next scheduled pass removes it.
void World::Stop(RoutineId id) {
    for (auto& r : _routines)
        if (r->id == id.value) r->done = true;
}

void World::StopAll(const Component* owner) {
    for (auto& r : _routines)
        if (r->owner.Get() == owner) r->done = true;
}

// Ids count up and are not reused, so an id whose record has been removed simply reads as not
// running.
bool World::IsRunning(RoutineId id) const {
    if (!id) return false;
    for (auto& r : _routines)
        if (r->id == id.value) return !r->done;
    return false;
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(std::string name) { _pendingScene = std::move(name); }

void World::PerformSceneLoad() {
    std::string name = *_pendingScene;
    // Emptied before any hook runs, so a LoadScene call made by a hook or the builder is kept for
    // the next Step.
    _pendingScene.reset();
    // Gathered first because DestroyNow removes entries from _roots.
    std::vector<Object*> doomed;
    for (auto& root : _roots)
        if (!IsPersistentRoot(root.get())) doomed.push_back(root.get());
    for (Object* o : doomed) DestroyNow(o);
    // Set after the old scene's hooks and before the builder, since Make stamps new objects with
    // this id.
    _active = Scene{_nextSceneId++, name, false};
    bool ok = false;
    if (_builder) {
        Guarded("scene load", [&] { ok = _builder(*this, name); });
    }
    if (!ok) log::Error("scene", "scene '{}' could not be built", name);
    _active.built = ok;
    _active.loaded = true;
    SceneLoaded.Invoke(_active);
}

// ---------------------------------------------------------------- the frame

void World::CompactUpdateList() {
    if (!_updatableAdded.empty()) {
        // Attachment order is sequence order, and every newcomer follows
        // all that are placed: each joins the end of its group.
        std::stable_sort(_updatableAdded.begin(), _updatableAdded.end(),
                         [](Component* a, Component* b) { return OrderOf(a) < OrderOf(b); });
        for (Component* c : _updatableAdded) Place(c);
        _updatableAdded.clear();
    }
    // Cleared slots are skipped cheaply; a group is closed up when a good
    // share of it is empty.
    for (Lane& lane : _lanes)
        for (size_t gi = 0; gi < lane.size(); ++gi) {
            Group& g = lane[gi];
            // Closing up needs more than 32 holes and over a quarter of the group: 33 holes in 100
            // slots qualify, 33 in 200 do not.
            if (g.holes <= 32 || g.holes * 4 <= g.items.size()) continue;
            std::erase(g.items, nullptr);
            g.holes = 0;
            const int k = int(&lane - _lanes);
            // Items have shifted, and Forget relies on the stored index, so every slot is
            // renumbered.
            for (size_t i = 0; i < g.items.size(); ++i) g.items[i]->_slots[k] = int32_t(i);
        }
}

// A component attached during one pass is placed at the start of the next, so one created in
// Update can get LateUpdate in the same frame.
template <class Fn>
void World::ForEachUpdatable(int pass, const Fn& fn) {
    CompactUpdateList();
    // Nothing joins or closes up the lists during a pass: newcomers wait
    // in _updatableAdded.
    Lane& lane = _lanes[pass + 1];
    const uint8_t bit = uint8_t(1 << pass);
    for (size_t gi = 0; gi < lane.size(); ++gi) {
        std::vector<Component*>& items = lane[gi].items;
        const size_t n = items.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = items[i];
            // Requiring _started keeps the pass hook from running before Start.
            if (!c || !c->_started || c->_destroyed || !c->_enabled || !c->_object->_activeInHierarchy) continue;
            fn(c);
            // Still in its slot, it lives; a class that gave the pass up leaves it.
            if (items[i] == c && (c->_idlePasses & bit)) {
                items[i] = nullptr;
                c->_slots[pass + 1] = -1;
                ++lane[gi].holes;
            }
        }
    }
}

void World::Step(double realSeconds) {
    World* saved = g_current;
    g_current = this;
    ++_frame;
    _realTime += realSeconds;
    // With the default cap, a 0.5 s gap moves _realTime by 0.5 but the unscaled delta by only 1/3;
    // at time scale 0.5, _time advances by about 0.167.
    _unscaledDelta = std::min(realSeconds, _maxDelta);
    _deltaTime = _unscaledDelta * _timeScale;
    _time += _deltaTime;

    if (_pendingScene) PerformSceneLoad();

    _fixedAccumulator += _deltaTime;
    // At most 8 steps, or 0.16 s, run per frame. A delta of 1/3 s leaves about 0.173, which is
    // dropped below so that the backlog cannot grow; a remainder of up to one step carries over.
    for (int i = 0; i < 8 && _fixedAccumulator >= FixedDeltaTime(); ++i) {
        _fixedAccumulator -= FixedDeltaTime();
        FlushStarts();
        ForEachUpdatable(0, [](Component* c) { Guarded("FixedUpdate", [&] { c->FixedUpdate(); }); });
        FlushStarts();
        RunScheduledRoutines(WaitKind::FixedStep);
    }
    if (_fixedAccumulator > FixedDeltaTime()) _fixedAccumulator = 0;

    BeforeUpdate.Invoke();
    FlushStarts();
    ForEachUpdatable(1, [](Component* c) { Guarded("Update", [&] { c->Update(); }); });
    FlushStarts();
    RunScheduledRoutines(WaitKind::Frame);
    AfterRoutines.Invoke();
    FlushStarts();
    ForEachUpdatable(2, [](Component* c) { Guarded("LateUpdate", [&] { c->LateUpdate(); }); });

    if (drawHook) Guarded("draw", drawHook);
    FlushStarts();
    RunScheduledRoutines(WaitKind::EndOfFrame);

    // Destruction at one point in the frame.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        std::vector<Ref<Object>> objects;
        objects.swap(_destroyObjects);
        // An object already gone with an ancestor reads as absent here.
        for (auto& ref : objects)
            if (Object* o = ref.Get()) DestroyNow(o);
        std::vector<Ref<Component>> comps;
        comps.swap(_destroyComponents);
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            Object* o = c->_object;
            if (c->_enableNotified) {
                c->_enableNotified = false;
                Guarded("OnDisable", [&] { c->OnDisable(); });
            }
            StopAll(c);
            if (c->_awoken) {
                c->_awoken = false;
                Guarded("OnDestroy", [&] { c->OnDestroy(); });
            }
            // Both lists hold plain pointers, so they let go of the component before the erase
            // below deletes it.
            Forget(c);
            std::erase(_updatableAdded, c);
            std::erase_if(o->_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }
    EndOfFrame.Invoke();
    // Restores the caller's world; if there was none, this one stays current between frames.
    g_current = saved ? saved : this;
}

}  // namespace engine

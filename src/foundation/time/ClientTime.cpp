/*
 * Adds the frame's game time to a counter in each pending registration and calls its listener when
 * the interval has filled. Register appends to _items, Update drives Tick, and Tick walks the list
 * by position. Entries therefore leave the list only between passes: Unregister merely marks them
 * during one, and Tick erases them at its end.
 */
#include "foundation/time/ClientTime.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

engine::Ref<ClientTime> ClientTime::_instance;

void ClientTime::Describe(engine::Fields<ClientTime>& f) { f.Base<engine::Component>(); }

void ClientTime::Awake() {
    if (ClientTime* live = _instance.Get(); live && live != this) {
        // Takes the whole object away, with whatever else sits on it, not just this component.
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
}

void ClientTime::Register(ClientTimeListener listener, float interval, int loop) {
    auto cb = std::make_unique<TimeCallback>();
    if (const engine::Handle* owner = listener.owner.Get(); owner && listener.call)
        cb->_event.Add(owner, listener.call);
    cb->_listener = std::move(listener);
    cb->_loop = loop == 0 ? 1 : loop;
    cb->_tick = 0;
    cb->_interval = interval;
    _items.push_back(std::move(cb));
}

void ClientTime::Unregister(const ClientTimeListener& listener) {
    if (listener.IsNone()) return;
    for (size_t i = 0; i < _items.size(); ++i) {
        TimeCallback& cb = *_items[i];
        if (cb._removed || !(cb._listener == listener)) continue;
        if (_passing) {
            // Positions must hold still until the pass is over: mark it so
            // that it is not called again, and drop it afterwards.
            cb._removed = true;
        } else {
            _items.erase(_items.begin() + std::ptrdiff_t(i));
        }
        return;
    }
}

void ClientTime::Update() {
    if (_instance.Get() != this) return;
    Tick(float(engine::World::Current().DeltaTime()));
}

void ClientTime::Tick(float delta) {
    _passing = true;
    // Listeners may register during the pass; fixing the count here leaves newcomers for the next
    // one. Entries sit behind unique_ptr, so cb stays valid when the vector grows.
    const size_t n = _items.size();
    for (size_t i = 0; i < n; ++i) {
        TimeCallback& cb = *_items[i];
        if (cb._removed || cb._loop == 0) continue;
        cb._tick += delta;
        if (cb._tick < cb._interval) continue;
        // Keeps the overshoot so that the rhythm does not drift: with interval 1, a tick of 1.2
        // leaves 0.2. One pass makes at most one call per entry, so 3.5 leaves 2.5 and the backlog
        // is worked off in later passes.
        cb._tick -= cb._interval;
        if (cb._loop > 0 && --cb._loop == 0) _buryIndices.push_back(int(i));
        cb._event.Invoke(cb._interval);
    }
    _passing = false;
    for (auto it = _buryIndices.rbegin(); it != _buryIndices.rend(); ++it) _items[size_t(*it)]->_removed = true;
    _buryIndices.clear();
    // Also drop registrations whose receiver is gone: nobody is left to call.
    std::erase_if(_items, [](const std::unique_ptr<TimeCallback>& cb) { return cb->_removed || !cb->_listener.owner; });
}

#pragma once
// Listener lists. Each listener may have an owner; once the owner is
// destroyed the listener is dropped, so game code rarely unsubscribes.
// Adding or removing listeners while the event is being raised is safe:
// listeners added during a call are not called until the next one.

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

using ListenerId = uint64_t;

namespace detail {
ListenerId NextListenerId();

/// Identifies a member-function listener so that it can be removed again
/// by naming the same owner and method.
struct MethodKey {
    uint32_t slot = 0;
    unsigned char bytes[16] = {};
    bool set = false;
    bool operator==(const MethodKey& o) const {
        return set && o.set && slot == o.slot && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
    }
};

template <class M>
MethodKey MakeMethodKey(const Handle* owner, M method) {
    static_assert(sizeof(M) <= 16);
    MethodKey k;
    k.slot = owner ? owner->HandleSlot() : 0;
    std::memcpy(k.bytes, &method, sizeof(M));
    k.set = true;
    return k;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    /// Adds a listener that lives as long as the event.
    ListenerId Add(Function fn) { return Push(nullptr, std::move(fn), {}); }

    /// Adds a listener that is dropped when `owner` is destroyed.
    ListenerId Add(const Handle* owner, Function fn) { return Push(owner, std::move(fn), {}); }

    /// Adds `owner->method` as a listener; Remove(owner, method) takes it off.
    template <class C, class R, class... P>
    ListenerId Add(C* owner, R (C::*method)(P...)) {
        return Push(
            owner, [owner, method](Args... a) { (owner->*method)(a...); }, detail::MakeMethodKey(owner, method));
    }

    void Remove(ListenerId id) {
        for (auto& l : _listeners)
            if (l.id == id) l.removed = true;
        Compact();
    }

    template <class C, class R, class... P>
    void Remove(C* owner, R (C::*method)(P...)) {
        auto key = detail::MakeMethodKey(owner, method);
        for (auto& l : _listeners)
            if (!l.removed && l.key == key) {
                l.removed = true;
                break;
            }
        Compact();
    }

    /// Removes every listener owned by `owner`.
    void RemoveOwner(const Handle* owner) {
        if (!owner) return;
        Ref<const Handle> r(owner);
        for (auto& l : _listeners)
            if (l.hasOwner && l.owner == r) l.removed = true;
        Compact();
    }

    void Clear() {
        for (auto& l : _listeners) l.removed = true;
        Compact();
    }

    /// True when at least one live listener is attached.
    bool HasListeners() const {
        for (auto& l : _listeners)
            if (!l.removed && (!l.hasOwner || l.owner)) return true;
        return false;
    }
    int Count() const {
        int n = 0;
        for (auto& l : _listeners)
            if (!l.removed && (!l.hasOwner || l.owner)) ++n;
        return n;
    }

    /// Calls every live listener in the order added. A listener that throws
    /// is logged as a fault; the others still run.
    void Invoke(Args... args) {
        ++_depth;
        size_t n = _listeners.size();
        for (size_t i = 0; i < n && i < _listeners.size(); ++i) {
            if (_listeners[i].removed) continue;
            if (_listeners[i].hasOwner && !_listeners[i].owner) {
                _listeners[i].removed = true;
                continue;
            }
            Function fn = _listeners[i].fn;  // the listener may remove itself
            try {
                fn(args...);
            } catch (...) {
                log::Fault("event listener", std::current_exception());
            }
        }
        --_depth;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Listener {
        ListenerId id;
        Ref<const Handle> owner;
        bool hasOwner;
        bool removed;
        detail::MethodKey key;
        Function fn;
    };

    ListenerId Push(const Handle* owner, Function fn, detail::MethodKey key) {
        ListenerId id = detail::NextListenerId();
        _listeners.push_back({id, Ref<const Handle>(owner), owner != nullptr, false, key, std::move(fn)});
        return id;
    }

    void Compact() {
        if (_depth > 0) return;
        std::erase_if(_listeners, [](const Listener& l) { return l.removed || (l.hasOwner && !l.owner); });
    }

    std::vector<Listener> _listeners;
    int _depth = 0;
};

}  // namespace engine

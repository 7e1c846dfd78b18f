#pragma once
// Checked handles. Every object a Ref can point at derives from Handle and
// owns one slot of a process-wide table; destroying the object bumps the
// slot's generation, so every Ref to it reads as absent from then on while
// still comparing by identity.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Handle {
public:
    Handle();
    virtual ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    uint32_t HandleSlot() const { return _slot; }
    uint32_t HandleGeneration() const { return _generation; }

private:
    uint32_t _slot;
    uint32_t _generation;
};

namespace detail {
// One slot of the table: the object and the generation a live Ref must carry.
struct HandleEntry {
    Handle* object = nullptr;
    uint32_t generation = 1;
};
// The table's slots as they stand: kept up to date whenever the table grows,
// so that resolving a Ref, the commonest step of the frame, is inlined.
// Constant-initialised, so a Ref resolved before the table exists reads absent.
extern HandleEntry* g_handleEntries;
extern size_t g_handleEntryCount;

inline Handle* ResolveHandle(uint32_t slot, uint32_t generation) {
    if (slot >= g_handleEntryCount) return nullptr;
    const HandleEntry& e = g_handleEntries[slot];
    return e.generation == generation ? e.object : nullptr;
}
}  // namespace detail

/// Thrown when code goes through a Ref whose object is gone.
class DeadReference : public std::runtime_error {
public:
    explicit DeadReference(const char* type);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            const Handle* h = object;
            _slot = h->HandleSlot();
            _generation = h->HandleGeneration();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {
        if (!other.Get()) {
            _slot = other.Slot();
            _generation = other.Generation();
        }
    }

    /// The object, or null once it has been destroyed.
    T* Get() const {
        if (_slot == 0) return nullptr;
        Handle* h = detail::ResolveHandle(_slot, _generation);
        return h ? static_cast<T*>(h) : nullptr;
    }
    T* operator->() const {
        T* p = Get();
        if (!p) throw DeadReference(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when this Ref was never set (as opposed to set and now dead).
    bool IsUnset() const { return _slot == 0; }

    uint32_t Slot() const { return _slot; }
    uint32_t Generation() const { return _generation; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _slot == other.Slot() && _generation == other.Generation();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return *this == Ref<T>(const_cast<T*>(other)); }

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Checked downcast: empty when the object is gone or of another type.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept { return (size_t(r.Slot()) << 32) ^ r.Generation(); }
};

#pragma once
// Component: the unit of behaviour on an object. The engine calls its hooks:
//
//   Awake      once, when its object is first active (inside instantiation,
//              after the fields are loaded)
//   OnEnable   each time it becomes enabled and active
//   Start      once, before its first Update (never inside instantiation)
//   Update, LateUpdate, FixedUpdate   every frame / fixed step while enabled
//              (a component whose class leaves one of these to the empty
//              version here is not visited in that pass again: an override
//              that calls Component's own version gives its pass up too)
//   OnDisable  when it stops being enabled or active, and before destruction
//   OnDestroy  when destroyed (only if it was awoken)
//
// A component is owned by its object and destroyed with it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Transform;
class World;

class Component : public Handle {
public:
    Component() = default;
    ~Component() override;

    static void Describe(Fields<Component>& f);

    Object* GetObject() const { return _object; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsAwoken() const { return _awoken; }

    /// Fields of this component were written through its field table (by an
    /// animation or a tween) rather than its setters: refresh whatever was
    /// derived from them.
    virtual void OnFieldsWritten() {}

    /// The described type of this component (its most-derived registered type).
    const TypeInfo* Type() const;

    /// Starts `routine`, running it to its first wait now.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Shortcuts onto the object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { Idle(kUpdatePass); }
    virtual void LateUpdate() { Idle(kLatePass); }
    virtual void FixedUpdate() { Idle(kFixedPass); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application was minimised (true) or restored (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class World;

    // The frame passes, as bits: a set bit means the class does nothing there.
    static constexpr uint8_t kFixedPass = 1, kUpdatePass = 2, kLatePass = 4;
    void Idle(uint8_t pass) { _idlePasses |= pass; }
    uint8_t _idlePasses = 0;
    // Where this component sits in its world's list of every component and
    // in the lists of the three passes (-1: not there), within the group of
    // its execution order, so destruction clears it at once.
    int32_t _slots[4] = {-1, -1, -1, -1};

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableNotified = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    uint64_t _sequence = 0;
    mutable const TypeInfo* _type = nullptr;
};

}  // namespace engine

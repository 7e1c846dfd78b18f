/*
 * Forwards a component's queries to its object and its routine and enabled changes to the current
 * world.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::Describe(Fields<Component>& f) {
    f.Name("Component");
    f.Add("enabled", &Component::_enabled);
}

Transform* Component::GetTransform() const { return _object ? _object->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    // Static because a reference is returned and must outlive the call.
    static const std::string none;
    return _object ? _object->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Told after the flag has changed; without a world only the flag is set.
    if (World* w = World::CurrentOrNull()) w->OnComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _object && _object->ActiveInHierarchy() && !_destroyed;
}

const TypeInfo* Component::Type() const {
    // typeid sees the most-derived class only once construction is complete, so an earlier call
    // would cache a base.
    if (!_type) _type = FindType(std::type_index(typeid(*this)));
    return _type;
}

RoutineId Component::StartRoutine(Routine routine) { return World::Current().Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { World::Current().Stop(id); }
void Component::StopAllRoutines() { World::Current().StopAll(this); }

}  // namespace engine

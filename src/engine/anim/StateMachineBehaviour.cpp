/*
 * Makes an independent copy of a behaviour at run time, through the registered type description
 * rather than a copy constructor. The pattern's dynamic type picks what is created, and its
 * described fields are then copied across one at a time.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <typeindex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<StateMachineBehaviour> CloneBehaviour(const StateMachineBehaviour& pattern) {
    const TypeInfo* type = FindType(std::type_index(typeid(pattern)));
    if (!type || !type->create || !type->fromHandle) {
        log::Error("anim", "state behaviour {} is not a registered described type", DottedTypeName(typeid(pattern)));
        return nullptr;
    }
    void* raw = type->create();
    // create returns the most-derived object, and ToDeclaring turns that into its base pointer.
    // Both are kept, since the two addresses may differ.
    auto* asBase = static_cast<StateMachineBehaviour*>(type->ToDeclaring(raw, TypeOf<StateMachineBehaviour>()));
    if (!asBase) {
        log::Error("anim", "state behaviour {} does not declare StateMachineBehaviour as its base", type->name);
        type->destroy(raw);
        return nullptr;
    }
    // Walk both objects' fields in the same order and copy value by value.
    Handle* srcHandle = const_cast<StateMachineBehaviour*>(&pattern);
    std::vector<std::pair<const FieldInfo*, void*>> from, to;
    type->ForEachField(type->fromHandle(srcHandle), [&](const FieldInfo& f, void* v) { from.emplace_back(&f, v); });
    type->ForEachField(raw, [&](const FieldInfo& f, void* v) { to.emplace_back(&f, v); });
    // A field whose type has no copy function keeps the value create gave it.
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].first->type->copy) from[i].first->type->copy(to[i].second, from[i].second);
    // The deleter ignores the base pointer it receives and hands raw back, because destroy pairs
    // with what create returned.
    auto destroy = type->destroy;
    return std::shared_ptr<StateMachineBehaviour>(asBase, [raw, destroy](StateMachineBehaviour*) { destroy(raw); });
}

}  // namespace engine

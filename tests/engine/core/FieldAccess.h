#pragma once
// Reaches a designer field through the type's field table, as content does.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace testing_support {

/// Where the field `name` of `obj` lies (its own fields first, then its
/// bases'), or null. A component is looked up as the type it really is, so
/// a pointer to its base will do.
template <class T>
void* FindFieldValue(T* obj, const char* name) {
    const engine::TypeInfo* type = engine::TypeOf<T>();
    void* self = obj;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        type = obj->Type();
        self = type->fromHandle(obj);
    }
    void* found = nullptr;
    type->ForEachField(self, [&](const engine::FieldInfo& f, void* at) {
        if (!found && f.name == name) found = at;
    });
    return found;
}

/// Sets the field `name` of `obj`; a missing field fails the test.
template <class V, class T>
void SetField(T* obj, const char* name, V value) {
    if (void* at = FindFieldValue(obj, name))
        *static_cast<V*>(at) = std::move(value);
    else
        ADD_FAILURE() << "no field " << name;
}

/// The field `name` of `obj`; a missing field throws.
template <class V, class T>
V& FieldOf(T* obj, const char* name) {
    if (void* at = FindFieldValue(obj, name)) return *static_cast<V*>(at);
    throw std::runtime_error(std::string("no field ") + name);
}

}  // namespace testing_support

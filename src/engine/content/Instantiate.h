#pragma once
// Making objects at run time: from a template (a fresh tree built from its
// plan) or from a live object (a copy through the field tables). Either way
// the new objects wake inside the call, after every field is set.
//
//   Object* row = Instantiate(rowTemplate, list->GetObject());
//   Object* copy = Instantiate(cardObject, hand);

#include "engine/content/Template.h"
#include "engine/core/Object.h"

namespace engine {

/// A new tree from `tmpl` under `parent` (a root when null). With
/// `worldPositionStays` the template's placement is kept in world space.
/// Null (and a fault) when the template is missing.
Object* Instantiate(const Template* tmpl, Object* parent = nullptr, bool worldPositionStays = false);
Object* Instantiate(const Ref<Template>& tmpl, Object* parent = nullptr, bool worldPositionStays = false);
/// The template `name`, loaded through Resources.
Object* Instantiate(std::string_view templateName, Object* parent = nullptr, bool worldPositionStays = false);

/// A copy of `original` and its subtree. With no parent the copy is a root
/// standing where the original stands; under `parent` it keeps the
/// original's local placement unless `worldPositionStays`.
Object* Instantiate(const Object* original, Object* parent = nullptr, bool worldPositionStays = false);

/// Copies the component's object and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Object* parent = nullptr,
                                                        bool worldPositionStays = false) {
    if (!original || !original->GetObject()) return nullptr;
    const Object* from = original->GetObject();
    Object* copy = Instantiate(from, parent, worldPositionStays);
    if (!copy) return nullptr;
    const auto& a = from->Components();
    const auto& b = copy->Components();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].get() == original) return dynamic_cast<T*>(b[i].get());
    return nullptr;
}

}  // namespace engine

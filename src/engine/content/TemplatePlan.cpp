/*
 * Finds objects by reference path, both in the plan and in the built world. ApplyContext::Resolve
 * and PlanLookup::Find follow the same path rules, one on live objects and one on planned ones, so
 * a change to one belongs in the other too; otherwise a reference could pass its check and then
 * resolve differently. Both return null when nothing matches.
 */
#include "engine/content/TemplatePlan.h"

#include "engine/core/World.h"

namespace engine {

Object* ApplyContext::Resolve(std::string_view path) const {
    if (path.empty() || path == ".") return root;
    if (path.front() == '/') {
        path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (!world) return nullptr;
        for (Object* r : world->Roots()) {
            if (r->IsDestroying() || r->Name() != first) continue;
            if (slash == std::string_view::npos) return r;
            // Root names may repeat, so a miss below one root moves on to the next. For
            // "/UI/Panel", a first UI without a Panel does not end the search.
            if (Object* o = r->Find(path.substr(slash + 1))) return o;
        }
        return nullptr;
    }
    return root ? root->Find(path) : nullptr;
}

const PlanObject* PlanLookup::Find(std::string_view path, bool& checkable) const {
    checkable = true;
    if (path.empty() || path == ".") return root;
    if (path.front() == '/') {
        if (!sceneRoots) {
            // Tells the caller that null means "cannot be known" here and not "absent".
            checkable = false;
            return nullptr;
        }
        path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (const PlanObject& r : *sceneRoots) {
            if (r.name != first) continue;
            if (slash == std::string_view::npos) return &r;
            if (const PlanObject* o = r.FindPath(path.substr(slash + 1))) return o;
        }
        return nullptr;
    }
    return root ? root->FindPath(path) : nullptr;
}

PlanComponent* PlanObject::FindComponent(const TypeInfo* type) {
    for (auto& c : components)
        if (c.type == type) return &c;
    return nullptr;
}

// Accepts subclasses, unlike FindComponent, which wants the exact type.
const PlanComponent* PlanObject::FindComponentOfKind(const TypeInfo* type) const {
    for (auto& c : components)
        if (c.type->IsA(type)) return &c;
    return nullptr;
}

PlanObject* PlanObject::FindChild(std::string_view childName) {
    for (auto& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

const PlanObject* PlanObject::FindChild(std::string_view childName) const {
    for (auto& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

// Goes down one name at a time: "A/B" finds child A, then B inside it. A missing step ends the
// walk with null.
const PlanObject* PlanObject::FindPath(std::string_view path) const {
    const PlanObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        cur = cur->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives null, so the result is a true descendant.
    return cur == this ? nullptr : cur;
}

}  // namespace engine

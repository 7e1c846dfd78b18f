#pragma once
// The build plan a template or scene is compiled into. Loading turns the
// parsed description (with everything it extends and nests) into a tree of
// PlanObjects whose field writes are ready-made setters, so building objects
// from it walks no text: it creates objects, adds components, runs the
// setters and resolves references. Plans are values: extending a template
// starts from a copy of its plan and appends the overrides.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Component;
class Object;
class World;
struct PlanObject;

/// What a setter sees while objects are built: the object its references
/// are relative to (the root of the template that wrote them).
struct ApplyContext {
    Object* root = nullptr;
    World* world = nullptr;
    /// The object a reference path names: "Body/Text" below the root, "."
    /// the root itself, "/Root/Path" from a root of the world. Null when absent.
    Object* Resolve(std::string_view path) const;
};

/// Writes one compiled value into the storage it belongs to.
using ValueSetter = std::function<void(void* slot, const ApplyContext& ctx)>;

/// What a deferred check sees once a plan is complete: the objects around
/// the write that made it.
struct PlanLookup {
    const PlanObject* root = nullptr;                     // the root of the write's template
    const std::vector<PlanObject>* sceneRoots = nullptr;  // set while a scene is checked
    /// The planned object a reference path names, or null. `checkable` is
    /// false when the path cannot be known here (absolute outside a scene).
    const PlanObject* Find(std::string_view path, bool& checkable) const;
};

/// A check that can only run once the whole plan is known (a reference to
/// an object that a later sibling adds, an action on such an object).
using PlanCheck = std::function<void(const PlanLookup&)>;

/// One field write on a component; `field` null hands the setter the
/// component itself (the placement shorthands use this).
struct FieldWrite {
    const TypeInfo* declaring = nullptr;
    const FieldInfo* field = nullptr;
    ValueSetter setter;
    int rootUp = 0;  // how many parents up the writing template's root is
    std::vector<PlanCheck> checks;
};

struct PlanComponent {
    const TypeInfo* type = nullptr;
    std::vector<FieldWrite> writes;
};

struct PlanObject {
    std::string name;
    bool active = true;
    std::optional<std::string> tag;
    std::optional<int> layer;
    bool rect = false;                      // placed by a rectangle (interface objects)
    std::vector<PlanComponent> components;  // the Transform's writes first
    std::vector<PlanObject> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    PlanComponent* FindComponent(const TypeInfo* type);
    /// The first component of `type` or a subclass of it.
    const PlanComponent* FindComponentOfKind(const TypeInfo* type) const;
    PlanObject* FindChild(std::string_view name);
    const PlanObject* FindChild(std::string_view name) const;
    /// A descendant by "A/B" path.
    const PlanObject* FindPath(std::string_view path) const;
};

}  // namespace engine

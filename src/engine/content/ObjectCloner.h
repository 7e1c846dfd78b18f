#pragma once
// ObjectCloner: copies a live object and its subtree through the field
// tables. Every component's described fields are copied; a reference to an
// object or component inside the copied subtree is pointed at its copy,
// and one to anything outside keeps pointing there. Shared records are
// shared, not copied (screens keep the records the player replaces).

#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class ObjectCloner {
public:
    /// The copy, built under `parent` (a root when null) with every field
    /// copied but not yet woken: the caller finishes building it.
    static Object* Clone(World& world, const Object& original, Object* parent);

    /// Copies a value of `type` from `src` to `dst` (maps and lists deeply).
    static void CopyValue(const TypeInfo* type, void* dst, const void* src);
    /// Points every reference inside the value at its copy when it has one.
    static void Remap(const TypeInfo* type, void* value, const std::unordered_map<Handle*, Handle*>& copies);

private:
    struct Pair {
        const Object* from;
        Object* to;
    };
    static Object* CreateTree(World& world, const Object& original, Object* parent, std::vector<Pair>& pairs,
                              std::unordered_map<Handle*, Handle*>& copies);
};

}  // namespace engine

/*
 * Clones in two passes. CreateTree first makes every object and component and records each
 * original beside its copy; Clone then copies field values and redirects references through that
 * record. The passes can't be merged, since a field may refer to something later in the tree whose
 * copy would not exist yet.
 */
#include "engine/content/ObjectCloner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void ObjectCloner::CopyValue(const TypeInfo* type, void* dst, const void* src) {
    // A type's own whole-value copy is preferred; only lists and maps without one are taken apart
    // here, element by element.
    if (type->copy) {
        type->copy(dst, src);
        return;
    }
    switch (type->kind) {
        case Kind::List: {
            size_t n = type->list->size(src);
            // Emptied first so that no old element of the destination survives to be copied onto.
            type->list->resize(dst, 0);
            type->list->resize(dst, n);
            for (size_t i = 0; i < n; ++i)
                CopyValue(type->element, type->list->at(dst, i), type->list->at(const_cast<void*>(src), i));
            break;
        }
        case Kind::Map: {
            void* s = const_cast<void*>(src);
            // Without this, keys that the source lacks would stay in the destination.
            type->map->clear(dst);
            for (size_t i = 0; i < type->map->size(src); ++i)
                CopyValue(type->element, type->map->insert(dst, type->map->keyAt(s, i)), type->map->valueAt(s, i));
            break;
        }
        default:
            // Every other value has a whole-value copy; one lands here only
            // when a member of it cannot be assigned.
            log::Fault("clone", fmt::format("a {} cannot be copied: it cannot be assigned", type->name));
            break;
    }
}

// Walks down through lists, map values and the fields of structs and classes until it meets
// references; map keys are not visited.
void ObjectCloner::Remap(const TypeInfo* type, void* value, const std::unordered_map<Handle*, Handle*>& copies) {
    switch (type->kind) {
        case Kind::Ref: {
            // Assets are shared between original and copy, and are never in the record.
            if (type->element->isAsset) return;
            Handle* h = type->ref->get(value);
            if (!h) return;
            // A handle with no entry lies outside the cloned tree and is left as it is.
            if (auto it = copies.find(h); it != copies.end()) type->ref->set(value, it->second);
            break;
        }
        case Kind::List:
            for (size_t i = 0; i < type->list->size(value); ++i) Remap(type->element, type->list->at(value, i), copies);
            break;
        case Kind::Map:
            for (size_t i = 0; i < type->map->size(value); ++i)
                Remap(type->element, type->map->valueAt(value, i), copies);
            break;
        case Kind::Struct:
        case Kind::Class:
            type->ForEachField(value, [&](const FieldInfo& f, void* v) { Remap(f.type, v, copies); });
            break;
        default:
            break;
    }
}

Object* ObjectCloner::CreateTree(World& world, const Object& original, Object* parent, std::vector<Pair>& pairs,
                                 std::unordered_map<Handle*, Handle*>& copies) {
    Object* o = world.CreateUnbuilt(original.Name(), parent);
    o->SetTag(original.Tag());
    o->SetLayer(original.Layer());
    copies[const_cast<Object*>(&original)] = o;
    // The new object already has its transform, so the pair is recorded by hand and the loop below
    // skips it instead of adding a second one.
    copies[original.GetTransform()] = o->GetTransform();
    for (auto& c : original.Components()) {
        if (c.get() == original.GetTransform()) continue;
        const TypeInfo* type = c->Type();
        Component* made = type ? o->AddComponent(type) : nullptr;
        if (!made) {
            log::Fault("clone",
                       fmt::format("a component of '{}' cannot be copied: its type is not described", original.Path()));
            // No entry is recorded for this component, which is how the field pass knows to pass
            // over it.
            continue;
        }
        copies[c.get()] = made;
    }
    if (!original.ActiveSelf()) o->SetActive(false);
    pairs.push_back({&original, o});
    // Children already being destroyed are left out, so the copy can have fewer children than the
    // original.
    for (size_t i = 0; i < original.ChildCount(); ++i)
        if (!original.Child(i)->IsDestroying()) CreateTree(world, *original.Child(i), o, pairs, copies);
    return o;
}

Object* ObjectCloner::Clone(World& world, const Object& original, Object* parent) {
    (void)TypeOf<Transform>();  // copied like any component, so it must be known
    std::vector<Pair> pairs;
    std::unordered_map<Handle*, Handle*> copies;
    Object* root = CreateTree(world, original, parent, pairs, copies);
    for (const Pair& p : pairs) {
        for (auto& c : p.from->Components()) {
            auto it = copies.find(c.get());
            if (it == copies.end()) continue;
            const TypeInfo* type = c->Type();
            if (!type) continue;
            void* src = type->fromHandle(c.get());
            void* dst = type->fromHandle(it->second);
            std::vector<void*> dstFields;
            // Both walks use the same type and so visit fields in the same order, which lets the
            // n-th destination slot be paired with the n-th source field.
            type->ForEachField(dst, [&](const FieldInfo&, void* v) { dstFields.push_back(v); });
            size_t i = 0;
            type->ForEachField(src, [&](const FieldInfo& f, void* v) {
                void* d = dstFields[i++];
                CopyValue(f.type, d, v);
                // Must follow the copy: only then does the slot hold the original's handle, which
                // is the key looked up in `copies`.
                Remap(f.type, d, copies);
            });
        }
    }
    return root;
}

}  // namespace engine

/*
 * Implements the scene tree's operations: moving objects between parents, searching by name,
 * attaching components and asking for destruction. An object edits its own child and component
 * lists, but changes that concern the whole scene, such as reparenting, active state and
 * destruction, go through World::Current(). Destroy only queues the work there.
 */
#include "engine/core/Object.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/World.h"

namespace engine {

Object::Object(std::string name) : _name(std::move(name)) {}

// Components are popped from the back so that the Transform, which is first, goes last.
Object::~Object() {
    // Children and components go before the object's own handle.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::Current().RefreshActive(this);
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == _parent) {
        // The size is one past the end and is clamped, so the object moves to the last place.
        if (parent) SetSiblingIndex(int(parent->_children.size()));
        return;
    }
    for (Object* p = parent; p; p = p->_parent)
        if (p == this) return;  // cannot become its own descendant
    // Taken before the move, while the old parent still determines it.
    glm::mat4 world = _transform->LocalToWorld();
    World::Current().Reparent(this, parent);
    if (keepWorld) {
        glm::mat4 parentWorld = parent ? parent->_transform->LocalToWorld() : glm::mat4(1);
        glm::mat4 local = glm::inverse(parentWorld) * world;
        glm::vec3 pos(local[3]);
        glm::mat3 m(local);
        // The columns of the matrix are the scaled axes, so their lengths are the scale; lengths
        // lose the sign.
        glm::vec3 scale(glm::length(m[0]), glm::length(m[1]), glm::length(m[2]));
        // A negative determinant means mirroring, which no rotation can express, so x takes the
        // sign. A scale of (1, -2, 1) becomes (-1, 2, 1) with a half turn about z.
        if (glm::determinant(m) < 0) scale.x = -scale.x;
        for (int i = 0; i < 3; ++i)
            if (scale[i] != 0) m[i] /= scale[i];
        float y = 0, x = 0, z = 0;
        // The angles come out in the order y, x, z and are stored as x, y, z in degrees.
        glm::extractEulerAngleYXZ(glm::mat4(m), y, x, z);
        _transform->_scale = scale;
        _transform->_euler = glm::degrees(glm::vec3(x, y, z));
        _transform->SetLocalPosition(pos);
    }
    _transform->MarkDirty();
    World::Current().RefreshActive(this);
}

// Roots also give 0, so the result does not tell a root from a first child.
int Object::SiblingIndex() const {
    if (!_parent) return 0;
    for (size_t i = 0; i < _parent->_children.size(); ++i)
        if (_parent->_children[i].get() == this) return int(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    int cur = SiblingIndex();
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (cur == index) return;
    // Moved out first, so that erase removes an empty pointer and does not delete the object. The
    // index is the final place: moving A to 2 in A B C D leaves B C D, then B C A D.
    auto owned = std::move(list[size_t(cur)]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(owned));
    World::Current().MarkVisualChange();
}

// Each step takes the first live child with that name and never backtracks to a namesake. An empty
// path gives null, and "Body/" gives Body.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : cur->_children)
            if (!c->_destroying && c->_name == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur == this ? nullptr : cur);
}

// An object being destroyed hides its whole subtree.
Object* Object::FindDeep(std::string_view name) const {
    for (auto& c : _children) {
        if (c->_destroying) continue;
        if (c->_name == name) return c.get();
        if (Object* o = c->FindDeep(name)) return o;
    }
    return nullptr;
}

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

bool Object::IsPersistent() const {
    const Object* root = this;
    while (root->_parent) root = root->_parent;
    return World::Current().IsPersistentRoot(root);
}

Component* Object::AddComponent(const TypeInfo* type) {
    // fromHandle is set only for classes derived from Handle, so plain structs are turned away
    // before anything is created.
    if (!type || !type->create || !type->fromHandle) return nullptr;
    void* raw = type->create();
    const TypeInfo* componentType = TypeOf<Component>();
    if (!type->IsA(componentType)) {
        type->destroy(raw);
        return nullptr;
    }
    // The raw address is that of the dynamic type and must be stepped to its Component part before
    // the cast.
    auto* c = static_cast<Component*>(type->ToDeclaring(raw, componentType));
    Attach(std::unique_ptr<Component>(c));
    return c;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before the World is told, so that the component already knows its object.
    c->_object = this;
    _components.push_back(std::move(component));
    World::Current().OnComponentAttached(c);
}

void Object::Destroy(Object* object) {
    if (!object || object->_destroying) return;
    World::Current().QueueDestroy(object);
}

void Object::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    if (dynamic_cast<Transform*>(component)) return;  // goes only with its object
    World::Current().QueueDestroy(component);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    while (object->_parent) object = object->_parent;
    World::Current().MakePersistent(object);
}

}  // namespace engine

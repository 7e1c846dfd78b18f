#pragma once
// Object: a node of the scene tree with a name, a tag, an active flag, a
// Transform and any number of components. Objects are created by the World
// (or by instantiating a template) and destroyed with Object::Destroy, which
// takes effect at the end of the frame and takes the children along.
// A parent owns its children; the World owns the roots.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class Object final : public Handle {
public:
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* GetTransform() const { return _transform; }
    Object* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    Object* Child(size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
    /// keepWorld: true keeps the world placement, false the local one.
    /// The object goes last among its new siblings. Null makes it a root.
    void SetParent(Object* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// A descendant by path of names ("Body/Text"); null when absent.
    Object* Find(std::string_view path) const;
    /// The first descendant (depth first) with this name, including inactive ones.
    Object* FindDeep(std::string_view name) const;
    /// "Root/Parent/Name".
    std::string Path() const;
    bool IsChildOf(const Object* ancestor) const;

    /// Marked for destruction at the end of this frame.
    bool IsDestroying() const { return _destroying; }
    /// Survives scene loads (only for roots).
    bool IsPersistent() const;
    int SceneId() const { return _sceneId; }

    // Components
    template <class T>
    T* AddComponent() {
        (void)TypeOf<T>();  // known by name and execution order from now on
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// Adds a component of a described type; null when the type cannot be made.
    Component* AddComponent(const TypeInfo* type);
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Components in order (the Transform first).
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Destroys an object (and its children) or a component at the end of
    /// the frame. Harmless on null or on something already being destroyed.
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    /// Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

private:
    friend class World;
    friend class Transform;
    explicit Object(std::string name);

    void Attach(std::unique_ptr<Component> component);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _building = false;  // under construction by a loader: not woken yet
    int _sceneId = 0;
    Object* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
};

template <class T>
T* Component::GetComponent() const {
    return _object ? _object->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object ? _object->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return _object ? _object->GetComponentInParent<T>() : nullptr;
}

/// True when `c`'s class is exactly T (a subclass does not count).
template <class T>
bool IsExactly(const Component* c) {
    return c && typeid(*c) == typeid(T);
}

}  // namespace engine

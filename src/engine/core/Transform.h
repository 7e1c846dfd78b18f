#pragma once
// Transform: where an object stands. Every object has exactly one, created
// with it. It holds a local placement (position, rotation in degrees about
// x, y and z, scale) and, for user-interface objects, a rectangle placed by
// anchors and a pivot inside the parent's rectangle. World and interface
// share world units; a half turn about y mirrors the subtree.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

class Transform final : public Component {
public:
    static void Describe(Fields<Transform>& f);

    // Local placement
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 p);
    glm::vec3 LocalEuler() const { return _euler; }
    void SetLocalEuler(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return _scale; }
    void SetLocalScale(glm::vec3 s);

    // World placement
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    glm::vec3 LossyScale() const;
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    /// True when the world matrix mirrors (an odd number of flips).
    bool IsMirrored() const;

    // Rectangle (interface objects)
    bool IsRect() const { return _isRect; }
    void SetIsRect(bool rect);
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 p);
    void SetSizeDelta(glm::vec2 s);
    /// A rectangle's whole placement in its parent: anchors, pivot, offset
    /// and size. Copied from one rectangle onto another, it stands the second
    /// exactly where the first is, whatever their anchors.
    struct RectPlace {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, size{0};
        bool operator==(const RectPlace&) const = default;
        /// The place a share `k` of the way from `from` to `to`, every field
        /// moving together.
        static RectPlace Mix(const RectPlace& from, const RectPlace& to, float k);
    };
    RectPlace Place() const { return {_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta}; }
    void SetPlace(const RectPlace& place);
    /// Sets the size, keeping the anchors (adjusts the size delta).
    void SetSize(glm::vec2 size);
    /// The rectangle in local units, relative to this object's pivot.
    Rect LocalRect() const;
    glm::vec2 Size() const;
    /// The four corners in world units: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(glm::vec3 out[4]) const;
    /// The world-space bounding rectangle of the four corners.
    Rect WorldRect() const;

    // Hierarchy (forwarded to the object)
    Transform* Parent() const;
    /// keepWorld: true keeps the world placement, false the local one.
    void SetParent(Transform* parent, bool keepWorld = true);
    size_t ChildCount() const;
    Transform* Child(size_t i) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// Forces a new world matrix for this transform and its descendants.
    void MarkDirty();
    void OnFieldsWritten() override { MarkDirty(); }

private:
    friend class Object;
    void UpdateMatrix() const;

    glm::vec3 _position{0};
    glm::vec3 _euler{0};
    glm::vec3 _scale{1};
    bool _isRect = false;
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0};
    glm::vec2 _sizeDelta{100};

    // A dirty transform's descendants are always dirty too, so marking a
    // subtree stops at the first dirty transform it meets.
    mutable glm::mat4 _world{1};
    mutable bool _dirty = true;
};

}  // namespace engine

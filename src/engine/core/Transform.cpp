/*
 * Turns local placements into world matrices, computed on demand. Setters change the local fields
 * and mark the transform and its descendants dirty; the next read of the world matrix rebuilds it,
 * bringing the ancestors up to date first. A rectangle's local position is not stored but worked
 * out from its anchors and the parent's rectangle, so a change to the parent's size or pivot also
 * moves its children. World queries such as corners, scale and mirroring all go through that one
 * cached matrix.
 */
#include "engine/core/Transform.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
// The cached matrix and its dirty flag are left out because they are derived. Values written
// through this table bypass the setters, so OnFieldsWritten has to follow to mark the matrix
// stale.
void Transform::Describe(Fields<Transform>& f) {
    f.Base<Component>().Name("Transform");
    f.Add("position", &Transform::_position);
    f.Add("rotation", &Transform::_euler);
    f.Add("scale", &Transform::_scale);
    f.Add("rect", &Transform::_isRect);
    f.Add("anchorMin", &Transform::_anchorMin);
    f.Add("anchorMax", &Transform::_anchorMax);
    f.Add("pivot", &Transform::_pivot);
    f.Add("anchoredPosition", &Transform::_anchoredPosition);
    f.Add("sizeDelta", &Transform::_sizeDelta);
}

void Transform::MarkDirty() {
    // Reported ahead of the early return, so a change to an already dirty transform still reaches
    // the world.
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
    if (_dirty) return;
    _dirty = true;
    Object* o = GetObject();
    if (!o) return;
    for (size_t i = 0; i < o->ChildCount(); ++i) o->Child(i)->GetTransform()->MarkDirty();
}

// For a rectangle, the anchors pick a span in the parent's rectangle, the pivot picks a point in
// that span, and the anchored position is added. With a 200 by 100 parent pivoted at its centre,
// anchors both at (1, 1) and an anchored position of (-10, -10), the result is (100, 50) plus the
// offset, (90, 40). Without a rectangle parent the span shrinks to the origin and the anchored
// position alone remains. Depth comes from `_position.z` in both modes.
glm::vec3 Transform::LocalPosition() const {
    if (!_isRect) return _position;
    Transform* p = Parent();
    Rect pr = p && p->_isRect ? p->LocalRect() : Rect{};
    glm::vec2 amin{pr.x + pr.width * _anchorMin.x, pr.y + pr.height * _anchorMin.y};
    glm::vec2 amax{pr.x + pr.width * _anchorMax.x, pr.y + pr.height * _anchorMax.y};
    glm::vec2 ref = amin + (amax - amin) * _pivot + _anchoredPosition;
    return {ref.x, ref.y, _position.z};
}

void Transform::SetLocalPosition(glm::vec3 p) {
    if (_isRect) {
        glm::vec3 cur = LocalPosition();
        // Shifting by the difference reaches the wanted point while anchors and pivot stay as they
        // are.
        _anchoredPosition += glm::vec2(p.x - cur.x, p.y - cur.y);
        _position.z = p.z;
    } else {
        _position = p;
    }
    MarkDirty();
}

void Transform::SetLocalEuler(glm::vec3 degrees) {
    _euler = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 s) {
    _scale = s;
    MarkDirty();
}

void Transform::UpdateMatrix() const {
    if (!_dirty) return;
    glm::mat4 local;
    if (_euler == glm::vec3(0)) {
        // Unturned, the matrix is the scale on its diagonal and the position
        // beside it: written straight in, it is what translating and then
        // scaling the identity gives, without the products by one and zero.
        const glm::vec3 p = LocalPosition();
        // glm takes the values column by column, so the position fills the fourth column.
        local = glm::mat4(_scale.x, 0, 0, 0, 0, _scale.y, 0, 0, 0, 0, _scale.z, 0, p.x, p.y, p.z, 1);
    } else {
        local = glm::translate(glm::mat4(1), LocalPosition());
        // z, then x, then y, applied to the point in that order (y outermost)
        if (_euler.y != 0) local = glm::rotate(local, glm::radians(_euler.y), {0, 1, 0});
        if (_euler.x != 0) local = glm::rotate(local, glm::radians(_euler.x), {1, 0, 0});
        if (_euler.z != 0) local = glm::rotate(local, glm::radians(_euler.z), {0, 0, 1});
        // Each glm call multiplies on the right, so the scale, though written last, is applied to
        // the point first.
        local = glm::scale(local, _scale);
    }
    Transform* p = Parent();
    // Asking the parent for its matrix cleans the parent first, so a transform never becomes clean
    // beneath a dirty one. The early return in MarkDirty relies on this.
    _world = p ? p->LocalToWorld() * local : local;
    _dirty = false;
}

const glm::mat4& Transform::LocalToWorld() const {
    UpdateMatrix();
    return _world;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(glm::vec3 p) {
    Transform* parent = Parent();
    // The point is brought into the parent's space first, which needs a parent matrix that can be
    // inverted; a scale of 0 on an axis has no inverse.
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

// Measures the length of each axis column, so signs are lost: a scale of -2 reads as 2. Use
// IsMirrored to learn about flips.
glm::vec3 Transform::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
}

bool Transform::IsMirrored() const {
    const glm::mat4& m = LocalToWorld();
    // Only the x and y part of the matrix counts. A half turn about y gives -1 * 1, which is
    // mirrored; a half turn about z gives -1 * -1, which is not. Flipping z alone changes nothing
    // here.
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return det < 0;
}

void Transform::SetIsRect(bool rect) {
    if (_isRect == rect) return;
    // Read under the old mode, before the flag changes, and then written back under the new one,
    // so the object keeps its place while the fields that hold it change.
    glm::vec3 p = LocalPosition();
    _isRect = rect;
    SetLocalPosition(p);
}

void Transform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    MarkDirty();
}

void Transform::SetPivot(glm::vec2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void Transform::SetAnchoredPosition(glm::vec2 p) {
    _anchoredPosition = p;
    MarkDirty();
}

void Transform::SetSizeDelta(glm::vec2 s) {
    _sizeDelta = s;
    MarkDirty();
}

void Transform::SetPlace(const RectPlace& place) {
    _anchorMin = place.anchorMin;
    _anchorMax = place.anchorMax;
    _pivot = place.pivot;
    _anchoredPosition = place.position;
    _sizeDelta = place.size;
    MarkDirty();
}

// `k` is not clamped: at 1.5, a field going from 0 to 10 becomes 15.
Transform::RectPlace Transform::RectPlace::Mix(const RectPlace& from, const RectPlace& to, float k) {
    return {glm::mix(from.anchorMin, to.anchorMin, k), glm::mix(from.anchorMax, to.anchorMax, k),
            glm::mix(from.pivot, to.pivot, k), glm::mix(from.position, to.position, k),
            glm::mix(from.size, to.size, k)};
}

// The size delta is added to the anchors' span. In a parent 200 wide, anchors from 0 to 1 and a
// delta of -20 give 180; equal anchors span nothing, so the delta is the size itself.
glm::vec2 Transform::Size() const {
    if (!_isRect) return _sizeDelta;
    Transform* p = Parent();
    Rect pr = p && p->_isRect ? p->LocalRect() : Rect{};
    glm::vec2 span{pr.width * (_anchorMax.x - _anchorMin.x), pr.height * (_anchorMax.y - _anchorMin.y)};
    return span + _sizeDelta;
}

void Transform::SetSize(glm::vec2 size) {
    glm::vec2 cur = Size();
    // Adding the difference leaves the anchors' share alone: going from 180 to 150 with a delta of
    // -20 makes the delta -50.
    _sizeDelta += size - cur;
    MarkDirty();
}

// The pivot lies at the local origin, hence the negative corner. Size asks the parent's LocalRect
// in turn, so the call climbs through the rectangle ancestors each time; nothing is cached.
Rect Transform::LocalRect() const {
    glm::vec2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

void Transform::WorldCorners(glm::vec3 out[4]) const {
    Rect r = LocalRect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

Rect Transform::WorldRect() const {
    glm::vec3 c[4];
    WorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // A turn or mirroring can make any corner the outermost one, so all four are compared.
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The hierarchy lives in the objects and no parent link is stored here. A transform without an
// object, or whose object is a root, gives null.
Transform* Transform::Parent() const {
    Object* o = GetObject();
    return o && o->Parent() ? o->Parent()->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    GetObject()->SetParent(parent ? parent->GetObject() : nullptr, keepWorld);
}

// Unlike Parent and MarkDirty, this and the forwards around it need an attached object.
size_t Transform::ChildCount() const { return GetObject()->ChildCount(); }

Transform* Transform::Child(size_t i) const {
    Object* c = GetObject()->Child(i);
    return c ? c->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const { return GetObject()->SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { GetObject()->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { GetObject()->SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { GetObject()->SetSiblingIndex(0); }

}  // namespace engine

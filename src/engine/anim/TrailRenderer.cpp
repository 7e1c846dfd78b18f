#include "engine/anim/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& f) {
    f.Base<Component>().Name("TrailRenderer");
    f.Add("time", &TrailRenderer::time);
    f.Add("minVertexDistance", &TrailRenderer::minVertexDistance);
    f.Add("widthCurve", &TrailRenderer::widthCurve);
    f.Add("widthMultiplier", &TrailRenderer::widthMultiplier);
    f.Add("colorGradient", &TrailRenderer::colorGradient);
    f.Add("emitting", &TrailRenderer::emitting);
    f.Add("sprite", &TrailRenderer::sprite);
    f.Add("sortingLayer", &TrailRenderer::sortingLayer);
    f.Add("sortingOrder", &TrailRenderer::sortingOrder);
    f.Action("Clear", &TrailRenderer::Clear);
}

namespace {
std::vector<TrailRenderer*>& EnabledTrails() {
    static std::vector<TrailRenderer*> list;
    return list;
}
}  // namespace

TrailRenderer::~TrailRenderer() {
    if (_slot != size_t(-1)) OnDisable();
}

const std::vector<TrailRenderer*>& TrailRenderer::Enabled() { return EnabledTrails(); }

void TrailRenderer::OnEnable() {
    Clear();  // a trail shown again starts where its object is, not where it was
    if (_slot != size_t(-1)) return;
    _slot = EnabledTrails().size();
    EnabledTrails().push_back(this);
}

void TrailRenderer::OnDisable() {
    if (_slot == size_t(-1)) return;
    auto& list = EnabledTrails();
    list[_slot] = list.back();
    list[_slot]->_slot = _slot;
    list.pop_back();
    _slot = size_t(-1);
}

void TrailRenderer::LateUpdate() {
    if (World* w = World::CurrentOrNull()) Advance(float(w->DeltaTime()));
}

void TrailRenderer::Advance(float seconds) {
    for (TrailPoint& p : _points) p.age += std::max(0.f, seconds);
    // Points run newest to oldest. While emitting, the head follows the
    // object and never ages out; once stopped, the whole trail fades away.
    size_t keep = emitting ? 1 : 0;
    while (_points.size() > keep && _points.back().age >= time) _points.pop_back();
    if (!emitting || !GetTransform()) {
        if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
        return;
    }
    glm::vec3 here = GetTransform()->Position();
    if (_points.empty()) {
        _points.push_back({here, 0});
        _points.push_back({here, 0});
    } else if (_points.size() == 1 || glm::length(here - _points[1].position) >= minVertexDistance) {
        // The head has gone far enough from the last fixed point: fix it there.
        _points.insert(_points.begin(), {here, 0});
    }
    _points.front() = {here, 0};
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

void TrailRenderer::BuildStrip(std::vector<TrailVertex>& out) const {
    out.clear();
    if (_points.size() < 2) return;
    // Length along the trail, so width and colour follow distance rather than point count.
    std::vector<float> at(_points.size(), 0);
    for (size_t i = 1; i < _points.size(); ++i)
        at[i] = at[i - 1] + glm::length(_points[i].position - _points[i - 1].position);
    float total = at.back();
    for (size_t i = 0; i < _points.size(); ++i) {
        glm::vec2 here(_points[i].position);
        glm::vec2 prev(_points[i > 0 ? i - 1 : i].position);
        glm::vec2 next(_points[i + 1 < _points.size() ? i + 1 : i].position);
        glm::vec2 dir = prev - next;  // the way the object went: left is to its left
        float len = glm::length(dir);
        glm::vec2 normal = len > 1e-6f ? glm::vec2(-dir.y, dir.x) / len : glm::vec2(0, 1);
        TrailVertex v;
        v.along = total > 0 ? at[i] / total : float(i) / float(_points.size() - 1);
        float half = 0.5f * widthMultiplier * widthCurve.Evaluate(v.along);
        v.left = here + normal * half;
        v.right = here - normal * half;
        v.color = colorGradient.Evaluate(v.along);
        out.push_back(v);
    }
}

}  // namespace engine

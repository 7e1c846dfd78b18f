/*
 * Provides what layout groups share, and the row and column layout built on it. LayoutChildren
 * picks the children that take part and PlaceChild writes their rectangles, while LinearLayout
 * measures and arranges along a main axis (x for a row, y for a column) and a cross axis. Its
 * Measure and Arrange ask LayoutSystem::Measure about each child, which calls back into nested
 * groups, so wanted sizes travel up from the leaves.
 */
#include "engine/render/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/LayoutElement.h"
#include "engine/render/LayoutSystem.h"

namespace engine {
namespace {
void Touch() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}
}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& f) {
    f.Base<Component>().Name("LayoutGroup");
    f.Add("padding", &LayoutGroup::_padding);
    f.Add("childAlignment", &LayoutGroup::_childAlignment);
}

void LayoutGroup::SetPadding(Padding p) {
    _padding = p;
    Touch();
}
void LayoutGroup::SetChildAlignment(Alignment a) {
    _childAlignment = a;
    Touch();
}
// The group's own transform must be a rectangle, because Arrange works inside its LocalRect.
void LayoutGroup::OnEnable() {
    GetTransform()->SetIsRect(true);
    Touch();
}
// Moves nothing itself, so the children stay where they were last placed.
void LayoutGroup::OnDisable() { Touch(); }

// Appends to `out` without clearing it, so callers pass an empty vector. A disabled LayoutElement
// does not take its child out of the layout.
void LayoutGroup::LayoutChildren(std::vector<Object*>& out) const {
    Object* o = GetObject();
    for (size_t i = 0; i < o->ChildCount(); ++i) {
        Object* c = o->Child(i);
        if (!c->ActiveSelf() || c->IsDestroying()) continue;
        LayoutElement* e = c->GetComponent<LayoutElement>();
        if (e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(c);
    }
}

// Each value is compared before it is set, so a child already in place is not written again and a
// settled layout stays quiet.
void LayoutGroup::PlaceChild(Object& child, float x, float y, float width, float height) const {
    Transform* t = child.GetTransform();
    Rect pr = GetTransform()->LocalRect();
    if (!t->IsRect()) t->SetIsRect(true);
    const glm::vec2 corner{0, 1};
    // Anchors come first, since position and size delta are relative to them. With both anchors at
    // one point, the size delta is simply the size.
    if (t->AnchorMin() != corner || t->AnchorMax() != corner) t->SetAnchors(corner, corner);
    glm::vec2 pivot = t->Pivot();
    // Position of the pivot from the parent's upper-left corner. In a parent at (-200, -100) sized
    // 400 x 200, a 100 x 50 child at (-200, 50) with a centred pivot gets (50, -25).
    glm::vec2 anchored{x + pivot.x * width - pr.x, y + pivot.y * height - (pr.y + pr.height)};
    if (t->AnchoredPosition() != anchored) t->SetAnchoredPosition(anchored);
    if (t->SizeDelta() != glm::vec2(width, height)) t->SetSizeDelta({width, height});
}

void LinearLayout::Describe(Fields<LinearLayout>& f) {
    f.Base<LayoutGroup>().Name("LinearLayout");
    f.Add("spacing", &LinearLayout::_spacing);
    f.Add("controlChildWidth", &LinearLayout::_controlWidth);
    f.Add("controlChildHeight", &LinearLayout::_controlHeight);
}

void LinearLayout::SetSpacing(float s) {
    _spacing = s;
    Touch();
}
void LinearLayout::SetRightToLeft(bool rtl) {
    _rightToLeft = rtl;
    Touch();
}
void LinearLayout::SetControlChildSize(bool width, bool height) {
    _controlWidth = width;
    _controlHeight = height;
    Touch();
}

// Adds sizes up along the main axis and takes the largest across it. In a row with controlled
// widths, children preferring 100 and 60 with spacing 10 ask for 170 plus padding.
LayoutSizes LinearLayout::Measure() const {
    std::vector<Object*> children;
    LayoutChildren(children);
    const int main = _horizontal ? 0 : 1, cross = 1 - main;
    const bool control[2] = {_controlWidth, _controlHeight};
    LayoutSizes out;
    for (Object* c : children) {
        LayoutSizes s = LayoutSystem::Measure(*c);
        glm::vec2 current = c->GetTransform()->Size();
        for (int axis = 0; axis < 2; ++axis) {
            // A child whose size the group leaves alone asks for what it has.
            float mn = control[axis] ? s.min[axis] : current[axis];
            float pf = control[axis] ? std::max(s.preferred[axis], s.min[axis]) : current[axis];
            if (axis == main) {
                out.min[axis] += mn;
                out.preferred[axis] += pf;
            } else {
                out.min[axis] = std::max(out.min[axis], mn);
                out.preferred[axis] = std::max(out.preferred[axis], pf);
            }
            // Flexibility is passed up only as 0 or 1: one flexible child makes the whole group
            // flexible on that axis.
            out.flexible[axis] = std::max(out.flexible[axis], s.flexible[axis] > 0 ? 1.f : 0.f);
        }
    }
    float gaps = children.empty() ? 0 : _spacing * float(children.size() - 1);
    out.min[main] += gaps;
    out.preferred[main] += gaps;
    const glm::vec2 pad{_padding.left + _padding.right, _padding.top + _padding.bottom};
    out.min += pad;
    out.preferred += pad;
    (void)cross;
    return out;
}

// Works in two passes: the first totals the children's wishes, which must be known before any one
// size can be chosen; the second fixes the sizes, and the block is then placed by its alignment.
void LinearLayout::Arrange() {
    std::vector<Object*> children;
    LayoutChildren(children);
    if (children.empty()) return;
    Rect r = GetTransform()->LocalRect();
    Rect inner{r.x + _padding.left, r.y + _padding.bottom, r.width - _padding.left - _padding.right,
               r.height - _padding.top - _padding.bottom};
    const int main = _horizontal ? 0 : 1, cross = 1 - main;
    const bool control[2] = {_controlWidth, _controlHeight};
    const glm::vec2 avail{inner.width, inner.height};

    std::vector<LayoutSizes> sizes;
    sizes.reserve(children.size());
    float sumMin = 0, sumPref = 0, sumFlex = 0;
    for (Object* c : children) {
        sizes.push_back(LayoutSystem::Measure(*c));
        LayoutSizes& s = sizes.back();
        // Keeps preferred at or above the minimum, so squeezing between the two cannot go below
        // the minimum.
        s.preferred = glm::max(s.preferred, s.min);
        sumMin += s.min[main];
        sumPref += s.preferred[main];
        sumFlex += std::max(0.f, s.flexible[main]);
    }
    float gaps = _spacing * float(children.size() - 1);
    float room = avail[main] - gaps;

    std::vector<glm::vec2> dims(children.size());
    float used = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        glm::vec2 current = children[i]->GetTransform()->Size();
        float m = current[main];
        if (control[main]) {
            if (room >= sumPref) {
                m = s.preferred[main];
                // Spare room is shared by flexible weight: with 400 of room, two children
                // preferring 100 with weights 1 and 3 get 150 and 250.
                if (sumFlex > 0) m += (room - sumPref) * std::max(0.f, s.flexible[main]) / sumFlex;
            } else {
                // Moves every child the same fraction from minimum to preferred. Minimums of 50
                // and preferred sizes of 100 for two children in a room of 150 give t = 0.5, so 75
                // each. Below the total minimum t stays 0 and the block overflows.
                float t = sumPref > sumMin ? std::clamp((room - sumMin) / (sumPref - sumMin), 0.f, 1.f) : 0.f;
                m = s.min[main] + (s.preferred[main] - s.min[main]) * t;
            }
        }
        float c = current[cross];
        // Across the axis a flexible child fills the room; another gets its preferred size, capped
        // at the room even if that is under its minimum.
        if (control[cross])
            c = s.flexible[cross] > 0 ? avail[cross]
                                      : std::min(std::max(s.preferred[cross], s.min[cross]), avail[cross]);
        dims[i][main] = m;
        dims[i][cross] = c;
        used += m;
    }
    used += gaps;

    // Spare room on the main axis goes before the block by the alignment.
    float spare = std::max(0.f, avail[main] - used);
    // A column is filled from the top, so its vertical alignment is turned round: an AlignY of 1
    // leaves no lead.
    float lead = _horizontal ? spare * AlignX(_childAlignment) : spare * (1 - AlignY(_childAlignment));
    float pos = lead;
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 d = dims[i];
        float crossSpare = avail[cross] - d[cross];
        float x, y;
        // For two children 100 wide with spacing 10 and no lead, right to left puts the first at
        // 110 and the second at 0.
        if (_horizontal) {
            // Right to left the block keeps its place and fills from its
            // right end.
            x = _rightToLeft ? inner.x + lead + used - (pos - lead) - d.x : inner.x + pos;
            y = inner.y + crossSpare * AlignY(_childAlignment);
        } else {
            x = inner.x + crossSpare * AlignX(_childAlignment);
            // `pos` runs down from the top edge, and the child's height is taken off to reach its
            // lower-left corner.
            y = inner.y + inner.height - pos - d.y;
        }
        PlaceChild(*children[i], x, y, d.x, d.y);
        pos += d[main] + _spacing;
    }
}

}  // namespace engine

#pragma once
// Layout groups place their active children (those not ignoring layout)
// inside their own rectangle each time the interface changes:
// HorizontalLayout in a row (from the left, or from the right when set
// right-to-left for a script read that way), VerticalLayout in a column
// from the top, GridLayout in cells. When a group controls its children's size it gives
// each its preferred size, shares spare room among the flexible ones and
// squeezes toward the minimum sizes when room is short. A group also tells
// the group or fitter above how much room it wants.

#include "engine/core/Component.h"
#include "engine/render/Alignment.h"

namespace engine {

class Object;

/// Spacing inside a rectangle's edges.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(Fields<Padding>& f) {
        f.Name("Padding");
        f.Add("left", &Padding::left);
        f.Add("right", &Padding::right);
        f.Add("top", &Padding::top);
        f.Add("bottom", &Padding::bottom);
    }
    bool operator==(const Padding&) const = default;
};

/// What an object asks of a layout: sizes on both axes.
struct LayoutSizes {
    glm::vec2 min{0}, preferred{0}, flexible{0};
};

class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& f);

    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding p);
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment a);

    /// The room this group wants for its children.
    virtual LayoutSizes Measure() const = 0;
    /// Places the children in the group's rectangle.
    virtual void Arrange() = 0;

    /// The children that take part, in order.
    void LayoutChildren(std::vector<Object*>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Sets a child's rectangle (lower-left corner and size, in this
    /// group's local units) by anchoring it to this rectangle's upper left.
    void PlaceChild(Object& child, float x, float y, float width, float height) const;

    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
};

/// A row (horizontal) or column (vertical) of children.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& f);
    float Spacing() const { return _spacing; }
    void SetSpacing(float s);
    bool ControlChildWidth() const { return _controlWidth; }
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildSize(bool width, bool height);
    /// A row that runs from the right: the first child stands at the right
    /// end of the block, the others leftwards. A column ignores it.
    bool RightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rtl);

    LayoutSizes Measure() const override;
    void Arrange() override;

protected:
    explicit LinearLayout(bool horizontal) : _horizontal(horizontal) {}

    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _rightToLeft = false;

private:
    bool _horizontal;
};

class HorizontalLayout : public LinearLayout {
public:
    static void Describe(Fields<HorizontalLayout>& f) { f.Base<LinearLayout>().Name("HorizontalLayout"); }
    HorizontalLayout() : LinearLayout(true) {}
};

class VerticalLayout : public LinearLayout {
public:
    static void Describe(Fields<VerticalLayout>& f) { f.Base<LinearLayout>().Name("VerticalLayout"); }
    VerticalLayout() : LinearLayout(false) {}
};

}  // namespace engine

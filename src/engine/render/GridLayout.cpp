/*
 * Sizes and places children in a grid of equal cells. Measure and Arrange both gather the children
 * through LayoutChildren and take the column count from Columns, so the height reported for a
 * given width matches the rows later placed in it. Setters store their value and mark a visual
 * change, which is what lets the layout pass run again.
 */
#include "engine/render/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {
void Touch() {
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}
}  // namespace

void DescribeEnum(EnumFields<GridConstraint>& e) {
    e("Flexible", GridConstraint::Flexible)("FixedColumnCount", GridConstraint::FixedColumnCount)(
        "FixedRowCount", GridConstraint::FixedRowCount);
}

void GridLayout::Describe(Fields<GridLayout>& f) {
    f.Base<LayoutGroup>().Name("GridLayout");
    f.Add("cellSize", &GridLayout::_cellSize);
    f.Add("spacing", &GridLayout::_spacing);
    f.Add("constraint", &GridLayout::_constraint);
    f.Add("constraintCount", &GridLayout::_constraintCount);
    f.Add("rightToLeft", &GridLayout::_rightToLeft);
}

void GridLayout::SetCellSize(glm::vec2 s) {
    _cellSize = s;
    Touch();
}
void GridLayout::SetRightToLeft(bool rtl) {
    _rightToLeft = rtl;
    Touch();
}
void GridLayout::SetSpacing(glm::vec2 s) {
    _spacing = s;
    Touch();
}
// The count stays at 1 or more because Columns divides by it. Columns clamps once more, since
// Describe exposes the raw field.
void GridLayout::SetConstraint(GridConstraint c, int count) {
    _constraint = c;
    _constraintCount = std::max(1, count);
    Touch();
}

// Returns at least 1, even without children, so callers can divide by the result.
int GridLayout::Columns(size_t n, float width) const {
    if (n == 0) return 1;
    const int count = std::max(1, _constraintCount);
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            return count;
        case GridConstraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
            return int((n + size_t(count) - 1) / size_t(count));
        case GridConstraint::Flexible:
            break;
    }
    float inner = width - _padding.left - _padding.right;
    // A row of k cells has k - 1 gaps, so one spacing is added before dividing: inner 320, cell
    // 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down.
    int fit = int(std::floor((inner + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x)));
    return std::clamp(fit, 1, int(n));
}

LayoutSizes GridLayout::Measure() const {
    std::vector<Object*> children;
    LayoutChildren(children);
    size_t n = children.size();
    int cols;
    if (_constraint == GridConstraint::Flexible)
        cols = std::max(1, int(std::ceil(std::sqrt(double(n)))));  // a squarish block when free
    else
        cols = Columns(n, 0);
    // Rows follow the current width, not the preferred one: 7 free children prefer 3 columns, but
    // a width that fits 2 needs 4 rows.
    int width = Columns(n, GetTransform()->Size().x);
    int rows = n == 0 ? 0 : int((n + size_t(width) - 1) / size_t(width));
    LayoutSizes out;
    float w = cols * _cellSize.x + std::max(0, cols - 1) * _spacing.x + _padding.left + _padding.right;
    float h = rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y + _padding.top + _padding.bottom;
    float minCols = _constraint == GridConstraint::FixedColumnCount ? float(cols) : 1.f;
    out.min = {minCols * _cellSize.x + (minCols - 1) * _spacing.x + _padding.left + _padding.right, h};
    out.preferred = {w, h};
    return out;
}

void GridLayout::Arrange() {
    std::vector<Object*> children;
    LayoutChildren(children);
    if (children.empty()) return;
    Rect r = GetTransform()->LocalRect();
    int cols = Columns(children.size(), r.width);
    int rows = int((children.size() + size_t(cols) - 1) / size_t(cols));
    // With 5 fixed columns and 3 children, only 3 columns count, so alignment moves the visible
    // block.
    int usedCols = std::min(cols, int(children.size()));
    float blockW = usedCols * _cellSize.x + (usedCols - 1) * _spacing.x;
    float blockH = rows * _cellSize.y + (rows - 1) * _spacing.y;
    float innerW = r.width - _padding.left - _padding.right;
    float innerH = r.height - _padding.top - _padding.bottom;
    float left = r.x + _padding.left + (innerW - blockW) * AlignX(_childAlignment);
    float top = r.y + r.height - _padding.top - (innerH - blockH) * (1 - AlignY(_childAlignment));
    for (size_t i = 0; i < children.size(); ++i) {
        int col = int(i) % cols, row = int(i) / cols;
        float x = _rightToLeft ? left + blockW - _cellSize.x - col * (_cellSize.x + _spacing.x)
                               : left + col * (_cellSize.x + _spacing.x);
        // Y grows upward and PlaceChild takes the lower-left corner, hence the extra cell height.
        float y = top - row * (_cellSize.y + _spacing.y) - _cellSize.y;
        PlaceChild(*children[i], x, y, _cellSize.x, _cellSize.y);
    }
}

}  // namespace engine

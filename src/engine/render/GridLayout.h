#pragma once
// GridLayout: places children in equal cells, row by row from the upper
// left (from the upper right when right-to-left, for a script read that
// way). The column count follows the width (Flexible) or is fixed, or the
// row count is fixed and the columns follow. Children take the cell size.

#include "engine/render/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
void DescribeEnum(EnumFields<GridConstraint>& e);

class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& f);

    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 s);
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 s);
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint c, int count);
    int ConstraintCount() const { return _constraintCount; }
    bool RightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rtl);

    /// Columns for `childCount` children in a rectangle `width` wide.
    int Columns(size_t childCount, float width) const;
    LayoutSizes Measure() const override;
    void Arrange() override;

private:
    glm::vec2 _cellSize{100, 100};
    glm::vec2 _spacing{0, 0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    bool _rightToLeft = false;
};

}  // namespace engine

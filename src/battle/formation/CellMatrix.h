#pragma once
// Formation::CellMatrix: the 10 x 12 cells of one formation block, row by
// row (row 0 at the front). It records which node covers which cell and
// does the two compactions that pull nodes forward into gaps: straight up
// (MoveUp) and up with a sideways search (MoveUpFitLine).
//
// Every operation keeps to the matrix: a cell outside it is never written,
// reads as covered, and gives no node.

#include <vector>

#include "battle/BattleConfigs.h"
#include "battle/formation/Cell.h"
#include "battle/formation/Funcs.h"

namespace Formation {

class CellMatrix {
public:
    CellMatrix();

    static constexpr int Rows() { return _rows; }
    static constexpr int CellsInRow() { return _cols; }
    /// Nodes a row holds when every node is two cells wide.
    static constexpr int NodesInRow() { return _cols / 2; }

    /// The cell, or null outside the matrix.
    Cell* GetCell(int row, int col);
    const Cell* GetCell(int row, int col) const;
    std::vector<Cell>& GetCells() { return _cells; }
    /// The distinct nodes along a row, left to right; empty outside the matrix.
    std::vector<Node*> GetNodes(int row) const;

    /// Covers (row, col) .. (row, col + space - 1) with `node` (null frees
    /// them) and raises each cell's change event.
    void ApplyNode(int row, int col, int space, Node* node);
    void NotifyCellsUpdated();
    /// True for an empty cell of the matrix.
    bool IsEmptyCell(int row, int col) const;
    /// On an empty cell: its column and the number of empty cells from it
    /// to the end of the row, and true. Otherwise -1, 0 and false.
    bool GetEmptyCells(int row, int col, int& outCol, int& outSpace) const;
    /// The node of the next row back that begins at `col` and ends within
    /// `space` cells of it, or null.
    Node* CanMoveUp(int row, int col, int space) const;

    /// Pulls each column chain forward by one row into the gaps in front.
    void MoveUp(float offsetRow, const Funcs::NodeCoordUpdated& funcUpdate, const Funcs::NodeMoved& funcMove);
    /// As MoveUp, also taking a node that begins up to six columns to
    /// either side of a gap; it moves to the gap's first column.
    void MoveUpFitLine(float offsetRow, const Funcs::NodeCoordUpdated& funcUpdate, const Funcs::NodeMoved& funcMove);

    /// The first node CanMoveUp finds at col, col - 1, col + 1, ... col - R, col + R.
    Node* CanMoveUpToFitLine(int row, int col, int space, unsigned accuracyRange) const;
    static bool IsFitInSpace(int col, int space, const Node& node);
    /// 0 .. space - 1 from the centre outward (5: 2 1 3 0 4; 6: 2 3 1 4 0 5).
    static std::vector<int> SpaceIndicesGrowthFromCenter(int space);

private:
    static constexpr int _rows = BattleConfigs::MAX_ROWS_SIZE;
    static constexpr int _cols = BattleConfigs::MAX_COLS_SIZE;
    static bool Inside(int row, int col) { return row >= 0 && row < _rows && col >= 0 && col < _cols; }
    void MoveNode(Node* node, int row, int col, float offsetRow, const Funcs::NodeCoordUpdated& funcUpdate,
                  const Funcs::NodeMoved& funcMove);

    std::vector<Cell> _cells;
};

}  // namespace Formation

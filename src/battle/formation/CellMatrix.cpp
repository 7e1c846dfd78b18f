/*
 * Keeps the map from cells to nodes in one row-major vector and moves nodes forward through it.
 * Both compactions walk the rows front to back, measure the gap at a column, look in the row
 * behind for a node that fits, and hand it to MoveNode, which changes the cells and the node's
 * coordinates together. The matrix only points at nodes and deletes none. The move callback lets
 * the caller keep its own row lists in step during the walk.
 */
#include "battle/formation/CellMatrix.h"

#include "battle/formation/Node.h"

namespace Formation {

// The loop order must match the index row * _cols + col used by the lookups: with 12 columns, row
// 2, column 3 is cell 27.
CellMatrix::CellMatrix() {
    _cells.reserve(_rows * _cols);
    for (int r = 0; r < _rows; ++r)
        for (int c = 0; c < _cols; ++c) _cells.emplace_back(r, c, r * _cols + c);
}

Cell* CellMatrix::GetCell(int row, int col) { return Inside(row, col) ? &_cells[row * _cols + col] : nullptr; }

const Cell* CellMatrix::GetCell(int row, int col) const {
    return Inside(row, col) ? &_cells[row * _cols + col] : nullptr;
}

std::vector<Node*> CellMatrix::GetNodes(int row) const {
    std::vector<Node*> nodes;
    nodes.reserve(8);
    if (row < 0 || row >= _rows) return nodes;
    for (int c = 0; c < _cols; ++c) {
        Node* n = _cells[row * _cols + c].GetNode();
        // A wide node covers neighbouring cells, so comparing with the last node found settles the
        // usual case; the scan catches one met again further along.
        if (n && (nodes.empty() || nodes.back() != n)) {
            bool seen = false;
            for (Node* m : nodes) seen = seen || m == n;
            if (!seen) nodes.push_back(n);
        }
    }
    return nodes;
}

void CellMatrix::ApplyNode(int row, int col, int space, Node* node) {
    for (int c = col; c < col + space; ++c) {
        Cell* cell = GetCell(row, c);
        if (!cell) continue;
        cell->SetNode(node);
        cell->NotifyUpdate();
    }
}

void CellMatrix::NotifyCellsUpdated() {
    for (Cell& cell : _cells) cell.NotifyUpdate();
}

bool CellMatrix::IsEmptyCell(int row, int col) const {
    const Cell* cell = GetCell(row, col);
    return cell && !cell->GetNode();
}

bool CellMatrix::GetEmptyCells(int row, int col, int& outCol, int& outSpace) const {
    if (!IsEmptyCell(row, col)) {
        outCol = -1;
        outSpace = 0;
        return false;
    }
    // The start cell is known to be empty, so the space is at least 1. The count stops at the
    // first covered cell: with 4 to 6 empty and 7 covered, column 4 gives 3.
    int end = col;
    while (end < _cols && IsEmptyCell(row, end)) ++end;
    outCol = col;
    outSpace = end - col;
    return true;
}

Node* CellMatrix::CanMoveUp(int row, int col, int space) const {
    if (row >= _rows - 1 || row < 0) return nullptr;
    const Cell* below = GetCell(row + 1, col);
    if (!below || !below->GetNode()) return nullptr;
    Node* node = below->GetNode();
    // The node must begin exactly at col; one that only reaches into it from the left is refused.
    // For column 4 and space 3, a node at column 4 fits with width 3 but not with width 4.
    if (node->Col() == col && node->Col() + node->Space() <= col + space) return node;
    return nullptr;
}

void CellMatrix::MoveNode(Node* node, int row, int col, float offsetRow, const Funcs::NodeCoordUpdated& funcUpdate,
                          const Funcs::NodeMoved& funcMove) {
    // The old place is saved and freed before the node's coordinates are overwritten. The move
    // callback runs before the layout callback, so the caller's row lists are already right when
    // positions are computed.
    int oldRow = node->Row(), oldCol = node->Col();
    ApplyNode(oldRow, oldCol, node->Space(), nullptr);
    node->SetRow(row);
    node->SetCol(col);
    ApplyNode(row, col, node->Space(), node);
    if (funcMove) funcMove(node, oldRow, oldCol, row, col);
    if (funcUpdate) funcUpdate(offsetRow, node);
    node->NotifyUpdate();
}

void CellMatrix::MoveUp(float offsetRow, const Funcs::NodeCoordUpdated& funcUpdate, const Funcs::NodeMoved& funcMove) {
    // Filling a row opens a gap in the row behind, which the next pass can fill. A whole chain
    // thus advances in one call, yet each node moves at most one row.
    for (int row = 0; row < _rows; ++row) {
        int col = 0;
        while (col < _cols) {
            int c, s;
            Node* node = GetEmptyCells(row, col, c, s) ? CanMoveUp(row, c, s) : nullptr;
            if (!node) {
                ++col;
                continue;
            }
            MoveNode(node, row, c, offsetRow, funcUpdate, funcMove);
            col = c + node->Space();
        }
    }
}

void CellMatrix::MoveUpFitLine(float offsetRow, const Funcs::NodeCoordUpdated& funcUpdate,
                               const Funcs::NodeMoved& funcMove) {
    // Nearest columns come first, left before right. The space tested stays the gap's own width,
    // so a node found at a shifted column also fits at the gap's start.
    static constexpr int offsets[] = {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6};
    for (int row = 0; row < _rows - 1; ++row) {
        int col = 0;
        while (col < _cols) {
            int c, s;
            Node* node = nullptr;
            if (GetEmptyCells(row, col, c, s))
                for (int off : offsets)
                    if ((node = CanMoveUp(row, c + off, s))) break;
            if (!node) {
                ++col;
                continue;
            }
            MoveNode(node, row, c, offsetRow, funcUpdate, funcMove);
            col = c + node->Space();
        }
    }
}

Node* CellMatrix::CanMoveUpToFitLine(int row, int col, int space, unsigned accuracyRange) const {
    if (Node* n = CanMoveUp(row, col, space)) return n;
    // Capping at the row width loses nothing, as further columns lie outside the matrix, and it
    // keeps a huge range from overflowing the int casts.
    for (unsigned i = 1; i <= accuracyRange && i <= unsigned(_cols); ++i) {
        if (Node* n = CanMoveUp(row, col - int(i), space)) return n;
        if (Node* n = CanMoveUp(row, col + int(i), space)) return n;
    }
    return nullptr;
}

bool CellMatrix::IsFitInSpace(int col, int space, const Node& node) {
    return node.Col() >= col && node.Col() + node.Space() <= col + space;
}

std::vector<int> CellMatrix::SpaceIndicesGrowthFromCenter(int space) {
    std::vector<int> out;
    if (space <= 0) return out;
    out.reserve(space);
    int left, right;
    if (space % 2 == 1) {
        out.push_back(space / 2);
        left = space / 2 - 1;
        right = space / 2 + 1;
    } else {
        // An even count has two centre indices: 6 pushes 2 and 3, leaving left at 1 and right at 4
        // for the alternating loop.
        out.push_back(space / 2 - 1);
        out.push_back(space / 2);
        left = space / 2 - 2;
        right = space / 2 + 1;
    }
    while (left >= 0 || right < space) {
        if (left >= 0) out.push_back(left--);
        if (right < space) out.push_back(right++);
    }
    return out;
}

}  // namespace Formation

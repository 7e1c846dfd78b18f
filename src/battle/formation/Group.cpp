/*
 * Holds the nodes of one formation block and keeps three views of them in step: the node list, the
 * row lists with their width totals, and the cell matrix. The coordinates in the nodes are the
 * source: FormatLine rebuilds the row lists from them and UpdateNodeForCells writes them into the
 * cells. AddNode touches the node list alone, so a new node reaches the other two views through
 * those steps, which Reformat runs together. Compactions happen in the matrix and report each move
 * back through FormationMoved.
 */
#include "battle/formation/Group.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace Formation {

Group::Group(Team team, int groupId) : _id(groupId), _team(team) {
    _nodes.reserve(32);
    for (auto& row : _nodesByRow) row.reserve(6);
}

void Group::AddNode(std::shared_ptr<Node> node) {
    if (node) _nodes.push_back(std::move(node));
}

const std::vector<Node*>& Group::RowNodes(int row) const {
    // A shared empty list stands in for an invalid row, so a reference can be returned in either
    // case.
    static const std::vector<Node*> none;
    return ValidRow(row) ? _nodesByRow[row] : none;
}

int Group::GetNodeCount(int row) const { return int(RowNodes(row).size()); }

int Group::GetSpaceCount(int row) const { return ValidRow(row) ? _totalSpaceByRow[row] : 0; }

// Compares total widths, not connected gaps: with 12 columns, a row holding 10 accepts a space of
// 2 but not 3. The result is -1 when no row has room.
int Group::GetRowAvailable(int space) const {
    for (int r = 0; r < kRows; ++r)
        if (_totalSpaceByRow[r] + space <= kCols) return r;
    return -1;
}

Node* Group::GetNode(int row, int col) const {
    const Cell* cell = _cm.GetCell(row, col);
    return cell ? cell->GetNode() : nullptr;
}

Node* Group::GetNode_FirstAvailable_InCol(int col) const {
    for (int r = 0; r < kRows; ++r)
        if (Node* n = GetNode(r, col)) return n;
    return nullptr;
}

Node* Group::GetNode_LastAvailable_InCol(int col) const {
    for (int r = kRows - 1; r >= 0; --r)
        if (Node* n = GetNode(r, col)) return n;
    return nullptr;
}

void Group::GetNodes_Available_InCol(int col, std::vector<Node*>& nodes) const {
    nodes.clear();
    for (int r = 0; r < kRows; ++r)
        if (Node* n = GetNode(r, col)) nodes.push_back(n);
}

void Group::Reformat() {
    // Sorting a copy leaves the node list in its old order when the packing does not fit.
    std::vector<std::shared_ptr<Node>> sorted = _nodes;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::shared_ptr<Node>& a, const std::shared_ptr<Node>& b) {
        return Funcs::CompareNode(*a, *b) < 0;
    });
    // Plan the packing first: three unit widths can need more rows than the
    // block has, and then the old rows stay as they were.
    std::vector<std::pair<int, int>> places;
    places.reserve(sorted.size());
    int row = 0, next = 0;
    bool fits = true;
    for (auto& n : sorted) {
        // A node that would cross the right edge opens the next row. With 12 columns, widths 6, 4,
        // 4 get the places (0, 0), (0, 6) and (1, 0).
        if (next + n->Space() > kCols) {
            ++row;
            next = 0;
        }
        places.emplace_back(row, next);
        next += n->Space();
        if (row >= kRows) fits = false;
    }
    if (fits) {
        // Each place was planned for the node at the same index of the sorted list, so the list
        // must take that order before coordinates are assigned.
        _nodes = std::move(sorted);
        for (size_t i = 0; i < _nodes.size(); ++i) {
            _nodes[i]->SetRow(places[i].first);
            _nodes[i]->SetCol(places[i].second);
        }
    } else {
        // Expected with a crowded block of mixed widths, and handled: a note,
        // not a warning.
        engine::log::Info("Formation", "Group {} does not fit in {} rows; keeping its rows", _id, kRows);
    }
    // Rows the packing emptied would otherwise keep pointing at nodes
    // that have moved on.
    for (int r = 0; r < kRows; ++r) FreeRow(r);
    // Needed in both cases: the cells were just cleared, and lists and cells are refilled from the
    // coordinates, new or kept.
    FormatLine();
    UpdateNodeForCells();
}

void Group::FormatLine() {
    for (int r = 0; r < kRows; ++r) {
        _nodesByRow[r].clear();
        _totalSpaceByRow[r] = 0;
    }
    for (auto& n : _nodes) {
        int r = n->Row();
        // Such a node stays in the node list but appears in no row list and adds to no total.
        if (!ValidRow(r)) {
            engine::log::Error("Formation", "Row is outside the block, row: {}, col: {}, charId: {}", r, n->Col(),
                               n->CharId());
            continue;
        }
        _totalSpaceByRow[r] += n->Space();
        if (_totalSpaceByRow[r] > kCols)
            engine::log::Error("Formation", "Row is overflow, row: {}, col: {}, charId: {}", r, n->Col(), n->CharId());
        _nodesByRow[r].push_back(n.get());
    }
    // UpdateNodeCol hands out columns in list order, so without this sort a later alignment could
    // make nodes swap places.
    for (auto& list : _nodesByRow)
        std::stable_sort(list.begin(), list.end(), [](Node* a, Node* b) { return a->Col() < b->Col(); });
    CalcActiveRow();
}

// Counts rows that hold anything, wherever they lie: with only rows 0 and 2 filled the count is 2.
// Returns whether it differs from the last count.
bool Group::CalcActiveRow() {
    int count = 0;
    for (int t : _totalSpaceByRow)
        if (t > 0) ++count;
    bool changed = count != _activeRow;
    _activeRow = count;
    return changed;
}

void Group::RefreshNodePosition(const Funcs::NodeCoordUpdated& func) {
    if (!func) return;
    for (auto& n : _nodes) func(_offsetRow, n.get());
}

void Group::UpdateNodePosition(const Funcs::NodeCoordUpdated& func) { RefreshNodePosition(func); }

void Group::MoveUp(const Funcs::NodeCoordUpdated& func) {
    _cm.MoveUp(_offsetRow, func,
               [this](Node* n, int oR, int oC, int nR, int nC) { FormationMoved(n, oR, oC, nR, nC); });
}

void Group::MoveUpFitLine(const Funcs::NodeCoordUpdated& func) {
    _cm.MoveUpFitLine(_offsetRow, func,
                      [this](Node* n, int oR, int oC, int nR, int nC) { FormationMoved(n, oR, oC, nR, nC); });
    // The moves already updated the row lists one by one; this rebuild also recounts the active
    // rows, since the last row of a chain may now be empty.
    FormatLine();
}

void Group::AlignFormationLine_Center(const Funcs::NodeCoordUpdated& func) {
    for (int r = 0; r < kRows; ++r) {
        int total = _totalSpaceByRow[r];
        if (total <= 0) continue;
        // The whole row is cleared while nothing has moved yet; once the columns change, the nodes
        // no longer tell which cells they covered.
        FreeRow(r);
        int free = kCols - total;
        int first = free / 2;
        // An odd start moves one column right. With 12 columns and a total of 6, free is 6 and
        // first goes from 3 to 4; with 2 free it goes from 1 to 2, flush with the right edge.
        if (first % 2 != 0 && free > 1) ++first;
        UpdateNodeCol(_nodesByRow[r], first, func);
        UpdateNodeForCellsInRow(_cm, r);
    }
}

void Group::SorFormation_BigInCenter(const Funcs::NodeCoordUpdated&) {
    for (int r = 0; r < kRows; ++r) {
        if (_nodesByRow[r].empty()) continue;
        FreeRow(r);
        Sort_BigInCenter(_nodesByRow[r]);
        // Columns are packed from 0 with no layout callback, so positions follow only when a later
        // step, such as AlignFormationLine_Center, is given one.
        UpdateNodeCol(_nodesByRow[r], 0, nullptr);
        UpdateNodeForCellsInRow(_cm, r);
    }
}

void Group::Sort_BigInCenter(std::vector<Node*>& nodes) {
    if (nodes.size() < 2) return;
    // Buckets by width, widest first; each in id order.
    std::map<int, std::vector<Node*>, std::greater<int>> bySpace;
    for (Node* n : nodes) bySpace[n->Space()].push_back(n);
    int n = int(bySpace.size());
    // Half a row of slots per bucket side; a row of one-cell nodes can have
    // more of one width than that, so the slots grow to the largest bucket.
    int h = CellMatrix::NodesInRow();
    for (auto& [space, bucket] : bySpace) {
        std::stable_sort(bucket.begin(), bucket.end(), [](Node* a, Node* b) { return a->Id() < b->Id(); });
        h = std::max(h, int(bucket.size()));
    }
    // The slots form 2 * n blocks of h, and the widest bucket takes the two blocks at the middle.
    // Take id 1 of width 4 and ids 2, 3, 4 of width 2, with h = 6: id 1 lands in slot 12, id 2 in
    // slot 0, ids 3 and 4 in slots 19 and 20. Reading the filled slots gives 2, 1, 3, 4.
    std::vector<Node*> slots(size_t(2 * h * n), nullptr);
    int i = 0;
    for (auto& [space, bucket] : bySpace) {
        int k = int(bucket.size());
        for (int j = 0; j < k / 2; ++j) slots[h * (n - 1 - i) + j] = bucket[j];
        for (int j = k / 2; j < k; ++j) slots[h * (n + i) + j] = bucket[j];
        ++i;
    }
    nodes.clear();
    for (Node* s : slots)
        if (s) nodes.push_back(s);
}

// This only covers cells and frees none, so rows whose nodes have moved must be freed first.
void Group::UpdateNodeForCells() {
    for (auto& n : _nodes) _cm.ApplyNode(n->Row(), n->Col(), n->Space(), n.get());
}

bool Group::DeleteNode(int nodeId) {
    auto it = std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& n) { return n->Id() == nodeId; });
    if (it == _nodes.end()) return false;
    // This reference keeps the node alive after the erase, as the steps below still use it.
    std::shared_ptr<Node> node = *it;
    _nodes.erase(it);
    RemoveNodeInRow(node->Row(), node.get());
    _cm.ApplyNode(node->Row(), node->Col(), node->Space(), nullptr);
    // No cell may keep pointing at a node the block no longer holds.
    for (Cell& cell : _cm.GetCells())
        if (cell.GetNode() == node.get()) cell.SetNode(nullptr);
    // Listeners hear of the removal last, when the list, row and cells no longer refer to the
    // node.
    node->NotifyDelete();
    return true;
}

void Group::AddNodeToRow(int row, int /*col*/, Node* node) {
    if (!ValidRow(row) || !node) return;
    auto& list = _nodesByRow[row];
    // The place is found by the node's own column, so its new column must be set before this call;
    // MoveNode does that before it reports the move.
    auto at = std::find_if(list.begin(), list.end(), [&](Node* n) { return n->Col() > node->Col(); });
    list.insert(at, node);
    _totalSpaceByRow[row] += node->Space();
}

void Group::RemoveNodeInRow(int row, Node* node) {
    if (!ValidRow(row) || !node) return;
    auto& list = _nodesByRow[row];
    auto it = std::find_if(list.begin(), list.end(), [&](Node* n) { return n->Id() == node->Id(); });
    // A node missing from the row leaves the total untouched, so removing it twice does not
    // subtract its width twice.
    if (it == list.end()) return;
    list.erase(it);
    _totalSpaceByRow[row] -= node->Space();
}

// Packs the nodes edge to edge: widths 4, 2, 2 from column 2 get columns 2, 6 and 8. The cells are
// left to the caller.
void Group::UpdateNodeCol(std::vector<Node*>& nodes, int offsetCol, const Funcs::NodeCoordUpdated& func) {
    int col = offsetCol;
    for (Node* n : nodes) {
        n->SetCol(col);
        if (func) func(_offsetRow, n);
        col += n->Space();
    }
}

void Group::UpdateNodeForCellsInRow(CellMatrix& cm, int row) {
    for (Node* n : RowNodes(row)) cm.ApplyNode(n->Row(), n->Col(), n->Space(), n);
}

void Group::FormationMoved(Node* node, int oldRow, int /*oldCol*/, int newRow, int newCol) {
    // The old row has to be passed in, because the node already carries its new one by now.
    RemoveNodeInRow(oldRow, node);
    AddNodeToRow(newRow, newCol, node);
}

// Clears the cells only; the row list, the total and the nodes' coordinates stay, which lets
// callers refill the row from them.
void Group::FreeRow(int row) { _cm.ApplyNode(row, 0, kCols, nullptr); }

}  // namespace Formation

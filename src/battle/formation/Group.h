#pragma once
// Formation::Group: one team's block of one group id (the battle uses the
// troop class: infantry 0, skirmishers 1, cavalry 2) on its own cell
// matrix. It owns its nodes, keeps them listed per row with each row's
// total width, and lays them out: repacking (widest first), big-in-centre
// ordering, centring, and the compactions. Positions in the world come
// from the caller's layout callback.

#include <array>
#include <memory>
#include <vector>

#include "battle/formation/CellMatrix.h"
#include "battle/formation/Funcs.h"
#include "battle/formation/Node.h"

namespace Formation {

class Group : public std::enable_shared_from_this<Group> {
public:
    Group(Team team, int groupId);

    int Id() const { return _id; }
    Team GetTeam() const { return _team; }
    CellMatrix& GetCellMatrix() { return _cm; }
    const CellMatrix& GetCellMatrix() const { return _cm; }
    /// Rows that hold at least one node (as last counted).
    int ActiveRow() const { return _activeRow; }
    float OffsetRow() const { return _offsetRow; }
    void SetOffsetRow(float rows) { _offsetRow = rows; }
    int Count() const { return int(_nodes.size()); }

    void AddNode(std::shared_ptr<Node> node);
    /// A copy of the node list, in list order.
    std::vector<std::shared_ptr<Node>> GetNodes() const { return _nodes; }
    int GetNodeCount(int row) const;
    /// The row's total width; 0 outside the block.
    int GetSpaceCount(int row) const;
    /// The first row that still has room for `space` cells, or -1.
    int GetRowAvailable(int space) const;
    Node* GetNode(int row, int col) const;
    Node* GetNode_FirstAvailable_InCol(int col) const;
    Node* GetNode_LastAvailable_InCol(int col) const;
    void GetNodes_Available_InCol(int col, std::vector<Node*>& nodes) const;

    /// Repacks the nodes, widest first, row by row. When the new rows would
    /// not fit in the block the old ones are kept.
    void Reformat();
    /// Rebuilds the row lists and totals from the nodes' rows; reports a row
    /// wider than the block.
    void FormatLine();
    /// Recounts the active rows; whether the count changed.
    bool CalcActiveRow();
    void RefreshNodePosition(const Funcs::NodeCoordUpdated& func);
    void UpdateNodePosition(const Funcs::NodeCoordUpdated& func);
    void MoveUp(const Funcs::NodeCoordUpdated& func);
    void MoveUpFitLine(const Funcs::NodeCoordUpdated& func);
    /// Centres each row's nodes, on an even column when there is room.
    void AlignFormationLine_Center(const Funcs::NodeCoordUpdated& func);
    /// Orders each row with its widest nodes in the middle.
    void SorFormation_BigInCenter(const Funcs::NodeCoordUpdated& func);
    static void Sort_BigInCenter(std::vector<Node*>& nodes);
    void UpdateNodeForCells();
    bool DeleteNode(int nodeId);
    void AddNodeToRow(int row, int col, Node* node);
    void RemoveNodeInRow(int row, Node* node);
    void UpdateNodeCol(std::vector<Node*>& nodes, int offsetCol, const Funcs::NodeCoordUpdated& func);
    void UpdateNodeForCellsInRow(CellMatrix& cm, int row);
    void FormationMoved(Node* node, int oldRow, int oldCol, int newRow, int newCol);

    /// The nodes listed in a row, left to right (empty outside the block).
    const std::vector<Node*>& RowNodes(int row) const;

private:
    static constexpr int kRows = CellMatrix::Rows();
    static constexpr int kCols = CellMatrix::CellsInRow();
    static bool ValidRow(int row) { return row >= 0 && row < kRows; }
    void FreeRow(int row);

    int _id;
    CellMatrix _cm;
    Team _team;
    std::vector<std::shared_ptr<Node>> _nodes;
    std::array<std::vector<Node*>, kRows> _nodesByRow;
    std::array<int, kRows> _totalSpaceByRow{};
    float _offsetRow = 0;
    int _activeRow = 0;
};

}  // namespace Formation

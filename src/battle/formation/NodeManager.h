#pragma once
// Formation::NodeManager: the formation grid of both armies. Each team's
// blocks stand one behind the other in ascending group id, each with its
// offset in rows from the team's front. It hands out nodes, keeps the
// blocks, runs their layouts, and answers the neighbour questions of the
// unit AIs and the spawners (who stands in front, behind, or first in a
// column). One instance serves the whole run; a battle load and the
// stage-info screen clear it.
//
// Team::Player selects the player's blocks and any other value the
// enemy's. An operation naming a block that does not exist does nothing
// and answers null, false or 0, unless it says it creates the block.

#include <map>
#include <memory>
#include <vector>

#include "battle/formation/Group.h"

namespace Formation {

class NodeManager {
public:
    static NodeManager& Instance();

    /// Forgets every block of both teams; node ids start again at 1.
    void Clear();
    Group* GetOrCreateGroup(Team team, int groupId);
    /// Adds a block that the team's id list does not name.
    Group* CreateGroup(Team team, int groupId);
    Group* GetGroup(Team team, int groupId) const;
    /// The team's group ids in creation order.
    std::vector<int> GetGroupIds(Team team) const;

    /// A new node in the block (made when absent) with the next id; row,
    /// column, width and unit stay 0 for the caller to set.
    std::shared_ptr<Node> Obtain(Team team, int groupId);
    /// The block's first row with room for `space` cells (making the block
    /// when absent), or -1.
    int GetRowAvailable(Team team, int groupId, int space);
    void FormatGroupLine(Team team, int groupId);
    /// Each block's offset: the active rows (plus a gap of 0.2) of the
    /// non-empty blocks in front of it.
    void CalcGroupOffset(Team team);
    /// Repacks one block and lays it out again, reporting every node.
    void Reformat(Team team, int groupId, const Funcs::NodeCoordUpdated& func);
    void GroupRefreshNodePosition(Team team, const Funcs::NodeCoordUpdated& func);
    /// The number of non-empty blocks in front of this one; -1 for group -1.
    int GetGroupIndex(Team team, int groupId) const;
    /// Recounts active rows; when any changed, new offsets and positions.
    bool Format(Team team, const Funcs::NodeCoordUpdated& func);

    void SorFormation_BigInCenter(Team team, int groupId, const Funcs::NodeCoordUpdated& func);
    void AlignFormationLine_Center(Team team, int groupId, const Funcs::NodeCoordUpdated& func);
    void UpdateNodeForCells(Team team, int groupId);
    void MoveUp(Team team, int groupId, const Funcs::NodeCoordUpdated& func);
    void MoveUpFitLine(Team team, int groupId, const Funcs::NodeCoordUpdated& func);
    void NotifyCellsUpdated(Team team, int groupId);
    bool DeleteNode(Team team, int groupId, int nodeId);

    Group* GetGroup_InFrontOf(Team team, int groupId) const;
    Group* GetGroup_InBehindOf(Team team, int groupId) const;
    /// The node one row nearer the front in the same column of its own block.
    Node* GetNode_InFrontOf_InGroup(const Node& node) const;
    /// As above; from the front row, the rearmost node of that column in the
    /// block in front.
    Node* GetNode_InFrontOf(const Node& node) const;
    /// The next node back in the column, in its own block or else the
    /// frontmost of the block behind.
    Node* GetNode_InBehindOf(const Node& node) const;
    /// In the front rows of the team's blocks (front block first): the node
    /// at `col`, else the nearest within `extendedCol` columns, right first.
    Node* GetNode_At_FirstGroupFirstRow(Team team, int col, int extendedCol) const;
    bool IsLastNodeInCol(const Node& node) const;
    Node* FindFirstNodeInCol(Team team, int col) const;
    void FindNodeInCol(Team team, int col, std::vector<Node*>& nodes) const;

private:
    struct TeamGroups {
        std::map<int, std::shared_ptr<Group>> groups;
        std::vector<int> ids;        // creation order
        std::vector<int> sortedIds;  // the same, ascending
    };
    TeamGroups& Of(Team team) { return team == Team::Player ? _playerGroups : _enemyGroups; }
    const TeamGroups& Of(Team team) const { return team == Team::Player ? _playerGroups : _enemyGroups; }

    static constexpr float _extraGroupOffset = 0.2f;
    static inline int _sNodeId = 0;
    TeamGroups _playerGroups;
    TeamGroups _enemyGroups;
};

}  // namespace Formation

/*
 * Keeps each team's blocks in a map beside two id lists, and answers layout and neighbour
 * questions by looking blocks up there. Obtaining a node makes its block on demand and enters the
 * id in both lists. Team-wide passes walk those lists rather than the map, so a block added by
 * CreateGroup takes no part in them. Offsets depend on the active row counts and positions on the
 * offsets, so a layout recounts first, then sums offsets, then updates positions.
 */
#include "battle/formation/NodeManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Formation {

NodeManager& NodeManager::Instance() {
    static NodeManager instance;
    return instance;
}

// Drops the manager's ownership of the groups. Nodes refer to their group weakly, so a node a unit
// still holds does not keep its block alive. Ids handed out earlier will come up again.
void NodeManager::Clear() {
    _playerGroups = {};
    _enemyGroups = {};
    _sNodeId = 0;
}

Group* NodeManager::GetOrCreateGroup(Team team, int groupId) {
    TeamGroups& t = Of(team);
    if (auto it = t.groups.find(groupId); it != t.groups.end()) return it->second.get();
    auto group = std::make_shared<Group>(team, groupId);
    t.groups.emplace(groupId, group);
    t.ids.push_back(groupId);
    // Inserting at the upper bound keeps the list ascending without a sort: 1 added to {0, 2}
    // gives {0, 1, 2}.
    t.sortedIds.insert(std::upper_bound(t.sortedIds.begin(), t.sortedIds.end(), groupId), groupId);
    return group.get();
}

Group* NodeManager::CreateGroup(Team team, int groupId) {
    TeamGroups& t = Of(team);
    // Indexing makes an empty slot for a new id, filled on the next line; an existing block is
    // returned unchanged.
    auto& slot = t.groups[groupId];
    if (!slot) slot = std::make_shared<Group>(team, groupId);
    return slot.get();
}

Group* NodeManager::GetGroup(Team team, int groupId) const {
    const TeamGroups& t = Of(team);
    auto it = t.groups.find(groupId);
    return it == t.groups.end() ? nullptr : it->second.get();
}

std::vector<int> NodeManager::GetGroupIds(Team team) const { return Of(team).ids; }

std::shared_ptr<Node> NodeManager::Obtain(Team team, int groupId) {
    Group* group = GetOrCreateGroup(team, groupId);
    auto node = std::make_shared<Node>();
    node->SetId(++_sNodeId);
    // Read before AddNode, so the first node of an empty block gets 0.
    node->SetRandomIndex(group->Count());
    node->SetTeam(team);
    // Works because groups are created through make_shared. The node stores only a weak reference,
    // so group and node do not keep each other alive.
    node->SetGroup(group->shared_from_this());
    group->AddNode(node);
    return node;
}

int NodeManager::GetRowAvailable(Team team, int groupId, int space) {
    return GetOrCreateGroup(team, groupId)->GetRowAvailable(space);
}

void NodeManager::FormatGroupLine(Team team, int groupId) {
    if (Group* g = GetGroup(team, groupId)) g->FormatLine();
}

// Uses the row counts from the last CalcActiveRow, so recount first. Blocks with 2, 0 and 1 active
// rows get offsets 0, 2.2 and 2.2: the empty one receives an offset but adds neither rows nor gap.
void NodeManager::CalcGroupOffset(Team team) {
    const TeamGroups& t = Of(team);
    float sum = 0;
    for (int id : t.sortedIds) {
        Group* g = GetGroup(team, id);
        g->SetOffsetRow(sum);
        if (g->ActiveRow() > 0) sum += float(g->ActiveRow()) + _extraGroupOffset;
    }
}

// The recount must follow the repacking and precede the offsets, which are summed from it. Offsets
// are redone for the whole team, while the layout calls act on this block alone.
void NodeManager::Reformat(Team team, int groupId, const Funcs::NodeCoordUpdated& func) {
    Group* g = GetGroup(team, groupId);
    if (!g) return;
    g->Reformat();
    g->CalcActiveRow();
    CalcGroupOffset(team);
    g->SorFormation_BigInCenter(func);
    g->AlignFormationLine_Center(func);
    g->UpdateNodePosition(func);
}

void NodeManager::GroupRefreshNodePosition(Team team, const Funcs::NodeCoordUpdated& func) {
    for (int id : Of(team).ids) GetGroup(team, id)->RefreshNodePosition(func);
}

// With blocks 0, 1 and 2 where 1 is empty, block 2 has index 1. An id missing from the list never
// stops the loop, so the result is then the number of all non-empty listed blocks.
int NodeManager::GetGroupIndex(Team team, int groupId) const {
    if (groupId == -1) return -1;
    int index = 0;
    for (int id : Of(team).sortedIds) {
        if (id == groupId) break;
        if (GetGroup(team, id)->ActiveRow() > 0) ++index;
    }
    return index;
}

bool NodeManager::Format(Team team, const Funcs::NodeCoordUpdated& func) {
    bool changed = false;
    // The call stands left of the || so that it runs for each block; the other way round, the
    // first change would skip the remaining recounts.
    for (int id : Of(team).ids) changed = GetGroup(team, id)->CalcActiveRow() || changed;
    if (!changed) return false;
    CalcGroupOffset(team);
    for (int id : Of(team).ids) GetGroup(team, id)->UpdateNodePosition(func);
    return true;
}

void NodeManager::SorFormation_BigInCenter(Team team, int groupId, const Funcs::NodeCoordUpdated& func) {
    if (Group* g = GetGroup(team, groupId)) g->SorFormation_BigInCenter(func);
}

void NodeManager::AlignFormationLine_Center(Team team, int groupId, const Funcs::NodeCoordUpdated& func) {
    if (Group* g = GetGroup(team, groupId)) g->AlignFormationLine_Center(func);
}

void NodeManager::UpdateNodeForCells(Team team, int groupId) {
    if (Group* g = GetGroup(team, groupId)) g->UpdateNodeForCells();
}

void NodeManager::MoveUp(Team team, int groupId, const Funcs::NodeCoordUpdated& func) {
    if (Group* g = GetGroup(team, groupId)) g->MoveUp(func);
}

void NodeManager::MoveUpFitLine(Team team, int groupId, const Funcs::NodeCoordUpdated& func) {
    if (Group* g = GetGroup(team, groupId)) g->MoveUpFitLine(func);
}

void NodeManager::NotifyCellsUpdated(Team team, int groupId) {
    if (Group* g = GetGroup(team, groupId)) g->GetCellMatrix().NotifyCellsUpdated();
}

bool NodeManager::DeleteNode(Team team, int groupId, int nodeId) {
    Group* g = GetGroup(team, groupId);
    return g && g->DeleteNode(nodeId);
}

// The lower bound is the first id not below groupId, so the entry before it is the nearest smaller
// one, even if groupId itself is not listed. For {0, 2}, asking for 2 gives block 0 and asking for
// 0 gives null. An empty neighbour is returned too, not skipped.
Group* NodeManager::GetGroup_InFrontOf(Team team, int groupId) const {
    const auto& ids = Of(team).sortedIds;
    auto it = std::lower_bound(ids.begin(), ids.end(), groupId);
    return it == ids.begin() ? nullptr : GetGroup(team, *std::prev(it));
}

Group* NodeManager::GetGroup_InBehindOf(Team team, int groupId) const {
    const auto& ids = Of(team).sortedIds;
    auto it = std::upper_bound(ids.begin(), ids.end(), groupId);
    return it == ids.end() ? nullptr : GetGroup(team, *it);
}

Node* NodeManager::GetNode_InFrontOf_InGroup(const Node& node) const {
    Node* found = nullptr;
    if (node.Row() > 0)
        if (Group* g = GetGroup(node.GetTeam(), node.GroupId())) found = g->GetNode(node.Row() - 1, node.Col());
    if (!found) engine::log::Info("Formation", "Not found node in front of");
    return found;
}

// Behind the front row only the row directly ahead is checked, so a gap there gives null. From row
// 0 only the adjacent block is asked, not those further ahead.
Node* NodeManager::GetNode_InFrontOf(const Node& node) const {
    Node* found = nullptr;
    if (node.Row() == 0) {
        if (Group* front = GetGroup_InFrontOf(node.GetTeam(), node.GroupId()))
            found = front->GetNode_LastAvailable_InCol(node.Col());
    } else if (Group* g = GetGroup(node.GetTeam(), node.GroupId())) {
        found = g->GetNode(node.Row() - 1, node.Col());
    }
    if (!found) engine::log::Info("Formation", "Not found node in front of");
    return found;
}

// Unlike the search to the front, this one passes over gaps, trying each further row of the own
// block before turning to the one block behind.
Node* NodeManager::GetNode_InBehindOf(const Node& node) const {
    Node* found = nullptr;
    if (Group* g = GetGroup(node.GetTeam(), node.GroupId()))
        for (int r = node.Row() + 1; r < CellMatrix::Rows() && !found; ++r) found = g->GetNode(r, node.Col());
    if (!found)
        if (Group* behind = GetGroup_InBehindOf(node.GetTeam(), node.GroupId()))
            found = behind->GetNode_FirstAvailable_InCol(node.Col());
    if (!found) engine::log::Info("Formation", "Not found node in behind of");
    return found;
}

// Widens the search inside one block before moving to the next: col 3 with extendedCol 2 tries
// columns 3, 4, 2, 5, 1. Columns off either edge are skipped while the other side is still tried.
Node* NodeManager::GetNode_At_FirstGroupFirstRow(Team team, int col, int extendedCol) const {
    const int lastCol = CellMatrix::CellsInRow() - 1;
    for (int id : Of(team).sortedIds) {
        Group* g = GetGroup(team, id);
        if (Node* n = g->GetNode(0, col)) return n;
        for (int i = 1; i <= extendedCol; ++i) {
            if (col + i <= lastCol)
                if (Node* n = g->GetNode(0, col + i)) return n;
            if (col - i >= 0)
                if (Node* n = g->GetNode(0, col - i)) return n;
        }
    }
    return nullptr;
}

// Looks only within the node's own block; nodes of blocks further back do not count, and a node
// whose block is gone counts as last.
bool NodeManager::IsLastNodeInCol(const Node& node) const {
    Group* g = GetGroup(node.GetTeam(), node.GroupId());
    if (!g) return true;
    for (int r = node.Row() + 1; r < CellMatrix::Rows(); ++r)
        if (g->GetNode(r, node.Col())) return false;
    return true;
}

Node* NodeManager::FindFirstNodeInCol(Team team, int col) const {
    for (int id : Of(team).ids)
        if (Node* n = GetGroup(team, id)->GetNode_FirstAvailable_InCol(col)) return n;
    return nullptr;
}

// Replaces the contents of nodes. Results run by block in creation order, then from the front row
// back.
void NodeManager::FindNodeInCol(Team team, int col, std::vector<Node*>& nodes) const {
    nodes.clear();
    for (int id : Of(team).ids)
        for (int r = 0; r < CellMatrix::Rows(); ++r)
            if (Node* n = GetGroup(team, id)->GetNode(r, col)) nodes.push_back(n);
}

}  // namespace Formation

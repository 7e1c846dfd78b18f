/*
 * Ties a node to its group and defines the order nodes are packed in.
 */
#include "battle/formation/Node.h"

#include "battle/formation/Cell.h"
#include "battle/formation/Funcs.h"
#include "battle/formation/Group.h"

namespace Formation {

void Node::SetGroup(const std::shared_ptr<Group>& group) {
    _group = group;
    _groupId = group ? group->Id() : 0;
}

int Cell::NodeId() const { return _node ? _node->Id() : 0; }

// Negative puts a first: widths 3 and 1 give 1 - 3 = -2, so the wider leads.
int Funcs::CompareNode(const Node& a, const Node& b) {
    if (a.Space() != b.Space()) return b.Space() - a.Space();
    if (a.Row() != b.Row()) return a.Row() - b.Row();
    if (a.Col() != b.Col()) return a.Col() - b.Col();
    return a.Id() - b.Id();
}

}  // namespace Formation

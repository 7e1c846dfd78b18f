#pragma once
// Formation::Funcs: the callbacks of the formation grid and its reformat
// order.

#include <functional>

namespace Formation {

class Node;

struct Funcs {
    Funcs() = delete;

    /// The layout callback: (the node's block offset in rows from its
    /// team's front, node). It computes the node's world positions and
    /// raises the node's change event. An empty function is no callback.
    using NodeCoordUpdated = std::function<void(float, Node*)>;
    /// A compaction moved a node: (node, old row, old col, new row, new col).
    using NodeMoved = std::function<void(Node*, int, int, int, int)>;

    /// Wider nodes first; then front rows, left columns and older ids.
    static int CompareNode(const Node& a, const Node& b);
};

}  // namespace Formation

#pragma once
// Formation::Cell: one cell of a formation block, at a fixed row and
// column, covered by at most one node. Views may listen to its change
// event; the grid raises it whenever a node is put on or taken off it.

#include "engine/core/Event.h"

namespace Formation {

class Node;

class Cell {
public:
    Cell(int row, int col, int index) : _row(row), _col(col), _index(index) {}

    int Row() const { return _row; }
    int Col() const { return _col; }
    int Index() const { return _index; }
    Node* GetNode() const { return _node; }
    void SetNode(Node* node) { _node = node; }
    /// The covering node's id; 0 for an empty cell.
    int NodeId() const;

    template <class F>
    void SetNotifyUpdateListener(F&& listener) {
        _onNotifyUpdate.Add(std::forward<F>(listener));
    }
    void NotifyUpdate() {
        if (_onNotifyUpdate.HasListeners()) _onNotifyUpdate.Invoke();
    }

private:
    engine::Event<> _onNotifyUpdate;
    int _row;
    int _col;
    int _index;
    Node* _node = nullptr;  // owned by the block's node list
};

}  // namespace Formation

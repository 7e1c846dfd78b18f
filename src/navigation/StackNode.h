#pragma once
// StackNode: the focus stack's list, always in stack order (ascending by
// Index, then by the frame pushed); the last entry is the top.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "navigation/DpadNode.h"

namespace DpadInput {

class StackNode {
public:
    /// Stamps the node with the current frame and sorts it in; nothing when already held.
    void Add(DpadNode* node);
    /// Inserts at `index` as it stands, without sorting or stamping.
    void Insert(int index, DpadNode* node);
    bool Remove(DpadNode* node) { return Remove(engine::Ref<DpadNode>(node)); }
    /// Removes by identity, also an entry whose object is gone.
    bool Remove(const engine::Ref<DpadNode>& node);
    bool Contains(DpadNode* node) const;
    void Clear() { _nodes.clear(); }
    /// Drops entries whose objects are gone, without telling anyone.
    void CleanUp();

    DpadNode* Top() const;
    /// The entry directly below `node`; null for the bottom entry or a node not held.
    DpadNode* GetForwardNode(DpadNode* node) const;
    /// The entries' names from the bottom, each followed by ",".
    std::string DebugString() const;

    int Count() const { return int(_nodes.size()); }
    DpadNode* At(int i) const { return _nodes[size_t(i)].Get(); }

private:
    void Sort();
    std::vector<engine::Ref<DpadNode>> _nodes;
};

}  // namespace DpadInput

/*
 * Keeps weak entries for the focus nodes in a vector whose back is the top of the stack. Add
 * stamps and sorts, while Insert places a node as told, and the next Add sorts that one too.
 * Entries can outlive their nodes until CleanUp runs, so Top and GetForwardNode may return null
 * even when the list is not empty.
 */
#include "navigation/StackNode.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace DpadInput {

void StackNode::Add(DpadNode* node) {
    if (!node || Contains(node)) return;
    // Stamped before sorting, since the frame is part of the sort key.
    node->SetAddedTime(int(engine::Time::frameCount()));
    _nodes.emplace_back(node);
    Sort();
}

void StackNode::Insert(int index, DpadNode* node) {
    index = std::clamp(index, 0, int(_nodes.size()));
    _nodes.insert(_nodes.begin() + index, engine::Ref<DpadNode>(node));
}

bool StackNode::Remove(const engine::Ref<DpadNode>& node) {
    auto it = std::find(_nodes.begin(), _nodes.end(), node);
    if (it == _nodes.end()) return false;
    _nodes.erase(it);
    return true;
}

bool StackNode::Contains(DpadNode* node) const {
    return std::find(_nodes.begin(), _nodes.end(), engine::Ref<DpadNode>(node)) != _nodes.end();
}

void StackNode::CleanUp() {
    std::erase_if(_nodes, [](const engine::Ref<DpadNode>& n) {
        DpadNode* p = n.Get();
        // Also drops nodes that still exist but whose object is being destroyed.
        return !p || p->GetObject()->IsDestroying();
    });
}

DpadNode* StackNode::Top() const { return _nodes.empty() ? nullptr : _nodes.back().Get(); }

DpadNode* StackNode::GetForwardNode(DpadNode* node) const {
    engine::Ref<DpadNode> wanted(node);
    // Stops at index 1, so i - 1 stays in range and the bottom entry yields null. In a stack A, B,
    // C, asking for C gives B.
    for (size_t i = _nodes.size(); i-- > 1;)
        if (_nodes[i] == wanted) return _nodes[i - 1].Get();
    return nullptr;
}

std::string StackNode::DebugString() const {
    std::string out;
    for (auto& n : _nodes) {
        out += n ? n->NodeName() : "null";
        out += ",";
    }
    return out;
}

void StackNode::Sort() {
    // Dead entries sort as they stand; CleanUp takes them out.
    auto key = [](const engine::Ref<DpadNode>& r) {
        DpadNode* n = r.Get();
        return n ? std::pair(n->Index(), n->AddedTime()) : std::pair(0, 0);
    };
    std::stable_sort(_nodes.begin(), _nodes.end(),
                     [&](const engine::Ref<DpadNode>& a, const engine::Ref<DpadNode>& b) { return key(a) < key(b); });
}

}  // namespace DpadInput

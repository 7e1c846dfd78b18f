/*
 * Focuses a node through its hooks, with OnFocus always run before an automatic OnEnter.
 */
#include "navigation/DpadNode.h"

namespace DpadInput {

void DpadNode::Describe(engine::Fields<DpadNode>& f) {
    f.Base<engine::Component>();
    f.Add("index", &DpadNode::_index);
}

void DpadNode::Focus() {
    OnFocus();
    if (IsAutoEnter()) OnEnter();
}

}  // namespace DpadInput

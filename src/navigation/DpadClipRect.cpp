/*
 * Compares each focus item's centre with this rectangle once a frame and remembers the items it
 * switched off itself, so that it switches on only those.
 */
#include "navigation/DpadClipRect.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "navigation/DpadItem.h"

namespace DpadInput {

void DpadClipRect::Describe(engine::Fields<DpadClipRect>& f) { f.Base<engine::Component>(); }

void DpadClipRect::LateUpdate() {
    const engine::Rect view = GetTransform()->WorldRect();
    // Items destroyed while held leave empty references, which are dropped before the search.
    std::erase_if(_held, [](const engine::Ref<DpadItem>& r) { return !r; });
    for (DpadItem* item : GetObject()->GetComponentsInChildren<DpadItem>()) {
        const bool inside = view.Contains(item->GetTransform()->WorldRect().Center());
        const engine::Ref<DpadItem> ref(item);
        auto held = std::find(_held.begin(), _held.end(), ref);
        // The Enabled test keeps an item that was already off out of the list, and so it is not
        // switched on later.
        if (!inside && held == _held.end() && item->Enabled()) {
            item->SetEnabled(false);
            _held.push_back(ref);
        } else if (inside && held != _held.end()) {
            item->SetEnabled(true);
            _held.erase(held);
        }
    }
}

}  // namespace DpadInput

/*
 * Disables the enabled items of the root layer that lie outside `keep` and remembers them, so that
 * Release enables just those again.
 */
#include "navigation/tvbox/RootFocusHold.h"

#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"

void RootFocusHold::Hold(engine::Object* keep) {
    DpadInput::DpadManager* manager = DpadInput::DpadManager::Instance();
    DpadInput::DpadLayer* root = manager ? manager->RootLayer() : nullptr;
    if (!root) return;
    const std::vector<engine::Ref<DpadInput::DpadItem>> items = root->Items();
    for (const engine::Ref<DpadInput::DpadItem>& ref : items) {
        DpadInput::DpadItem* item = ref.Get();
        // Items already disabled are not recorded, so Release does not wake them, and a second
        // Hold does not list a held item twice.
        if (!item || !item->Enabled()) continue;
        engine::Object* object = item->GetObject();
        if (keep && (object == keep || object->IsChildOf(keep))) continue;
        item->SetEnabled(false);
        _held.push_back(ref);
    }
}

void RootFocusHold::Release() {
    for (const engine::Ref<DpadInput::DpadItem>& ref : _held)
        if (DpadInput::DpadItem* item = ref.Get()) item->SetEnabled(true);
    _held.clear();
}

/*
 * Each frame, compares every active entry's position in the wheel with the current index and sets
 * its button's look to match.
 */
#include "navigation/tvbox/StageInfoLayer_TvBoxWheelLook.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

void StageInfoLayer_TvBoxWheelLook::Describe(engine::Fields<StageInfoLayer_TvBoxWheelLook>& f) {
    f.Base<engine::Component>().Name("StageInfoLayer_TvBoxWheelLook");
    f.Add("dock", &StageInfoLayer_TvBoxWheelLook::dock).Required();
}

void StageInfoLayer_TvBoxWheelLook::LateUpdate() {
    DpadInput::DpadDock* wheel = dock.Get();
    if (!wheel) return;
    const auto& entries = wheel->Children();
    for (size_t i = 0; i < entries.size(); ++i) {
        engine::Object* entry = entries[i].Get();
        // Inactive entries are skipped but still counted in `i`, which keeps the positions in line
        // with CurrentIndex.
        if (!entry || !entry->ActiveInHierarchy()) continue;
        if (auto* button = entry->GetComponentInChildren<engine::Button>())
            button->SetFocused(int(i) == wheel->CurrentIndex());
    }
}

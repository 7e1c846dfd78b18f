#pragma once
// StageInfoLayer_TvBoxWheelLook: lights the entry of a card wheel that the
// remote is on. The wheel's pile walks its entries with Up and Down; the
// focus frame of the remote is hidden once the walkthrough is over, so the
// current entry wears its button's focused look instead, and the others
// their plain one.

#include "engine/core/Component.h"
#include "navigation/DpadDock.h"

class StageInfoLayer_TvBoxWheelLook : public engine::Component {
public:
    static void Describe(engine::Fields<StageInfoLayer_TvBoxWheelLook>& f);

    engine::Ref<DpadInput::DpadDock> dock;

protected:
    void LateUpdate() override;
};

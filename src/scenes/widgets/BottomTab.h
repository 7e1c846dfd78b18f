#pragma once
// BottomTab: one tab of the strip: pressing dips or pops it, a tap selects its page.

#include "engine/ui/EventHandlers.h"
#include "scenes/widgets/MoveToScript.h"

/// One tab of the strip: a tap selects its page.
class BottomBar;
class BottomTab : public MoveToScript, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    static void Describe(engine::Fields<BottomTab>& f);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    engine::Ref<BottomBar> bar;
    int index = 0;
};

#pragma once
// TabArrow: one of the two arrows beside the selected tab. Shown at a tab,
// it grows in from the side, springs out past its rest, back a little, and
// settles.

#include "engine/ui/EventHandlers.h"
#include "scenes/widgets/MoveToScript.h"

class TabArrow : public MoveToScript {
public:
    static void Describe(engine::Fields<TabArrow>& f);

    void ShowAt(float x, float y);
    int State() const { return state; }

    int side = 1;
    glm::vec2 targetPos{0};
    int state = 3;
    float time = 0;
    float offsetY = 40;
    float startOffsetX = 0, endOffsetX = 0, bounce = 0;

protected:
    void Update() override;
};

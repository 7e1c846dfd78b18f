#pragma once
// TimeController: the developer's game-speed buttons. Each sets the game's
// speed at once, in battle too.

#include "engine/core/Component.h"

class TimeController : public engine::Component {
public:
    static void Describe(engine::Fields<TimeController>& f);

    void SpeedDouble();
    void SpeedNormal();
    void SpeedHalf();
    void SpeedQuarter();
};

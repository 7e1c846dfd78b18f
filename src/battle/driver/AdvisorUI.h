#pragma once
// AdvisorUI: what an advisor needs of its widget on the battle HUD. The HUD
// links one to each advisor it shows; activating it plays the widget's
// animation, and the widget raises OnActionCompleted when that is done, at
// which moment the advisor casts. Implemented by the HUD's widget.

#include "engine/core/Event.h"

class AdvisorUI {
public:
    virtual ~AdvisorUI() = default;
    /// Plays the activation; OnActionCompleted follows when it is done.
    virtual void Activate() = 0;
    engine::Event<>& OnActionCompleted() { return _onActionCompleted; }

protected:
    engine::Event<> _onActionCompleted;
};

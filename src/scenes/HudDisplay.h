#pragma once
// What the pop-up stack needs of the scene's main HUD: the widget set it
// shows and the scene's normal set. The HUD registers itself when it wakes
// (the last one registered is current); once its scene is gone it reads
// as absent and pop-ups leave the HUD alone.

#include "engine/core/Handle.h"
#include "scenes/hud/MainHudDisplayFlag.h"

class HudDisplay {
public:
    virtual ~HudDisplay() = default;

    virtual MainHudDisplayFlag GetDisplayFlag() const = 0;
    /// Shows exactly the widgets of `flag`.
    virtual void SetDisplayFlag(MainHudDisplayFlag flag) = 0;
    /// The set the scene's controller chose for when no pop-up sets one.
    virtual MainHudDisplayFlag GetNormalFlag() const = 0;

    /// The registered HUD, or null.
    static HudDisplay* Current();
    /// `alive` is the HUD's engine object: the registration ends with it.
    static void Register(HudDisplay* hud, const engine::Handle* alive);
    static void Unregister(HudDisplay* hud);
};

#pragma once
// HudPreview: the developer's show-case of the heads-up display, off the
// game's road. Keys come only from a back end, so it puts a key counter
// below its cap, its next key on the way, into the player's records in
// memory, raises a player of its own to level 7, and shows every bar the
// card page shows, the key's countdown among them. Its language field
// shows the display in another language.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class HudPreview : public engine::Component {
public:
    static void Describe(engine::Fields<HudPreview>& f);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowBars();

    int keys = 1;
    std::string language;
};

#pragma once
// RootFocusHold: the remote's screens put their items into the scene's root
// focus layer, where the town's own controls already stand. While such a
// screen is open it holds those other items out of the layer, so that the
// remote cannot wander onto a building hidden behind the screen, and lets
// them back when the screen closes.

#include <vector>

#include "engine/core/Object.h"

namespace DpadInput {
class DpadItem;
}

class RootFocusHold {
public:
    /// Takes out of the root layer every item that is not under `keep`.
    void Hold(engine::Object* keep);
    /// Lets the held items back (those that still exist).
    void Release();
    size_t HeldCount() const { return _held.size(); }

private:
    std::vector<engine::Ref<DpadInput::DpadItem>> _held;
};

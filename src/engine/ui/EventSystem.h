#pragma once
// EventSystem: sends the pointer's doings to the interface. Each frame,
// before any Update (and whatever the time scale), it makes Input take the
// frame's events, finds what lies under each pointer (every canvas's
// raycast-target graphics, topmost first, minding canvas groups and masks)
// and calls the handlers: enter and exit, down, up, click, begin-drag, drag
// and end-drag once the pointer has moved past a small threshold, scroll.
// It does no keyboard navigation: the game has its own focus system.
//
// There is one per world, on a persistent object made the first time
// Current() is asked for; the driver asks at start-up so that Input
// advances even on a screen without controls.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Canvas;
class Graphic;

/// One graphic under a screen point.
struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Object* object = nullptr;
};

class EventSystem : public Component {
public:
    static void Describe(Fields<EventSystem>& f);

    /// The current world's event system, made on first use.
    static EventSystem* Current();

    /// Every raycast target under `screen` (window pixels), topmost first.
    std::vector<RaycastHit> RaycastAll(glm::vec2 screen) const;
    /// The object of the topmost raycast target there, or null.
    Object* ObjectAt(glm::vec2 screen) const;
    /// True when a press at `screen` would land on `object` or inside it
    /// (not covered by something else, and on screen).
    bool IsReachable(const Object* object, glm::vec2 screen) const;
    /// The centre of an interface object's rectangle in window pixels;
    /// false when it is not under a canvas.
    static bool ScreenCenter(const Object* object, glm::vec2& out);

    /// The object that took the last press and has a select handler (a text field).
    Object* Selected() const { return _selected.Get(); }
    void SetSelected(Object* object);

    /// Pixels a pressed pointer must move before dragging begins.
    float dragThreshold = 10;

    /// Takes this frame's input and sends the pointer events (the world
    /// calls it before Update; public for drivers that run without one).
    void Process();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Tracked {
        PointerEventData data;
        std::vector<Ref<Object>> hovered;  // from the hit up to its root
        Ref<Object> clickTarget;
        bool seen = false;
    };
    void ProcessPointer(Tracked& t, const struct Pointer& p);
    void UpdateHover(Tracked& t, Object* hit);

    std::vector<Tracked> _pointers;
    Ref<Object> _selected;
    ListenerId _frameHook = 0;
};

}  // namespace engine

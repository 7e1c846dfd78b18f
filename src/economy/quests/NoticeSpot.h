#pragma once
// NoticeSpot: where a list of notices that follows the player from scene
// to scene stands in each one. Most scenes keep the list's own place; a
// scene whose screen is busy there holds an empty rectangle on its canvas
// tagged `tag`, and as that scene loads the list takes the rectangle's
// anchors, pivot, place and size. The next scene without one gives the
// list its own place back.
//
// A pop-up may hold such a rectangle of its own, directly on its root:
// while it is the topmost pop-up the list stands there, and once it closes
// or another opens over it the list goes back to the scene's place. Those
// moves happen with a notice possibly on show, so the list glides to its
// new place over `glideSeconds` (and the notice with it) rather than
// vanishing in one spot and appearing in another; a new scene places it at
// once. While the list stands in a rectangle it keeps to it: a window that
// moves its rectangle after it shows (its frame shortening as it fills in)
// takes the list along the same way.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
struct Scene;
}

class NoticeSpot : public engine::Component {
public:
    static void Describe(engine::Fields<NoticeSpot>& f);

    /// The tag of a scene's or a pop-up's rectangle for the list.
    std::string tag;
    /// How long the list takes to move when the topmost pop-up changes.
    float glideSeconds = 0.25f;

    /// Moves the list to the rectangle that holds now (the topmost
    /// pop-up's, else the scene's), or back home: at once, or gliding.
    void Follow(bool glide = false);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Place = engine::Transform::RectPlace;
    engine::Routine Glide(Place from, Place to);

    Place _home;
    /// The rectangle the list stands in (absent at home) and its place when
    /// the list set out for it.
    engine::Ref<engine::Object> _spot;
    Place _target;
    engine::ListenerId _listener = 0;
    engine::RoutineId _glide{};
};

#pragma once
// NoticeSpot: where a list of notices that follows the player from scene
// to scene stands in each one. Most scenes keep the list's own place; a
// scene whose screen is busy there holds an empty rectangle on its canvas
// tagged `tag`, and as that scene loads the list takes the rectangle's
// anchors, pivot, place and size. The next scene without one gives the
// list its own place back.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
struct Scene;
}

class NoticeSpot : public engine::Component {
public:
    static void Describe(engine::Fields<NoticeSpot>& f);

    /// The tag of a scene's rectangle for the list.
    std::string tag;

    /// Moves the list to the current scene's rectangle, or back home.
    void Follow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Place {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, size{0};
    };
    static Place Of(const engine::Transform* t);
    void Put(const Place& place);

    Place _home;
    engine::ListenerId _listener = 0;
};

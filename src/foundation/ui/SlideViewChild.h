#pragma once
// SlideViewChild: a selectable spot on a pan-and-zoom map (a stage node).
// It shrinks while pressed, bounces when released and raises onSelect only
// when the tutorial lets a button of its name act. A drag that starts on it
// is handed to the map: its hit box is off until the map's gesture ends.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ActionList.h"

namespace Qirv::UI {

class SlideView;

class SlideViewChild : public engine::Component {
public:
    static void Describe(engine::Fields<SlideViewChild>& f);

    std::string overrideMessage;
    engine::ActionList<> onSelect;
    engine::ActionList<> onDeselect;
    float minScale = 0.95f;
    float maxScale = 1.04f;
    float normalScale = 1;
    float curScale = 1;
    bool clicked = false;
    bool bouncedOut = false;
    /// The hit box, in the child's own units around its position.
    glm::vec2 colliderSize{1, 1};

    /// The owning view, found once (null when there is none).
    SlideView* slideView();
    /// Whether the hit box takes presses.
    bool Collider() const { return _colliderEnabled; }
    bool Contains(glm::vec3 world) const;

    void DoSelect();
    void Deselect();
    void ReleaseTouch();
    void AutoBounce(float time, std::function<void()> callBack);

    // ---- the gestures on it, reported by its view
    void OnPress();
    void OnRelease();
    /// A drag began on it: the view takes the gesture over, and the
    /// release that ends it selects nothing.
    void OnDragStarted();

    /// One step of the scale over `dt` seconds of game time.
    void Step(float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _searched = false;
    engine::Ref<SlideView> _slideView;
    bool _colliderEnabled = true;
    float _autoBounceTime = 0;
    std::vector<std::function<void()>> _onAutoBoucingFinished;
};

}  // namespace Qirv::UI

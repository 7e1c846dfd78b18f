#pragma once
// SlideView: a world-space map the player drags with one finger and pinches
// with two. It follows the fingers, slides on with fading speed after a
// flick, keeps a marker rectangle covering the screen, resists zooming past
// its scale range with a rubber band and eases back afterwards. Its
// selectable children (SlideViewChild) are pressed, released and dragged
// through it: the view reads the frame's gestures and hands the presses on.
// Programs may also place it, scale it or move it smoothly.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/ui/TransformGesture.h"

namespace Qirv::UI {

class SlideViewChild;

class SlideView : public engine::Component {
public:
    enum class TransformerState { Idle = 0, Manual = 1, Automatic = 2 };

    static void Describe(engine::Fields<SlideView>& f);

    bool enableSmoothing = true;
    float speedFactor = 1;
    float decelerationRate = 0.95f;
    float excessScale = 0.1f;
    float maxScale = 2;
    float minScale = 1;
    engine::Ref<engine::Transform> boundBox;
    float smoothFactor = 0.001f;
    bool lockScroll = false;
    /// An interface rectangle over the map that passes its presses to it;
    /// presses on any other interface element leave the map alone.
    engine::Ref<engine::Object> touchArea;

    bool Zooming() const { return zooming; }
    TransformerState State() const { return state; }
    glm::vec3 TargetPosition() const { return targetPosition; }
    glm::vec3 TargetScale() const { return targetScale; }
    glm::vec3 ScrollSpeed() const { return scrollSpeed; }
    float BouncingScale() const { return bouncingScale; }
    SlideViewChild* CurrentSelectedChild() const { return currentSelectedChild.Get(); }
    void SetCurrentSelectedChild(SlideViewChild* child);

    void SetPositon(glm::vec3 pos);
    void SetScale(float scale);
    void ApplyValues();
    void SetPositionSlowly(glm::vec3 pos, float time, std::function<void()> callback = {});
    void Deselect();
    void CheckPanBoundary();

    // ---- the gesture, as the gesture reader reports it
    void OnGestureStateChanged(GestureState newState, GestureState previous);
    void GestureUpdate(const TransformGesture& frame);
    /// After each frame's gestures: the bounce, then the slide.
    void OnFrameFinished();
    /// The view's press (anywhere on the map).
    void OnPress();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnterIdle();
    void EnterManual();
    void SetState(TransformerState s);
    engine::Routine Transition(glm::vec3 pos, float duration, std::function<void()> callback);
    SlideViewChild* ChildAt(glm::vec3 world) const;
    void ReadInput();

    bool zooming = false;
    TransformerState state = TransformerState::Idle;
    int transformMask = 0;
    glm::vec3 targetPosition{0};
    glm::vec3 targetScale{1};
    glm::vec3 targetRotation{0};
    glm::vec3 scrollSpeed{0};
    engine::RoutineId _corMoveSlideView{};
    engine::Ref<SlideViewChild> currentSelectedChild;
    glm::vec3 bouncingPoint{0};
    float bouncingScale = 0;
    engine::Transform* cachedTransform = nullptr;

    // The frame's gestures as heard from the input.
    bool _pressed = false, _released = false, _panned = false, _pinched = false;
    glm::vec2 _pressAt{0};
    glm::vec2 _panDelta{0}, _panAt{0};
    float _pinchScale = 1;
    bool _touching = false, _moved = false;
    engine::Ref<SlideViewChild> _pressedChild;
};

}  // namespace Qirv::UI

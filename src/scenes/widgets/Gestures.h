#pragma once
// Touch and placement helpers: a press bounce, a scale that keeps a child
// readable whatever its parent's scale, a draggable widget, and an animator
// state that removes its object when it is left.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

/// Shrinks while pressed; on release grows past its size and settles back.
class BouncingSprite : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Describe(engine::Fields<BouncingSprite>& f);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    /// One frame of the bounce.
    void Step(float dt);

    float minScale = 0.95f, maxScale = 1.04f;
    bool clicked = false;
    float curScale = 1;
    bool bouncedOut = false;

protected:
    void Update() override;
};

class AdaptiveScaleNode : public engine::Component {
public:
    static void Describe(engine::Fields<AdaptiveScaleNode>& f);

    float parentScaleCofficent = 0.1f;
    float targetScale = 1;

protected:
    void Update() override;
};

/// Follows the pointer while dragged, over whichever rectangle it is above.
class DraggableUI : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static void Describe(engine::Fields<DraggableUI>& f);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    engine::Ref<engine::Transform> _draggingPlane, _rt;
};

class DestroyObjectStateBehaviour : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<DestroyObjectStateBehaviour>& f) {
        f.Base<engine::StateMachineBehaviour>().Name("DestroyObjectStateBehaviour");
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/*
 * Scales, moves or removes objects in answer to pointers, a parent's scale or an animator.
 * BouncingSprite's pointer handlers only set flags, and Step turns them into a scale each frame.
 * AdaptiveScaleNode works its scale out anew each frame against its parent. DraggableUI needs
 * OnBeginDrag before OnDrag, which does nothing without the transform stored there.
 */
#include "scenes/widgets/Gestures.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/ui/PointerEventData.h"

void BouncingSprite::Describe(engine::Fields<BouncingSprite>& f) {
    f.Base<engine::Component>().Name("BouncingSprite");
    f.Add("minScale", &BouncingSprite::minScale);
    f.Add("maxScale", &BouncingSprite::maxScale);
}

void BouncingSprite::OnPointerDown(engine::PointerEventData&) { clicked = true; }

void BouncingSprite::OnPointerUp(engine::PointerEventData&) {
    bouncedOut = true;
    clicked = false;
}

void BouncingSprite::Update() { Step(float(engine::Time::deltaTime())); }

// Changes the scale by one unit per second: down to minScale while pressed, up to maxScale after
// release, then back to 1. With limits 0.8 and 1.2, a press of 0.2 seconds from 1 reaches 0.8, and
// the release takes 0.4 seconds up and 0.2 back.
void BouncingSprite::Step(float dt) {
    // Tested first, so a new press cuts a running bounce short.
    if (clicked) {
        curScale = std::max(minScale, curScale - dt);
    } else if (bouncedOut) {
        curScale += dt;
        if (curScale >= maxScale) {
            curScale = maxScale;
            bouncedOut = false;
        }
    } else {
        curScale = std::max(1.0f, curScale - dt);
    }
    GetTransform()->SetLocalScale({curScale, curScale, curScale});
}

void AdaptiveScaleNode::Describe(engine::Fields<AdaptiveScaleNode>& f) {
    f.Base<engine::Component>().Name("AdaptiveScaleNode");
    f.Add("parentScaleCofficent", &AdaptiveScaleNode::parentScaleCofficent);
    f.Add("targetScale", &AdaptiveScaleNode::targetScale);
}

void AdaptiveScaleNode::Update() {
    engine::Transform* parent = GetTransform()->Parent();
    if (!parent) return;
    float parentScale = parent->LossyScale().x;
    if (parentScale == 0) return;  // a collapsed parent leaves the scale as it is
    // With a coefficient of 0 this cancels the parent's scale: target 1 under a parent of 2 gives
    // 0.5. Any other coefficient adds a share of the node's current world scale, so each frame
    // builds on the one before.
    float s = targetScale / parentScale + GetTransform()->LossyScale().x * parentScaleCofficent;
    GetTransform()->SetLocalScale({s, s, s});
}

void DraggableUI::Describe(engine::Fields<DraggableUI>& f) { f.Base<engine::Component>().Name("DraggableUI"); }

void DraggableUI::OnBeginDrag(engine::PointerEventData&) {
    _rt = engine::Ref<engine::Transform>(GetTransform());
    // Starts as the object itself, so it keeps its own rotation until the pointer enters a rect.
    _draggingPlane = _rt;
}

void DraggableUI::OnDrag(engine::PointerEventData& e) {
    if (engine::Object* over = e.pointerEnter.Get())
        if (over->GetTransform()->IsRect()) _draggingPlane = engine::Ref<engine::Transform>(over->GetTransform());
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas || !_rt) return;
    glm::vec2 world = canvas->ScreenToWorld(e.position);
    // Keeps its own z, as the pointer gives only x and y.
    _rt->SetPosition({world.x, world.y, _rt->Position().z});
    if (_draggingPlane) _rt->SetLocalEuler(_draggingPlane->LocalEuler());
}

void DraggableUI::OnEndDrag(engine::PointerEventData&) {}

// Removes the animated object as soon as the state is left, so nothing else should rely on it
// after that.
void DestroyObjectStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    engine::Object::Destroy(animator.GetObject());
}

/*
 * Pans and zooms its transform by drag, pinch and wheel, within scale limits and a bounding box.
 * Gesture callbacks just collect input; each Update lets ReadInput turn it into gesture states and
 * then runs OnFrameFinished for the bounce and the slide. The view is Manual while a gesture
 * leads, Automatic once it ends and Idle when settled. targetPosition and targetScale hold the
 * wanted pose, which is then written to the transform.
 */
#include "foundation/ui/SlideView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/SlideViewChild.h"
#include "foundation/ui/UiHooks.h"

namespace Qirv::UI {

namespace {

// A bounce that gets this close to its scale has arrived: in single
// precision the easing alone can stall a hair short of it for ever.
constexpr float kBounceArrived = 1e-4f;

// Here t is a share of the remaining way, not a distance: from 0 to 10 with t 0.25 gives 2.5.
glm::vec3 MoveToward(glm::vec3 from, glm::vec3 to, float t) { return from + (to - from) * t; }

void HideTips() {
    if (auto* canvas = GameCanvas::Default()) canvas->HideAllInfo();
}

}  // namespace

void SlideView::Describe(engine::Fields<SlideView>& f) {
    f.Base<engine::Component>().Name("SlideView");
    f.Add("enableSmoothing", &SlideView::enableSmoothing);
    f.Add("speedFactor", &SlideView::speedFactor);
    f.Add("decelerationRate", &SlideView::decelerationRate);
    f.Add("excessScale", &SlideView::excessScale);
    f.Add("maxScale", &SlideView::maxScale);
    f.Add("minScale", &SlideView::minScale);
    f.Add("boundBox", &SlideView::boundBox);
    f.Add("smoothFactor", &SlideView::smoothFactor);
    f.Add("lockScroll", &SlideView::lockScroll);
    f.Add("touchArea", &SlideView::touchArea);
    f.Action("Deselect", &SlideView::Deselect);
}

void SlideView::Awake() {
    cachedTransform = GetTransform();
    targetScale = cachedTransform->LocalScale();
    targetPosition = cachedTransform->Position();
    targetRotation = cachedTransform->LocalEuler();
    // The marker just lends its transform to CheckPanBoundary, so its object can be switched off.
    if (auto* box = boundBox.Get()) box->GetObject()->SetActive(false);
}

void SlideView::OnEnable() {
    auto& g = engine::Input::Gestures();
    // The listeners are owned by this object, which lets OnDisable remove them. They store input
    // without acting on it, so several events in one frame are handled as one step.
    g.onPress.Add(this, [this](glm::vec2 at) {
        _pressed = true;
        _pressAt = at;
    });
    g.onRelease.Add(this, [this](glm::vec2) { _released = true; });
    g.onPan.Add(this, [this](glm::vec2 delta, glm::vec2 at) {
        _panned = true;
        _panDelta += delta;
        _panAt = at;
    });
    g.onPinch.Add(this, [this](float scale, glm::vec2) {
        _pinched = true;
        // Scales multiply where pan deltas add up: 1.1 and then 1.2 within a frame make 1.32.
        _pinchScale *= scale;
    });
    EnterIdle();
}

void SlideView::OnDisable() {
    auto& g = engine::Input::Gestures();
    g.onPress.RemoveOwner(this);
    g.onRelease.RemoveOwner(this);
    g.onPan.RemoveOwner(this);
    g.onPinch.RemoveOwner(this);
    // The release of a held press would go unheard while disabled, so the touch is dropped here.
    _touching = false;
    EnterIdle();
}

void SlideView::SetCurrentSelectedChild(SlideViewChild* child) {
    currentSelectedChild = engine::Ref<SlideViewChild>(child);
}

// The last match wins, so where children overlap, the one later in the component order is taken.
SlideViewChild* SlideView::ChildAt(glm::vec3 world) const {
    SlideViewChild* hit = nullptr;
    for (auto* child : GetObject()->GetComponentsInChildren<SlideViewChild>())
        if (child->IsActiveAndEnabled() && child->Collider() && child->Contains(world)) hit = child;
    return hit;
}

// Turns the frame's press, pan, pinch and release into the gesture's states.
void SlideView::ReadInput() {
    // Everything is taken and reset before the camera test, so input from a frame without a main
    // camera is dropped instead of being replayed later.
    bool pressed = std::exchange(_pressed, false);
    bool released = std::exchange(_released, false);
    bool panned = std::exchange(_panned, false);
    bool pinched = std::exchange(_pinched, false);
    glm::vec2 panDelta = std::exchange(_panDelta, glm::vec2(0));
    float pinchScale = std::exchange(_pinchScale, 1.f);
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;

    if (pressed) {
        auto* events = engine::EventSystem::Current();
        engine::Object* hit = events ? events->ObjectAt(_pressAt) : nullptr;
        engine::Object* area = touchArea.Get();
        // A press counts when no interface object lies under it, or when that object is touchArea
        // or lies inside it. Other controls keep their presses to themselves.
        if (!hit || (area && (hit == area || hit->IsChildOf(area)))) {
            _touching = true;
            _moved = false;
            // Deselects the old child before the pressed one is told, so a selection made in the
            // child's OnPress is not undone by this call.
            OnPress();
            glm::vec2 w = camera->ScreenToWorld(_pressAt);
            if (SlideViewChild* child = ChildAt(glm::vec3(w, 0))) {
                _pressedChild = engine::Ref<SlideViewChild>(child);
                child->OnPress();
            } else {
                _pressedChild = {};
            }
            OnGestureStateChanged(GestureState::Possible, GestureState::Possible);
        }
    }
    // A wheel notch is a pinch without a finger: a whole gesture of its own.
    bool wheelOnly = pinched && !_touching;
    // Puts the view in Manual first, just as a finger's press does; the matching Ended follows
    // further down in the same frame.
    if (wheelOnly) OnGestureStateChanged(GestureState::Possible, GestureState::Possible);

    if ((_touching && (panned || pinched)) || wheelOnly) {
        TransformGesture frame;
        if (panned) {
            // _panAt is the latest position and panDelta the frame's sum, so their difference is
            // where the movement began. At x 300 with a sum of 20, the points 280 and 300 are
            // converted to world space and subtracted.
            glm::vec2 a = camera->ScreenToWorld(_panAt - panDelta);
            glm::vec2 b = camera->ScreenToWorld(_panAt);
            frame.kinds |= TransformGesture::Translation;
            frame.deltaPosition = glm::vec3(b - a, 0);
        }
        if (pinched) {
            frame.kinds |= TransformGesture::Scaling;
            frame.deltaScale = pinchScale;
        }
        // The pressed child hears of a drag once per gesture, at its first movement.
        if (!_moved) {
            if (SlideViewChild* child = _pressedChild.Get()) child->OnDragStarted();
        }
        GestureState previous = _moved ? GestureState::Changed : GestureState::Possible;
        _moved = true;
        OnGestureStateChanged(GestureState::Changed, previous);
        GestureUpdate(frame);
    }

    if (wheelOnly) {
        OnGestureStateChanged(GestureState::Ended, GestureState::Changed);
        _moved = false;
    } else if (released && _touching) {
        // Comes after the press block, so a tap whose press and release fall in one frame still
        // runs through both.
        _touching = false;
        if (SlideViewChild* child = _pressedChild.Get()) child->OnRelease();
        _pressedChild = {};
        // A press that moved counts as Ended, an unmoved one as Failed; both lead to Automatic.
        if (_moved)
            OnGestureStateChanged(GestureState::Ended, GestureState::Changed);
        else
            OnGestureStateChanged(GestureState::Failed, GestureState::Possible);
        _moved = false;
    }
}

void SlideView::Update() {
    // Input goes first, so a release starts the slide or bounce within the same frame.
    ReadInput();
    OnFrameFinished();
}

void SlideView::OnPress() { Deselect(); }

void SlideView::SetState(TransformerState s) { state = s; }

void SlideView::EnterIdle() {
    // The targets are written when an Automatic phase is cut short or finished; from Manual or
    // Idle the transform stays as it is. cachedTransform is null until Awake has run.
    if (state == TransformerState::Automatic && enableSmoothing && cachedTransform) {
        if (!lockScroll) cachedTransform->SetPosition(targetPosition);
        if (cachedTransform->LocalScale() != targetScale) cachedTransform->SetLocalScale(targetScale);
        cachedTransform->SetLocalEuler(targetRotation);
    }
    state = TransformerState::Idle;
    transformMask = 0;
}

// Takes the targets from the real transform, so a drag starts from what is on screen. That matters
// after Transition, which moves the transform without updating targetPosition.
void SlideView::EnterManual() {
    state = TransformerState::Manual;
    // A zoom in the previous gesture must not suppress the slide after this one.
    zooming = false;
    targetPosition = cachedTransform->Position();
    targetRotation = cachedTransform->LocalEuler();
    targetScale = cachedTransform->LocalScale();
    transformMask = 0;
}

void SlideView::OnGestureStateChanged(GestureState newState, GestureState previous) {
    UiHooks::hideChestInfo();
    switch (newState) {
        case GestureState::Possible:
            HideTips();
            EnterManual();
            break;
        case GestureState::Began:
            break;
        case GestureState::Changed:
            HideTips();
            Deselect();
            break;
        case GestureState::Ended:
        case GestureState::Cancelled:
            if (auto* child = currentSelectedChild.Get()) child->ReleaseTouch();
            SetState(TransformerState::Automatic);
            break;
        case GestureState::Failed:
            if (auto* child = currentSelectedChild.Get()) child->ReleaseTouch();
            // An unmoved press arrives here; leaving Manual lets OnFrameFinished work again.
            if (previous == GestureState::Possible) SetState(TransformerState::Automatic);
            break;
    }
}

void SlideView::GestureUpdate(const TransformGesture& frame) {
    if (state != TransformerState::Manual) EnterManual();
    int kinds = frame.kinds;
    bool apply = true;
    float e = 1;
    if (kinds & TransformGesture::Scaling) {
        // Past a limit the zoom is damped and the last scale inside the range is remembered for
        // the bounce. With maxScale 2, excessScale 0.5 and a target of 1.9, a factor of 1.2 asks
        // for 2.28; bouncingScale becomes 1.9 and, with a share of 0.5, the target moves to 2.09.
        glm::vec3 next = targetScale * frame.deltaScale;
        auto easedZoom = [&] {
            zooming = true;
            // The fixed time step makes the share independent of the frame's length; smoothFactor
            // 0.5 and a step of 0.02 s give about 0.014.
            e = 1 - std::pow(smoothFactor, float(engine::World::Current().FixedDeltaTime()));
            float t = std::clamp(e, 0.f, 1.f);
            targetScale = MoveToward(targetScale, next, t);
            apply = true;
        };
        if (next.x > maxScale) {
            if (targetScale.x <= maxScale) {
                bouncingPoint = targetPosition;
                bouncingScale = targetScale.x;
            }
            // A request beyond the excess is refused along with this frame's drag; easedZoom sets
            // apply again when it accepts one.
            apply = false;
            if (next.x < maxScale + excessScale) easedZoom();
        } else if (next.x < minScale) {
            if (targetScale.x >= minScale) {
                bouncingPoint = targetPosition;
                bouncingScale = targetScale.x;
            }
            apply = false;
            if (next.x > minScale - excessScale) easedZoom();
        } else {
            targetScale = next;
            // Marks the gesture as a zoom, after which OnFrameFinished does not slide.
            zooming = true;
        }
    }
    if (apply && (kinds & TransformGesture::Translation)) {
        glm::vec3 d = frame.deltaPosition;
        // e differs from 1 only after easedZoom, and then the drag is damped by the same share as
        // the zoom.
        if (std::abs(e - 1) > 0.001f) {
            targetPosition = MoveToward(targetPosition, targetPosition + d, std::clamp(e, 0.f, 1.f));
        } else {
            targetPosition += d;
            // The bounce target moves with the drag, so bouncing back does not undo the pan.
            bouncingPoint += d;
            // The slide's step per frame, taken from the latest drag: a delta of 0.5 with
            // speedFactor 0.2 gives 0.1.
            scrollSpeed = glm::vec3(d.x * speedFactor, d.y * speedFactor, 0);
        }
    }
    transformMask |= kinds;
    ApplyValues();
}

void SlideView::ApplyValues() {
    if (transformMask & TransformGesture::Scaling) cachedTransform->SetLocalScale(targetScale);
    // A zoom out near an edge pulls that edge in as surely as a drag does.
    if ((transformMask & (TransformGesture::Translation | TransformGesture::Scaling)) && !lockScroll)
        CheckPanBoundary();
    transformMask = 0;
}

void SlideView::OnFrameFinished() {
    // The bounce back into the scale range.
    if (state != TransformerState::Manual && std::abs(bouncingScale) > 0.001f) {
        if (targetScale.x >= minScale && targetScale.x <= maxScale) {
            // Zero stands for no bounce pending, which the test above relies on.
            bouncingScale = 0;
        } else {
            float t =
                std::clamp(1 - std::pow(smoothFactor, float(engine::World::Current().FixedDeltaTime())), 0.f, 1.f);
            // Position and scale move by the same share, returning together to where the range was
            // left. This also runs in Idle, since a zoom ends the Automatic phase before the
            // bounce has arrived.
            targetPosition = MoveToward(targetPosition, bouncingPoint, t);
            targetScale = MoveToward(targetScale, glm::vec3(bouncingScale), t);
            if (std::abs(targetScale.x - bouncingScale) <= kBounceArrived) {
                targetScale = glm::vec3(bouncingScale);
                targetPosition = bouncingPoint;
                bouncingScale = 0;
            }
            if (!lockScroll) cachedTransform->SetPosition(targetPosition);
            cachedTransform->SetLocalScale(targetScale);
        }
    }
    // The slide after a flick.
    if (state == TransformerState::Automatic) {
        if (glm::length(scrollSpeed) > 0.00001f && !zooming) {
            targetPosition += scrollSpeed;
            // The slide fades by a constant factor per frame: 0.1 with a rate of 0.9 goes on to
            // 0.09 and 0.081.
            scrollSpeed *= decelerationRate;
        } else {
            scrollSpeed = glm::vec3(0);
            EnterIdle();
        }
        // Runs after the slide has moved the target, so a flick cannot carry the box's edge into
        // view.
        CheckPanBoundary();
        if (!lockScroll) cachedTransform->SetPosition(targetPosition);
    }
}

void SlideView::CheckPanBoundary() {
    if (lockScroll) return;
    engine::Transform* marker = boundBox.Get();
    engine::Camera* camera = engine::Camera::Main();
    // Without a marker or camera there are no bounds, and the target is applied as it stands.
    if (!marker || !camera) {
        cachedTransform->SetPosition(targetPosition);
        return;
    }
    glm::vec2 half = camera->HalfExtents();
    float hw = half.x, hh = half.y;
    // The marker's centre as it will be once the pending move is applied; the view is taken as
    // centred on the world origin.
    glm::vec3 c = targetPosition - cachedTransform->Position() + marker->Position();
    glm::vec3 ms = marker->LocalScale();
    float ex = 0.5f * ms.x * targetScale.x, ey = 0.5f * ms.y * targetScale.x;
    float L = c.x - ex, R = c.x + ex, B = c.y - ey, T = c.y + ey;
    glm::vec3 offset(0);
    // Pulls an edge that has come into view back to the view's border: a right edge at 4 with a
    // half width of 5 gives an offset of 1. If the box is narrower than the view, both tests hold
    // and the left edge decides; likewise the bottom edge in height.
    if (R < hw) offset.x = hw - R;
    if (L > -hw) offset.x = -hw - L;
    if (T < hh) offset.y = hh - T;
    if (B > -hh) offset.y = -hh - B;
    targetPosition += offset;
    cachedTransform->SetPosition(targetPosition);
}

void SlideView::SetPositon(glm::vec3 pos) {
    cachedTransform->SetPosition(pos);
    // The target follows the transform, or the next Automatic frame would move the view back.
    targetPosition = pos;
    ApplyValues();
}

void SlideView::SetScale(float scale) {
    cachedTransform->SetLocalScale(glm::vec3(scale));
    targetScale = glm::vec3(scale);
    ApplyValues();
}

void SlideView::SetPositionSlowly(glm::vec3 pos, float time, std::function<void()> callback) {
    // Two glides would fight over the position, so the running one is stopped, and its callback is
    // dropped with it.
    if (_corMoveSlideView.value) StopRoutine(_corMoveSlideView);
    _corMoveSlideView = StartRoutine(Transition(pos, time, std::move(callback)));
}

engine::Routine SlideView::Transition(glm::vec3 pos, float duration, std::function<void()> callback) {
    float t = 0;
    glm::vec3 start = cachedTransform->Position();
    while (t < 1) {
        // The frame's game time is weighed by the time scale once more, so a
        // slowed game slows the map's glide twice over.
        const engine::World& w = engine::World::Current();
        // A duration of zero or less becomes a tiny one, which avoids the division by zero and
        // arrives on the first frame in which time passes. At normal speed, 0.02 s frames and a
        // duration of 2 add 0.01 each.
        t += float(w.DeltaTime()) * w.TimeScale() / (duration > 0 ? duration : 1e-6f);
        cachedTransform->SetPosition(start + (pos - start) * std::clamp(t, 0.f, 1.f));
        co_await engine::NextFrame();
    }
    if (callback) callback();
}

void SlideView::Deselect() {
    UiHooks::hideChestInfo();
    // The reference itself is not cleared here; SetCurrentSelectedChild replaces it.
    if (auto* child = currentSelectedChild.Get()) child->Deselect();
}

}  // namespace Qirv::UI

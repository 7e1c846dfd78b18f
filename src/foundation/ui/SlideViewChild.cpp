/*
 * Turns presses, releases and drags on one map spot into a scale animation and a selection. The
 * gesture methods only set flags: clicked marks a press in progress, and bouncedOut is raised when
 * one ends. Step reads both on each update and writes the resulting scale to the transform. A drag
 * switches the hit box off, and ReleaseTouch must follow to switch it on again.
 */
#include "foundation/ui/SlideViewChild.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/tutorial/TutorialGate.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/PressScale.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/UiHooks.h"

namespace Qirv::UI {

void SlideViewChild::Describe(engine::Fields<SlideViewChild>& f) {
    f.Base<engine::Component>().Name("SlideViewChild");
    f.Add("overrideMessage", &SlideViewChild::overrideMessage);
    f.Add("onSelect", &SlideViewChild::onSelect);
    f.Add("onDeselect", &SlideViewChild::onDeselect);
    f.Add("minScale", &SlideViewChild::minScale);
    f.Add("maxScale", &SlideViewChild::maxScale);
    f.Add("normalScale", &SlideViewChild::normalScale);
    f.Add("colliderSize", &SlideViewChild::colliderSize);
    f.Action("DoSelect", &SlideViewChild::DoSelect);
}

SlideView* SlideViewChild::slideView() {
    // A failed search is remembered too, so a child put under a view after the first call still
    // gets null.
    if (!_searched) {
        _searched = true;
        engine::Object* parent = GetObject()->Parent();
        if (parent) _slideView = engine::Ref<SlideView>(parent->GetComponentInParent<SlideView>());
    }
    return _slideView.Get();
}

bool SlideViewChild::Contains(glm::vec3 world) const {
    engine::Transform* t = GetTransform();
    glm::vec3 local = t->InverseTransformPoint(world);
    // The size is halved because the box is centred: a width of 1 accepts local x from -0.5 to
    // 0.5, edges included.
    return std::abs(local.x) <= colliderSize.x * 0.5f && std::abs(local.y) <= colliderSize.y * 0.5f;
}

void SlideViewChild::OnEnable() { curScale = normalScale; }

void SlideViewChild::OnPress() {
    SlideView* view = slideView();
    // Leaving clicked false here means the matching release selects nothing either.
    if (view && view->Zooming()) return;
    if (view) view->SetCurrentSelectedChild(this);
    clicked = true;
}

void SlideViewChild::OnRelease() {
    SlideView* view = slideView();
    if (clicked && !(view && view->Zooming())) {
        bouncedOut = true;
        clicked = false;
        DoSelect();
    }
}

void SlideViewChild::OnDragStarted() {
    SlideView* view = slideView();
    if (!view || view->lockScroll) return;
    // The press became the map's drag: it settles back and its release is
    // no longer a tap on this child.
    _colliderEnabled = false;
    if (clicked) {
        clicked = false;
        bouncedOut = true;
    }
}

void SlideViewChild::DoSelect() {
    const std::string& name = GetObject()->Name();
    if (Tutorial::TutorialGate::TriggerButtonTouch(name)) {
        const std::string& message = overrideMessage.empty() ? name : overrideMessage;
        if (Tutorial::TutorialGate::TriggerButtonTouch(message)) onSelect.Invoke();
    }
    // Open info is hidden even when the tutorial refuses the selection.
    UiHooks::hideChestInfo();
    if (auto* canvas = GameCanvas::Default()) canvas->HideAllInfo();
}

void SlideViewChild::Deselect() { onDeselect.Invoke(); }

void SlideViewChild::ReleaseTouch() {
    _colliderEnabled = true;
    if (clicked) {
        bouncedOut = true;
        clicked = false;
    }
}

void SlideViewChild::AutoBounce(float time, std::function<void()> callBack) {
    // A second call replaces the time left, while its callback joins those already stored.
    _autoBounceTime = time;
    if (callBack) _onAutoBoucingFinished.push_back(std::move(callBack));
    bouncedOut = true;
}

void SlideViewChild::Update() { Step(float(engine::World::Current().DeltaTime())); }

void SlideViewChild::Step(float dt) {
    // An automatic bounce holds the child down like a press until it runs out.
    const bool held = clicked || _autoBounceTime > 0;
    if (_autoBounceTime > 0) {
        // With 0.05 left and steps of 0.02, the third step reaches -0.01 and runs the callbacks,
        // yet still counts as held.
        _autoBounceTime -= dt;
        if (_autoBounceTime <= 0) {
            // Iterating over a copy lets a callback call AutoBounce, which may grow the member
            // vector.
            auto callbacks = _onAutoBoucingFinished;
            for (auto& cb : callbacks) cb();
        }
    }
    PressScaleStep(curScale, held, bouncedOut, minScale, maxScale, normalScale, dt);
    GetTransform()->SetLocalScale(glm::vec3(curScale));
}

}  // namespace Qirv::UI

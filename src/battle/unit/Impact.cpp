/*
 * Carries the end of a graphic's clip up to the impact that owns the graphic, and applies the
 * one-time effects of a hit. OnAnim_Finished raises the graphic's event, which reaches
 * Impact::OnFinished and destroys the object. The target has to be set before the Start methods
 * run, because Impact reads it there for the facing and ImpactColor reaches it there through the
 * Impact found on its own object. The camera shake needs no target.
 */
#include "battle/unit/Impact.h"

#include "battle/graphics/ColorAnimation.h"
#include "battle/unit/Character.h"
#include "data/rules/TweenReplay.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void ImpactGraphic::Describe(engine::Fields<ImpactGraphic>& f) {
    f.Base<engine::Component>();
    f.Action("OnAnim_Finished", &ImpactGraphic::OnAnim_Finished);
}
void ImpactGraphic::SetOnAnimFinished(OnAnimFinished::Function l) { _onAnimFinished.Add(std::move(l)); }
void ImpactGraphic::SetOnAnimFinished(const engine::Handle* owner, OnAnimFinished::Function l) {
    _onAnimFinished.Add(owner, std::move(l));
}
void ImpactGraphic::OnAnim_Finished() { _onAnimFinished.Invoke(); }

void Impact::Describe(engine::Fields<Impact>& f) {
    f.Base<engine::Component>();
    f.Action("OnFinished", &Impact::OnFinished);
}

Character* Impact::Target() const { return _target.Get(); }
void Impact::SetTarget(Character* target) { _target = target; }
ImpactGraphic* Impact::Graphic() const { return _graphic.Get(); }

void Impact::Awake() {
    _graphic = GetComponentInChildren<ImpactGraphic>(true);
    // The graphic is optional: with none found no handler is added, and ending the impact is left
    // to a direct call of OnFinished.
    if (ImpactGraphic* g = _graphic.Get()) g->SetOnAnimFinished(this, [this] { OnFinished(); });
}

void Impact::Start() {
    Character* target = _target.Get();
    ImpactGraphic* g = _graphic.Get();
    if (!target || !g) return;
    engine::Transform* t = g->GetTransform();
    // The angles are read first so that only y is replaced and a tilt about x or z survives. Half
    // a turn about y mirrors the graphic for a target that does not face right.
    glm::vec3 e = t->LocalEuler();
    e.y = target->Direction() == FaceDirection::Right ? 0.f : 180.f;
    t->SetLocalEuler(e);
}

void Impact::OnFinished() { engine::Object::Destroy(GetObject()); }

void ImpactColor::Describe(engine::Fields<ImpactColor>& f) {
    f.Base<engine::Component>();
    f.Add("targetColor", &ImpactColor::_targetColor);
}

void ImpactColor::Awake() { _impact = GetComponent<Impact>(); }

// Goes from impact to target to colour animation, and a gap at any link means no flash. The
// settings are written before DoStart so that the flash begins with this hit's duration, curve and
// colour.
void ImpactColor::Start() {
    ColorAnimationAsset* asset = _targetColor.Get();
    Impact* impact = _impact.Get();
    Character* target = impact ? impact->Target() : nullptr;
    ColorAnimation* anim = target ? target->GetColorAnimation() : nullptr;
    if (!asset || !anim) return;
    anim->SetDuration(asset->_duration);
    anim->SetCurve(asset->_curve);
    anim->SetToColor(asset->_color);
    // A flash already under way starts over in the new colour.
    if (anim->IsRunning()) anim->DoReset();
    anim->DoStart();
}

void DescribeEnum(engine::EnumFields<Impact_ShakeCamera::ShakeIntensity>& e) {
    e("Strong", Impact_ShakeCamera::ShakeIntensity::Strong)("Weak", Impact_ShakeCamera::ShakeIntensity::Weak);
}

void Impact_ShakeCamera::Describe(engine::Fields<Impact_ShakeCamera>& f) {
    f.Base<engine::Component>();
    f.Add("intensity", &Impact_ShakeCamera::intensity);
    f.Add("autoStart", &Impact_ShakeCamera::autoStart);
    f.Action("Activate", &Impact_ShakeCamera::Activate);
}

void Impact_ShakeCamera::Start() {
    if (autoStart) Activate();
}

// Can be called directly when autoStart is off. Without a main camera it does nothing.
void Impact_ShakeCamera::Activate() {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    GameUtils::PlayTween(cam->GetObject(), intensity == ShakeIntensity::Weak ? "ShakeCameraWeak" : "ShakeCameraStrong");
}

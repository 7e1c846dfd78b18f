/*
 * Relays clip events to listeners and ends short-lived effects. A clip calls
 * EffectGraphic::OnFinished by its registered action name, which raises an event; Effect
 * subscribes to that in Awake and destroys its own object in response. FxAnim relays its event the
 * same way but destroys nothing itself.
 */
#include "battle/unit/Effect.h"

#include "battle/unit/Character.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void EffectGraphic::Describe(engine::Fields<EffectGraphic>& f) {
    f.Base<engine::Component>();
    f.Action("OnFinished", &EffectGraphic::OnFinished);
}

void EffectGraphic::SetFinishListener(OnFinishedEvent::Function l) { _onFinished.Add(std::move(l)); }
void EffectGraphic::SetFinishListener(const engine::Handle* owner, OnFinishedEvent::Function l) {
    _onFinished.Add(owner, std::move(l));
}
void EffectGraphic::OnFinished() { _onFinished.Invoke(); }

void Effect::Describe(engine::Fields<Effect>& f) {
    f.Base<engine::Component>();
    f.Add("fxPosition", &Effect::_fxPosition);
    f.Action("OnFinished", &Effect::OnFinished);
}

void Effect::Awake() {
    // Passing this as owner drops the listener when the Effect is destroyed, so the lambda's
    // captured pointer is not called afterwards.
    if (auto* g = GetComponentInChildren<EffectGraphic>(true)) g->SetFinishListener(this, [this] { OnFinished(); });
}

void Effect::SetPositionRelative(const Character& character) {
    // The anchor is read once per call; nothing here follows a unit that moves later.
    glm::vec3 p = character.GetRelativePosition(_fxPosition);
    p.z -= 0.1f;  // just in front of the unit
    GetTransform()->SetPosition(p);
}

void Effect::OnFinished() { engine::Object::Destroy(GetObject()); }

void FxAnim::Describe(engine::Fields<FxAnim>& f) {
    f.Base<engine::Component>();
    f.Action("OnFx_Finished", &FxAnim::OnFx_Finished);
}

void FxAnim::SetFxFinishedListener(OnFxFinished::Function l) { _onFxFinished.Add(std::move(l)); }
void FxAnim::OnFx_Finished() { _onFxFinished.Invoke(); }

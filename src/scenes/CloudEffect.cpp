/*
 * Turns Show and Hide into animator triggers, and passes the clip-end actions OnShowed and OnHided
 * on to the registered listeners.
 */
#include "scenes/CloudEffect.h"

#include "engine/core/Object.h"

void CloudEffect::Describe(engine::Fields<CloudEffect>& f) {
    f.Base<engine::Component>();
    f.Add("_cloudGroup", &CloudEffect::_cloudGroup);
    f.Action("Show", &CloudEffect::Show);
    f.Action("Hide", &CloudEffect::Hide);
    f.Action("OnShowed", &CloudEffect::OnShowed);
    f.Action("OnHided", &CloudEffect::OnHided);
}

void CloudEffect::Awake() { _animator = GetComponent<engine::Animator>(); }

void CloudEffect::Show() {
    if (_animator) _animator->SetTrigger("Show");
}

void CloudEffect::Hide() {
    // OnShowed switches the group off, so it must be up again before the closing clip can be seen.
    if (_cloudGroup) _cloudGroup->SetActive(true);
    if (_animator) _animator->SetTrigger("Hide");
}

void CloudEffect::OnShowed() {
    if (_cloudGroup) _cloudGroup->SetActive(false);
    _onShow.Invoke();
}

void CloudEffect::OnHided() { _onHide.Invoke(); }

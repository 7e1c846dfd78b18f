/*
 * Switches the panel's animator flag and passes each change first to the subclass hook, then to
 * the listeners.
 */
#include "scenes/hud/Sidebar.h"

void Sidebar::Describe(engine::Fields<Sidebar>& f) {
    f.Base<engine::Component>().Name("Sidebar");
    f.Action("Show", &Sidebar::Show);
    f.Action("Hide", &Sidebar::Hide);
    f.Action("OnCloseClick", &Sidebar::OnCloseClick);
    f.Action("OnCityItemClick", &Sidebar::OnCityItemClick);
}

void Sidebar::Awake() {
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    OnAwake();
}

void Sidebar::Show() {
    if (_animator) _animator->SetBool("Show", true);
    // Set before the hook and the event, so both read the new state from Showed().
    _showed = true;
    OnShow();
    _onShow.Invoke();
}

void Sidebar::Hide() {
    if (_animator) _animator->SetBool("Show", false);
    _showed = false;
    OnHide();
    _onHide.Invoke();
}

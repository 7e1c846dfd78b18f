/*
 * Holds a number that stays hidden until it first differs from zero, and plays a pop on each
 * change. SetDamage stores the value, shows the object and has RefreshUI write and animate it;
 * Reset goes back to a hidden zero.
 */
#include "modes/battle/KillLabel.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

void KillLabel::Describe(engine::Fields<KillLabel>& f) {
    f.Base<engine::Component>().Name("KillLabel");
    f.Add("txtNumber", &KillLabel::txtNumber);
    f.Add("animator", &KillLabel::animator);
    f.Action("Reset", &KillLabel::Reset);
}

void KillLabel::Awake() { Reset(); }

void KillLabel::Reset() {
    _kills = 0;
    GetObject()->SetActive(false);
    if (txtNumber) txtNumber->SetText("0");
}

// The value is a total, not an amount to add. Repeating the same total does nothing, so zero after
// a Reset keeps the label hidden. The object is activated before RefreshUI, which fires the
// trigger only on an active animator.
void KillLabel::SetDamage(int value) {
    if (value == _kills) return;
    _kills = value;
    GetObject()->SetActive(true);
    RefreshUI(true);
}

void KillLabel::RefreshUI(bool animate) {
    if (txtNumber) txtNumber->SetText(std::to_string(_kills));
    if (animate && animator && animator->GetObject()->ActiveInHierarchy()) animator->SetTrigger("PopOut");
}

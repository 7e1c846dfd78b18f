/*
 * Keeps track of the live world arrow and hides its object on waking, so a step has to fetch it
 * through Default and activate it.
 */
#include "tutorial/TutorialMapArrow.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/localization/LocalTextRich.h"

void TutorialMapArrow::Describe(engine::Fields<TutorialMapArrow>& f) {
    f.Base<engine::Component>().Name("TutorialMapArrow");
    f.Add("txtLabel", &TutorialMapArrow::txtLabel);
}

TutorialMapArrow* TutorialMapArrow::Default() {
    TutorialMapArrow* arrow = _default.Get();
    return arrow && arrow->GetObject() && !arrow->GetObject()->IsDestroying() ? arrow : nullptr;
}

void TutorialMapArrow::Awake() {
    // The arrow that wakes last wins.
    _default = engine::Ref<TutorialMapArrow>(this);
    GetObject()->SetActive(false);
}

void TutorialMapArrow::OnDestroy() {
    // An older arrow that leaves later must not clear the newer one's entry.
    if (_default.Get() == this) _default = {};
}

/*
 * Forwards a bool to the animator only if its gathered parameter names include it.
 */
#include "battle/graphics/AnimatorFX.h"

#include <algorithm>

void AnimatorFX::Describe(engine::Fields<AnimatorFX>& f) {
    f.Add("animator", &AnimatorFX::_animator);
    f.Add("names", &AnimatorFX::_names);
}

void AnimatorFX::SetBool(std::string_view name, bool value) {
    engine::Animator* a = _animator.Get();
    if (!a) return;
    // Until a controller is present the names stay ungathered and the next call tries again;
    // afterwards they are not read anew.
    if (!_initialized && a->Controller()) {
        for (const engine::AnimatorParameter& p : a->Parameters()) _names.push_back(p.name);
        _initialized = true;
    }
    if (Contains(name)) a->SetBool(name, value);
}

bool AnimatorFX::Contains(std::string_view name) const {
    return std::find(_names.begin(), _names.end(), name) != _names.end();
}

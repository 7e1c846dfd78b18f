#pragma once
// AnimatorFX: one secondary animator of a unit's movement effects (the dust
// and thrust of a charge). It learns the animator's parameter names the
// first time it is asked to set one, and afterwards sets only the bools
// that animator really has, so one call can serve rigs with different
// effects without warnings.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

struct AnimatorFX {
    static void Describe(engine::Fields<AnimatorFX>& f);

    /// Sets the bool `name` when the animator is present and has it; otherwise nothing.
    void SetBool(std::string_view name, bool value);
    /// Whether the gathered names hold `name`.
    bool Contains(std::string_view name) const;
    bool operator==(const AnimatorFX&) const = default;

    engine::Ref<engine::Animator> _animator;
    std::vector<std::string> _names;
    bool _initialized = false;
};

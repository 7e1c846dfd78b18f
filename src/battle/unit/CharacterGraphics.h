#pragma once
// CharacterGraphics: plays tweens on a unit's graphic, such as the shake
// of a hit. It sits on the unit's template and has no settings.

#include <string>

#include "engine/core/Component.h"

class CharacterGraphics : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterGraphics>& f);

    /// The shake of a hit (the tween "DamgeShake").
    void DamageShake();
    void PlayTween(const std::string& id);
};

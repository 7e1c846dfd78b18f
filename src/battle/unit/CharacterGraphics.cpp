/*
 * Forwards tween requests to GameUtils::PlayTween on the component's own object, picking the tween
 * by its id string.
 */
#include "battle/unit/CharacterGraphics.h"

#include "data/rules/TweenReplay.h"

void CharacterGraphics::Describe(engine::Fields<CharacterGraphics>& f) { f.Base<engine::Component>(); }

void CharacterGraphics::DamageShake() { GameUtils::PlayTween(GetObject(), "DamgeShake"); }

void CharacterGraphics::PlayTween(const std::string& id) { GameUtils::PlayTween(GetObject(), id); }

#pragma once
// Small enumerations shared by the unit, its AI, the projectiles and the
// driver. Kept apart so that none of them needs another's header for these.
// Content names the anchors ("Top").

#include "engine/core/Fields.h"

// A unit's state. Other parts request a state; the unit applies it once a frame.
enum class HeroState { Idle = 0, Run = 1, Die = 2, Attack = 3, MoveBack = 4, Cheer = 5 };

// The way a unit's graphic faces. The art faces left.
enum class FaceDirection { Left = 0, Right = 1 };

// Points on a unit that effects and affects attach to.
enum class PositionAnchor { Base = 0, Center = 1, Top = 2 };
inline void DescribeEnum(engine::EnumFields<PositionAnchor>& e) {
    e("Base", PositionAnchor::Base)("Center", PositionAnchor::Center)("Top", PositionAnchor::Top);
}

// A unit's role in the current turn: attacking with its offensive rotation,
// or answering an attacker with its defensive one.
enum class AttackRole { None = 0, Aggressive = 1, Defensive = 2 };

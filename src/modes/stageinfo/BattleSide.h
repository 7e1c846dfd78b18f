#pragma once
// BattleSide: the side of the screen an army stands on before a battle,
// on the preview battlefield and on the card bar.

#include "engine/core/Fields.h"

enum class BattleSide { Left = -1, Right = 1 };

inline void DescribeEnum(engine::EnumFields<BattleSide>& e) { e("Left", BattleSide::Left)("Right", BattleSide::Right); }

#pragma once
// Which edge of the battle screen an army's cards stand on.

#include "engine/core/Fields.h"

enum class BattleSide { Left = -1, Right = 1 };

inline void DescribeEnum(engine::EnumFields<BattleSide>& e) { e("Left", BattleSide::Left)("Right", BattleSide::Right); }

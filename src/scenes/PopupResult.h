#pragma once
// A question pop-up's answer to its caller.

#include <cstdint>
#include <functional>

#include "engine/core/Fields.h"

enum class PopupResult : int32_t { CONFIRM = 0, EQUIP = 1, CANCEL = 2 };
void DescribeEnum(engine::EnumFields<PopupResult>& e);

using PopupCallback = std::function<void(PopupResult)>;

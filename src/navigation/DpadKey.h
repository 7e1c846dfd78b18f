#pragma once
// The six remote-control keys the focus system speaks, and the receivers
// that key input offers them to.

#include "engine/core/Fields.h"

namespace DpadInput {

enum class DpadKey : int { Up = 0, Right = 1, Down = 2, Left = 3, Enter = 4, Return = 5 };
void DescribeEnum(engine::EnumFields<DpadKey>& e);

/// A receiver of remote-control keys. Key input asks the receivers with the
/// highest priority first; the first that consumes a key ends its journey.
class IKeyInputListener {
public:
    virtual ~IKeyInputListener() = default;
    virtual int KeyInputPriority() const = 0;
    /// True when the key was consumed.
    virtual bool OnKeyPressed(DpadKey key) = 0;
};

/// Which arrow pairs a control uses (and the indicator shows).
enum class DirectionMode : int { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };
void DescribeEnum(engine::EnumFields<DirectionMode>& e);

}  // namespace DpadInput

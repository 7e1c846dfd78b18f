/*
 * Hands out listener ids from one counter, starting at 1.
 */
#include "engine/core/Event.h"

namespace engine::detail {
ListenerId NextListenerId() {
    static ListenerId next = 1;
    return next++;
}
}  // namespace engine::detail

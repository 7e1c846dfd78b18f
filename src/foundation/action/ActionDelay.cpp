/*
 * Adds up frame time until it exceeds the delay, so a delay of 0 still needs a nonzero frame.
 */
#include "foundation/action/ActionDelay.h"

#include "engine/core/World.h"

namespace Qirv::Action {

ActionStatus ActionDelay::OnUpdate() {
    _tick += float(engine::World::Current().DeltaTime());
    if (_tick > _delayTime) {
        _status = ActionStatus::Succeed;
        _stage = ActionStage::Finish;
        return ActionStatus::Succeed;
    }
    return ActionStatus::Running;
}

}  // namespace Qirv::Action

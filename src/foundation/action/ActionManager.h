#pragma once
// ActionManager: advances the root tasks given to it once a frame and
// drops each when its update reports an end. One instance lives for the
// whole run (it survives scene loads); a copy in a later scene removes
// itself.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/action/ActionTask.h"

namespace Qirv::Action {

class ActionManager : public engine::Component {
public:
    static void Describe(engine::Fields<ActionManager>& f);

    static ActionManager* Instance() { return _instance.Get(); }
    const std::vector<std::shared_ptr<ActionTask>>& ActionTasks() const { return _actions; }
    /// Appends a root task; it is first advanced in the next frame's update.
    void AddAction(std::shared_ptr<ActionTask> action);

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Ref<ActionManager> _instance;
    std::vector<std::shared_ptr<ActionTask>> _actions;
    std::vector<std::shared_ptr<ActionTask>> _finishedActions;
};

}  // namespace Qirv::Action

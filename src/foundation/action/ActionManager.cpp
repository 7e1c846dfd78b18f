/*
 * Steps the root tasks from a copy of the list. A task's first frame only weighs and initializes
 * it; later frames update it until the result is no longer Running. Ended tasks are concluded at
 * once, gathered in a second list and erased after the loop.
 */
#include "foundation/action/ActionManager.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace Qirv::Action {

engine::Ref<ActionManager> ActionManager::_instance;

void ActionManager::Describe(engine::Fields<ActionManager>& f) { f.Base<engine::Component>(); }

void ActionManager::Awake() {
    // A copy destroys its own object and leaves the reference on the first manager.
    if (ActionManager* live = _instance.Get(); live && live != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
}

void ActionManager::AddAction(std::shared_ptr<ActionTask> action) { _actions.push_back(std::move(action)); }

void ActionManager::Update() {
    // Tasks added while this runs wait for the next frame.
    std::vector<std::shared_ptr<ActionTask>> frame = _actions;
    for (auto& task : frame) {
        switch (task->Stage()) {
            case ActionStage::Init:
                // The weight is settled before the init hook runs, so that hook can already read
                // it.
                task->CalcValue();
                task->Init();
                break;
            case ActionStage::Proccess: {
                ActionStatus r = task->Update();
                if (r != ActionStatus::Running) {
                    ActionTask::Conclude(*task, r);
                    _finishedActions.push_back(task);
                }
                break;
            }
            case ActionStage::Finish:
                break;
        }
    }
    for (auto& done : _finishedActions) {
        auto it = std::find(_actions.begin(), _actions.end(), done);
        if (it != _actions.end()) _actions.erase(it);
    }
    _finishedActions.clear();
}

}  // namespace Qirv::Action

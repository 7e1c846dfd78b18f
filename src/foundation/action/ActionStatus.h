#pragma once
// The states a task of a task tree reports and passes through.

namespace Qirv::Action {

enum class ActionStatus { Running = 0, Succeed = 1, Failured = 2 };
enum class ActionStage { Init = 0, Proccess = 1, Finish = 2 };

}  // namespace Qirv::Action

#pragma once
// The level of a log record. `All` is only ever a filter value.

namespace Qirv::Logging {

enum class LogType { All = 0, Info = 1, Warning = 2, Error = 3 };

}  // namespace Qirv::Logging

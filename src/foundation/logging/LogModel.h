#pragma once
// One record of the in-memory log, as it was when it was logged.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/logging/LogColor.h"
#include "foundation/logging/LogFrame.h"
#include "foundation/logging/LogType.h"

namespace Qirv::Logging {

struct LogModel {
    int64_t _id = 0;         // 1, 2, 3, ... for the whole run
    int _frameTime = 0;      // the engine's frame count when logged
    int _frameBattle = 0;    // the battle frame the caller gave, else 0
    int64_t _timestamp = 0;  // local time in milliseconds since 0001-01-01
    LogColor _color = LogColor::Default;
    LogType _type = LogType::Info;
    std::string _tag;
    std::string _log;                    // the text, with one space appended
    std::vector<LogFrame> _stackFrames;  // innermost first
};

}  // namespace Qirv::Logging

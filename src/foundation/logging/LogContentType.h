#pragma once
// Column flags of the log's text export, combined with bitwise or.
// Timestamp and Type are accepted but add no column to the export.

namespace Qirv::Logging {

struct LogContentType {
    static constexpr int Id = 1;
    static constexpr int FrameTime = 2;
    static constexpr int FrameBattle = 4;
    static constexpr int Timestamp = 8;
    static constexpr int Type = 16;
    static constexpr int StackFrame = 32;
    static constexpr int Tag = 64;
};

}  // namespace Qirv::Logging

#pragma once
// The colour a record's text takes in the on-screen log viewer.

namespace Qirv::Logging {

enum class LogColor {
    Default = 0,
    Black = 1,
    Red = 2,
    Blue = 3,
    DarkYellow = 4,
    DarkOrange = 5,
    DarkRed = 6,
    DarkCyan = 7,
    DarkGreen = 8,
    DarkBlue = 9,
    DarkMagenta = 10,
};

}  // namespace Qirv::Logging

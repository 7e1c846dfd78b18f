#pragma once
// Log: the logging calls of the game, by level, each of which records where
// it was called from and hands the record to the in-memory store. Unstated
// parts default to no console echo, battle frame 0, the default colour and
// an empty tag. The conditional forms log only when their condition holds.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "foundation/logging/LogManager.h"

namespace Qirv::Logging {

class Log {
public:
    /// Innermost frames left out of a capture: the capture and the front end's own calls.
    static constexpr int STACK_FRAME_START = 3;

    // ---- any level
    static void Print(LogType type, std::string_view tag, std::string_view log);
    static void Print(bool printConsole, LogType type, std::string_view tag, std::string_view log);
    static void Print(int battleFrame, LogType type, std::string_view tag, std::string_view log);
    static void Print(bool printConsole, LogColor color, LogType type, std::string_view tag, std::string_view log);
    static void Print(LogColor color, LogType type, std::string_view tag, std::string_view log);
    static void Print(int battleFrame, LogColor color, LogType type, std::string_view tag, std::string_view log);

    // ---- information
    static void LogI(std::string_view log);
    static void LogI(std::string_view tag, std::string_view log);
    static void LogI(int frameBattle, std::string_view tag, std::string_view log);
    static void LogI(bool printConsole, std::string_view tag, std::string_view log);
    static void LogI(bool printConsole, LogColor color, std::string_view tag, std::string_view log);
    static void LogI(LogColor color, std::string_view tag, std::string_view log);
    static void LogI(int frameBattle, LogColor color, std::string_view tag, std::string_view log);
    /// The text followed by the arguments; a colour argument colours what follows it.
    template <class... A>
    requires(sizeof...(A) > 0) static void LogI(std::string_view tag, std::string_view log, const A&... args) {
        _sb.assign(log);
        bool open = false;
        (Append(args, open), ...);
        if (open) _sb += "</color>";
        Emit(false, 0, LogType::Info, LogColor::Default, tag, _sb);
    }

    // ---- warnings and errors
    static void LogW(std::string_view log);
    static void LogW(std::string_view tag, std::string_view log);
    static void LogW(int battleFrame, std::string_view tag, std::string_view log);
    static void LogW(bool printConsole, std::string_view tag, std::string_view log);
    static void LogE(std::string_view log);
    static void LogE(std::string_view tag, std::string_view log);

    static void LogIfI(bool condition, std::string_view tag, std::string_view log);
    static void LogIfI(bool condition, int battleFrame, std::string_view tag, std::string_view log);
    static void LogIfW(bool condition, std::string_view tag, std::string_view log);
    static void LogIfW(bool condition, int battleFrame, std::string_view tag, std::string_view log);
    static void LogIfE(bool condition, std::string_view tag, std::string_view log);
    static void LogIfE(bool condition, int battleFrame, std::string_view tag, std::string_view log);

    static void LogPing(int milisec);

    /// The viewer's opening colour tag for a record colour ("" for none).
    static std::string _Color2String(LogColor color);
    /// The call stack from frame `stackFrameStart` outward (0 is the innermost).
    static std::vector<LogFrame> GetFrameInfo(int stackFrameStart);

    /// "<color=#RRGGBB>" for a colour argument of LogI.
    static std::string ColorTag(const engine::Color& color);

private:
    static void Emit(bool printConsole, int battleFrame, LogType type, LogColor color, std::string_view tag,
                     std::string_view log);

    template <class T>
    static void Append(const T& arg, bool& open) {
        if constexpr (std::is_same_v<T, engine::Color>) {
            if (open) _sb += "</color>";
            _sb += ColorTag(arg);
            open = true;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            _sb += std::string_view(arg);
        } else if constexpr (std::is_same_v<T, bool>) {
            _sb += arg ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            _sb += ShortestText(arg);
        } else {
            _sb += std::to_string(arg);
        }
    }

    /// The shortest text that reads back as the same number ("1.5", not "1.500000").
    static std::string ShortestText(float v);
    static std::string ShortestText(double v);

    static inline std::string _sb;
};

}  // namespace Qirv::Logging

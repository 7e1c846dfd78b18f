/*
 * Turns the public logging overloads into records for the log store. Calls that log a record go to
 * Emit, which captures the call stack and passes it with the level, colour, tag and text to
 * LogManager; pings go there directly, without a stack. The capture takes glibc's symbol lines,
 * demangles them and splits the names into type and method. Because a fixed number of inner frames
 * is skipped, the overloads call Emit themselves rather than one another. The colour helpers write
 * the rich-text tags used by the viewer and the variadic LogI.
 */
#include "foundation/logging/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

namespace Qirv::Logging {

namespace {

// "ns::Type::Method(args) [clone]" -> the function's qualified name without its arguments.
std::string StripArguments(const std::string& name) {
    // Parentheses inside template brackets belong to a type argument, so the cut waits for one at
    // depth 0: "Event<void (int)>::Fire(int)" gives "Event<void (int)>::Fire".
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == '(' && depth == 0) return name.substr(0, i);
    }
    return name;
}

// The position of the last "::" outside template brackets, or npos.
size_t LastScope(const std::string& name) {
    // In "A::Map<B::C>::Find" the "::" at 8 is inside brackets and is passed over, so the result
    // is 12, not 8. Testing i + 1 against the size keeps the two-character look inside the text
    // and also copes with an empty name.
    int depth = 0;
    size_t found = std::string::npos;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') found = i;
    }
    return found;
}

// Leaves _file and _line at their "unknown" values, since the symbol line holds neither. A null
// symbol or one without a name gives an empty _function, which GetFrameInfo uses to drop the
// frame.
LogFrame FrameFromSymbol(const char* symbol) {
    // glibc writes "file(mangled+0xoff) [addr]".
    LogFrame f;
    std::string s = symbol ? symbol : "";
    // The plus sign is sought from the parenthesis on, so one in the file's path is not taken for
    // the offset. "game(+0x1f) [addr]" has nothing between the two and leaves the mangled name
    // empty.
    size_t open = s.find('('), plus = s.find('+', open == std::string::npos ? 0 : open);
    std::string mangled;
    if (open != std::string::npos && plus != std::string::npos && plus > open)
        mangled = s.substr(open + 1, plus - open - 1);
    std::string name = mangled;
    if (!mangled.empty()) {
        int status = 0;
        // The demangler allocates its result with malloc, hence std::free as the deleter. A C
        // symbol such as "main" does not demangle and keeps its raw name.
        std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                 std::free);
        if (status == 0 && d) name = d.get();
    }
    name = StripArguments(name);
    size_t scope = LastScope(name);
    if (scope == std::string::npos) {
        f._function = name;
    } else {
        // "Game::Shop::Buy" becomes function "Buy", full type "Game::Shop" and short type "Shop".
        // A type with no scope of its own has the same full and short name.
        f._function = name.substr(scope + 2);
        f._reflectedTypeFullname = name.substr(0, scope);
        size_t inner = LastScope(f._reflectedTypeFullname);
        f._reflectedTypeName =
            inner == std::string::npos ? f._reflectedTypeFullname : f._reflectedTypeFullname.substr(inner + 2);
    }
    return f;
}

}  // namespace

// The start index counts raw frames, before any are filtered out, and frame 0 is this function
// itself. A negative start is taken as 0, one past the captured depth gives an empty list, and
// callers beyond the 64 innermost frames are not recorded.
std::vector<LogFrame> Log::GetFrameInfo(int stackFrameStart) {
    void* addresses[64];
    int n = backtrace(addresses, 64);
    // backtrace_symbols returns the array and its strings as one malloc block, so freeing the
    // array frees them all; the strings must be copied into frames before then. It returns null
    // when it cannot allocate.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(addresses, n), std::free);
    std::vector<LogFrame> frames;
    if (!symbols) return frames;
    // Frames the program keeps no name for, and those of the system's own
    // libraries, say nothing about the caller: they are left out.
    for (int i = stackFrameStart < 0 ? 0 : stackFrameStart; i < n; ++i) {
        std::string_view symbol = symbols.get()[i] ? symbols.get()[i] : "";
        if (symbol.starts_with("/lib") || symbol.starts_with("/usr/lib")) continue;
        LogFrame f = FrameFromSymbol(symbols.get()[i]);
        if (!f._function.empty()) frames.push_back(std::move(f));
    }
    return frames;
}

std::string Log::_Color2String(LogColor color) {
    switch (color) {
        case LogColor::Red:
            return "<color=#CA5555FF>";
        case LogColor::DarkYellow:
            return "<color=#B2B200>";
        case LogColor::DarkOrange:
            return "<color=#CD6600>";
        case LogColor::DarkRed:
            return "<color=#C0392B>";
        case LogColor::DarkCyan:
            return "<color=#007b7b>";
        case LogColor::DarkGreen:
            return "<color=#006400>";
        case LogColor::DarkBlue:
            return "<color=#000080>";
        case LogColor::DarkMagenta:
            return "<color=#800080>";
        // Default, Black and Blue end up here. A caller must then leave out the closing tag as
        // well.
        default:
            return "";
    }
}

std::string Log::ColorTag(const engine::Color& c) {
    // Clamping first keeps each channel at two hex digits: 0.5 becomes 127.5, rounds to 128 and
    // prints as 80, while 1.7 prints as FF. Alpha is not written.
    auto byte = [](float v) {
        float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        return int(std::lround(clamped * 255));
    };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(c.r), byte(c.g), byte(c.b));
}

std::string Log::ShortestText(float v) { return fmt::format("{}", v); }
std::string Log::ShortestText(double v) { return fmt::format("{}", v); }

// Every public call reaches Emit through exactly one other frame, so the
// capture inside Emit skips itself, Emit and the public call.
void Log::Emit(bool printConsole, int battleFrame, LogType type, LogColor color, std::string_view tag,
               std::string_view log) {
    LogManager::Instance().AddLog(printConsole, battleFrame, GetFrameInfo(STACK_FRAME_START), type, color, tag, log);
}

void Log::Print(LogType type, std::string_view tag, std::string_view log) {
    Emit(false, 0, type, LogColor::Default, tag, log);
}
void Log::Print(bool printConsole, LogType type, std::string_view tag, std::string_view log) {
    Emit(printConsole, 0, type, LogColor::Default, tag, log);
}
void Log::Print(int battleFrame, LogType type, std::string_view tag, std::string_view log) {
    Emit(false, battleFrame, type, LogColor::Default, tag, log);
}
void Log::Print(bool printConsole, LogColor color, LogType type, std::string_view tag, std::string_view log) {
    Emit(printConsole, 0, type, color, tag, log);
}
void Log::Print(LogColor color, LogType type, std::string_view tag, std::string_view log) {
    Emit(false, 0, type, color, tag, log);
}
void Log::Print(int battleFrame, LogColor color, LogType type, std::string_view tag, std::string_view log) {
    Emit(false, battleFrame, type, color, tag, log);
}

void Log::LogI(std::string_view log) { Emit(false, 0, LogType::Info, LogColor::Default, "", log); }
void Log::LogI(std::string_view tag, std::string_view log) {
    Emit(false, 0, LogType::Info, LogColor::Default, tag, log);
}
void Log::LogI(int frameBattle, std::string_view tag, std::string_view log) {
    Emit(false, frameBattle, LogType::Info, LogColor::Default, tag, log);
}
void Log::LogI(bool printConsole, std::string_view tag, std::string_view log) {
    Emit(printConsole, 0, LogType::Info, LogColor::Default, tag, log);
}
void Log::LogI(bool printConsole, LogColor color, std::string_view tag, std::string_view log) {
    Emit(printConsole, 0, LogType::Info, color, tag, log);
}
void Log::LogI(LogColor color, std::string_view tag, std::string_view log) {
    Emit(false, 0, LogType::Info, color, tag, log);
}
void Log::LogI(int frameBattle, LogColor color, std::string_view tag, std::string_view log) {
    Emit(false, frameBattle, LogType::Info, color, tag, log);
}

void Log::LogW(std::string_view log) { Emit(false, 0, LogType::Warning, LogColor::Default, "", log); }
void Log::LogW(std::string_view tag, std::string_view log) {
    Emit(false, 0, LogType::Warning, LogColor::Default, tag, log);
}
void Log::LogW(int battleFrame, std::string_view tag, std::string_view log) {
    Emit(false, battleFrame, LogType::Warning, LogColor::Default, tag, log);
}
void Log::LogW(bool printConsole, std::string_view tag, std::string_view log) {
    Emit(printConsole, 0, LogType::Warning, LogColor::Default, tag, log);
}
void Log::LogE(std::string_view log) { Emit(false, 0, LogType::Error, LogColor::Default, "", log); }
void Log::LogE(std::string_view tag, std::string_view log) {
    Emit(false, 0, LogType::Error, LogColor::Default, tag, log);
}

// The condition is tested before Emit, so a call that does not log skips the stack capture; its
// text argument has already been built by the caller.
void Log::LogIfI(bool condition, std::string_view tag, std::string_view log) {
    if (condition) Emit(false, 0, LogType::Info, LogColor::Default, tag, log);
}
void Log::LogIfI(bool condition, int battleFrame, std::string_view tag, std::string_view log) {
    if (condition) Emit(false, battleFrame, LogType::Info, LogColor::Default, tag, log);
}
void Log::LogIfW(bool condition, std::string_view tag, std::string_view log) {
    if (condition) Emit(false, 0, LogType::Warning, LogColor::Default, tag, log);
}
void Log::LogIfW(bool condition, int battleFrame, std::string_view tag, std::string_view log) {
    if (condition) Emit(false, battleFrame, LogType::Warning, LogColor::Default, tag, log);
}
void Log::LogIfE(bool condition, std::string_view tag, std::string_view log) {
    if (condition) Emit(false, 0, LogType::Error, LogColor::Default, tag, log);
}
void Log::LogIfE(bool condition, int battleFrame, std::string_view tag, std::string_view log) {
    if (condition) Emit(false, battleFrame, LogType::Error, LogColor::Default, tag, log);
}

void Log::LogPing(int milisec) { LogManager::Instance().AddPing(milisec); }

}  // namespace Qirv::Logging

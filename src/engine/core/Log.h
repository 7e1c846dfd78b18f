#pragma once
// The engine's log. Lines go to standard error and to any sinks the game
// adds (the in-game log keeps its own copy). A fault is a caught exception
// or a content error: the loop logs it and goes on, and tests fail on any.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info = 1, Warning = 2, Error = 3, Fault = 4 };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;

namespace log {
void Write(LogLevel level, std::string_view tag, std::string_view text);

template <class... A>
void Info(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, tag, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, tag, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, tag, fmt::format(f, std::forward<A>(a)...));
}

/// Logs a fault and counts it.
void Fault(std::string_view where, std::string_view what);
/// Logs the exception held in `e` as a fault.
void Fault(std::string_view where, std::exception_ptr e);

int FaultCount();
void ResetFaults();

/// Adds a sink; returns its id.
int AddSink(LogSink sink);
void RemoveSink(int id);

/// Lines below this level are not printed to standard error (sinks see all).
void SetEchoLevel(LogLevel level);
}  // namespace log

/// Runs `fn`, turning an escaping exception into a fault attributed to `where`.
template <class F>
void Guarded(std::string_view where, F&& fn) {
    try {
        fn();
    } catch (...) {
        log::Fault(where, std::current_exception());
    }
}

}  // namespace engine

/*
 * Writes log lines to standard error and passes them to registered sinks, all through one
 * function-local state. Both Fault overloads end in the text version, which counts and then calls
 * Write, where the echo level is applied before the sinks run.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine::log {
namespace {

struct State {
    // Ordered by id, so sinks run in the order they were added.
    std::map<int, LogSink> sinks;
    int nextSink = 1;
    int faults = 0;
    LogLevel echo = LogLevel::Warning;
    bool writing = false;
};

State& state() {
    static State s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Fault:
            return "FAULT";
    }
    return "?";
}

}  // namespace

void Write(LogLevel level, std::string_view tag, std::string_view text) {
    State& s = state();
    if (level >= s.echo) {
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), int(tag.size()), tag.data(), int(text.size()),
                     text.data());
    }
    // Tested after the echo, so a line logged by a sink can still reach standard error.
    if (s.writing) return;  // a sink that logs must not recurse
    s.writing = true;
    // Iterates over a copy, so a sink may add or remove sinks while running.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) {
        // A failing sink must not stop the others or leave `writing` set.
        try {
            sink(level, tag, text);
        } catch (...) {}
    }
    s.writing = false;
}

void Fault(std::string_view where, std::string_view what) {
    ++state().faults;
    Write(LogLevel::Fault, where, what);
}

void Fault(std::string_view where, std::exception_ptr e) {
    try {
        // A null pointer falls through to "unknown failure".
        if (e) std::rethrow_exception(e);
        Fault(where, "unknown failure");
    } catch (const std::exception& ex) {
        Fault(where, ex.what());
    } catch (...) {
        Fault(where, "non-standard exception");
    }
}

int FaultCount() { return state().faults; }
void ResetFaults() { state().faults = 0; }

int AddSink(LogSink sink) {
    State& s = state();
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void RemoveSink(int id) { state().sinks.erase(id); }

void SetEchoLevel(LogLevel level) { state().echo = level; }

}  // namespace engine::log

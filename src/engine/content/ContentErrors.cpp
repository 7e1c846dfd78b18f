/*
 * Formats a mistake and its place as one line, then gives it to the innermost collector on the
 * calling thread, or logs it as a fault when that thread has none.
 */
#include "engine/content/ContentErrors.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
thread_local ContentErrors::Collector* g_collector = nullptr;
}

// Remembers the collector it replaces so the destructor can put it back; nested collectors must
// therefore end in reverse order, as scopes do.
ContentErrors::Collector::Collector() : _outer(g_collector) { g_collector = this; }
ContentErrors::Collector::~Collector() { g_collector = _outer; }

void ContentErrors::Report(const ContentNode& at, const std::string& message) {
    Report(at.file ? *at.file : std::string("?"), at.line, message);
}

void ContentErrors::Report(const std::string& file, int line, const std::string& message) {
    std::string text = fmt::format("{}:{}: {}", file, line, message);
    if (g_collector)
        g_collector->_messages.push_back(std::move(text));
    else
        log::Fault("content", text);
}

}  // namespace engine

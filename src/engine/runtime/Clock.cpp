/*
 * Reads wall time through one replaceable process-wide function, falling back to the platform
 * clock whenever that function is empty.
 */
#include "engine/runtime/Clock.h"

#include <utility>

#include "engine/platform/Clock.h"

namespace engine {
namespace {
std::function<int64_t()>& Source() {
    static std::function<int64_t()> source;
    return source;
}
}  // namespace

int64_t Clock::NowMs() {
    const auto& source = Source();
    return source ? source() : platform::WallClockMs();
}

void Clock::SetSource(std::function<int64_t()> source) { Source() = std::move(source); }

}  // namespace engine

/*
 * Holds the current renderer, a number that moves with it, and the listeners told of a change.
 */
#include "engine/render/RenderDevice.h"

#include <vector>

namespace engine::RenderDevice {
namespace {
platform::Renderer* g_renderer = nullptr;
uint64_t g_generation = 1;
// Built on first use, so code running during static initialisation can already register.
std::vector<std::function<void()>>& Listeners() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

platform::Renderer* Current() { return g_renderer; }

void Set(platform::Renderer* renderer) {
    if (renderer == g_renderer) return;
    // Runs before both assignments, so listeners still see the old renderer and generation.
    for (auto& l : Listeners()) l();
    g_renderer = renderer;
    ++g_generation;
}

uint64_t Generation() { return g_generation; }

int OnChange(std::function<void()> listener) {
    Listeners().push_back(std::move(listener));
    return int(Listeners().size()) - 1;
}
}  // namespace engine::RenderDevice

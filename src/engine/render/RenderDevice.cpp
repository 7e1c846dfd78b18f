#include "engine/render/RenderDevice.h"

#include <vector>

namespace engine::RenderDevice {
namespace {
platform::Renderer* g_renderer = nullptr;
std::vector<std::function<void()>>& Listeners() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

platform::Renderer* Current() { return g_renderer; }

void Set(platform::Renderer* renderer) {
    if (renderer == g_renderer) return;
    for (auto& l : Listeners()) l();
    g_renderer = renderer;
}

int OnChange(std::function<void()> listener) {
    Listeners().push_back(std::move(listener));
    return int(Listeners().size()) - 1;
}
}  // namespace engine::RenderDevice

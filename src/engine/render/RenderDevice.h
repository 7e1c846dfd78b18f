#pragma once
// RenderDevice: the drawing device the engine's assets are made on. The
// driver sets it once the display is open (the window's renderer, or the
// software one when headless) and clears it before closing the display, so
// that textures and glyph pages made on it are released while it still
// exists. Listeners hear of each change (the glyph cache drops its pages).

#include <cstdint>
#include <functional>

#include "engine/platform/Renderer.h"

namespace engine::RenderDevice {
/// The current renderer, or null when there is no display (loading then
/// makes assets without textures).
platform::Renderer* Current();
void Set(platform::Renderer* renderer);
/// Called before the current renderer changes, with the old one still alive.
int OnChange(std::function<void()> listener);
/// Moves on each time the renderer changes: a new renderer may sit where
/// the old one was, so this, not its address, tells them apart.
uint64_t Generation();
}  // namespace engine::RenderDevice

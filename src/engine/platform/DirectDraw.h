#pragma once
// A yardstick for the sprite path: draws textured quads one back-end call
// each, the way a program without a batching layer would. Benchmarks time
// the engine's own drawing against it.

#include <span>

#include "engine/platform/DrawTypes.h"

namespace engine::platform {

class Renderer;

struct Quad {
    float x = 0, y = 0, width = 0, height = 0;
};

/// Draws each quad with the whole of `texture` stretched over it.
void DrawQuadsDirect(Renderer& renderer, TextureId texture, std::span<const Quad> quads);

}  // namespace engine::platform

#pragma once
// Creation order shared by every kind of drawable (sprites, canvases,
// particles, trails), to break sorting ties the same way on every run.

#include <cstdint>

namespace engine::DrawOrder {
uint64_t Next();
}

#pragma once
// The window's drawable size in pixels, as the driver last reported it.

namespace engine::Screen {
int Width();
int Height();
void SetSize(int width, int height);
}  // namespace engine::Screen

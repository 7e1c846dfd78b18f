/*
 * Keeps the process-wide drawable size, raising zero or negative dimensions to 1 so later
 * divisions by them stay defined.
 */
#include "engine/render/Screen.h"

namespace engine::Screen {
namespace {
int g_width = 1280;
int g_height = 720;
}  // namespace
int Width() { return g_width; }
int Height() { return g_height; }
void SetSize(int width, int height) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}
}  // namespace engine::Screen

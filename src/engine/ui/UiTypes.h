#pragma once
// Makes the controls known to content by their names (Button:, Toggle:,
// ...), lets content write their events in the short action form, and
// marks them as interface components, placed by rectangles. The game
// calls this once at start-up, before loading content.

namespace engine {

void RegisterUiTypes();

}  // namespace engine

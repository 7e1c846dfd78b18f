#pragma once
// FontLibrary: the process's glyph cache. It finds font files by name (in
// the game's own fonts folder first, then the system's), opens each face
// once, and builds fallback chains on one glyph atlas made on the current
// render device. When the device changes, the atlas and chains are dropped
// and the generation moves on, so text knows to build its mesh again.

#include <memory>
#include <string>
#include <vector>

namespace engine::platform {
class Font;
}

namespace engine::FontLibrary {
/// Searched before the system's font folders (the built content's fonts/).
void AddFolder(std::string folder);
/// The chain for these font file names ("NotoSans-Regular.ttf"), those
/// that are installed, in order; the game's default chain when `files` is
/// empty or none is found. Null without a render device or any font.
platform::Font* Chain(const std::vector<std::string>& files);
/// Moves on each time the atlas is dropped.
uint64_t Generation();
}  // namespace engine::FontLibrary

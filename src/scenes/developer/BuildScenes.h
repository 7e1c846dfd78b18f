#pragma once
// The scenes of the build, in order: the rows of the scene table. The
// developer screens load a scene by its place in that list; the first is
// the loading screen, so loading index 0 restarts the game.

#include <optional>
#include <string>

namespace BuildScenes {

/// The scene at that place of the table, or none.
std::optional<std::string> PathAt(int index);
/// Loads the scene at that place; false (and a warning) when there is none.
bool Load(int index);

}  // namespace BuildScenes

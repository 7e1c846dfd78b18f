#pragma once
// The game's start: every described type made known by name, the scene
// builder connected, and the first scene loaded. The window program and the
// developer tool both start the game this way.

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace vellmark {

/// Registers every type that content may name.
void RegisterTypes();

/// Connects the upward calls of the lower layers to the higher ones.
void ConnectSeams();

/// Registers the types, connects the seams and loads the first scene (or
/// `scene` when given).
void StartGame(engine::Runtime& runtime, const std::string& scene = {});

/// The game's own checks of its shipped content, beyond what the loader
/// checks (the phrase tables agree across languages, the master data holds
/// together); one line a problem.
std::vector<std::string> CheckGameContent();

/// The scene the game opens with.
const char* FirstScene();

}  // namespace vellmark

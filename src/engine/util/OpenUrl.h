#pragma once
// Opening a web page or a mail draft in the player's own programs.

#include <string_view>

namespace engine {

/// True for the addresses the game may hand to the desktop: http://,
/// https:// and mailto: (any letter case) followed by something.
bool IsOpenableUrl(std::string_view url);

/// Hands `url` to the desktop's opener (xdg-open) as a single argument,
/// started directly, never through a shell, and without waiting for it.
/// Refuses other schemes. Returns whether the opener was started. `opener`
/// is the program to start, looked up on PATH when it has no '/'.
bool OpenUrl(std::string_view url, const char* opener = "xdg-open");

}  // namespace engine

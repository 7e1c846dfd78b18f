#pragma once
// The system clipboard. Without a window (the headless tool, tests) there is
// none: writing reports false and reading gives "".

#include <string>

namespace engine::platform {

bool SetClipboardText(const std::string& text);
std::string GetClipboardText();

}  // namespace engine::platform

#pragma once
// Hands a web or mail address to the desktop's browser or mail program.

#include <string>
#include <string_view>

namespace engine::platform {

/// Opens an http, https or mailto address. Anything else (a file, another
/// scheme, text that a launcher could take for an option) is refused with
/// `error` set, since addresses can come from content or a server.
bool OpenUrl(std::string_view url, std::string& error);

/// Whether OpenUrl would hand the address on.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine::platform

#pragma once
// The benchmark's window: 1280x720, silent, without vertical sync, so that
// frames are timed by the work in them and not by the display.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"

namespace vellmark::bench {

/// Opens the window, trying again a few times: a display server started
/// just before may not take connections yet. Null, with `error`, at the end.
/// `dataDir` empty: the default data folder. `seeded`: random streams from seed 1.
std::unique_ptr<engine::Runtime> OpenWindow(const char* title, std::string& error,
                                            const std::filesystem::path& dataDir = {}, bool seeded = false);

}  // namespace vellmark::bench

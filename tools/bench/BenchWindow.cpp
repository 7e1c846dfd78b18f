/*
 * Opens the benchmarks' window, with vertical sync turned off before the runtime is created.
 */
#include "BenchWindow.h"

#include <chrono>
#include <thread>

#include "engine/runtime/Application.h"

namespace vellmark::bench {

std::unique_ptr<engine::Runtime> OpenWindow(const char* title, std::string& error, const std::filesystem::path& dataDir,
                                            bool seeded) {
    engine::Application::SetVsync(false);
    engine::RuntimeOptions o;
    o.title = title;
    o.width = 1280;
    o.height = 720;
    o.silent = true;
    o.dataDir = dataDir;
    if (seeded) {
        o.seeded = true;
        o.seed = 1;
    }
    // Five attempts with four waits of 250 ms between them, so about a second of waiting before
    // the null result is returned.
    for (int attempt = 0;; ++attempt) {
        auto runtime = engine::Runtime::Create(o, error);
        if (runtime || attempt == 4) return runtime;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

}  // namespace vellmark::bench

#pragma once
// The built content with its campaign bundle swapped for the small test
// campaign beside this file (two chapters of three and two stages, and a
// third that is coming soon), made once a run in a temporary folder of
// hard links.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace campaigntest {

inline const std::string& TestContent() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        const char* built = std::getenv("VELLMARK_CONTENT");
        const fs::path src = built ? built : "content";
        const fs::path overlay = fs::path(VELLMARK_TESTS_DIR) / "modes/campaign/content";
        const fs::path out = fs::temp_directory_path() / ("vellmark-campaign-" + std::to_string(::getpid()));
        fs::remove_all(out);
        fs::copy(src, out, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        fs::remove_all(out / "bundles/campaign");
        fs::remove(out / "content.index");
        std::ifstream in(src / "content.index");
        std::ofstream index(out / "content.index");
        for (std::string line; std::getline(in, line);)
            if (line.rfind("bundles/campaign/", 0) != 0) index << line << "\n";
        for (const auto& e : fs::recursive_directory_iterator(overlay)) {
            if (!e.is_regular_file()) continue;
            const fs::path rel = fs::relative(e.path(), overlay);
            fs::create_directories((out / rel).parent_path());
            fs::copy_file(e.path(), out / rel);
            index << rel.generic_string() << "\n";
        }
        static const struct Cleanup {
            fs::path dir;
            ~Cleanup() {
                std::error_code ignored;
                fs::remove_all(dir, ignored);
            }
        } cleanup{out};
        return out.string();
    }();
    return dir;
}

}  // namespace campaigntest

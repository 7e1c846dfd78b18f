#pragma once
// The shipped content with the tutorials kept beside these tests added: a
// folder of links to the shipped files and the test files, with an index
// of both, mounted in place of the shipped content.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Resources.h"

namespace tutorialtest {

inline std::filesystem::path TestContentDir() {
    return std::filesystem::path(VELLMARK_TESTS_DIR) / "tutorial" / "content";
}

/// Builds the merged folder under `into` and mounts it.
inline bool MountWithTestContent(const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    const fs::path shipped = engine::Resources::ContentDir();
    const fs::path extra = TestContentDir();
    fs::create_directories(into);
    // A folder the test content adds to is made real; the others are linked whole.
    std::vector<std::string> added;
    for (const auto& e : fs::recursive_directory_iterator(extra))
        if (e.is_regular_file()) added.push_back(fs::relative(e.path(), extra).generic_string());
    for (const auto& e : fs::directory_iterator(shipped)) {
        const std::string name = e.path().filename().string();
        if (name == "content.index") continue;
        if (e.is_directory() && fs::exists(extra / name)) {
            fs::create_directories(into / name);
            for (const auto& f : fs::directory_iterator(e.path()))
                fs::create_symlink(f.path(), into / name / f.path().filename());
        } else {
            fs::create_symlink(e.path(), into / name);
        }
    }
    for (const std::string& rel : added) {
        fs::create_directories((into / rel).parent_path());
        if (!fs::exists(into / rel)) fs::create_symlink(extra / rel, into / rel);
    }
    std::ifstream in(shipped / "content.index");
    std::ofstream out(into / "content.index");
    out << in.rdbuf() << '\n';
    for (const std::string& rel : added) out << rel << '\n';
    out.close();
    return engine::Resources::Mount(into.string());
}

}  // namespace tutorialtest

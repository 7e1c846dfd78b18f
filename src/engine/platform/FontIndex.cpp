/*
 * Walks the font folders once, in the constructor, and maps each bare file name to its full path;
 * later lookups read only that map.
 */
#include "engine/platform/FontIndex.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine::platform {
namespace fs = std::filesystem;

std::vector<std::string> FontIndex::DefaultFolders() { return {"/usr/share/fonts", "/usr/local/share/fonts"}; }

FontIndex::FontIndex(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
        // An error ends the walk of this folder only, keeping what was already found; a folder
        // that does not exist adds nothing.
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string ext = it->path().extension().string();
            // Only the extension is lowercased, so "A.TTF" is indexed, but under its exact name.
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
            if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") continue;
            // The first folder to hold a name wins, as in a search path.
            _paths.try_emplace(it->path().filename().string(), it->path().string());
        }
    }
}

std::optional<std::string> FontIndex::Find(std::string_view fileName) const {
    // The map's transparent comparator accepts the view without building a string.
    auto it = _paths.find(fileName);
    if (it == _paths.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> FontIndex::DefaultChain() const {
    std::vector<std::string> chain;
    // Order matters, as earlier fonts take precedence in a fallback chain. Absent fonts are
    // skipped, so the result can be empty.
    for (const char* name : {"NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf", "DejaVuSans.ttf"})
        if (auto path = Find(name)) chain.push_back(*path);
    return chain;
}

}  // namespace engine::platform

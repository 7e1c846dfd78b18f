#pragma once
// The font files installed on the system, found by file name. Content names
// fonts by file ("NotoSans-Regular.ttf"); a name is looked up in this index
// and never joined onto a path, so it cannot reach outside the font folders.
// Build one at start-up; it does not notice fonts installed later.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

class FontIndex {
public:
    /// Indexes every font file under the folders (Debian's by default).
    explicit FontIndex(const std::vector<std::string>& folders = DefaultFolders());

    static std::vector<std::string> DefaultFolders();

    /// The full path of an indexed file name.
    std::optional<std::string> Find(std::string_view fileName) const;
    /// The game's fallback chain, those of it that are installed: Noto Sans,
    /// Noto Sans Arabic, then DejaVu Sans for whatever else.
    std::vector<std::string> DefaultChain() const;
    size_t Size() const { return _paths.size(); }

private:
    std::map<std::string, std::string, std::less<>> _paths;
};

}  // namespace engine::platform

/*
 * Works out the data and content folders from the environment, the user's home and the
 * executable's place. DataDir takes the override or the default and creates it on demand, while
 * FindContent tries a list of candidates in order and only looks. SafeJoin stands apart: it checks
 * a name as text and touches no disk.
 */
#include "engine/util/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path& overrideDir() {
    static fs::path dir;
    return dir;
}

// A folder made by the game is the player's alone.
void makePrivateDirs(const fs::path& dir) {
    std::vector<fs::path> missing;
    // Collects the missing folders from the deepest up, stopping at the first that exists: for
    // /home/a/.local/share/vellmark with only /home/a present, three are listed.
    for (fs::path p = dir; !p.empty() && !fs::exists(p); p = p.parent_path()) {
        missing.push_back(p);
        // The root is its own parent; without this stop the walk would not end there.
        if (p == p.parent_path()) break;
    }
    // Reversed, so parents are made before their children. EEXIST is accepted because another
    // process may have made the folder meanwhile.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            throw fs::filesystem_error("cannot create the data folder", *it,
                                       std::error_code(errno, std::generic_category()));
        }
    }
    if (!fs::is_directory(dir)) {
        throw fs::filesystem_error("the data folder is not a folder", dir,
                                   std::make_error_code(std::errc::not_a_directory));
    }
}

fs::path homeDir() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the user database is asked next.
    if (home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

bool hasMarker(const fs::path& dir) {
    std::error_code ec;
    // With ec, a failed lookup gives false instead of throwing, so the search moves on.
    return fs::is_regular_file(dir / "content.index", ec);
}

}  // namespace

fs::path Paths::DefaultDataDir() {
    // The base directory standard ignores relative values.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "vellmark";
    fs::path home = homeDir();
    if (home.empty()) home = fs::temp_directory_path();
    return home / ".local" / "share" / "vellmark";
}

fs::path Paths::DataDir() {
    fs::path dir = overrideDir().empty() ? DefaultDataDir() : overrideDir();
    makePrivateDirs(dir);
    return dir;
}

void Paths::SetDataDir(fs::path dir) { overrideDir() = std::move(dir); }

fs::path Paths::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::optional<fs::path> Paths::FindContent() {
    const char* env = std::getenv("VELLMARK_CONTENT");
    return FindContent(ExecutableDir(), env ? env : "");
}

std::optional<fs::path> Paths::FindContent(const fs::path& exeDir, std::string_view envValue) {
    std::vector<fs::path> candidates;
    if (!envValue.empty()) candidates.emplace_back(envValue);
    if (!exeDir.empty()) {
        candidates.push_back(exeDir / "content");
        candidates.push_back(exeDir.parent_path() / "content");
        candidates.push_back(exeDir.parent_path() / "share" / "vellmark");
    }
    for (const auto& dir : candidates) {
        if (hasMarker(dir)) return dir.lexically_normal();
    }
    return std::nullopt;
}

std::optional<fs::path> Paths::SafeJoin(const fs::path& root, std::string_view name) {
    // A leading '/' is refused because joining an absolute path would replace root altogether.
    if (name.empty() || name.front() == '/') return std::nullopt;
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    if (name.find('\\') != std::string_view::npos) return std::nullopt;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Whole parts are compared: "a/../b" is refused, "a..b" passes.
        if (name.substr(start, end - start) == "..") return std::nullopt;
        start = end + 1;
    }
    return root / fs::path(name);
}

}  // namespace engine

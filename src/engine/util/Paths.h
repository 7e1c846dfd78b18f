#pragma once
// Where the game keeps the player's files and where it finds its content.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The game's folders, found once and shared by the whole run. The data
/// folder holds what the player's machine keeps between runs (preferences,
/// saves); the content folder is what ships with the game, found from the
/// executable so the game starts from any working directory. All functions
/// are static: there is one answer a process, set up at start before other
/// services ask.
class Paths {
public:
    /// The data folder: the override if one was set, else
    /// $XDG_DATA_HOME/vellmark, else ~/.local/share/vellmark. Created, with
    /// its missing parents, private to the user (0700) on first use.
    /// Throws std::filesystem::filesystem_error when it cannot be made.
    static std::filesystem::path DataDir();

    /// Uses `dir` as the data folder from now on (the --data-dir option).
    /// An empty path goes back to the default.
    static void SetDataDir(std::filesystem::path dir);

    /// The data folder this environment would choose, without creating it.
    static std::filesystem::path DefaultDataDir();

    /// The content folder: the first of these holding a content.index file:
    /// $VELLMARK_CONTENT, then beside the executable `content`, `../content`
    /// and the installed `../share/vellmark`. Empty when none does.
    static std::optional<std::filesystem::path> FindContent();

    /// The same search from a given executable folder and variable value
    /// (empty: unset).
    static std::optional<std::filesystem::path> FindContent(const std::filesystem::path& exeDir,
                                                            std::string_view envValue);

    /// The folder of the running executable.
    static std::filesystem::path ExecutableDir();

    /// `root / name` when `name` stays inside `root`: relative, not empty,
    /// no `..` part, no NUL and no backslash. Empty otherwise. Sub-folders
    /// separated by '/' are allowed.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root, std::string_view name);
};

}  // namespace engine

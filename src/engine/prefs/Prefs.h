#pragma once
// The player's settings: typed values under string keys, kept in the data
// folder in preferences.json.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/FileOps.h"

namespace engine {

/// Typed, stored key-value settings. The game makes one at start-up on its
/// data folder and keeps it for the whole run; the main loop calls Flush()
/// once at the end of every frame, so a change is on disk by the end of the
/// frame that made it. Destroying it writes nothing.
///
/// On disk, preferences.json is one JSON object mapping each key to a
/// string or a number: an int is a JSON integer, a float a JSON number with
/// a decimal point or an exponent, so each reads back as its own kind. Every write goes to
/// a temporary file that is synced and renamed over the old one, then the
/// folder is synced: a crash leaves the old file or the new one. A copy of
/// each written state goes to preferences.json.last-good the same way.
/// A file that cannot be read as such an object is renamed aside
/// (preferences.json.bad-<time>), never overwritten. When preferences.json
/// is damaged or missing, the last-good copy is used in its place; with
/// neither, the game starts with no settings.
///
/// A getter returns the default when the key is absent or holds another
/// kind. A failed write is logged and tried again at the next Flush().
class Prefs {
public:
    /// Loads preferences.json from `folder`, which must exist.
    explicit Prefs(std::filesystem::path folder, FileOps& ops = FileOps::Real());

    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    /// A value that is not finite cannot be stored; it is refused and logged.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes now if anything changed. True when the disk holds the current
    /// state.
    bool Save();
    /// The end-of-frame write: the same as Save(), for the main loop.
    void Flush() { Save(); }

    /// Whether there are changes not yet on disk.
    bool Unsaved() const { return _dirty || _copyStale; }

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class Read { Missing, Good, Damaged };

    Read Load(const std::filesystem::path& file, Values& into, std::string* text);
    bool SetAside(const std::filesystem::path& file);
    bool WriteFile(const std::filesystem::path& file, const std::string& text);
    bool Put(std::string_view key, Value value);

    FileOps& _ops;
    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _copy;
    Values _values;
    bool _dirty = false;             // preferences.json is behind
    bool _copyStale = false;         // the last-good copy is behind
    bool _asidePending = false;      // a damaged preferences.json still sits in place
    bool _copyAsidePending = false;  // the same for the copy
};

}  // namespace engine

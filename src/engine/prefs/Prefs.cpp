/*
 * Holds settings in memory and stores them as a JSON object in a main file and a last-good copy.
 * Construction reads both, prefers the main file, and tries to rename a damaged one out of the
 * way. Setters change only the map and mark it dirty; Save does the writing, main file first and
 * copy second, so that a failure midway does not touch both. Each file is built under a temporary
 * name and renamed into place.
 */
#include "engine/prefs/Prefs.h"

#include <fcntl.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view kTag = "prefs";

// The text of a float as its shortest exact decimal, read as a double: the
// file then shows 0.1 rather than the float's full binary expansion, and
// still reads back as the same float.
double asStoredDouble(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    double out = value;
    // Widening the float 0.1 directly would give 0.10000000149011612; reading its text "0.1" as a
    // double gives 0.1.
    std::from_chars(buffer, end, out);
    return out;
}

// Whether the text can be written as a JSON string (valid UTF-8).
bool storable(std::string_view text) {
    try {
        (void)json(std::string(text)).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

}  // namespace

Prefs::Prefs(fs::path folder, FileOps& ops)
    : _ops(ops),
      _folder(std::move(folder)),
      _file(_folder / "preferences.json"),
      _copy(_folder / "preferences.json.last-good") {
    Values main;
    std::string mainText;
    Read mainRead = Load(_file, main, &mainText);
    // If the rename fails, the flag makes Save try it again before writing, so the damaged file is
    // not overwritten.
    if (mainRead == Read::Damaged && !SetAside(_file)) _asidePending = true;

    Values copy;
    std::string copyText;
    Read copyRead = Load(_copy, copy, &copyText);
    if (copyRead == Read::Damaged && !SetAside(_copy)) _copyAsidePending = true;

    if (mainRead == Read::Good) {
        _values = std::move(main);
        // The texts are compared, not the values, so even a difference in spacing makes the copy
        // stale.
        _copyStale = copyRead != Read::Good || copyText != mainText;
    } else if (copyRead == Read::Good) {
        log::Warn(kTag, "using the last good copy of {}", _file.string());
        _values = std::move(copy);
        // The main file is missing or damaged, so the values taken from the copy count as unsaved
        // and Save writes it anew.
        _dirty = true;
    }
}

// The outputs are filled only when the whole file is good; a single bad entry makes it Damaged. A
// read error other than ENOENT counts as Damaged too, so the constructor sets that file aside as
// well.
Prefs::Read Prefs::Load(const fs::path& file, Values& into, std::string* text) {
    errno = 0;
    std::optional<std::string> bytes = _ops.ReadFile(file.c_str());
    if (!bytes) {
        if (errno == ENOENT) return Read::Missing;
        log::Error(kTag, "cannot read {}: {}", file.string(), std::strerror(errno));
        return Read::Damaged;
    }
    // The false argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    json doc = json::parse(*bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log::Error(kTag, "{} is not a JSON object", file.string());
        return Read::Damaged;
    }
    Values values;
    for (auto& [key, item] : doc.items()) {
        if (item.is_string()) {
            values.emplace(key, item.get<std::string>());
        } else if (item.is_number_integer()) {
            // Unsigned and signed integers alike, but only those an int holds.
            bool fits = item.is_number_unsigned() ? item.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                                  : item.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                        item.get<int64_t>() <= std::numeric_limits<int>::max();
            // With a 32-bit int, 2147483647 is accepted and 2147483648 makes the whole file
            // Damaged.
            if (!fits) {
                log::Error(kTag, "{}: '{}' is out of range for an int", file.string(), key);
                return Read::Damaged;
            }
            values.emplace(key, static_cast<int>(item.get<int64_t>()));
        } else if (item.is_number_float()) {
            // The spelling in the file decides the type: 1 loads as an int and 1.0 as a float. A
            // whole float is written with its ".0", so it comes back as a float.
            double d = item.get<double>();
            // Checked before the cast, because converting a double outside float's range is
            // undefined.
            if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) {
                log::Error(kTag, "{}: '{}' is out of range for a float", file.string(), key);
                return Read::Damaged;
            }
            values.emplace(key, static_cast<float>(d));
        } else {
            log::Error(kTag, "{}: '{}' is neither a string nor a number", file.string(), key);
            return Read::Damaged;
        }
    }
    into = std::move(values);
    if (text) *text = std::move(*bytes);
    return Read::Good;
}

bool Prefs::SetAside(const fs::path& file) {
    std::string base = file.string() + ".bad-" + timestamp();
    std::string target = base;
    // rename would replace an existing file, and the time stamp only counts seconds. A second file
    // set aside in the same second gets "-2", the next "-3".
    for (int n = 2; _ops.Exists(target.c_str()); ++n) target = base + "-" + std::to_string(n);
    if (_ops.Rename(file.c_str(), target.c_str()) != 0) {
        log::Error(kTag, "cannot set aside the damaged {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    log::Warn(kTag, "set aside the damaged {} as {}", file.string(), target);
    return true;
}

// Until the rename, the old file is untouched and any failure leaves it as it was.
bool Prefs::WriteFile(const fs::path& file, const std::string& text) {
    std::string temp = file.string() + ".tmp";
    // The fd argument also tells what to tidy up: 0 or more is a descriptor to close, -1 means
    // only the temporary file is to be removed, and -2 means it has already been renamed. errno is
    // saved first because Close and Unlink may change it.
    auto fail = [&](const char* what, int fd) {
        int err = errno;
        if (fd >= 0) _ops.Close(fd);
        if (fd != -2) _ops.Unlink(temp.c_str());
        log::Error(kTag, "cannot write {}: {} failed: {}", file.string(), what, std::strerror(err));
        return false;
    };

    // Readable and writable by the owner alone; truncation drops anything left by an earlier
    // interrupted write.
    int fd = _ops.Open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return fail("open", -1);
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = _ops.Write(fd, data, left);
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return fail("write", fd);
        }
        // A write may take only part: if 60 of 100 bytes go out, the next call starts at byte 60
        // with 40 left.
        data += n;
        left -= size_t(n);
    }
    // Must come before the rename, or a power cut could leave the new name on a file whose data
    // never reached the disk.
    if (_ops.Fsync(fd) != 0) return fail("fsync", fd);
    // close can report a late write error. The descriptor is not to be closed a second time, hence
    // -1.
    if (_ops.Close(fd) != 0) return fail("close", -1);
    if (_ops.Rename(temp.c_str(), file.c_str()) != 0) return fail("rename", -1);
    // The new file is in place; the folder sync makes the rename survive a
    // power cut. If it fails the write is simply made again.
    if (_ops.FsyncDir(_folder.c_str()) != 0) return fail("folder fsync", -2);
    return true;
}

// Each flag is cleared only once its own step has succeeded, so after a failure another call takes
// up the work that is still outstanding.
bool Prefs::Save() {
    if (!Unsaved()) return true;
    if (_asidePending) {
        if (!SetAside(_file)) return false;
        _asidePending = false;
    }
    json doc = json::object();
    for (const auto& [key, value] : _values) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = asStoredDouble(*f);
        else
            doc[key] = std::get<std::string>(value);
    }
    std::string text;
    try {
        text = doc.dump(2) + "\n";
    } catch (const json::exception& e) {
        log::Error(kTag, "cannot encode the settings: {}", e.what());
        return false;
    }
    if (_dirty) {
        // Returning here leaves the copy alone, so it still holds the earlier contents.
        if (!WriteFile(_file, text)) return false;
        _dirty = false;
        // The main file now has newer text than the copy, so the block below must run too.
        _copyStale = true;
    }
    if (_copyStale) {
        if (_copyAsidePending) {
            if (!SetAside(_copy)) return false;
            _copyAsidePending = false;
        }
        if (!WriteFile(_copy, text)) return false;
        _copyStale = false;
    }
    return true;
}

// Setting an equal value returns true without marking anything dirty, so it causes no write. The
// type is part of the comparison: replacing the int 1 with the float 1 is a change.
bool Prefs::Put(std::string_view key, Value value) {
    if (!storable(key)) {
        log::Error(kTag, "refused a key that is not valid UTF-8");
        return false;
    }
    auto it = _values.find(key);
    if (it != _values.end()) {
        if (it->second == value) return true;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    _dirty = true;
    return true;
}

// There is no conversion between types: a key stored by SetFloat gives the fallback here, just as
// a missing key does. The other getters work the same way.
int Prefs::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    auto* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN; they would be written as null, which Load treats as
    // damage to the whole file.
    if (!std::isfinite(value)) {
        log::Error(kTag, "refused a float that is not finite for '{}'", key);
        return;
    }
    // The stored text is the shortest decimal; keep in memory what reads back.
    Put(key, static_cast<float>(asStoredDouble(value)));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    // Checked here because dump throws on invalid UTF-8, and one such value would make every later
    // Save fail. The old value stays.
    if (!storable(value)) {
        log::Error(kTag, "refused a value for '{}' that is not valid UTF-8", key);
        return;
    }
    Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Prefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Deleting an absent key changes nothing, so it must not cause a write.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void Prefs::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    // The files keep their old contents until Save writes the empty object.
    _dirty = true;
}

}  // namespace engine

#pragma once
// Byte files in the player's data folder. A name must stay inside that
// folder: relative, without ".." parts, NULs or backslashes; any other is
// refused and logged.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class FileUtils {
public:
    /// Writes `data` to the data folder + "/" + `filename`, replacing an
    /// existing file and making its folders first. False when the name is
    /// refused or the write fails.
    static bool Save(std::string_view filename, const std::vector<uint8_t>& data);
    /// The file's bytes, or nothing when it does not exist or the name is refused.
    static std::optional<std::vector<uint8_t>> Load(std::string_view filename);
};

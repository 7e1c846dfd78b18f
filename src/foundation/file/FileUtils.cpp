/*
 * Saves and loads whole files under the data folder. Both operations pass the name through Resolve
 * first and touch the disk only if it yields a path.
 */
#include "foundation/file/FileUtils.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/util/Paths.h"

namespace {

std::optional<std::filesystem::path> Resolve(std::string_view filename) {
    auto path = engine::Paths::SafeJoin(engine::Paths::DataDir(), filename);
    if (!path) engine::log::Warn("File", "Refused a file name outside the data folder: {}", filename);
    return path;
}

}  // namespace

bool FileUtils::Save(std::string_view filename, const std::vector<uint8_t>& data) {
    auto path = Resolve(filename);
    if (!path) return false;
    std::error_code ec;
    // The error code keeps this from throwing; if the folder could not be made, the open fails and
    // the check below reports it.
    std::filesystem::create_directories(path->parent_path(), ec);
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    // Closing flushes the buffered bytes, so a late write error is seen by the check that follows.
    out.close();
    if (!out) {
        engine::log::Warn("File", "Could not write {}", filename);
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> FileUtils::Load(std::string_view filename) {
    auto path = Resolve(filename);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    // A file that can't be opened is not logged, while an empty file gives an empty vector.
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

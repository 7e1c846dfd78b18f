#pragma once
// SliceTable: the nine-slice borders of the stretchable frames, read from
// the art's slices file: each image's shipped path mapped to its border
// widths in pixels, written [left, top, right, bottom]. Loaded once when
// the sprite loaders are registered; a damaged file is reported and ignored.

#include <map>
#include <string>

#include <glm/vec4.hpp>

namespace engine {

class SliceTable {
public:
    /// False, with `error` set, when the file cannot be read or parsed.
    bool Load(const std::string& path, std::string& error);
    /// Borders as a sprite holds them (left, bottom, right, top), or zero.
    glm::vec4 BorderOf(const std::string& relativePath) const;
    size_t Size() const { return _borders.size(); }

private:
    std::map<std::string, glm::vec4, std::less<>> _borders;
};

}  // namespace engine

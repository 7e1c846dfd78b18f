/*
 * Turns a YAML map into border widths that sprites look up by image path. Load checks and reorders
 * each entry in a local map, and the member changes only after the whole file has passed. BorderOf
 * then answers from that map, giving zero for a path without an entry.
 */
#include "engine/render/SliceTable.h"

#include <yaml-cpp/yaml.h>

namespace engine {

bool SliceTable::Load(const std::string& path, std::string& error) {
    std::map<std::string, glm::vec4, std::less<>> parsed;
    try {
        YAML::Node root = YAML::LoadFile(path);
        if (!root.IsMap()) {
            error = path + ": expected a map of image paths to borders";
            return false;
        }
        for (const auto& entry : root) {
            // Copies: the iterator's pair is a temporary that the nodes outlive.
            const YAML::Node key = entry.first;
            const YAML::Node v = entry.second;
            if (!v.IsSequence() || v.size() != 4) {
                // yaml-cpp counts lines from zero, so one is added to match what an editor shows.
                error = fmt::format("{}:{}: {} needs four borders [left, top, right, bottom]", path, v.Mark().line + 1,
                                    key.as<std::string>());
                return false;
            }
            float b[4];
            int i = 0;
            // The size check above bounds i to the four slots of b.
            for (const YAML::Node& e : v) b[i++] = e.as<float>();
            float left = b[0], top = b[1], right = b[2], bottom = b[3];
            if (left < 0 || top < 0 || right < 0 || bottom < 0) {
                error = fmt::format("{}:{}: negative border for {}", path, v.Mark().line + 1, key.as<std::string>());
                return false;
            }
            // Reorders from the file's order to the sprite's: [1, 2, 3, 4] is stored as (1, 4, 3,
            // 2).
            parsed[key.as<std::string>()] = {left, bottom, right, top};
        }
    } catch (const YAML::Exception& e) {
        error = path + ": " + e.what();
        return false;
    }
    _borders = std::move(parsed);
    return true;
}

glm::vec4 SliceTable::BorderOf(const std::string& relativePath) const {
    auto it = _borders.find(relativePath);
    return it == _borders.end() ? glm::vec4(0) : it->second;
}

}  // namespace engine

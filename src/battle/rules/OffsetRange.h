#pragma once
// OffsetRange: a rectangle set in content by its centre offset and its
// size, in which some AIs pick random impact points around their unit.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Fields.h"

class OffsetRange {
public:
    static void Describe(engine::Fields<OffsetRange>& f);
    bool operator==(const OffsetRange&) const = default;

    glm::vec3 Offset() const { return _offset; }
    glm::vec2 Range() const { return _range; }
    void SetOffset(glm::vec3 offset) { _offset = offset; }
    void SetRange(glm::vec2 range) { _range = range; }

    float Left() const { return _offset.x - _range.x * 0.5f; }
    float Right() const { return _offset.x + _range.x * 0.5f; }
    float Top() const { return _offset.y + _range.y * 0.5f; }
    float Bottom() const { return _offset.y - _range.y * 0.5f; }

private:
    glm::vec3 _offset{0, 0, 0};
    glm::vec2 _range{1, 1};
};

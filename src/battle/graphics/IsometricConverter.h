#pragma once
// IsometricConverter: between map cells of a diamond grid and screen
// offsets. One shared instance serves the whole run; whoever lays sprites
// out sets its tile size first.

#include <glm/vec2.hpp>

class IsometricConverter {
public:
    /// The shared instance, made on first use and kept.
    static IsometricConverter& Default();

    float TILE_WIDTH_HALF() const { return TileWidth * 0.5f; }
    float TILE_HEIGHT_HALF() const { return TileHeight * 0.5f; }

    glm::vec2 MapToScreen(glm::vec2 map) const;
    glm::vec2 ScreenToMap(glm::vec2 screen) const;

    float TileWidth = 1;
    float TileHeight = 0.5f;
};

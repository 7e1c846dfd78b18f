/*
 * Converts by two linear formulas that undo each other while both tile sizes are non-zero.
 */
#include "battle/graphics/IsometricConverter.h"

IsometricConverter& IsometricConverter::Default() {
    static IsometricConverter instance;
    return instance;
}

// With the default tile, cell (2, 1) lands at (0.5, 0.75).
glm::vec2 IsometricConverter::MapToScreen(glm::vec2 map) const {
    return {(map.x - map.y) * TileWidth / 2, (map.x + map.y) * TileHeight / 2};
}

glm::vec2 IsometricConverter::ScreenToMap(glm::vec2 screen) const {
    float u = screen.x / (TileWidth / 2);
    float v = screen.y / (TileHeight / 2);
    return {(u + v) / 2, (v - u) / 2};
}

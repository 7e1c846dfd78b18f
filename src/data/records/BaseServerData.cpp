/*
 * Cuts dotted ids into parts by stepping from dot to dot and copying out the wanted piece.
 */
#include "data/records/BaseServerData.h"

// For "Card.Caldor", index 1 starts after the dot and runs to the end, giving "Caldor"; index 2
// finds no further dot and gives "".
std::string BaseServerData::Part(std::string_view id, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        size_t dot = id.find('.', start);
        if (dot == std::string_view::npos) return "";
        start = dot + 1;
    }
    size_t end = id.find('.', start);
    return std::string(id.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::optional<std::string> BaseServerData::GetClass(std::string_view id) {
    if (id.empty()) return std::nullopt;
    return Part(id, 0);
}

std::optional<std::string> BaseServerData::GetType(std::string_view id) {
    if (id.empty()) return std::nullopt;
    return Part(id, 1);
}

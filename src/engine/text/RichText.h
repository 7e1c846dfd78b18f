#pragma once
// Rich text: turns a string with tags into characters that each carry
// their own colour, boldness and size, and inline sprites. Tags:
//
//   <color=green> <color="red"> <color=#RRGGBB> <color=#RRGGBBAA> ... </color>
//   <b> ... </b>      <size=40> ... </size>
//   <sprite=0>        <sprite name=gold>   (an inline picture)
//
// A colour, bold or size left open runs to the end; a closing tag with
// nothing open is dropped; anything else in angle brackets is ordinary text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct RichChar {
    char32_t code = 0;           // zero for an inline sprite
    std::optional<Color> color;  // the component's colour when unset
    bool bold = false;
    float size = 0;       // the component's size when zero
    int sprite = -1;      // index into the sprite list
    int spriteName = -1;  // index into RichText::spriteNames
    bool IsSprite() const { return sprite >= 0 || spriteName >= 0; }
};

struct RichText {
    std::vector<RichChar> chars;
    std::vector<std::string> spriteNames;

    /// With `tags` false the text is taken literally.
    static RichText Parse(std::string_view utf8, bool tags = true);
    /// A colour by name ("green") or "#RRGGBB" / "#RRGGBBAA".
    static std::optional<Color> ParseColor(std::string_view value);
    /// The characters alone, sprites as U+FFFC (for tests and searching).
    std::u32string Plain() const;
};

}  // namespace engine

#pragma once
// Font: a text face as content names it, a fallback chain of font files.
// Each character is drawn by the first file that has it, so one label can
// mix Latin, Arabic and symbols. A font asset with no files uses the game's
// default chain (Noto Sans, Noto Sans Arabic, DejaVu Sans). Assets live for
// the whole run; the glyphs themselves live in the font library.

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine::platform {
class Font;
}

namespace engine {

class Font : public Asset {
public:
    static void Describe(Fields<Font>& f);
    /// The font used by text that names none.
    static Font* Default();

    std::vector<std::string> files;
    /// The chain to measure and draw with; null without a render device.
    platform::Font* Chain() const;
};

}  // namespace engine

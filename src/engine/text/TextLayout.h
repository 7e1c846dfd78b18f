#pragma once
// TextLayout: breaks rich characters into lines and measures them. Lines
// wrap at spaces when a width is given, and within a word at a soft hyphen
// (U+00AD), which shows as a hyphen where the line breaks and takes no room
// anywhere else (a word longer than the line with none breaks between
// letters), and at every newline. Measures come from the font at
// the text's own size, in canvas units, so a layout does not depend on the
// window. It is a plain value, rebuilt whenever the text or its box changes.

#include <functional>
#include <vector>

#include "engine/text/RichText.h"

namespace engine::platform {
class Font;
}

namespace engine {

struct TextLine {
    size_t first = 0;   // index of its first character
    size_t count = 0;   // characters in the line, trailing spaces and the newline included
    float width = 0;    // without trailing spaces
    float ascent = 0;   // above the baseline
    float descent = 0;  // below the baseline (positive)
    float height = 0;   // from this line's top to the next line's top
};

struct TextLayoutOptions {
    float fontSize = 32;
    float lineSpacing = 1;
    /// Wraps at this width; zero or less does not wrap.
    float wrapWidth = 0;
    /// Each char's own size is scaled by this (shrink-to-fit scales tags too).
    float sizeScale = 1;
    /// An inline sprite's width over the letters' size: its own width over
    /// its height, times the size it is drawn at relative to the letters.
    std::function<float(const RichChar&)> spriteAspect;
};

class TextLayout {
public:
    static constexpr char32_t kSoftHyphen = 0x00AD;

    void Build(const RichText& text, platform::Font& font, const TextLayoutOptions& options);

    const std::vector<TextLine>& Lines() const { return _lines; }
    /// Advance (width taken) of each character, in order: none for a soft
    /// hyphen but one a line ends at, which takes a hyphen's.
    const std::vector<float>& Advances() const { return _advances; }
    /// The pixel size each character is measured at.
    const std::vector<int>& Sizes() const { return _sizes; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    /// Whether a word too long for its line was broken between letters.
    bool BrokeAWord() const { return _brokeAWord; }

    /// The size of `ch` in canvas units under the options.
    static float SizeOf(const RichChar& ch, const TextLayoutOptions& options);
    /// Extra width a bold character takes (and the thickening drawn).
    static float BoldExtra(float size) { return size / 24.f; }

private:
    std::vector<TextLine> _lines;
    std::vector<float> _advances;
    std::vector<int> _sizes;
    float _width = 0, _height = 0;
    bool _brokeAWord = false;
};

}  // namespace engine

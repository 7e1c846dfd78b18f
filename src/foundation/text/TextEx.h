#pragma once
// TextEx: Persian-aware helpers on plain text elements, which lay
// characters out from the left. Text with right-to-left content is shaped
// for drawing; alignment can follow the text's direction; and shaped lines
// can be wrapped so that the first line holds the beginning of the reading
// (the end of the shaped string).

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace TextEx {

/// Measures a text's width as the element would draw it.
using Measure = std::function<float(std::string_view)>;

engine::Text* SetText(engine::Text* element, const std::string& text, bool autoRtl, bool forcePersian);
engine::Text* SetTextAndWrap(engine::Text* element, const std::string& text, bool autoRtl, bool forcePersian);
/// Left and right alignments follow the direction; centred ones stay.
engine::Text* FitAlignment(engine::Text* element, bool rtl);

/// Wraps one shaped line to `extentWidth` (none when it is 20 or less)
/// times `scale`, taking words from the end; each line ends with a blank.
std::string WrapLine(const Measure& width, std::string_view line, float extentWidth, float scale = 1);
/// WrapLine of every line of `text` for the element's rectangle.
std::string WrapLines(engine::Text* element, std::string_view text);
/// The width `text` takes in `element`'s font and size (0 without fonts).
float MeasureWidth(engine::Text* element, std::string_view text);

}  // namespace TextEx

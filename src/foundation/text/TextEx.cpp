#include "foundation/text/TextEx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "foundation/text/MonoExPersian.h"

namespace TextEx {

namespace {

// Puts `text` in `element` as it stands, or through `shape` where it has
// right-to-left letters or Persian is forced; `autoRtl` turns a left or
// right alignment to the side the text reads from.
template <class Shape>
engine::Text* Put(engine::Text* element, const std::string& text, bool autoRtl, bool forcePersian, Shape shape) {
    if (text.empty()) {
        element->SetText(text);
        return element;
    }
    if (autoRtl) FitAlignment(element, MonoEx::IsRtl(text));
    if (!forcePersian && !MonoEx::HasRtl(text)) {
        element->SetText(text);
        return element;
    }
    element->SetText(shape(MonoEx::Persian(text)));
    return element;
}

}  // namespace

engine::Text* SetText(engine::Text* element, const std::string& text, bool autoRtl, bool forcePersian) {
    return Put(element, text, autoRtl, forcePersian, [](std::string shaped) { return shaped; });
}

engine::Text* SetTextAndWrap(engine::Text* element, const std::string& text, bool autoRtl, bool forcePersian) {
    return Put(element, text, autoRtl, forcePersian,
               [element](const std::string& shaped) { return WrapLines(element, shaped); });
}

engine::Text* FitAlignment(engine::Text* element, bool rtl) {
    using engine::Alignment;
    Alignment a = element->GetAlignment();
    auto side = [&](Alignment left, Alignment right) {
        if (a == left || a == right) element->SetAlignment(rtl ? right : left);
    };
    side(Alignment::UpperLeft, Alignment::UpperRight);
    side(Alignment::MiddleLeft, Alignment::MiddleRight);
    side(Alignment::LowerLeft, Alignment::LowerRight);
    return element;
}

std::string WrapLine(const Measure& width, std::string_view line, float extentWidth, float scale) {
    float space = width(" ");
    float limit = (extentWidth > 20 ? extentWidth : 99999.f) * scale;
    std::vector<std::string_view> words;
    for (size_t start = 0;;) {
        size_t blank = line.find(' ', start);
        words.push_back(line.substr(start, blank == std::string_view::npos ? blank : blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    std::vector<std::string> lines;
    std::string current;
    float used = 0;
    for (size_t i = words.size(); i-- > 0;) {
        used += space + width(words[i]);
        if (used <= limit || current.empty()) {
            current = std::string(words[i]) + " " + current;
        } else {
            lines.push_back(current);
            current.clear();
            used = 0;
            ++i;  // the same word again, on a fresh line
        }
    }
    if (!current.empty()) lines.push_back(current);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

namespace {
/// The layout of `text` in the element's font at `size`, unwrapped.
bool LayoutAt(engine::Text* element, std::string_view text, float size, engine::TextLayout& layout) {
    engine::Font* font = element->GetFont();
    engine::platform::Font* chain = font ? font->Chain() : nullptr;
    if (!chain) return false;
    engine::TextLayoutOptions o;
    o.fontSize = size;
    o.lineSpacing = element->LineSpacing();
    layout.Build(engine::RichText::Parse(text, element->RichTextEnabled()), *chain, o);
    return true;
}

float WidthAt(engine::Text* element, std::string_view text, float size) {
    engine::TextLayout layout;
    if (!LayoutAt(element, text, size, layout)) return 0;
    float w = 0;
    for (float a : layout.Advances()) w += a;
    return w;
}

std::string WrapAt(engine::Text* element, std::string_view text, float rectWidth, float size) {
    Measure measure = [element, size](std::string_view s) { return WidthAt(element, s, size); };
    std::string out;
    for (size_t start = 0;;) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        out += WrapLine(measure, line, rectWidth);
        if (nl == std::string_view::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
}
}  // namespace

float MeasureWidth(engine::Text* element, std::string_view text) { return WidthAt(element, text, element->FontSize()); }

std::string WrapLines(engine::Text* element, std::string_view text) {
    const glm::vec2 rect = element->GetTransform()->Size();
    if (element->GetHorizontalOverflow() != engine::HorizontalOverflow::Wrap || rect.x <= 0) {
        return std::string(text);
    }
    if (!element->BestFit() || element->GetVerticalOverflow() != engine::VerticalOverflow::Truncate)
        return WrapAt(element, text, rect.x, element->FontSize());
    // A label that shrinks to fit is broken at the largest size whose lines
    // all fit its height, as the label will then choose that size: broken at
    // its full size, a line that would fit a little smaller would spill onto
    // a second line that the box cuts off.
    const int largest = int(std::floor(element->MaxSize())),
              smallest = int(std::ceil(std::max(1.f, element->MinSize())));
    for (int size = largest; size > smallest; --size) {
        std::string out = WrapAt(element, text, rect.x, float(size));
        engine::TextLayout layout;
        if (LayoutAt(element, out, float(size), layout) && layout.Height() <= rect.y + 0.01f) return out;
    }
    return WrapAt(element, text, rect.x, float(smallest));
}

}  // namespace TextEx

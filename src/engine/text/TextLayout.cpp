#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Font.h"

namespace engine {
namespace {
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool IsSoftHyphen(const RichChar& c) { return c.code == TextLayout::kSoftHyphen && !c.IsSprite(); }
}  // namespace

float TextLayout::SizeOf(const RichChar& ch, const TextLayoutOptions& o) {
    return (ch.size > 0 ? ch.size : o.fontSize) * o.sizeScale;
}

void TextLayout::Build(const RichText& text, platform::Font& font, const TextLayoutOptions& o) {
    const auto& chars = text.chars;
    const size_t n = chars.size();
    _lines.clear();
    _advances.assign(n, 0);
    _sizes.assign(n, 0);
    _width = _height = 0;
    _brokeAWord = false;

    for (size_t i = 0; i < n; ++i) {
        const RichChar& c = chars[i];
        int px = std::max(1, int(std::lround(SizeOf(c, o))));
        _sizes[i] = px;
        if (c.code == '\n') continue;
        if (c.IsSprite()) {
            float aspect = o.spriteAspect ? o.spriteAspect(c) : 1.f;
            _advances[i] = float(px) * aspect;
            continue;
        }
        // A soft hyphen takes no room unless a line ends at it.
        if (IsSoftHyphen(c)) continue;
        float adv = font.Metrics(c.code, px).advance;
        if (c.bold) adv += BoldExtra(float(px));
        _advances[i] = adv;
        // Kerning belongs to the left character of a pair of one size; an
        // unseen soft hyphen between them leaves the pair as it reads.
        size_t next = i + 1;
        if (next + 1 < n && IsSoftHyphen(chars[next])) ++next;
        if (next < n && !chars[next].IsSprite() && chars[next].code != '\n' && SizeOf(chars[next], o) == SizeOf(c, o))
            _advances[i] += font.Kerning(c.code, chars[next].code, px);
    }
    // The hyphen a line broken at a soft hyphen ends with.
    auto hyphen = [&](size_t i) {
        float adv = font.Metrics(U'-', _sizes[i]).advance;
        if (chars[i].bold) adv += BoldExtra(float(_sizes[i]));
        return adv;
    };

    auto finish = [&](size_t first, size_t end) {
        TextLine line;
        line.first = first;
        line.count = end - first;
        size_t visibleEnd = end;
        while (visibleEnd > first && (chars[visibleEnd - 1].code == '\n' || IsSpace(chars[visibleEnd - 1].code)))
            --visibleEnd;
        for (size_t i = first; i < visibleEnd; ++i) line.width += _advances[i];
        float lineHeight = 0;
        auto measure = [&](int px) {
            platform::LineMetrics m = font.Line(px);
            line.ascent = std::max(line.ascent, m.ascender);
            line.descent = std::max(line.descent, -m.descender);
            lineHeight = std::max(lineHeight, m.lineHeight);
        };
        for (size_t i = first; i < end; ++i) measure(_sizes[i]);
        if (first == end) measure(std::max(1, int(std::lround(o.fontSize * o.sizeScale))));
        line.height = lineHeight * o.lineSpacing;
        _lines.push_back(line);
    };

    size_t start = 0;
    float width = 0;
    size_t breakAfter = size_t(-1);  // last space or soft hyphen in the line so far
    for (size_t i = 0; i < n; ++i) {
        const RichChar& c = chars[i];
        if (c.code == '\n') {
            finish(start, i + 1);
            start = i + 1;
            width = 0;
            breakAfter = size_t(-1);
            continue;
        }
        if (IsSpace(c.code) && !c.IsSprite()) {
            // A space never forces a break: it may hang past the edge.
            width += _advances[i];
            breakAfter = i;
            continue;
        }
        if (IsSoftHyphen(c)) {
            // A word may break here, where the hyphen shown still fits.
            if (o.wrapWidth <= 0 || width + hyphen(i) <= o.wrapWidth + 0.01f) breakAfter = i;
            continue;
        }
        if (o.wrapWidth > 0 && i > start && width + _advances[i] > o.wrapWidth + 0.01f) {
            if (breakAfter != size_t(-1)) {
                if (IsSoftHyphen(chars[breakAfter])) _advances[breakAfter] = hyphen(breakAfter);
                finish(start, breakAfter + 1);
                start = breakAfter + 1;
            } else {
                finish(start, i);
                start = i;
                _brokeAWord = true;
            }
            breakAfter = size_t(-1);
            width = 0;
            for (size_t k = start; k < i; ++k) width += _advances[k];
        }
        width += _advances[i];
    }
    finish(start, n);

    for (auto& l : _lines) {
        _width = std::max(_width, l.width);
        _height += l.height;
    }
}

}  // namespace engine

/*
 * Parses tagged text in one pass over decoded code points. Opening tags push onto a colour or size
 * stack or raise the bold count, closing tags undo the latest one, and each character copies the
 * state in force where it stands. A tag that is not understood, or whose value does not parse, is
 * kept as visible text. The helpers return an empty optional for bad values, which is how Parse
 * tells the two cases apart.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct NamedColor {
    std::u32string_view name;
    uint32_t rgba;
};
constexpr NamedColor kColors[] = {
    {U"aqua", 0x00FFFFFF},    {U"black", 0x000000FF},    {U"blue", 0x0000FFFF},      {U"brown", 0xA52A2AFF},
    {U"cyan", 0x00FFFFFF},    {U"darkblue", 0x0000A0FF}, {U"fuchsia", 0xFF00FFFF},   {U"green", 0x008000FF},
    {U"grey", 0x808080FF},    {U"gray", 0x808080FF},     {U"lightblue", 0xADD8E6FF}, {U"lime", 0x00FF00FF},
    {U"magenta", 0xFF00FFFF}, {U"maroon", 0x800000FF},   {U"navy", 0x000080FF},      {U"olive", 0x808000FF},
    {U"orange", 0xFFA500FF},  {U"purple", 0x800080FF},   {U"red", 0xFF0000FF},       {U"silver", 0xC0C0C0FF},
    {U"teal", 0x008080FF},    {U"white", 0xFFFFFFFF},    {U"yellow", 0xFFFF00FF},
};

// Strips one matching pair of quotes; a lone or mismatched quote stays, and the value then fails
// to parse.
std::u32string_view Unquote(std::u32string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<Color> ColorOf(std::u32string_view v) {
    v = Unquote(v);
    if (!v.empty() && v[0] == '#') {
        // The length includes the '#': six digits, or eight with alpha.
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        uint32_t value = 0;
        for (size_t i = 1; i < v.size(); ++i) {
            char32_t c = v[i];
            int d = c >= '0' && c <= '9'   ? int(c - '0')
                    : c >= 'a' && c <= 'f' ? int(c - 'a' + 10)
                    : c >= 'A' && c <= 'F' ? int(c - 'A' + 10)
                                           : -1;
            if (d < 0) return std::nullopt;
            value = value * 16 + uint32_t(d);
        }
        // Without alpha the colour is opaque: #FF8000 reads as 0xFF8000 and becomes 0xFF8000FF.
        if (v.size() == 7) value = (value << 8) | 0xFF;
        return Color::Hex(value);
    }
    // Names match exactly, so "Red" is no colour, though hex digits may be in either case.
    for (auto& n : kColors)
        if (n.name == v) return Color::Hex(n.rgba);
    return std::nullopt;
}

std::optional<float> NumberOf(std::u32string_view v) {
    v = Unquote(v);
    std::string s = utf8::Encode(v);
    float out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole value must be a number: "40" passes, "40px" does not.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return out;
}

bool StartsWith(std::u32string_view s, std::u32string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) { return ColorOf(utf8::Decode(value)); }

RichText RichText::Parse(std::string_view text, bool tags) {
    RichText out;
    const std::u32string s = utf8::Decode(text);
    // Stacks let tags nest: after red, then blue, one closing tag brings back red.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    auto plain = [&](char32_t c) {
        RichChar rc;
        rc.code = c;
        if (!colors.empty()) rc.color = colors.back();
        rc.bold = bold > 0;
        rc.size = sizes.empty() ? 0 : sizes.back();
        out.chars.push_back(rc);
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (!tags || s[i] != '<') {
            plain(s[i]);
            continue;
        }
        size_t close = s.find('>', i + 1);
        if (close == std::u32string::npos) {
            plain(s[i]);
            continue;
        }
        std::u32string_view tag(s.data() + i + 1, close - i - 1);
        bool known = true;
        if (StartsWith(tag, U"color=")) {
            if (auto c = ColorOf(tag.substr(6)))
                colors.push_back(*c);
            else
                known = false;
        } else if (tag == U"/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == U"b") {
            ++bold;
        } else if (tag == U"/b") {
            if (bold > 0) --bold;
        } else if (StartsWith(tag, U"size=")) {
            auto n = NumberOf(tag.substr(5));
            if (n && *n > 0)
                sizes.push_back(*n);
            else
                known = false;
        } else if (tag == U"/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (StartsWith(tag, U"sprite=")) {
            auto n = NumberOf(tag.substr(7));
            // A fractional index such as 1.5 names no sprite, so the tag stays as text.
            if (n && *n >= 0 && float(int(*n)) == *n) {
                // A sprite is first added as a character of code zero, so it takes the style in
                // force, and is then marked.
                plain(0);
                out.chars.back().sprite = int(*n);
            } else {
                known = false;
            }
        } else if (StartsWith(tag, U"sprite name=")) {
            std::u32string_view name = Unquote(tag.substr(12));
            if (!name.empty()) {
                plain(0);
                out.chars.back().spriteName = int(out.spriteNames.size());
                out.spriteNames.push_back(utf8::Encode(name));
            } else {
                known = false;
            }
        } else {
            known = false;
        }
        // The loop's own step moves past the '>'. An unknown tag gives up just its '<' and
        // scanning goes on inside it, so in "a < b <b>c" the first '<' is text and the later <b>
        // still works.
        if (known)
            i = close;
        else
            plain(s[i]);  // the rest of the would-be tag follows as text
    }
    return out;
}

// Yields one code point per entry, so positions here match indexes into chars.
std::u32string RichText::Plain() const {
    std::u32string out;
    for (auto& c : chars) out.push_back(c.IsSprite() ? char32_t(0xFFFC) : c.code);
    return out;
}

}  // namespace engine

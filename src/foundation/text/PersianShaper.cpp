#include "foundation/text/PersianShaper.h"

#include <fribidi.h>

#include <cctype>
#include <vector>

namespace Qirv::Localization {
namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kFiller = 0xFEFF;
// Stand-ins for the pieces that must move whole, each one character so that
// its inside is never reordered. A tag is invisible, so it takes a neutral
// and follows the text around it; a format item is usually a number, so it
// takes a digit and reads as one.
constexpr char32_t kTagMask = 0xFFFC;
constexpr char32_t kItemMask = U'0';
// A space between the thousands of a figure ("12 000") would part the
// groups, and a right-to-left line would list them last first. The
// no-break space separates within a number, as a comma does, so it stands
// in for such a space while the line is ordered.
constexpr char32_t kGroupMask = 0x00A0;

bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Whether the space at `i` parts two thousands groups of one figure: a digit
// before it, and exactly three digits after it.
bool IsGroupSpace(std::u32string_view line, size_t i) {
    if (line[i] != U' ' || i == 0 || !IsDigit(line[i - 1]) || i + 3 >= line.size()) return false;
    for (size_t j = i + 1; j <= i + 3; ++j)
        if (!IsDigit(line[j])) return false;
    return i + 4 == line.size() || !IsDigit(line[i + 4]);
}

// The end of the tag or format item starting at `i` (one past its closing
// character), or `i` when none closes on this line.
size_t PieceEnd(std::u32string_view line, size_t i) {
    char32_t open = line[i];
    char32_t close = open == U'<' ? U'>' : open == U'{' ? U'}' : 0;
    if (!close) return i;
    for (size_t j = i + 1; j < line.size(); ++j) {
        if (line[j] == close) return j + 1;
    }
    return i;
}

// The end of a negative figure starting at `i` (one past its last digit or
// its format item), or `i` when none starts there. A minus is a sign when a
// digit or a format item follows it and no digit or letter stands before it
// ("10-15" is a range, not a sign). Ordered on its own, the minus takes the
// line's direction and lands after the digits ("15-"); moved whole, the
// figure keeps its sign in front, as a number reads in either language.
size_t NegativeEnd(std::u32string_view line, size_t i) {
    if ((line[i] != U'-' && line[i] != 0x2212) || i + 1 >= line.size()) return i;
    if (i > 0) {
        char32_t before = line[i - 1];
        if (IsDigit(before) || PersianShaper::IsArabicLetter(before) || (before < 0x80 && std::isalpha(int(before))))
            return i;
    }
    if (line[i + 1] == U'{') {
        size_t end = PieceEnd(line, i + 1);
        return end > i + 1 ? end : i;
    }
    if (!IsDigit(line[i + 1])) return i;
    size_t end = i + 1;
    while (end < line.size() && (IsDigit(line[end]) || ((line[end] == U'.' || line[end] == U',') &&
                                                        end + 1 < line.size() && IsDigit(line[end + 1]))))
        ++end;
    return end;
}

std::u32string ShapeLine(std::u32string_view line) {
    bool arabic = false;
    for (char32_t c : line) arabic = arabic || PersianShaper::IsArabicLetter(c);
    if (!arabic) return std::u32string(line);

    std::vector<std::u32string> pieces;
    constexpr int kPlain = -1, kGroupSpace = -2;
    std::vector<int> pieceAt;  // per logical character: its piece, kPlain or kGroupSpace
    std::vector<FriBidiChar> logical;
    logical.reserve(line.size());
    for (size_t i = 0; i < line.size();) {
        size_t end = PieceEnd(line, i);
        if (end == i) end = NegativeEnd(line, i);
        if (end > i) {
            logical.push_back(line[i] == U'<' ? kTagMask : kItemMask);
            pieceAt.push_back(static_cast<int>(pieces.size()));
            pieces.emplace_back(line.substr(i, end - i));
            i = end;
        } else if (IsGroupSpace(line, i)) {
            logical.push_back(kGroupMask);
            pieceAt.push_back(kGroupSpace);
            ++i;
        } else {
            logical.push_back(static_cast<FriBidiChar>(line[i]));
            pieceAt.push_back(kPlain);
            ++i;
        }
    }

    auto length = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    std::vector<FriBidiStrIndex> toLogical(logical.size() + 1);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, toLogical.data(), nullptr)) {
        return std::u32string(line);
    }

    std::u32string out;
    out.reserve(line.size());
    for (FriBidiStrIndex v = 0; v < length; ++v) {
        FriBidiStrIndex from = toLogical[v];
        if (from >= 0 && from < length && pieceAt[from] >= 0) {
            out += pieces[pieceAt[from]];
            continue;
        }
        if (from >= 0 && from < length && pieceAt[from] == kGroupSpace) {
            out.push_back(U' ');
            continue;
        }
        auto c = static_cast<char32_t>(visual[v]);
        if (c == kZeroWidthNonJoiner || c == kFiller) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace

bool PersianShaper::IsArabicLetter(char32_t c) {
    if (c >= 0x0660 && c <= 0x0669) return false;  // Arabic-Indic digits
    if (c >= 0x06F0 && c <= 0x06F9) return false;  // Persian digits
    return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || c == 0x06D5 ||
           (c >= 0x06EE && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08C9) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

std::u32string PersianShaper::Shape(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t start = 0;
    for (;;) {
        size_t nl = text.find(U'\n', start);
        out += ShapeLine(text.substr(start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start));
        if (nl == std::u32string_view::npos) break;
        out.push_back(U'\n');
        start = nl + 1;
    }
    return out;
}

}  // namespace Qirv::Localization

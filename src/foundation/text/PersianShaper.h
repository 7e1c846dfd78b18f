#pragma once
// PersianShaper: turns Persian (and Arabic) text stored in reading order into
// the order a left-to-right renderer draws, with the letters in their joined
// forms. Works line by line: each "\n"-separated line is laid out as a
// right-to-left paragraph on its own, and a line with no Arabic-script
// letter is returned as it was. Rich-text tags ("<color=red>") and format
// items ("{0}") are kept whole: each moves as one piece and its inside is
// never reordered, and a figure whose thousands are parted by spaces
// ("12 000") reads as one number. The zero-width non-joiner reaches the shaper (it keeps
// two letters apart) and is removed afterwards, as are the fillers the
// shaper leaves where two letters became one ligature.

#include <string>
#include <string_view>

namespace Qirv::Localization {

class PersianShaper {
public:
    /// The display form of `text`, on code points.
    static std::u32string Shape(std::u32string_view text);
    /// Whether `c` is a letter of the Arabic script (any of its blocks).
    static bool IsArabicLetter(char32_t c);
};

}  // namespace Qirv::Localization

#pragma once
// UTF-8 helpers for the string utilities.

#include <string>
#include <string_view>

namespace Qirv::Utility::Utf8 {

/// The code point at `i`, moving `i` past it; a malformed byte reads as
/// U+FFFD and moves one byte.
char32_t Next(std::string_view text, size_t& i);
void Append(std::string& out, char32_t c);
/// The text with every character outside ASCII as "?" (two for one beyond
/// the basic plane, as a 16-bit text would have it).
std::string AsciiForm(std::string_view text);
/// The value of a decimal digit of any script, or -1.
int DigitValue(char32_t c);
/// MD5 of the bytes as 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace Qirv::Utility::Utf8

#pragma once
// UTF-8 helpers for the string utilities.

#include <string>
#include <string_view>

#include "engine/text/Utf8.h"

namespace Qirv::Utility::Utf8 {

// Reading and writing code points is the engine's.
using engine::utf8::Append;
using engine::utf8::Next;

/// The text with every character outside ASCII as "?" (two for one beyond
/// the basic plane, as a 16-bit text would have it).
std::string AsciiForm(std::string_view text);
/// The value of a decimal digit of any script, or -1.
int DigitValue(char32_t c);
/// MD5 of the bytes as 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace Qirv::Utility::Utf8

#pragma once
// UTF-8 to code points and back, for the text helpers that work on whole
// characters. Bytes that do not form a character each become U+FFFD.

#include <string>
#include <string_view>

namespace Qirv::TextHelpers {

std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view codePoints);

}  // namespace Qirv::TextHelpers

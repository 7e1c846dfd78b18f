#pragma once
// UTF-8 to code points and back. Text arrives as UTF-8 from content and
// translations; a malformed byte becomes U+FFFD rather than stopping the text.

#include <string>
#include <string_view>

namespace engine::utf8 {
/// The code point at `i`, moving `i` past it; a malformed sequence (bad
/// byte, overlong form, surrogate, past Unicode) gives U+FFFD and moves one byte.
char32_t Next(std::string_view text, size_t& i);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codepoints);
void Append(std::string& out, char32_t codepoint);
}  // namespace engine::utf8

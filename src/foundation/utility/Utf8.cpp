/*
 * Turns text into plain ASCII, reads decimal digits of many scripts and prints MD5 digests as hex;
 * the functions keep no state between calls.
 */
#include "foundation/utility/Utf8.h"

#include <md5.h>

namespace Qirv::Utility::Utf8 {

std::string AsciiForm(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // Next moves i past the code point it reads, which is why the loop header has no step.
        char32_t c = Next(text, i);
        if (c < 0x80)
            out += char(c);
        else
            out += c >= 0x10000 ? "??" : "?";
    }
    return out;
}

// Scans the block starts one by one: U+0663 lies in the block from 0x660 and gives 3.
int DigitValue(char32_t c) {
    // The zero of each block of ten decimal digits in the basic plane.
    static const char32_t zeros[] = {0x30,   0x660,  0x6F0,  0x7C0,  0x966,  0x9E6,  0xA66,  0xAE6,  0xB66,  0xBE6,
                                     0xC66,  0xCE6,  0xD66,  0xDE6,  0xE50,  0xED0,  0xF20,  0x1040, 0x1090, 0x17E0,
                                     0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                     0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    for (char32_t z : zeros)
        if (c >= z && c < z + 10) return int(c - z);
    return -1;
}

std::string Md5Hex(std::string_view bytes) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &ctx);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : digest) {
        // High half first, so byte 0xAF becomes "AF" and 16 bytes give 32 digits.
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace Qirv::Utility::Utf8

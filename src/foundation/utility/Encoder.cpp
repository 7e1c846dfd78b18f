/*
 * Packs text into 16-bit codes and unpacks it again, with both sides building the same phrase
 * table as they go, so the table itself is not stored. Write gathers the codes first, because the
 * offset depends on how many there are. Read gets that number from the length, restores the codes
 * and their order, then rebuilds the phrases. Any change to the padding, the offset or the table's
 * growth must be made on both sides, and makes existing data unreadable.
 */
#include "foundation/utility/Encoder.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Qirv::Utility {
namespace {

constexpr char kPadding[] = "  ";
constexpr size_t kPaddingSize = sizeof(kPadding) - 1;
constexpr uint32_t kCodes = 65536;

// Ranges from 31 to 7949; four codes, for example, give 35.
uint16_t Offset(size_t count) { return uint16_t(count % 7919 + 31); }

}  // namespace

std::string Encoder::Write(std::string_view s) {
    std::string text(s);
    // The padding also ensures that text[0] exists when the input is empty. "aa" becomes the codes
    // 97, 97, 32, 32; with offset 35 the output then starts with the last code as 67, in the bytes
    // 0 and 67.
    text += kPadding;
    // Phrase table: (code of the prefix, next byte) -> code.
    std::unordered_map<uint32_t, uint16_t> table;
    uint32_t next = 256;
    std::vector<uint16_t> codes;
    uint32_t current = static_cast<unsigned char>(text[0]);
    for (size_t i = 1; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // A code fits in 16 bits, so the code and the byte together fit in 24 and distinct pairs
        // get distinct keys.
        uint32_t key = (current << 8) | c;
        auto it = table.find(key);
        if (it != table.end()) {
            current = it->second;
            continue;
        }
        codes.push_back(uint16_t(current));
        // Once all 16-bit codes are taken the table stays as it is; Read stops adding at the same
        // point.
        if (next < kCodes) table.emplace(key, uint16_t(next++));
        current = c;
    }
    codes.push_back(uint16_t(current));

    uint16_t offset = Offset(codes.size());
    std::string out;
    out.reserve(codes.size() * 2);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
        // The sum may wrap around at 65536; the 16-bit subtraction in Read wraps back.
        uint16_t v = uint16_t(*it + offset);
        out += char(v >> 8);
        out += char(v & 0xFF);
    }
    return out;
}

std::string Encoder::Read(std::string_view s) {
    if (s.empty() || s.size() % 2 != 0) throw EncoderError("the cache form has a broken length");
    size_t count = s.size() / 2;
    uint16_t offset = Offset(count);
    std::vector<uint16_t> codes(count);
    for (size_t i = 0; i < count; ++i) {
        size_t at = (count - 1 - i) * 2;
        uint16_t v = uint16_t((static_cast<unsigned char>(s[at]) << 8) | static_cast<unsigned char>(s[at + 1]));
        codes[i] = uint16_t(v - offset);
    }

    // Each phrase is its prefix's code and one byte; lengths bound the output.
    std::vector<uint32_t> prefix(kCodes);
    std::vector<unsigned char> last(kCodes);
    std::vector<uint32_t> length(kCodes);
    for (uint32_t c = 0; c < 256; ++c) {
        // kCodes lies just outside the 16-bit codes, so as a prefix it marks the end of a chain.
        prefix[c] = kCodes;
        last[c] = static_cast<unsigned char>(c);
        length[c] = 1;
    }
    uint32_t next = 256;
    std::string out;
    auto firstByte = [&](uint32_t code) {
        while (prefix[code] != kCodes) code = prefix[code];
        return last[code];
    };
    auto emit = [&](uint32_t code) {
        // Checked before the resize, so a short input whose phrases expand enormously cannot claim
        // memory beyond the limit.
        if (out.size() + length[code] > kMaxText) throw EncoderError("the cache form holds too much text");
        size_t end = out.size() + length[code];
        out.resize(end);
        // The chain leads from a phrase's last byte to its first, so the space is filled from the
        // back.
        for (size_t at = end; code != kCodes; code = prefix[code]) out[--at] = char(last[code]);
    };

    uint32_t previous = codes[0];
    if (previous >= 256) throw EncoderError("the cache form starts with an unknown code");
    emit(previous);
    for (size_t i = 1; i < count; ++i) {
        uint32_t code = codes[i];
        if (code > next || (code == next && next >= kCodes)) throw EncoderError("the cache form holds an unknown code");
        // A code equal to next names the phrase about to be added, which starts with the previous
        // phrase's first byte. "aaa" gives 97, 256, 32, 32: on reading 256, next is also 256, so
        // the phrase becomes "a" plus "a".
        unsigned char head = code == next ? firstByte(previous) : firstByte(code);
        if (next < kCodes) {
            prefix[next] = previous;
            last[next] = head;
            length[next] = length[previous] + 1;
            ++next;
        }
        emit(code);
        previous = code;
    }
    // Takes off just the two spaces that Write added; spaces the text itself ended with are kept.
    if (out.size() >= kPaddingSize && out.compare(out.size() - kPaddingSize, kPaddingSize, kPadding) == 0)
        out.resize(out.size() - kPaddingSize);
    return out;
}

}  // namespace Qirv::Utility

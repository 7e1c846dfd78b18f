/*
 * Formats numbers as labels, builds random texts, and hashes and compares strings. The one state
 * shared between calls is the random stream, which both RandomString overloads advance, so each
 * draw shifts what later draws yield.
 */
#include "foundation/utility/StringUtils.h"

#include <vector>

#include <fmt/format.h>

#include "engine/util/RandomSource.h"
#include "foundation/utility/Utf8.h"

namespace Qirv::Utility {

// Random texts are cosmetic: they draw from the run's cosmetic stream, so a
// seeded run repeats them.
engine::Random& StringUtils::random() { return engine::RandomSource::Default().Cosmetic(); }

// Equal amounts count as fitting, so 5 of 5 is green.
std::string StringUtils::FormatAmount(int amount, int maxAmount) {
    const char* colour = amount > maxAmount ? "<color=\"red\">" : "<color=\"green\">";
    return fmt::format("{}{}\\<color=\"white\">{}", colour, amount, maxAmount);
}

std::string StringUtils::FormatNumber(int value) {
    // Widened to 64 bits before negating, because the lowest int has no positive counterpart in 32
    // bits.
    std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234 gets it at index 1, with
        // 3 left.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    // The sign comes last so padding and grouping see digits alone: -5 gives "-05".
    return value < 0 ? "-" + out : out;
}

std::string StringUtils::RandomString(std::string_view pattern) {
    static const std::string_view lower = "abcdefghijklmnopqrstuvwxyz";
    static const std::string_view upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const std::string_view digits = "0123456789";
    std::string out;
    for (char c : pattern) {
        std::string_view from;
        if (c == 'L' || c == 'l')
            from = lower;
        else if (c == 'N' || c == 'n')
            from = digits;
        else if (c == 'U' || c == 'u')
            from = upper;
        else
            continue;
        out += from[size_t(random().Range(0, int(from.size())))];
    }
    return out;
}

std::string StringUtils::RandomString(int length, std::string_view source) {
    std::vector<char32_t> chars;
    // Decoded to code points first, so a multi-byte character is picked whole; one repeated in the
    // source is picked more often.
    for (size_t i = 0; i < source.size();) chars.push_back(Utf8::Next(source, i));
    std::string out;
    if (chars.empty()) return out;
    for (int i = 0; i < length; ++i) Utf8::Append(out, chars[size_t(random().Range(0, int(chars.size())))]);
    return out;
}

std::string StringUtils::CalculateMD5Hash(std::string_view input) { return Utf8::Md5Hex(Utf8::AsciiForm(input)); }

bool StringUtils::Compare_NonSensitive(std::string_view s1, std::string_view s2) {
    // Compares byte by byte, so texts of different byte length never match.
    if (s1.size() != s2.size()) return false;
    for (size_t i = 0; i < s1.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s1[i])) != std::tolower(static_cast<unsigned char>(s2[i])))
            return false;
    return true;
}

}  // namespace Qirv::Utility

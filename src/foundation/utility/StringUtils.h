#pragma once
// Small string helpers: amount labels, random texts from a pattern and an
// MD5 fingerprint.

#include <string>
#include <string_view>

#include "engine/util/Random.h"

namespace Qirv::Utility {

class StringUtils {
public:
    /// A rich-text label of an amount against its maximum: green when it
    /// fits, red when it is over.
    static std::string FormatAmount(int amount, int maxAmount);
    /// At least two digits, "," between groups of three ("05", "1,234").
    static std::string FormatNumber(int value);
    /// "l" a lower-case letter, "n" a digit, "u" an upper-case letter (either
    /// case of the pattern letter); other pattern characters add nothing.
    static std::string RandomString(std::string_view pattern);
    /// `length` characters picked from `source`.
    static std::string RandomString(int length, std::string_view source);
    /// MD5 of the ASCII form of the text (others count as "?"), upper-case hex.
    static std::string CalculateMD5Hash(std::string_view input);
    static bool Compare_NonSensitive(std::string_view s1, std::string_view s2);

    /// The generator both random texts draw from, seeded from the clock.
    static engine::Random& random();
};

}  // namespace Qirv::Utility

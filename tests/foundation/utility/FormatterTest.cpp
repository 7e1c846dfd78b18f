/*
 * Pins down the exact text that the formatting and string helpers give for numbers, durations,
 * names, random patterns and digests. The formatter's language source and display-name rule are
 * set globally, so a test that installs one puts nullptr back before it ends. Random strings are
 * checked by the kind of each character, since the characters themselves vary.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "foundation/utility/Formatter.h"
#include "foundation/utility/StringUtils.h"

using namespace Qirv::Utility;

TEST(Formatter, NumberToStringGroupsFromTheRight) {
    EXPECT_EQ(Formatter::NumberToString(999, " "), "999");
    EXPECT_EQ(Formatter::NumberToString(1000, " "), "1 000");
    EXPECT_EQ(Formatter::NumberToString(123456, " "), "123 456");
    EXPECT_EQ(Formatter::NumberToString(1234567, " "), "1 234 567");
    EXPECT_EQ(Formatter::NumberToString(0, " "), "0");
}

TEST(Formatter, TimeToStringShowsOneOrTwoUnits) {
    // The limits are uneven: 60 seconds already reads "1m", but 3600 is still "60m" and 86400
    // "24h"; one second past the hour gives "1h". At most two neighbouring units show and a zero
    // second unit is dropped, so 86460, a day and a minute, is just "1d". Fractions are cut, and
    // negative, NaN or infinite input gives no text.
    struct Case {
        double seconds;
        const char* text;
    };
    for (Case c : {Case{0, ""},
                   {59.9, "59s"},
                   {61, "1m 1s"},
                   {60, "1m"},
                   {3599, "59m 59s"},
                   {3600, "60m"},
                   {3601, "1h"},
                   {3660, "1h 1m"},
                   {86400, "24h"},
                   {86460, "1d"},
                   {90000, "1d 1h"},
                   {90061, "1d 1h"},
                   {-5, ""},
                   {std::nan(""), ""},
                   {std::numeric_limits<double>::infinity(), ""}}) {
        EXPECT_EQ(Formatter::TimeToString(c.seconds), c.text) << c.seconds;
    }
    // The source is consulted when a time is formatted, so the same 90000 seconds change their
    // unit letters at once.
    Formatter::SetLanguageSource([] { return std::string("Russian"); });
    EXPECT_EQ(Formatter::TimeToString(90000), "1\u0434 1\u0447");
    Formatter::SetLanguageSource(nullptr);
    EXPECT_EQ(Formatter::TimeToString(90000), "1d 1h");
}

TEST(Formatter, DeleteNameSuffixUsesTheGameRule) {
    EXPECT_EQ(Formatter::DeleteNameSuffix(""), "Young Prince");
    // The rule keeps all but the last six characters: "Ana_123456" has ten, so four stay, the
    // underscore among them.
    Formatter::SetDisplayNameRule([](std::string_view n) { return std::string(n.substr(0, n.size() - 6)); });
    EXPECT_EQ(Formatter::DeleteNameSuffix("Ana_123456"), "Ana_");
    Formatter::SetDisplayNameRule(nullptr);
}

TEST(StringUtils, AmountsNumbersAndComparisons) {
    EXPECT_EQ(StringUtils::FormatAmount(12, 50), "<color=\"green\">12\\<color=\"white\">50");
    // Reaching the limit still counts as within it; only going past it turns the amount red. The
    // lengths 15 and 13 cover just the opening tag.
    EXPECT_EQ(StringUtils::FormatAmount(50, 50).substr(0, 15), "<color=\"green\">");
    EXPECT_EQ(StringUtils::FormatAmount(51, 50).substr(0, 13), "<color=\"red\">");
    // Single digits are padded to two places, while larger numbers are grouped by commas.
    EXPECT_EQ(StringUtils::FormatNumber(5), "05");
    EXPECT_EQ(StringUtils::FormatNumber(1234567), "1,234,567");
    EXPECT_EQ(StringUtils::FormatNumber(-1234), "-1,234");
    EXPECT_TRUE(StringUtils::Compare_NonSensitive("AbC", "aBc"));
    EXPECT_FALSE(StringUtils::Compare_NonSensitive("abc", "abd"));
}

TEST(StringUtils, RandomStringFollowsThePattern) {
    std::string id = StringUtils::RandomString("llnlnnlnll");
    ASSERT_EQ(id.size(), 10u);
    for (size_t i = 0; i < id.size(); ++i) {
        bool digit = std::string("llnlnnlnll")[i] == 'n';
        EXPECT_EQ(bool(std::isdigit(static_cast<unsigned char>(id[i]))), digit) << id;
        if (!digit) {
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(id[i]))) << id;
        }
    }
    // Pattern characters other than the known ones add nothing: of "a-N" only the N yields a
    // character, a digit.
    std::string one = StringUtils::RandomString("a-N");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(one[0])));
    EXPECT_EQ(StringUtils::RandomString(""), "");
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(StringUtils::RandomString("U")[0])));
    // The length counts characters, so four picks make eight UTF-8 bytes; picking single bytes
    // would split the letter.
    std::string picked = StringUtils::RandomString(4, "\u00e9");
    EXPECT_EQ(picked, "\u00e9\u00e9\u00e9\u00e9") << "whole characters are picked";
}

TEST(StringUtils, Md5IsTheStandardDigestOfTheAsciiForm) {
    EXPECT_EQ(StringUtils::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(StringUtils::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII becomes one question mark before hashing, not one per UTF-8 byte,
    // so texts that differ only in such characters share a digest.
    EXPECT_EQ(StringUtils::CalculateMD5Hash("\u00e9"), StringUtils::CalculateMD5Hash("?"));
}

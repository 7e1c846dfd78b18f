#include "foundation/text/PersianShaper.h"

#include <gtest/gtest.h>

#include "foundation/text/CodePoints.h"

using Qirv::Localization::PersianShaper;
using Qirv::TextHelpers::ToCodePoints;
using Qirv::TextHelpers::ToUtf8;

namespace {

std::u32string Shape(const char* utf8) { return PersianShaper::Shape(ToCodePoints(utf8)); }

}  // namespace

// "salam": seen, lam, alef, meem. Drawn left to right it is meem (alone,
// since alef does not join forward), the lam-alef ligature (joined to the
// seen) and the seen in its initial form.
TEST(PersianShaper, JoinsLettersAndReversesTheLine) { EXPECT_EQ(Shape("سلام"), U"\uFEE1\uFEFC\uFEB3"); }

TEST(PersianShaper, KeepsDigitsInReadingOrderAndMirrorsBrackets) {
    std::u32string s = Shape("سلام 123 (دنیا)");
    // The bracketed word comes first (leftmost), the digits in the middle read 1, 2, 3.
    EXPECT_EQ(s, U"(\uFE8E\uFBFF\uFEE7\uFEA9) 123 \uFEE1\uFEFC\uFEB3");
}

TEST(PersianShaper, MovesTagsAndFormatItemsWhole) {
    // A colour tag around a word and a number after it: reversed back
    // character by character the tags still enclose only the word.
    EXPECT_EQ(ToUtf8(Shape("<color=red>سلام</color> {0}")), "{0} </color>\uFEE1\uFEFC\uFEB3<color=red>");
    // Two numbers with a slash between read as one left-to-right group.
    EXPECT_EQ(ToUtf8(Shape("{0}/{1} سرباز")), "\uFEAF\uFE8E\uFE91\uFEAE\uFEB3 {0}/{1}");
}

TEST(PersianShaper, LeavesLinesWithoutArabicLettersAlone) {
    for (const char* text : {"", "Vellmark <b>army</b> {0} (5)", "12 / 34", "\u200Cx"}) {
        EXPECT_EQ(ToUtf8(Shape(text)), text) << text;
    }
}

TEST(PersianShaper, ShapesEachLineOnItsOwn) {
    EXPECT_EQ(Shape("سلام\nEnglish (1)\nسلام"), U"\uFEE1\uFEFC\uFEB3\nEnglish (1)\n\uFEE1\uFEFC\uFEB3");
}

TEST(PersianShaper, NonJoinerSeparatesLettersAndIsRemoved) {
    // "mi-khaham": the non-joiner after yeh keeps it from joining the kheh.
    std::u32string s = Shape("می‌خواهم");
    EXPECT_EQ(s.find(U'\u200C'), std::u32string::npos);
    EXPECT_EQ(s.find(U'\uFEFF'), std::u32string::npos);
    EXPECT_EQ(s, U"\uFEE2\uFEEB\uFE8D\uFEEE\uFEA7\uFBFD\uFEE3");  // yeh final, kheh initial
}

TEST(CodePoints, RoundTripsAndReplacesBrokenBytes) {
    EXPECT_EQ(ToUtf8(ToCodePoints("a\u0633\U0001F600")), "a\u0633\U0001F600");
    EXPECT_EQ(ToCodePoints("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(ToCodePoints("\xE2\x28\xA1"), U"\uFFFD(\uFFFD");
    EXPECT_EQ(ToCodePoints("\xC0\x80"), U"\uFFFD\uFFFD");  // overlong
}

// A right-to-left line drawn left to right: what stands at the end of the
// reading stands at the left, numbers and Latin words keep their own order,
// and tags and format items move whole.
TEST(PersianShaper, PlacesNeutralsWhereARightToLeftReaderExpectsThem) {
    const char* fight = "\uFEA9\uFEAE\uFE92\uFEE7";  // "nabard", drawn left to right
    struct Case {
        const char* in;
        std::string out;
    } cases[] = {
        {"نبرد!", std::string("!") + fight},
        {"نبرد?", std::string("?") + fight},
        {"نبرد؟", std::string("\u061F") + fight},
        {"نبرد.", std::string(".") + fight},
        {"نبرد:", std::string(":") + fight},
        {"نبرد…", std::string("\u2026") + fight},
        {"نبرد! ", std::string(" !") + fight},
        {"«نبرد»", std::string("\u00AB") + fight + "\u00BB"},
        {"نبرد 24", std::string("24 ") + fight},
        {"نبرد ۲۴!", std::string("!\u06F2\u06F4 ") + fight},
        {"نبرد 3.5 نبرد", std::string(fight) + " 3.5 " + fight},
        {"نبرد Vellmark!", std::string("!Vellmark ") + fight},
        {"Vellmark: نبرد", std::string(fight) + " :Vellmark"},
        {"نبرد big army!", std::string("!big army ") + fight},
        {"<b>نبرد</b>!", std::string("!</b>") + fight + "<b>"},
        {"نبرد {0}!", std::string("!{0} ") + fight},
        {"{0} نبرد", std::string(fight) + " {0}"},
        {"نبرد!\nنبرد 24", std::string("!") + fight + "\n24 " + fight},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(Shape(c.in)), c.out) << c.in;
}

// A figure grouped by thousands reads as one number, whatever stands
// between its groups; a space anywhere else still parts what it stands
// between, so the words and separate numbers keep the line's order.
TEST(PersianShaper, KeepsAGroupedFigureWhole) {
    const char* fight = "\uFEA9\uFEAE\uFE92\uFEE7";  // "nabard", drawn left to right
    const char* az = "\uFEAF\uFE8D";                 // "az" ("of"), drawn left to right
    struct Case {
        const char* in;
        std::string out;
    } cases[] = {
        {"نبرد 1200", std::string("1200 ") + fight},
        {"نبرد 1 200", std::string("1 200 ") + fight},
        {"نبرد 12 000", std::string("12 000 ") + fight},
        {"1 200 000 نبرد", std::string(fight) + " 1 200 000"},
        {"نبرد 1,200", std::string("1,200 ") + fight},
        {"نبرد ۱ ۲۰۰", std::string("\u06F1 \u06F2\u06F0\u06F0 ") + fight},
        {"5 از 10", std::string("10 ") + az + " 5"},
        {"نبرد 5 10", std::string("10 5 ") + fight},
        {"نبرد 12 3456", std::string("3456 12 ") + fight},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(Shape(c.in)), c.out) << c.in;
}

// A negative figure keeps its minus in front of its digits, where a reader
// of either language looks for it, wherever it stands on the line.
TEST(PersianShaper, KeepsANegativeFiguresMinusInFront) {
    const char* fight = "\uFEA9\uFEAE\uFE92\uFEE7";  // "nabard", drawn left to right
    struct Case {
        const char* in;
        std::string out;
    } cases[] = {
        {"نبرد -15", std::string("-15 ") + fight},           {"-15 نبرد", std::string(fight) + " -15"},
        {"نبرد \u221215", std::string("\u221215 ") + fight}, {"نبرد -2.5!", std::string("!-2.5 ") + fight},
        {"نبرد -{0}", std::string("-{0} ") + fight},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(Shape(c.in)), c.out) << c.in;
}

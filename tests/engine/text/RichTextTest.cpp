/*
 * Feeds marked-up strings to the parser and checks the text that remains and the attributes its
 * characters carry, then checks UTF-8 decoding and encoding, which the first test also uses to
 * compare results.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

TEST(RichText, TagsBecomeAttributesAndEverythingElseIsText) {
    struct Case {
        const char* input;
        const char* shown;  // sprites as U+FFFC
    };
    // Unknown tags, bad values and unfinished tags stay as text, while a known closing tag with
    // nothing open vanishes.
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=green>go</color>!", "go!"},
        {"<color=\"red\">x", "x"},
        {"<color=#00FF00>x</color>y", "xy"},
        {"a</color>b</b></size>", "ab"},
        {"<b>B</b>n", "Bn"},
        {"<size=20>s</size>t", "st"},
        {"<sprite=0> and <sprite name=gold>", "\xEF\xBF\xBC and \xEF\xBF\xBC"},
        {"<foo>x</foo>", "<foo>x</foo>"},
        {"<color=banana>x", "<color=banana>x"},
        {"<size=big>x", "<size=big>x"},
        {"a < b > c", "a < b > c"},
        {"<b", "<b"},
        {"<i>x</i>", "<i>x</i>"},
        {"حرف <b>ب</b>", "حرف ب"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(utf8::Encode(RichText::Parse(c.input).Plain()), c.shown);
    }
    EXPECT_EQ(utf8::Encode(RichText::Parse("<b>x</b>", false).Plain()), "<b>x</b>") << "tags off";
}

TEST(RichText, ColoursNestRunToTheEndAndReadEveryForm) {
    // Leaves the five characters a to e. Eight hex digits put alpha last, so b is blue at alpha
    // 0x80.
    RichText t = RichText::Parse("<color=red>a<color=#0000FF80>b</color>c</color>d<color=green>e");
    ASSERT_EQ(t.chars.size(), 5u);
    EXPECT_EQ(t.chars[0].color, Color::Hex(0xFF0000FF));
    EXPECT_EQ(t.chars[1].color, Color::Hex(0x0000FF80));
    EXPECT_EQ(t.chars[2].color, Color::Hex(0xFF0000FF)) << "back to the outer colour";
    EXPECT_FALSE(t.chars[3].color.has_value());
    EXPECT_EQ(t.chars[4].color, Color::Hex(0x008000FF)) << "unclosed runs to the end";
    EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
    EXPECT_FALSE(RichText::ParseColor("#GG0000").has_value());

    // Each sprite takes one character, so they sit at 2 and 3 after x and y. A size of 0 means no
    // size tag applies, and a sprite's name is kept as an index into spriteNames.
    RichText s = RichText::Parse("<b><size=20>x</size></b>y<sprite=3><sprite name=\"gem\">");
    EXPECT_TRUE(s.chars[0].bold);
    EXPECT_EQ(s.chars[0].size, 20);
    EXPECT_FALSE(s.chars[1].bold);
    EXPECT_EQ(s.chars[1].size, 0);
    EXPECT_EQ(s.chars[2].sprite, 3);
    ASSERT_EQ(s.chars[3].spriteName, 0);
    EXPECT_EQ(s.spriteNames[0], "gem");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8::Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(utf8::Decode("\xC3"), std::u32string{0xFFFD}) << "cut short";
    // C0 AF would spell a slash in two bytes; each byte is replaced separately.
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD})) << "overlong";
    // Only the bad byte is consumed, so the x after it survives.
    EXPECT_EQ(utf8::Decode("\xFFx"), (std::u32string{0xFFFD, U'x'}));
    EXPECT_EQ(utf8::Encode(utf8::Decode("héllo €")), "héllo €");
}

}  // namespace
}  // namespace engine

/*
 * Checks which templates the formatter fills and which it refuses with an empty optional, a result
 * distinct from the valid empty string.
 */
#include "foundation/text/CompositeFormat.h"

#include <gtest/gtest.h>

using Qirv::TextHelpers::CompositeFormat;

// Width and format parts such as ,5 and :N2 are accepted but change nothing, and surplus arguments
// are ignored.
TEST(CompositeFormat, FillsItems) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"{0}/{1}", {"5", "10"}, "5/10"},
        {"{1} {0} {1}", {"a", "b"}, "b a b"},
        {"{0,5} {0:N2} {0,-3:x}", {"7"}, "7 7 7"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"no items", {"x", "y"}, "no items"},
        {"no items", {}, "no items"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        auto got = CompositeFormat::Format(c.pattern, c.args);
        ASSERT_TRUE(got.has_value()) << c.pattern;
        EXPECT_EQ(*got, c.expected) << c.pattern;
    }
}

TEST(CompositeFormat, RefusesMalformedTemplatesAndMissingArguments) {
    // With one argument, 0 is the sole valid index, so {1} is already out of range.
    for (const char* pattern : {"{1}", "{2}", "{0", "0}", "{}", "{a}", "{0,}", "{0:{1}}", "x { 0", "{99999999999}"}) {
        EXPECT_FALSE(CompositeFormat::Format(pattern, {"a"}).has_value()) << pattern;
    }
    EXPECT_FALSE(CompositeFormat::Format("{0}", {}).has_value());
}

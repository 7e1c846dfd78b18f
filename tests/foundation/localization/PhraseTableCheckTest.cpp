/*
 * Compares phrase tables by their keys and by the format items in each phrase, first on two tables
 * parsed in place, then on the fixture's made-up content, and asks a validator about single keys.
 * The fixture tests edit the text and asset maps between calls, and each changed result shows that
 * the check reads that content again.
 */
#include "foundation/localization/PhraseTableCheck.h"

#include "TranslatorFixture.h"

using Qirv::Localization::PhraseKeyValidator;
using Qirv::Localization::PhraseTable;
using Qirv::Localization::PhraseTableCheck;

TEST(PhraseTableCheck, ReportsMissingKeysExtraKeysAndDifferentFormatItems) {
    // In "c" the doubled braces are literal text, so both sides hold just {0}; in "d" the same two
    // items stand in another order. Neither counts as a difference, since a translation may
    // reorder its items.
    auto base = PhraseTable::Read(R"({"a": "x", "b": "{0}/{1}", "c": "{{0}} {0}", "d": "{1} {0}", "e": "y"})");
    auto other = PhraseTable::Read(R"({"b": "{0}", "c": "{0}", "d": "{0} {1}", "e": "{0}", "z": "q"})");
    EXPECT_EQ(PhraseTableCheck::Compare("English", base, "Iran", other),
              (std::vector<std::string>{
                  "Iran lacks the phrase \"a\"",
                  "phrase \"b\": English has {0} {1}, Iran has {0}",
                  "phrase \"e\": English has none, Iran has {0}",
                  "Iran has the phrase \"z\", which English lacks",
              }));
    EXPECT_TRUE(PhraseTableCheck::Compare("English", base, "English", base).empty());
}

TEST_F(TranslatorFixture, ShippedCheckComparesEveryLanguageWithEnglish) {
    texts["Sources/en"] = R"({"a.hello": "Hello", "a.count": "{0} of {1}"})";
    texts["Sources/fa"] = R"({"a.hello": "سلام", "a.count": "{1} از {0}"})";
    EXPECT_TRUE(PhraseTableCheck::CheckShipped().empty());

    texts["Sources/fa"] = R"({"a.hello": "سلام {0}"})";
    // Findings follow the order of the English table, a.hello before a.count, and are not sorted
    // by key.
    EXPECT_EQ(PhraseTableCheck::CheckShipped(), (std::vector<std::string>{
                                                    "phrase \"a.hello\": English has none, Iran has {0}",
                                                    "Iran lacks the phrase \"a.count\"",
                                                }));
    texts.erase("Sources/fa");
    EXPECT_EQ(PhraseTableCheck::CheckShipped(),
              (std::vector<std::string>{"no readable phrase table for Iran (Localizations/Iran)"}));
    // The Persian text is still gone here, yet one finding comes back, not two: without English
    // there is nothing to compare against.
    assets.erase("Localizations/English");
    EXPECT_EQ(PhraseTableCheck::CheckShipped().size(), 1u);
}

TEST_F(TranslatorFixture, PhraseKeysNamedInContentMustBeInTheEnglishTable) {
    PhraseKeyValidator v = PhraseKeyValidator::FromShipped();
    EXPECT_EQ(v.Problem("a.hello"), "");
    // An empty key means no phrase is named and passes.
    EXPECT_EQ(v.Problem(""), "");
    EXPECT_EQ(v.Problem("fa.only"), "unknown phrase \"fa.only\"");  // only in the Persian table
}

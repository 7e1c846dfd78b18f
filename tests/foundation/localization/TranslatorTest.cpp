/*
 * Takes the default translator through its fallback to English, language changes, reloading, the
 * shaping of Persian and the search for keys, all on the fixture's in-memory content. The list and
 * the current table are read on first use and kept; a language change reads the table again, and
 * Reload takes up a changed list. Missing keys, null values and unreadable tables give empty text.
 */
#include "foundation/localization/Translator.h"

#include "TranslatorFixture.h"
#include "foundation/localization/TranslatorAsset.h"

using Qirv::Localization::Translator;

TEST_F(TranslatorFixture, FreshInstallReadsEnglish) {
    EXPECT_EQ(T().CurrentLanguage(), "English");
    EXPECT_EQ(T().GetTranslation("a.hello"), "Hello");
    // A JSON number comes back as its digits, while null gives the same empty text as a key that
    // is not there.
    EXPECT_EQ(T().GetTranslation("b.num"), "5");
    EXPECT_EQ(T().GetTranslation("b.null"), "");
    EXPECT_EQ(T().GetTranslation("missing"), "");
    EXPECT_EQ(T().GetTranslation(""), "");
    // The list and the table are each read once.
    EXPECT_EQ(textLoads["Localizations/Sources/_Language_List_"], 1);
    EXPECT_EQ(textLoads["Sources/en"], 1);
}

TEST_F(TranslatorFixture, ChangingLanguageStoresItAndTellsListeners) {
    int changes = 0;
    T().OnLocalizationChanged.Add([&] { ++changes; });
    T().SetCurrentLanguage("English");  // already current
    T().SetCurrentLanguage("Klingon");  // not in the list
    T().SetCurrentLanguage("");
    EXPECT_EQ(changes, 0);
    // A refused or unchanged name must leave no trace in the settings.
    EXPECT_FALSE(prefs->HasKey("Settings.CurrentLanguage"));

    T().SetCurrentLanguage("Iran");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(prefs->GetString("Settings.CurrentLanguage"), "Iran");
    // Four letters become three forms in reverse order: meem, the lam-alef ligature, then seen.
    EXPECT_EQ(T().GetTranslation("a.hello"), "\uFEE1\uFEFC\uFEB3");  // shaped for drawing
    // A key missing from the current table does not fall back to the English phrase.
    EXPECT_EQ(T().GetTranslation("a.count"), "");                    // Persian table lacks it

    T().SetCurrentLanguage("English");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(T().GetTranslation("a.hello"), "Hello");
}

TEST_F(TranslatorFixture, LanguageChangeReadsTheTableAgain) {
    EXPECT_EQ(T().GetTranslation("a.hello"), "Hello");
    texts["Sources/en"] = R"({"a.hello": "Hi"})";
    // The detour through Iran is needed, because setting the language that is already current does
    // nothing and would leave the old table in place.
    T().SetCurrentLanguage("Iran");
    T().SetCurrentLanguage("English");
    EXPECT_EQ(T().GetTranslation("a.hello"), "Hi");
}

// A setting left by another build names a language this one does not ship.
TEST_F(TranslatorFixture, StoredLanguageNotInTheListFallsBackToEnglish) {
    // Stored before the first T() call, so the translator meets it when it first picks its
    // language.
    prefs->SetString("Settings.CurrentLanguage", "Deutsch");
    EXPECT_EQ(T().CurrentLanguage(), "English");
    EXPECT_EQ(T().GetTranslation("a.hello"), "Hello");
    int changes = 0;
    T().OnLocalizationChanged.Add([&] { ++changes; });
    T().SetCurrentLanguage("Iran");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(T().CurrentLanguage(), "Iran");
}

TEST_F(TranslatorFixture, UnreadableOrMissingContentGivesEmptyText) {
    texts["Sources/en"] = "{not json";
    EXPECT_EQ(T().GetTranslation("a.hello"), "");
    // The lookup above has already read the list, and it is read just once; without a reset,
    // erasing it would go unnoticed.
    Translator::ResetDefault();
    texts.erase("Localizations/Sources/_Language_List_");
    EXPECT_EQ(T().GetTranslation("a.hello"), "");
    EXPECT_TRUE(T().LanguagePaths().empty());
}

TEST_F(TranslatorFixture, ReloadReadsTheListAgain) {
    EXPECT_FALSE(T().LanguagePaths().contains("Pirate"));
    // The path "x" leads to no asset, but being listed is enough to appear in LanguagePaths.
    texts["Localizations/Sources/_Language_List_"] = R"({"English": "Localizations/English", "Pirate": "x"})";
    T().Reload();
    EXPECT_TRUE(T().LanguagePaths().contains("Pirate"));
    EXPECT_FALSE(T().LanguagePaths().contains("Iran"));
}

TEST_F(TranslatorFixture, PersianChainsTurnDigitsOrNot) {
    prefs->SetString("Settings.CurrentLanguage", "Iran");
    std::string shaped = T().GetTranslation("fa.only");
    EXPECT_NE(shaped.find('3'), std::string::npos);       // Arabic-Indic three became "3"
    EXPECT_NE(shaped.find("\u06F3"), std::string::npos);  // the Persian three stays
    EXPECT_EQ(shaped.find("\u0663"), std::string::npos);
    // The same word and digit through the other chain: here the Arabic-Indic three survives.
    std::string kept = Translator::ConvertoIranLanguageSkipNumber("عدد ٣");
    EXPECT_NE(kept.find("\u0663"), std::string::npos);
    EXPECT_EQ(Translator::ConvertoIranLanguage(""), "");
    // Farsi yeh standing alone (not joined) comes back as Arabic yeh.
    EXPECT_EQ(Translator::ConvertoIranLanguage("\u06CC"), "\uFBFC");
}

// Each line is reversed by itself, and a closed tag or format item moves as one unit with its
// inside unturned: "a<b>c" splits into a, <b>, c and gives "c<b>a". An opening sign that is never
// closed is an ordinary character. The two Arabic letters take two bytes each in UTF-8, so the
// case fails if bytes are swapped instead of characters.
TEST(TranslatorReverse, KeepsTagsAndFormatItemsWhole) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a<b>c", "c<b>a"},
        {"{0} x", "x {0}"},
        {"ab\ncd", "dc\nba"},
        {"a<b", "b<a"},
        {"a{b", "b{a"},
        {"<a\nb>", ">b\na<"},  // a tag must close on its own line
        {"\u0633\u0644", "\u0644\u0633"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Translator::Reverse(c.in), c.out) << c.in;
}

TEST_F(TranslatorFixture, SearchTakesKeysHoldingAnyOfTheFirstThreeWords) {
    EXPECT_EQ(T().Search("hello", 10), (std::vector<std::string>{"a.hello"}));
    // The words used are num, zz and hello; count is the fourth, so a.count is not found. Results
    // stand in table order, not in the order of the words.
    EXPECT_EQ(T().Search("num zz hello count", 10), (std::vector<std::string>{"a.hello", "b.num"}));
    EXPECT_EQ(T().Search("   ", 10), std::vector<std::string>{});
    // An empty word (two blanks) is in every key; the limit still holds.
    EXPECT_EQ(T().Search("x  y", 2), (std::vector<std::string>{"a.hello", "a.count"}));
    // The limit is applied after a key has been looked at, so even 0 lets the first key through
    // when it matches: "a" is in a.hello.
    EXPECT_EQ(T().Search("a", 0), (std::vector<std::string>{"a.hello"}));
    EXPECT_EQ(T().Search("num", 0), std::vector<std::string>{}) << "only the first key is looked at";
    EXPECT_EQ(T().Search("num", -3), std::vector<std::string>{});
}

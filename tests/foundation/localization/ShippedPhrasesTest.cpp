// The shipped language list, phrase tables and language fonts, read through
// the real content loader from the built content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "../../engine/util/TempDir.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/LocalizationTypes.h"
#include "foundation/localization/PhraseTableCheck.h"
#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"

using namespace Qirv::Localization;

namespace {

class ShippedPhrases : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::ResetFaults();
        RegisterLocalizationTypes();
        const char* dir = std::getenv("VELLMARK_CONTENT");
        // An unset variable stops at the &&, so Mount is not handed a null pointer. A fatal
        // failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(dir && engine::Resources::Mount(dir)) << "no built content";
        prefs = std::make_unique<engine::Prefs>(temp.path());
        engine::Application::Install(prefs.get(), nullptr);
        // The default translator outlives a single test; dropping it makes the next Default()
        // start from the settings and content installed above.
        Translator::ResetDefault();
    }
    void TearDown() override {
        Translator::ResetDefault();
        engine::Application::Install(nullptr, nullptr);
        engine::Resources::Reset();
        // Checked last, so faults logged while the translator and content are being dropped count
        // too.
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    testing_support::TempDir temp;
    // Declared after temp, so it is destroyed before the folder object whose path it was given.
    std::unique_ptr<engine::Prefs> prefs;
};

TEST_F(ShippedPhrases, EveryLanguageHasEnglishKeysAndFormatItems) {
    EXPECT_EQ(CheckPhraseTables(), std::vector<std::string>{});
    Translator& t = Translator::Default();
    EXPECT_TRUE(t.LanguagePaths().contains("English"));
    EXPECT_TRUE(t.LanguagePaths().contains("Iran"));
}

TEST_F(ShippedPhrases, BothLanguagesLoadWithTheirFonts) {
    Translator& t = Translator::Default();
    // The settings folder is new and stores no language, so this first lookup is in English.
    EXPECT_EQ(t.GetTranslation("common.coming_soon"), "Coming soon");
    ASSERT_NE(t.Asset(), nullptr);
    // The lookup can fail in two ways, a null entry or an entry whose Get() is null. The ASSERT
    // covers both and ends the test before the entry is dereferenced.
    const auto* english = t.Asset()->Text_FontDict.find("Default");
    ASSERT_TRUE(english && english->Get());
    EXPECT_EQ((*english)->files.front(), "NotoSans-Regular.ttf");

    t.SetCurrentLanguage("Iran");
    EXPECT_NE(t.GetTranslation("common.coming_soon"), "");
    // The asset is asked for again because it belongs to the current language; the pointer found
    // above is the English entry.
    const auto* persian = t.Asset()->Text_FontDict.find("Default");
    ASSERT_TRUE(persian && persian->Get());
    EXPECT_EQ((*persian)->files.front(), "NotoSansArabic-Regular.ttf");
    EXPECT_GT(t.Asset()->OutlineMaterial.width, 0);
}

TEST_F(ShippedPhrases, UnknownPhraseKeysAreReported) {
    PhraseKeyValidator v = PhraseKeyValidator::FromShipped();
    EXPECT_EQ(v.Problem("popup.warning.quit_game"), "");
    // A made-up key beside a real one shows that the validator does not simply accept everything.
    EXPECT_NE(v.Problem("popup.warning.no_such_phrase"), "");
}

}  // namespace

// Persian labels drawn headless: a plain label and a rich one, each with a
// number, a colour tag (rich), brackets and wrapping. With VELLMARK_PICTURE
// set, the frame is also written there as a PNG to look at.
#include <cstdlib>

#include "../../engine/render/DrawFixture.h"
#include "../../engine/util/TempDir.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/text/Text.h"
#include "foundation/localization/LocalText.h"
#include "foundation/localization/LocalTextRichUI.h"
#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"
#include "foundation/text/CodePoints.h"
#include "foundation/text/MonoExPersian.h"
#include "foundation/text/TextEx.h"

using namespace Qirv::Localization;

namespace engine::testing {
namespace {

// Persian, in reading order: "Your army has {0} soldiers (infantry and
// cavalry) and is ready for the great battle of the northern mountains."
const char* kPlain = "ارتش شما {0} سرباز (پیاده و سواره) دارد و برای نبرد بزرگ کوهستان شمالی آماده است.";
// "The <red>enemy</red> has 250 horsemen [at the river]; the war begins at dawn."
const char* kRich =
    "<color=red>دشمن</color> {0} سوار [کنار رود] دارد؛ جنگ در سپیده‌دم آغاز "
    "می‌شود.";

// "Battle 24!": a number inside the line and a closing mark at its end.
const char* kCry = "نبرد 24!";

// "Damaged fire chest": a button's caption, too wide for its box at full size.
const char* kCaption = "صندوق آتش آسیب‌دیده";

class PersianPicture : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        prefs = std::make_unique<Prefs>(temp.path());
        Application::Install(prefs.get(), nullptr);
        asset.DataPath = "fa";
        Translator::SetLoaders(
            [](std::string_view name) -> std::optional<std::string> {
                if (name == Translator::kLanguageListResource) return R"({"English": "x", "Iran": "x"})";
                return std::string(R"({"plain": ")") + kPlain + R"(", "rich": ")" + kRich + R"(", "cry": ")" + kCry +
                       R"(", "caption": ")" + kCaption + R"("})";
            },
            [this](std::string_view) { return &asset; });
        Translator::ResetDefault();
        prefs->SetString("Settings.CurrentLanguage", "Iran");
        world->CreateObject("Camera")->AddComponent<Camera>()->SetBackground({0.93f, 0.87f, 0.74f, 1});
        canvas = MakeCanvas();
    }
    void TearDown() override {
        Translator::ResetDefault();
        Translator::SetLoaders({}, {});
        DrawFixture::TearDown();
        Application::Install(nullptr, nullptr);
    }

    template <class C>
    Text* Label(const char* phrase, glm::vec2 at, const char* number) {
        Object* o = UiChild(canvas, phrase, at, {800, 300});
        auto* t = o->AddComponent<Text>();
        t->SetFontSize(40);
        t->SetColor({0.1f, 0.07f, 0.04f, 1});
        t->SetAlignment(Alignment::UpperRight);
        auto* c = o->AddComponent<C>();
        c->SetPhraseName(phrase);
        c->SetParams({number});
        return t;
    }

    testing_support::TempDir temp;
    std::unique_ptr<Prefs> prefs;
    TranslatorAsset asset;
    Object* canvas = nullptr;
};

// The visible characters of a laid-out line as code points.
std::u32string Line(Text* t, size_t i) { return Qirv::TextHelpers::ToCodePoints(t->LineText(i)); }

TEST_F(PersianPicture, LinesStartTheReadingAndNumbersReadLeftToRight) {
    Text* plain = Label<LocalText>("plain", {0, 250}, "1250");
    Text* rich = Label<LocalTextRichUI>("rich", {0, -150}, "250");
    Draw();
    if (const char* out = std::getenv("VELLMARK_PICTURE")) {
        std::string error;
        system->Render(*world, {kWidth, kHeight}, true);
        EXPECT_TRUE(display->SavePng(out, error)) << error;
    }

    // Plain: drawn from the left and wrapped by the game, so the first line
    // holds the first words, the very first letter at its right end.
    ASSERT_GE(plain->Lines().size(), 2u);
    std::u32string first = Line(plain, 0);
    EXPECT_NE(first.find(U"1250"), std::u32string::npos) << "the number sits on the first line, unreversed";
    while (!first.empty() && (first.back() == U' ' || first.back() == U'\n')) first.pop_back();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), U'\uFE8D') << "the first letter of the reading (alef) ends the first line";
    EXPECT_TRUE(plain->GetText().find("\u200C") == std::string::npos);

    // Rich: placed from the right in the order given; the first line starts
    // with the coloured first word and holds the number as "052", which the
    // right-to-left placement shows as 250.
    EXPECT_TRUE(rich->RightToLeft());
    ASSERT_GE(rich->Lines().size(), 2u);
    std::u32string r0 = Line(rich, 0);
    EXPECT_EQ(r0.substr(0, 1), U"\uFEA9");  // dal, first letter of "doshman"
    EXPECT_NE(r0.find(U"052"), std::u32string::npos);
}

// Where each character of a one-line label lands, from the left.
float LeftOf(Text* t, char32_t c) {
    std::u32string line = Line(t, 0);
    std::vector<float> lefts = t->CharacterLefts();
    size_t at = line.find(c);
    EXPECT_NE(at, std::u32string::npos) << "missing " << uint32_t(c);
    return at < lefts.size() ? lefts[at] : 0;
}

// Both ways of drawing Persian put the closing mark at the left end, the
// first letter at the right end, and the number in its own order between.
TEST_F(PersianPicture, ClosingMarkStandsLeftAndNumbersReadLeftToRight) {
    Text* plain = Label<LocalText>("cry", {0, 250}, "");
    Text* rich = Label<LocalTextRichUI>("cry", {0, -150}, "");
    Draw();
    for (Text* t : {plain, rich}) {
        SCOPED_TRACE(t->RightToLeft() ? "rich" : "plain");
        ASSERT_EQ(t->Lines().size(), 1u);
        float mark = LeftOf(t, U'!'), two = LeftOf(t, U'2'), four = LeftOf(t, U'4');
        float noon = LeftOf(t, U'\uFEE7'), dal = LeftOf(t, U'\uFEA9');
        EXPECT_LT(mark, two);
        EXPECT_LT(two, four);
        EXPECT_LT(four, dal);
        EXPECT_LT(dal, noon) << "the word reads from its right end";
    }
}

// A caption that shrinks to fit stays on one line when it fits there a
// little smaller; broken at its full size, its second line would fall
// outside a box one line high and the caption would lose its last words.
TEST_F(PersianPicture, ShrinkToFitCaptionKeepsOneLineWhenItFitsSmaller) {
    Text* caption = Label<LocalText>("caption", {0, 0}, "");
    caption->SetAlignment(Alignment::MiddleCenter);
    caption->SetBestFit(true, 28, 40);
    const std::string shaped = MonoEx::Persian(kCaption);
    caption->SetFontSize(28);
    const float narrow = TextEx::MeasureWidth(caption, shaped);
    caption->SetFontSize(40);
    const float wide = TextEx::MeasureWidth(caption, shaped);
    ASSERT_GT(narrow, 0);
    caption->GetTransform()->SetSizeDelta({(narrow + wide) / 2, 62});
    caption->GetComponent<LocalText>()->UpdateLocalization();
    Draw();

    ASSERT_EQ(caption->Lines().size(), 1u) << "one line, made smaller";
    EXPECT_LT(caption->AppliedFontSize(), 40);
    std::u32string line = Line(caption, 0), all = Qirv::TextHelpers::ToCodePoints(shaped);
    std::erase(line, U' ');
    std::erase(all, U' ');
    EXPECT_EQ(line, all) << "every word shows";
}

}  // namespace
}  // namespace engine::testing

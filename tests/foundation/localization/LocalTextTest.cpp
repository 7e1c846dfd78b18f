#include "foundation/localization/LocalText.h"

#include "TranslatorFixture.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "foundation/localization/LocalTextRich.h"
#include "foundation/localization/LocalTextRichUI.h"

using namespace Qirv::Localization;

namespace {

class LocalTextFixture : public TranslatorWorldFixture {
protected:
    template <class C>
    C* Label(const std::string& phrase) {
        engine::Object* o = world->CreateUnbuilt("Label");
        text = o->AddComponent<engine::Text>();
        auto* c = o->AddComponent<C>();
        c->SetPhraseName(phrase);
        world->FinishBuilding(o);
        return c;
    }

    engine::Text* text = nullptr;
};

TEST_F(LocalTextFixture, ShowsPhraseOrItsKeyInAngleBrackets) {
    Label<LocalText>("a.hello");
    EXPECT_EQ(text->GetText(), "Hello");
    auto* missing = Label<LocalText>("no.such.key");
    EXPECT_EQ(text->GetText(), "<no.such.key>");
    missing->SetPhraseName("");
    EXPECT_EQ(text->GetText(), "<>");
}

TEST_F(LocalTextFixture, FormatArgumentsFillTheTemplate) {
    auto* c = Label<LocalText>("a.count");
    EXPECT_EQ(text->GetText(), "{0} of {1}");  // no arguments: shown as written
    c->SetParams({"3", "5"});
    EXPECT_EQ(text->GetText(), "3 of 5");
    EXPECT_EQ(c->Template, "{0} of {1}");
    c->SetParams({"4", "6", "8"});  // the arguments keep their first size
    EXPECT_EQ(c->GetParams(), (std::vector<std::string>{"4", "6"}));
    EXPECT_EQ(text->GetText(), "4 of 6");

    auto* one = Label<LocalText>("a.count");
    one->SetParams({"7"});  // {1} has no argument
    EXPECT_EQ(text->GetText(), "!format error!");
    one->SetPhraseName("a.hello");  // no items: arguments change nothing
    EXPECT_EQ(text->GetText(), "Hello");
}

TEST_F(LocalTextFixture, EnabledTextsFollowLanguageChangesAndDisabledOnesCatchUp) {
    Label<LocalText>("a.hello");
    engine::Text* live = text;
    auto* sleeping = Label<LocalText>("a.hello");
    engine::Text* asleep = text;
    sleeping->SetEnabled(false);
    Label<LocalText>("a.count");
    engine::Text* missingInPersian = text;

    T().SetCurrentLanguage("Iran");
    EXPECT_EQ(live->GetText(), "\uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(asleep->GetText(), "Hello");
    EXPECT_EQ(missingInPersian->GetText(), "<a.count>");
    sleeping->SetEnabled(true);
    EXPECT_EQ(asleep->GetText(), "\uFEE1\uFEFC\uFEB3");

    T().SetCurrentLanguage("English");
    EXPECT_EQ(live->GetText(), "Hello");
    EXPECT_EQ(missingInPersian->GetText(), "{0} of {1}");
}

// On a label that follows the reading direction, Persian reads from the
// right of its box, by either kind of label and also after a number or
// before a full stop; a text without Persian letters, a centred or a
// right-aligned label, and a label that does not follow the direction keep
// the alignment they were laid out with, and English brings the left back.
TEST_F(LocalTextFixture, PersianReadsFromTheRightAndEnglishFromTheLeft) {
    using engine::Alignment;
    texts["Sources/fa"] = R"({"a.hello": "سلام", "a.count": "{0} از {1}", "a.end": "سلام."})";
    struct Row {
        std::string phrase;
        bool rich, follow;
        Alignment laidOut, persian;
    } rows[] = {
        {"a.hello", false, true, Alignment::MiddleLeft, Alignment::MiddleRight},
        {"a.hello", true, true, Alignment::UpperLeft, Alignment::UpperRight},
        {"a.hello", false, true, Alignment::LowerLeft, Alignment::LowerRight},
        {"a.hello", false, true, Alignment::MiddleCenter, Alignment::MiddleCenter},
        {"a.hello", false, true, Alignment::MiddleRight, Alignment::MiddleRight},
        {"a.count", false, true, Alignment::MiddleLeft, Alignment::MiddleRight},
        {"a.end", true, true, Alignment::UpperLeft, Alignment::UpperRight},
        {"no.such.key", false, true, Alignment::MiddleLeft, Alignment::MiddleLeft},
        {"a.hello", false, false, Alignment::MiddleLeft, Alignment::MiddleLeft},
    };
    std::vector<engine::Text*> labels;
    for (const Row& row : rows) {
        engine::Object* o = world->CreateUnbuilt("Label");
        auto* t = o->AddComponent<engine::Text>();
        t->SetAlignment(row.laidOut);
        LocalBehaviour* c =
            row.rich ? static_cast<LocalBehaviour*>(o->AddComponent<LocalTextRich>()) : o->AddComponent<LocalText>();
        c->FollowDirection = row.follow;
        c->SetParams({"3", "5"});
        c->SetPhraseName(row.phrase);
        world->FinishBuilding(o);
        labels.push_back(t);
    }
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->GetAlignment(), rows[i].laidOut) << i;
    T().SetCurrentLanguage("Iran");
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->GetAlignment(), rows[i].persian) << i;
    T().SetCurrentLanguage("English");
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->GetAlignment(), rows[i].laidOut) << i;
}

TEST_F(LocalTextFixture, RichTextTurnsRightToLeftInPersianAndBack) {
    texts["Sources/fa"] = R"({"a.hello": "سلام", "a.count": "<color=red>{0}</color> از {1}"})";
    auto* c = Label<LocalTextRichUI>("a.count");
    c->SetParams({"12", "30"});
    EXPECT_FALSE(text->RightToLeft());
    EXPECT_EQ(text->GetText(), "12 of 30");

    T().SetCurrentLanguage("Iran");
    EXPECT_TRUE(text->RightToLeft());
    // Placed from the right in this order: the coloured 12 first, "az", then
    // 30; each number is reversed here and so reads left to right on screen.
    EXPECT_EQ(text->GetText(), "<color=red>21</color> \uFE8D\uFEAF 03");
}

}  // namespace

namespace {

TEST_F(LocalTextFixture, RichTextTakesTheLanguageFontByAlias) {
    engine::Font persianFont, titleFont;
    assets["Localizations/Iran"]->Text_FontDict.set("DefaultFa", engine::Ref<engine::Font>(&persianFont));
    assets["Localizations/Iran"]->Text_FontDict.set("Title", engine::Ref<engine::Font>(&titleFont));
    assets["Localizations/Iran"]->OutlineMaterial = {{0.2f, 0.1f, 0.0f, 1}, 3};
    prefs->SetString("Settings.CurrentLanguage", "Iran");

    Qirv::ReferenceValue::StringAsset title, defaultFa, missing;
    title.Value = "Title";
    defaultFa.Value = "DefaultFa";
    missing.Value = "DefaultMissing";
    auto* c = Label<LocalTextRich>("a.hello");
    c->FontAlias = &title;
    c->UpdateLocalization();
    EXPECT_EQ(text->GetFont(), &titleFont);
    EXPECT_EQ(text->OutlineWidth(), 0);  // only "Default" fonts take the outline

    c->FontAlias = &defaultFa;
    c->UpdateLocalization();
    EXPECT_EQ(text->GetFont(), &persianFont);
    EXPECT_EQ(text->OutlineWidth(), 3);

    c->FontAlias = &missing;  // not in the map: font and outline stay
    c->UpdateLocalization();
    EXPECT_EQ(text->GetFont(), &persianFont);
    EXPECT_EQ(text->OutlineWidth(), 3);
}

}  // namespace

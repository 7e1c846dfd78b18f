/*
 * Checks how text reaches a label: wrapping by measured width, alignment by direction, shaping of
 * right-to-left text, and templates filled from a list of values. SetText combines alignment and
 * shaping, and SetTextAndWrap adds wrapping where the element allows it. Expected shaped text
 * mostly comes from MonoEx::Persian, so these tests check when shaping runs more than what it
 * produces.
 */
#include "foundation/text/TextEx.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "foundation/text/MonoExPersian.h"
#include "foundation/text/TextRichText.h"

using engine::Alignment;

namespace {

// Every character is 10 wide.
float TenEach(std::string_view s) { return 10.f * static_cast<float>(s.size()); }

// A shaped line is stored left to right, so its reading starts at the end of the string. Filling
// from there puts b and c on the first line at width 40, 20 each, and leaves a for the second.
TEST(TextExWrap, TakesWordsFromTheEndOfTheShapedLine) {
    // One blank and one letter cost 20 a word: three words need 60.
    EXPECT_EQ(TextEx::WrapLine(TenEach, "a b c", 60), "a b c ");
    EXPECT_EQ(TextEx::WrapLine(TenEach, "a b c", 40), "b c \na ");
    // A word wider than the line gets a line of its own; 20 or less means no limit.
    EXPECT_EQ(TextEx::WrapLine(TenEach, "a bbbbbbbbbb c", 40), "c \nbbbbbbbbbb \na ");
    EXPECT_EQ(TextEx::WrapLine(TenEach, "a b c", 20), "a b c ");
    // A width of 25 would hold one word of 20; with 2 as the last argument two words share the
    // line, but not three.
    EXPECT_EQ(TextEx::WrapLine(TenEach, "a b c", 25, 2), "b c \na ");
}

// The result depends on the direction alone, not on the side set before; the vertical part is kept
// and centred labels do not change. The alignment is set again before the second call so that it
// does not start from the first call's result.
TEST(TextExAlignment, LeftAndRightFollowTheDirection) {
    engine::World world;
    auto* t = world.CreateObject("Label")->AddComponent<engine::Text>();
    struct Case {
        Alignment now, rtl, ltr;
    } cases[] = {
        {Alignment::UpperLeft, Alignment::UpperRight, Alignment::UpperLeft},
        {Alignment::UpperRight, Alignment::UpperRight, Alignment::UpperLeft},
        {Alignment::MiddleLeft, Alignment::MiddleRight, Alignment::MiddleLeft},
        {Alignment::MiddleRight, Alignment::MiddleRight, Alignment::MiddleLeft},
        {Alignment::LowerLeft, Alignment::LowerRight, Alignment::LowerLeft},
        {Alignment::LowerRight, Alignment::LowerRight, Alignment::LowerLeft},
        {Alignment::UpperCenter, Alignment::UpperCenter, Alignment::UpperCenter},
        {Alignment::MiddleCenter, Alignment::MiddleCenter, Alignment::MiddleCenter},
        {Alignment::LowerCenter, Alignment::LowerCenter, Alignment::LowerCenter},
    };
    for (const auto& c : cases) {
        t->SetAlignment(c.now);
        EXPECT_EQ(TextEx::FitAlignment(t, true)->GetAlignment(), c.rtl) << int(c.now);
        t->SetAlignment(c.now);
        EXPECT_EQ(TextEx::FitAlignment(t, false)->GetAlignment(), c.ltr) << int(c.now);
    }
}

TEST(TextExSetText, ShapesOnlyRightToLeftTextUnlessForced) {
    engine::World world;
    auto* t = world.CreateObject("Label")->AddComponent<engine::Text>();
    // Starting on the right makes the move to the left visible when Latin text is set.
    t->SetAlignment(Alignment::UpperRight);
    TextEx::SetText(t, "Army (5)", true, false);
    EXPECT_EQ(t->GetAlignment(), Alignment::UpperLeft);
    EXPECT_EQ(t->GetText(), "Army (5)");

    TextEx::SetText(t, "سلام", true, false);
    EXPECT_EQ(t->GetAlignment(), Alignment::UpperRight);
    EXPECT_EQ(t->GetText(), "\uFEE1\uFEFC\uFEB3");

    // Forced, the Persian chain runs even on Latin text (and turns its yeh).
    TextEx::SetText(t, "a\u064A", false, true);
    EXPECT_EQ(t->GetText(), MonoEx::Persian("a\u064A"));
    // Without this check the line above would also pass if the chain returned its input unchanged.
    EXPECT_NE(t->GetText(), "a\u064A");

    TextEx::SetText(t, "", true, true);
    EXPECT_EQ(t->GetText(), "");
}

// Two conditions are tried in turn, zero width and then an overflow mode that does not wrap;
// either one must leave the shaped line unbroken.
TEST(TextExSetText, WrapsOnlyElementsThatWrapAndHaveWidth) {
    engine::World world;
    engine::Object* o = world.CreateObject("Label");
    o->GetTransform()->SetIsRect(true);
    o->GetTransform()->SetSizeDelta({0, 100});
    auto* t = o->AddComponent<engine::Text>();
    const std::string text = "سلام سلام سلام سلام";
    TextEx::SetTextAndWrap(t, text, false, false);
    EXPECT_EQ(t->GetText(), MonoEx::Persian(text));  // width 0: as shaped
    // With a width of 40 in place, the overflow mode set next is all that keeps the line whole.
    o->GetTransform()->SetSizeDelta({40, 100});
    t->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    TextEx::SetTextAndWrap(t, text, false, false);
    EXPECT_EQ(t->GetText(), MonoEx::Persian(text));
}

// The list is built with two entries and keeps that length: index 2 is ignored, and SetTextValue
// replaces the first entry while the second stays 10.
TEST(TextRichTextFill, FillsTheTemplateValueByValue) {
    engine::World world;
    engine::Object* o = world.CreateUnbuilt("Counter");
    auto* label = o->AddComponent<engine::Text>();
    auto* r = o->AddComponent<Qirv::UI::TextRichText>();
    r->_template = "{0}/{1}";
    r->_texts = {"0", "0"};
    world.FinishBuilding(o);

    r->SetTextValues({"5", "10"});
    EXPECT_EQ(label->GetText(), "5/10");
    r->SetText("7", 2);  // past the list
    EXPECT_EQ(label->GetText(), "5/10");
    r->SetTextValue("6");
    EXPECT_EQ(label->GetText(), "6/10");

    r->SetTemplate("{0} <sprite=0>");  // shown at the next value
    EXPECT_EQ(label->GetText(), "6/10");
    r->SetTexts({"8", "9", "10"});
    EXPECT_EQ(label->GetText(), "8 <sprite=0>");

    // Three values were passed just before, yet {2} finds none because the list still has two
    // entries. The failed format is shown as an error text in the label.
    r->SetTemplate("{2}");
    r->SetTextValue("1");
    EXPECT_EQ(label->GetText(), "<color=red>!format error!");
}

}  // namespace

/*
 * Checks a companion to an input field that hides the field's own text and shows a shaped copy,
 * aligned to suit the script, and then two small components that shape a caption and a logged
 * price. Objects with a field are assembled unbuilt, since the companion needs the field and its
 * text in place when it wakes. Without them it disables itself.
 */
#include "foundation/text/UIPersianInputField.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiTypes.h"
#include "foundation/localization/Translator.h"
#include "foundation/text/TestPersianText.h"

using namespace Qirv::Localization;

namespace {

struct PersianInput : ::testing::Test {
    void SetUp() override {
        engine::log::ResetFaults();
        engine::RegisterUiTypes();
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }
    engine::World world;
};

TEST_F(PersianInput, ShowsAShapedCopyOverTheFieldsOwnText) {
    engine::Object* o = world.CreateUnbuilt("Name");
    o->GetTransform()->SetIsRect(true);
    auto* field = o->AddComponent<engine::InputField>();
    engine::Object* label = world.CreateUnbuilt("Text", o);
    label->GetTransform()->SetIsRect(true);
    auto* own = label->AddComponent<engine::Text>();
    own->SetAlignment(engine::Alignment::MiddleLeft);
    // This must be set before FinishBuilding, because a field without a text component makes the
    // companion switch itself off.
    field->textComponent = own;
    auto* persian = o->AddComponent<UIPersianInputField>();
    world.FinishBuilding(o);

    engine::Text* shown = persian->InputText();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, own);
    EXPECT_EQ(shown->GetObject()->Parent(), o);
    // The field's own text stays in place but is fully transparent, so only the copy is seen. The
    // copy takes no raycasts, so it does not catch presses meant for the field.
    EXPECT_EQ(own->GetColor().a, 0);
    EXPECT_FALSE(shown->RaycastTarget());

    field->SetText("  سلام ");
    // Four letters become three glyphs in visual order: meem, the joined lam-alef, then seen. The
    // leading blanks of the input are gone.
    EXPECT_EQ(shown->GetText(), "\uFEE1\uFEFC\uFEB3 ");  // wrapped lines end with a blank
    EXPECT_EQ(shown->GetAlignment(), engine::Alignment::MiddleRight);
    field->SetText("Vellmark");
    EXPECT_EQ(shown->GetText(), "Vellmark");
    // Latin text passes unchanged and brings back the side set on the field's own text. Only the
    // horizontal side ever flipped.
    EXPECT_EQ(shown->GetAlignment(), engine::Alignment::MiddleLeft);
}

TEST_F(PersianInput, WithoutAFieldItTurnsItselfOff) {
    engine::Object* o = world.CreateObject("Plain");
    auto* persian = o->AddComponent<UIPersianInputField>();
    EXPECT_FALSE(persian->Enabled());
    // Here the field exists but has no text component, which is not enough either.
    engine::Object* bare = world.CreateUnbuilt("Bare");
    bare->AddComponent<engine::InputField>();
    auto* alsoOff = bare->AddComponent<UIPersianInputField>();
    world.FinishBuilding(bare);
    EXPECT_FALSE(alsoOff->Enabled());
}

TEST_F(PersianInput, CheckUpComponentsShapeTheGreetingAndThePrice) {
    engine::Object* o = world.CreateObject("Caption");
    auto* caption = o->AddComponent<engine::Text>();
    o->AddComponent<Test_Persian_Text>()->caption = caption;
    std::string logged;
    // Each message overwrites the last, so logged ends up holding the newest one.
    int sink = engine::log::AddSink(
        [&](engine::LogLevel, std::string_view, std::string_view text) { logged = std::string(text); });
    world.CreateObject("Price")->AddComponent<TestPersianConvert>();
    world.Step(1.0 / 30);
    // The sink writes to a local variable by reference, so it must be gone before the test
    // returns.
    engine::log::RemoveSink(sink);
    EXPECT_NE(caption->GetText(), Test_Persian_Text::kGreeting);
    EXPECT_EQ(caption->GetAlignment(), engine::Alignment::UpperRight);
    EXPECT_EQ(logged, Translator::ConvertoIranLanguageSkipNumber(TestPersianConvert::kPrice));
    EXPECT_NE(logged.find("\u06F2"), std::string::npos);  // Persian digits are kept
}

}  // namespace

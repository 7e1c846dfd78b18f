/*
 * Types into an input field through scripted keys and taps, and checks the text it holds, the text
 * it shows and the events it raises. MakeField builds the field with two stub labels, one for the
 * text and one for the hint, and hooks up listeners that record changes and ends of edits. Type
 * and Key run their script to its end, so results can be read straight after them. While editing,
 * the shown text carries the caret as a `|` that the held text lacks.
 */
#include "UiFixture.h"

#include "engine/ui/InputField.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// A label that only keeps its text, standing in for the text graphic.
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& f) {
        f.Base<Graphic>().Name("TextEntryTestLabel");
        f.Add("text", &Label::text);
    }
    void BuildMesh(MeshBuilder&) override {}
    std::string text;
};

struct TextEntryTest : UiFixture {
    InputField* field = nullptr;
    Label* label = nullptr;
    Label* hint = nullptr;
    std::vector<std::string> changes, ends;

    // Repoints `field`, `label` and `hint` at the new objects, while `changes` and `ends` go on
    // growing across calls.
    InputField* MakeField(ContentType type, int limit) {
        Object* o = world.CreateUnbuilt("Name", canvas);
        o->GetTransform()->SetIsRect(true);
        o->GetTransform()->SetSizeDelta({400, 80});
        o->AddComponent<Image>();
        Object* text = world.CreateUnbuilt("Text", o);
        text->GetTransform()->SetIsRect(true);
        label = text->AddComponent<Label>();
        // The labels give up the pointer so that a tap goes to the field's own image.
        label->SetRaycastTarget(false);
        Object* ph = world.CreateUnbuilt("Placeholder", o);
        ph->GetTransform()->SetIsRect(true);
        hint = ph->AddComponent<Label>();
        hint->SetRaycastTarget(false);
        field = o->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->contentType = type;
        field->characterLimit = limit;
        field->caretBlinkRate = 0;  // the caret always shows
        // Finished last, so the field is built with its labels, type and limit already in place.
        world.FinishBuilding(o);
        field->onValueChanged.AddListener([this](std::string s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](std::string s) { ends.push_back(s); });
        return field;
    }
    void Type(const std::string& s) {
        Input::Scripted().Type(s);
        RunScript();
    }
    // The type is qualified because this method's own name hides it inside the struct.
    void Key(engine::Key k) {
        Input::Scripted().KeyPress(k);
        RunScript();
    }
};

TEST_F(TextEntryTest, TypingGoesInOnlyWhileSelected) {
    MakeField(ContentType::Standard, 0);
    EXPECT_TRUE(hint->Enabled());
    Type("ignored");
    EXPECT_EQ(field->Text(), "");

    Tap({0, 0});
    EXPECT_TRUE(field->IsEditing());
    EXPECT_TRUE(Input::WantsText());
    Type("Zoë");
    Type("!");
    EXPECT_EQ(field->Text(), "Zoë!");
    EXPECT_EQ(label->text, "Zoë!|");
    EXPECT_FALSE(hint->Enabled());
    Key(Key::Backspace);
    // The first backspace took the "!"; this one must take both UTF-8 bytes of "ë".
    Key(Key::Backspace);
    EXPECT_EQ(field->Text(), "Zo") << "backspace takes whole characters";

    field->SetCaretPosition(0);
    Type("A");
    EXPECT_EQ(label->text, "A|Zo");
    Key(Key::Enter);
    EXPECT_FALSE(field->IsEditing());
    EXPECT_FALSE(Input::WantsText());
    EXPECT_EQ(label->text, "AZo");
    // One entry for each change: two typed strings, two backspaces and the inserted "A". The
    // ignored typing and the caret move add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoë!", "Zoë", "Zo", "AZo"}));
    EXPECT_EQ(ends, std::vector<std::string>{"AZo"});

    // A press elsewhere also ends an edit.
    Tap({0, 0});
    // The field reaches only 200 units sideways and 40 up, so this lands outside it. The edit
    // still reports its end though nothing was typed.
    Tap({700, 400});
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(TextEntryTest, TheLimitAndTheContentTypeFilterWhatIsTyped) {
    struct Case {
        ContentType type;
        int limit;
        const char* typed;
        const char* want;
    };
    // A limit of 0 means no limit, and others count characters, not bytes. A minus is kept only in
    // front and a second point is dropped, so "1.2.3-" gives "1.23". The split literal stops the
    // hex escape from taking the "c" as a further digit.
    const Case cases[] = {
        {ContentType::Standard, 4, "abcdef", "abcd"},
        {ContentType::Standard, 3, "ééééé", "ééé"},
        {ContentType::Standard, 0,
         "a\tb\x01"
         "c",
         "abc"},
        {ContentType::IntegerNumber, 0, "-12a3-.5", "-1235"},
        {ContentType::DecimalNumber, 0, "1.2.3-", "1.23"},
        {ContentType::DecimalNumber, 3, "-0.75", "-0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MakeField(c.type, c.limit);
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->Text(), c.want);
        field->SetText(c.typed);  // code is held to the same rules
        EXPECT_EQ(field->Text(), c.want);
        Object::Destroy(field->GetObject());
        Frames();
    }
}

}  // namespace

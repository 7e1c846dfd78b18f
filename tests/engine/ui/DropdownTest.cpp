/*
 * Builds a dropdown with three options from plain objects and checks opening, choosing and closing
 * it by tapping. The dropdown copies its hidden template's item once per option, and the copies'
 * toggles are what Items returns. A choice updates the value, caption and picture and reports the
 * index through onValueChanged, which the fixture collects in changes.
 */
#include "UiFixture.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// Carries a text and draws nothing. The dropdown knows no Caption type, so it has to reach the
// text through the field described as "text"; renaming that field would leave captions and labels
// empty.
class Caption : public Graphic {
public:
    static void Describe(Fields<Caption>& f) {
        f.Base<Graphic>().Name("DropdownTestCaption");
        f.Add("text", &Caption::text);
    }
    void BuildMesh(MeshBuilder&) override {}
    std::string text;
};

// A 300 x 60 dropdown at the canvas centre whose list opens below it, one
// 60-unit row an option.
struct DropdownTest : UiFixture {
    Dropdown* dropdown = nullptr;
    Caption* caption = nullptr;
    Sprite flag;
    std::vector<int> changes;

    void SetUp() override {
        UiFixture::SetUp();
        Register<Transform>();  // copying the list's items copies their transforms by type
        Object* o = world.CreateUnbuilt("Language", canvas);
        o->GetTransform()->SetIsRect(true);
        o->GetTransform()->SetSizeDelta({300, 60});
        o->AddComponent<Image>();
        Object* cap = Child("Caption", o, {0, 0}, {300, 60});
        caption = cap->AddComponent<Caption>();
        // Captions, labels and icons do not take raycasts, so a tap lands on the Image of the
        // dropdown or of the row itself.
        caption->SetRaycastTarget(false);
        Object* capImage = Child("Flag", o, {-120, 0}, {40, 40});
        auto* flagImage = capImage->AddComponent<Image>();
        flagImage->SetRaycastTarget(false);

        // The template is centred 60 units below the dropdown, so the rows open at y = -60, -120
        // and -180.
        Object* tmpl = Child("Template", o, {0, -60}, {300, 60});
        Object* item = Child("Item", tmpl, {0, 0}, {300, 60});
        item->AddComponent<Image>();
        auto* label = Child("Label", item, {0, 0}, {300, 60})->AddComponent<Caption>();
        label->SetRaycastTarget(false);
        auto* icon = Child("Icon", item, {-120, 0}, {40, 40})->AddComponent<Image>();
        icon->SetRaycastTarget(false);
        item->AddComponent<Toggle>();

        dropdown = o->AddComponent<Dropdown>();
        // Only the second option has a picture; the others leave it null, which the icon checks
        // rely on.
        dropdown->options = {{"English", {}}, {"العربية", &flag}, {"Français", {}}};
        dropdown->captionText = caption;
        dropdown->captionImage = flagImage;
        dropdown->listTemplate = tmpl;
        dropdown->itemText = label;
        dropdown->itemImage = icon;
        // All references are set by now, so finishing the build already shows the first option and
        // hides the template. The listener comes after it, so changes holds just what a test
        // causes.
        world.FinishBuilding(o);
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
    // Leaves the new object unbuilt; the FinishBuilding call on the dropdown's root covers the
    // whole tree.
    Object* Child(const char* name, Object* parent, glm::vec2 at, glm::vec2 size) {
        Object* o = world.CreateUnbuilt(name, parent);
        o->GetTransform()->SetIsRect(true);
        o->GetTransform()->SetAnchoredPosition(at);
        o->GetTransform()->SetSizeDelta(size);
        return o;
    }
};

TEST_F(DropdownTest, OpensAListOfItsOptionsAndTakesTheOneTapped) {
    EXPECT_EQ(caption->text, "English");
    EXPECT_FALSE(dropdown->listTemplate->ActiveSelf());
    Tap({0, 0});
    ASSERT_TRUE(dropdown->IsExpanded());
    auto items = dropdown->Items();
    ASSERT_EQ(items.size(), 3u);
    // The row of the current value, index 0, starts switched on.
    EXPECT_TRUE(items[0]->IsOn());
    EXPECT_FALSE(items[1]->IsOn());
    EXPECT_EQ(items[1]->GetObject()->Find("Label")->GetComponent<Caption>()->text, "العربية");
    EXPECT_EQ(items[1]->GetObject()->Find("Icon")->GetComponent<Image>()->GetSprite(), &flag);
    EXPECT_FALSE(items[0]->GetObject()->Find("Icon")->GetComponent<Image>()->Enabled()) << "no picture, no icon";

    Tap({0, -120});  // the second row
    Frames();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption->text, "العربية");
    EXPECT_EQ(dropdown->captionImage->GetObject()->GetComponent<Image>()->GetSprite(), &flag);
    // Exactly one report, with the option's index: opening the list and closing it add nothing.
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(canvas->Find("List"), nullptr) << "closing removes the copies";
}

TEST_F(DropdownTest, APressOutsideClosesItWithoutAChoice) {
    Tap({0, 0});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({700, 400});
    Frames();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());

    Tap({0, 0});
    // The first row is the current value, so tapping it closes the list but reports no change.
    Tap({0, -60});  // the option already chosen
    Frames();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());

    dropdown->SetValue(7);
    // Three options make 2 the last valid index, and the caption follows the clamped value.
    EXPECT_EQ(dropdown->Value(), 2) << "out-of-range values are clamped";
    EXPECT_EQ(caption->text, "Français");
}

}  // namespace

#include "foundation/localization/RtlMirror.h"

#include "TranslatorFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/GridLayout.h"
#include "engine/render/LayoutGroup.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

using namespace Qirv::Localization;
using engine::Alignment;

namespace {

class RtlMirrorFixture : public TranslatorWorldFixture {
protected:
    engine::Transform* Piece(engine::Object* row, const char* name, glm::vec2 anchor, glm::vec2 pivot, float x,
                             Alignment alignment) {
        engine::Object* o = world->CreateObject(name);
        o->GetTransform()->SetIsRect(true);
        o->GetTransform()->SetParent(row->GetTransform(), false);
        o->GetTransform()->SetAnchors(anchor, {anchor.x, 1});
        o->GetTransform()->SetPivot(pivot);
        o->GetTransform()->SetAnchoredPosition({x, 6});
        o->AddComponent<engine::Text>()->SetAlignment(alignment);
        return o->GetTransform();
    }
};

// A caption at the left and its number at the right swap sides in Persian,
// each text hugging the other, and come back in English; the heights stay.
TEST_F(RtlMirrorFixture, ChildrenSwapSidesInPersianAndComeBack) {
    engine::Object* row = world->CreateUnbuilt("Row");
    row->GetTransform()->SetIsRect(true);
    engine::Transform* caption = Piece(row, "Caption", {0, 0}, {0, 0.5f}, 20, Alignment::MiddleRight);
    engine::Transform* number = Piece(row, "Number", {0.5f, 0}, {0.25f, 0.5f}, 110, Alignment::MiddleLeft);
    engine::Transform* arrow = Piece(row, "Arrow", {0.5f, 0}, {0.5f, 0.5f}, 60, Alignment::MiddleCenter);
    arrow->SetLocalEuler({0, 0, -90});
    auto* mirror = row->AddComponent<RtlMirror>();
    world->FinishBuilding(row);
    EXPECT_FALSE(mirror->Mirrored());
    EXPECT_EQ(caption->AnchoredPosition(), glm::vec2(20, 6));

    T().SetCurrentLanguage("Iran");
    EXPECT_TRUE(mirror->Mirrored());
    EXPECT_EQ(caption->AnchorMin(), glm::vec2(1, 0));
    EXPECT_EQ(caption->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(caption->Pivot(), glm::vec2(1, 0.5f));
    EXPECT_EQ(caption->AnchoredPosition(), glm::vec2(-20, 6));
    EXPECT_EQ(caption->GetObject()->GetComponent<engine::Text>()->GetAlignment(), Alignment::MiddleLeft);
    EXPECT_EQ(number->AnchorMin(), glm::vec2(0.5f, 0));
    EXPECT_EQ(number->Pivot(), glm::vec2(0.75f, 0.5f));
    EXPECT_EQ(number->AnchoredPosition(), glm::vec2(-110, 6));
    EXPECT_EQ(number->GetObject()->GetComponent<engine::Text>()->GetAlignment(), Alignment::MiddleRight);
    EXPECT_EQ(arrow->LocalEuler(), glm::vec3(0, 0, 90)) << "an arrow from the caption to the number still points to it";

    // Another language change that stays right-to-left reflects nothing again.
    T().UpdateTranslations();
    EXPECT_EQ(caption->AnchoredPosition(), glm::vec2(-20, 6));

    T().SetCurrentLanguage("English");
    EXPECT_FALSE(mirror->Mirrored());
    EXPECT_EQ(caption->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(caption->Pivot(), glm::vec2(0, 0.5f));
    EXPECT_EQ(caption->AnchoredPosition(), glm::vec2(20, 6));
    EXPECT_EQ(caption->GetObject()->GetComponent<engine::Text>()->GetAlignment(), Alignment::MiddleRight);
    EXPECT_EQ(number->AnchoredPosition(), glm::vec2(110, 6));
    EXPECT_EQ(arrow->LocalEuler(), glm::vec3(0, 0, -90));
}

// A grid among the pieces fills its rows from the right and leans right in
// Persian, and goes back in English.
TEST_F(RtlMirrorFixture, AGridFillsFromTheRightInPersian) {
    engine::Object* list = world->CreateUnbuilt("List");
    list->GetTransform()->SetIsRect(true);
    engine::Object* cards = world->CreateObject("Cards");
    cards->GetTransform()->SetIsRect(true);
    cards->GetTransform()->SetParent(list->GetTransform(), false);
    auto* grid = cards->AddComponent<engine::GridLayout>();
    grid->SetChildAlignment(Alignment::UpperLeft);
    list->AddComponent<RtlMirror>();
    world->FinishBuilding(list);
    EXPECT_FALSE(grid->RightToLeft());

    T().SetCurrentLanguage("Iran");
    EXPECT_TRUE(grid->RightToLeft());
    EXPECT_EQ(grid->ChildAlignment(), Alignment::UpperRight);

    T().SetCurrentLanguage("English");
    EXPECT_FALSE(grid->RightToLeft());
    EXPECT_EQ(grid->ChildAlignment(), Alignment::UpperLeft);
}

// A row that lays its own pieces out runs them from the right and leans
// right in Persian, so its first piece stands at the right; English puts it
// back.
TEST_F(RtlMirrorFixture, ARowLaidOutInOrderRunsFromTheRightInPersian) {
    engine::Object* row = world->CreateUnbuilt("Row");
    row->GetTransform()->SetIsRect(true);
    auto* layout = row->AddComponent<engine::HorizontalLayout>();
    layout->SetChildAlignment(Alignment::MiddleLeft);
    auto* mirror = row->AddComponent<RtlMirror>();
    world->FinishBuilding(row);
    EXPECT_FALSE(layout->RightToLeft());

    T().SetCurrentLanguage("Iran");
    EXPECT_TRUE(mirror->Mirrored());
    EXPECT_TRUE(layout->RightToLeft());
    EXPECT_EQ(layout->ChildAlignment(), Alignment::MiddleRight);

    T().UpdateTranslations();
    EXPECT_TRUE(layout->RightToLeft()) << "a second right-to-left change leaves it as it is";

    T().SetCurrentLanguage("English");
    EXPECT_FALSE(layout->RightToLeft());
    EXPECT_EQ(layout->ChildAlignment(), Alignment::MiddleLeft);
}

// A level bar in the row fills from the right in Persian and from the left
// again in English, at the value it holds; an upright bar keeps filling
// upwards.
TEST_F(RtlMirrorFixture, ABarFillsFromTheRightInPersian) {
    engine::Object* row = world->CreateUnbuilt("Row");
    row->GetTransform()->SetIsRect(true);
    auto bar = [&](const char* name, engine::SliderDirection direction) {
        engine::Object* track = world->CreateObject(name);
        track->GetTransform()->SetIsRect(true);
        track->GetTransform()->SetParent(row->GetTransform(), false);
        engine::Object* fill = world->CreateObject("Fill");
        fill->GetTransform()->SetIsRect(true);
        fill->GetTransform()->SetParent(track->GetTransform(), false);
        auto* slider = track->AddComponent<engine::Slider>();
        slider->direction = direction;
        slider->fillRect = fill->GetTransform();
        slider->SetValueWithoutNotify(0.25f);
        return fill->GetTransform();
    };
    engine::Transform* level = bar("Level", engine::SliderDirection::LeftToRight);
    engine::Transform* upright = bar("Upright", engine::SliderDirection::BottomToTop);
    row->AddComponent<RtlMirror>();
    world->FinishBuilding(row);
    EXPECT_EQ(level->AnchorMin().x, 0);
    EXPECT_EQ(level->AnchorMax().x, 0.25f);

    T().SetCurrentLanguage("Iran");
    EXPECT_EQ(level->AnchorMin().x, 0.75f);
    EXPECT_EQ(level->AnchorMax().x, 1);
    EXPECT_EQ(upright->AnchorMin().y, 0);
    EXPECT_EQ(upright->AnchorMax().y, 0.25f);
    // A value set while Persian is shown still grows from the right.
    level->Parent()->GetObject()->GetComponent<engine::Slider>()->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(level->AnchorMin().x, 0.5f);

    T().SetCurrentLanguage("English");
    EXPECT_EQ(level->AnchorMin().x, 0);
    EXPECT_EQ(level->AnchorMax().x, 0.5f);
}

// A row made while Persian is already shown stands reflected from the
// start, about its axis where it has one.
TEST_F(RtlMirrorFixture, RowMadeInPersianStartsReflectedAboutItsAxis) {
    T().SetCurrentLanguage("Iran");
    engine::Object* row = world->CreateUnbuilt("Row");
    row->GetTransform()->SetIsRect(true);
    engine::Transform* caption = Piece(row, "Caption", {0, 0}, {0, 0.5f}, 20, Alignment::MiddleCenter);
    row->AddComponent<RtlMirror>()->axis = 30;
    world->FinishBuilding(row);
    EXPECT_EQ(caption->AnchoredPosition(), glm::vec2(40, 6));
    EXPECT_EQ(caption->GetObject()->GetComponent<engine::Text>()->GetAlignment(), Alignment::MiddleCenter);
}

}  // namespace

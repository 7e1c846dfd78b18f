#include "DrawFixture.h"
#include "engine/render/ContentSizeFitter.h"
#include "engine/render/GridLayout.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutElement.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/RawImage.h"

namespace engine::testing {
namespace {

class Layout : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        canvas = MakeCanvas();
    }
    Object* Child(Object* parent, glm::vec2 preferred, glm::vec2 flexible = {-1, -1}) {
        Object* o = UiChild(parent, "Child", {0, 0}, {10, 10});
        auto* e = o->AddComponent<LayoutElement>();
        e->SetPreferredSize(preferred);
        e->SetFlexibleSize(flexible);
        return o;
    }
    // A child's rectangle in its parent's units, lower-left corner first.
    static Rect RectIn(Object* child) {
        Transform* t = child->GetTransform();
        glm::vec3 p = t->LocalPosition();
        Rect r = t->LocalRect();
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
    Object* canvas = nullptr;
};

TEST_F(Layout, HorizontalRowGivesPreferredSizesAndSharesSpareRoom) {
    Object* row = UiChild(canvas, "Row", {0, 0}, {500, 100});  // x -250..250, y -50..50
    auto* h = row->AddComponent<HorizontalLayout>();
    h->SetPadding({10, 10, 5, 5});
    h->SetSpacing(20);
    h->SetControlChildSize(true, true);
    Object* a = Child(row, {100, 40});
    Object* b = Child(row, {50, 40}, {1, 1});
    Object* hidden = Child(row, {80, 40});
    hidden->SetActive(false);
    Object* c = Child(row, {60, 40});
    LayoutSystem::Run(*canvas);

    // Room 480 - 40 spacing = 440; preferred 210; b takes the spare 230.
    EXPECT_EQ(RectIn(a), (Rect{-240, 5, 100, 40})) << "upper-left by default";
    EXPECT_EQ(RectIn(b), (Rect{-120, -45, 280, 90})) << "flexible in both directions";
    EXPECT_EQ(RectIn(c), (Rect{180, 5, 60, 40}));

    // Short of room, sizes squeeze toward the minimums.
    row->GetTransform()->SetSizeDelta({120, 100});
    LayoutSystem::Run(*canvas);
    EXPECT_LT(RectIn(a).width, 100);
    EXPECT_GE(RectIn(a).width, 0);
}

// Right to left, a row's first child stands at the right end of the block,
// which keeps to the side its alignment gives; a column is left as it is.
TEST_F(Layout, ARightToLeftRowRunsFromTheRight) {
    Object* row = UiChild(canvas, "Row", {0, 0}, {500, 100});  // x -250..250
    auto* h = row->AddComponent<HorizontalLayout>();
    h->SetSpacing(10);
    h->SetRightToLeft(true);
    Object* a = UiChild(row, "A", {0, 0}, {100, 40});
    Object* b = UiChild(row, "B", {0, 0}, {50, 40});
    Object* c = UiChild(row, "C", {0, 0}, {60, 40});
    LayoutSystem::Run(*canvas);
    // A block of 230 against the left edge, filled from its right end.
    EXPECT_EQ(RectIn(a), (Rect{-120, 10, 100, 40}));
    EXPECT_EQ(RectIn(b), (Rect{-180, 10, 50, 40}));
    EXPECT_EQ(RectIn(c), (Rect{-250, 10, 60, 40}));

    h->SetChildAlignment(Alignment::UpperRight);
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(RectIn(a), (Rect{150, 10, 100, 40})) << "the first against the right edge";
    EXPECT_EQ(RectIn(c), (Rect{20, 10, 60, 40}));

    Object* column = UiChild(canvas, "Column", {0, 0}, {300, 400});
    auto* v = column->AddComponent<VerticalLayout>();
    v->SetRightToLeft(true);
    Object* top = UiChild(column, "Top", {0, 0}, {100, 50});
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(RectIn(top), (Rect{-150, 150, 100, 50}));
}

TEST_F(Layout, VerticalColumnAlignsAndAFitterWrapsItsContent) {
    Object* column = UiChild(canvas, "Column", {0, 0}, {300, 400});
    auto* v = column->AddComponent<VerticalLayout>();
    v->SetSpacing(10);
    v->SetChildAlignment(Alignment::MiddleCenter);
    Object* a = UiChild(column, "A", {0, 0}, {100, 50});
    Object* b = UiChild(column, "B", {0, 0}, {200, 30});
    Object* ignored = Child(column, {500, 500});
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutSystem::Run(*canvas);

    // 90 units of children in 400: 155 spare above, centred across.
    EXPECT_EQ(RectIn(a), (Rect{-50, 200 - 155 - 50, 100, 50}));
    EXPECT_EQ(RectIn(b), (Rect{-100, 200 - 155 - 60 - 30, 200, 30}));
    EXPECT_EQ(ignored->GetTransform()->Size(), glm::vec2(10, 10)) << "left alone";

    auto* fit = column->AddComponent<ContentSizeFitter>();
    fit->SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(column->GetTransform()->Size(), glm::vec2(200, 90));
}

// Left to their graphics, a picture asks for its sprite's size and a raw
// texture for nothing.
TEST_F(Layout, GraphicsGiveTheirOwnPreferredSizes) {
    Object* column = UiChild(canvas, "Column", {0, 0}, {10, 10});
    auto* v = column->AddComponent<VerticalLayout>();
    v->SetControlChildSize(true, true);
    column->AddComponent<ContentSizeFitter>()->SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    Object* raw = UiChild(column, "Raw", {0, 0}, {50, 50});
    raw->AddComponent<RawImage>()->SetTexture(
        textures.emplace_back(Texture::FromPixels(8, 8, std::vector<uint8_t>(256, 255))).get());
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(column->GetTransform()->Size(), glm::vec2(0, 0));

    Object* picture = UiChild(column, "Picture", {0, 0}, {10, 10});
    picture->AddComponent<Image>()->SetSprite(SolidSprite({255, 0, 0, 255}, 30, 20, 50));  // 60 x 40 units
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(column->GetTransform()->Size(), glm::vec2(60, 40));
    EXPECT_EQ(RectIn(raw).height, 0);
}

// A fitted row kept no narrower than its parent (a scrolled row in its
// view): a short one spans the parent, so its alignment centres it; a long
// one grows past the parent and starts at its padding.
TEST_F(Layout, AFitterKeptToItsParentCentresAShortRowAndGrowsALongOne) {
    Object* view = UiChild(canvas, "View", {0, 0}, {500, 100});  // x -250..250
    Object* row = UiChild(view, "Row", {0, 0}, {0, 100});
    auto* h = row->AddComponent<HorizontalLayout>();
    h->SetPadding({20, 20, 0, 0});
    h->SetSpacing(10);
    h->SetChildAlignment(Alignment::UpperCenter);
    auto* fit = row->AddComponent<ContentSizeFitter>();
    fit->SetFit(FitMode::PreferredSize, FitMode::Unconstrained);
    fit->SetAtLeastParent(true);
    std::vector<Object*> cells;
    for (int i = 0; i < 2; ++i) cells.push_back(UiChild(row, "Cell", {0, 0}, {100, 40}));
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(row->GetTransform()->Size().x, 500) << "as wide as its parent, not 250";
    // 210 of cells in 460 of room: 125 spare on each side, past the padding.
    EXPECT_EQ(RectIn(cells[0]).x, -250 + 20 + 125);
    EXPECT_EQ(RectIn(cells[1]).x, -250 + 20 + 125 + 110);

    for (int i = 0; i < 4; ++i) cells.push_back(UiChild(row, "Cell", {0, 0}, {100, 40}));
    LayoutSystem::Run(*canvas);
    const float width = 20 + 6 * 100 + 5 * 10 + 20;
    EXPECT_EQ(row->GetTransform()->Size().x, width) << "a long row is as wide as it asks";
    EXPECT_EQ(RectIn(cells[0]).x, -width / 2 + 20) << "the first cell at the padding";

    fit->SetAtLeastParent(false);
    for (size_t i = 2; i < cells.size(); ++i) cells[i]->SetActive(false);
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(row->GetTransform()->Size().x, 250) << "left to itself, a short row is only as wide as it asks";
}

TEST_F(Layout, GridFillsRowsFromTheUpperLeft) {
    Object* grid = UiChild(canvas, "Grid", {0, 0}, {330, 400});
    auto* g = grid->AddComponent<GridLayout>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    std::vector<Object*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(UiChild(grid, "Cell", {0, 0}, {1, 1}));
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(g->Columns(5, 330), 3) << "three fit in 330 with spacing";
    EXPECT_EQ(RectIn(cells[0]), (Rect{-165, 150, 100, 50}));
    EXPECT_EQ(RectIn(cells[2]), (Rect{55, 150, 100, 50}));
    EXPECT_EQ(RectIn(cells[3]), (Rect{-165, 95, 100, 50}));

    g->SetConstraint(GridConstraint::FixedColumnCount, 2);
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(RectIn(cells[2]), (Rect{-165, 95, 100, 50}));
    EXPECT_EQ(LayoutSystem::Measure(*grid).preferred, glm::vec2(210, 160));

    g->SetConstraint(GridConstraint::FixedRowCount, 1);
    EXPECT_EQ(g->Columns(5, 330), 5);
}

// Right to left, a row starts at the right and a short last row keeps to
// the right of the block; leaning right puts the block against the edge.
TEST_F(Layout, ARightToLeftGridFillsRowsFromTheUpperRight) {
    Object* grid = UiChild(canvas, "Grid", {0, 0}, {450, 400});
    auto* g = grid->AddComponent<GridLayout>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridConstraint::FixedColumnCount, 3);
    g->SetRightToLeft(true);
    std::vector<Object*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(UiChild(grid, "Cell", {0, 0}, {1, 1}));
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(RectIn(cells[0]), (Rect{-5, 150, 100, 50}));
    EXPECT_EQ(RectIn(cells[2]), (Rect{-225, 150, 100, 50}));
    EXPECT_EQ(RectIn(cells[3]), (Rect{-5, 95, 100, 50}));

    g->SetChildAlignment(Alignment::UpperRight);
    LayoutSystem::Run(*canvas);
    EXPECT_EQ(RectIn(cells[0]), (Rect{125, 150, 100, 50}));
    EXPECT_EQ(RectIn(cells[1]), (Rect{15, 150, 100, 50}));
    EXPECT_EQ(RectIn(cells[3]), (Rect{125, 95, 100, 50}));
}

TEST_F(Layout, ImagesAskForTheirSpriteSizeAndTheDrawSystemLaysOut) {
    Object* row = UiChild(canvas, "Row", {0, 0}, {600, 200});
    auto* h = row->AddComponent<HorizontalLayout>();
    h->SetControlChildSize(true, true);
    Object* icon = UiChild(row, "Icon", {0, 0}, {1, 1});
    icon->AddComponent<Image>()->SetSprite(SolidSprite({255, 0, 0, 255}, 64, 32));
    EXPECT_TRUE(Draw());
    EXPECT_EQ(icon->GetTransform()->Size(), glm::vec2(64, 32));
    EXPECT_FALSE(Draw()) << "a settled layout does not keep the screen changing";
}

}  // namespace
}  // namespace engine::testing

// What a chest holds, on its shipped template: in Persian each guaranteed
// rarity's count stands before its gem in the reading order (at its left)
// and the rarities run from the right, as the gold row beside them does; in
// English the other way round. And the card a chest reveals, in its frame.
#include <gtest/gtest.h>

#include <string>

#include "../../engine/render/HiddenDisplay.h"
#include "../../foundation/localization/BothLanguages.h"
#include "../../scenes/SceneFixture.h"
#include "../../scenes/ScreenBox.h"
#include "../../scenes/ScreenTypes.h"
#include "economy/chests/Card_OpenChest.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutSystem.h"
#include "engine/runtime/Application.h"
#include "engine/text/Text.h"
#include "foundation/localization/Translator.h"

namespace {

using scenetest::LocalCentreX;
using scenetest::SceneFixture;

struct ChestContents : SceneFixture {
    engine::Object* canvas = nullptr;
    void SetUp() override {
        SceneFixture::SetUp();
        scenetest::RegisterScreenTypes();
        scenes["Empty"] = [this](engine::World& w) {
            canvas = Stage(w);
            w.FinishBuilding(canvas);
        };
        Load("Empty");
    }
};

}  // namespace

TEST_F(ChestContents, InPersianTheGuaranteedCardsReadFromTheRight) {
    using Qirv::Localization::Translator;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        const bool persian = ShowLanguage(language);
        ASSERT_EQ(Translator::Default().CurrentLanguage(), language);
        engine::Object* contents = engine::Instantiate(std::string("Chests/ChestContents"), canvas);
        ASSERT_NE(contents, nullptr);
        Frames(2);
        for (engine::Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
        engine::Object* rare = contents->Find("Rows/Rare");
        engine::Object* epic = contents->Find("Rows/Epic");
        ASSERT_TRUE(rare && epic);
        engine::Object* gem = rare->Find("Pair/Gem");
        engine::Object* count = rare->Find("Pair/Count");
        ASSERT_TRUE(gem && count);
        ASSERT_NE(LocalCentreX(gem), LocalCentreX(count)) << "the rows are laid out";
        EXPECT_EQ(LocalCentreX(gem) > LocalCentreX(count), persian) << "the gem at the reader's start";
        EXPECT_EQ(LocalCentreX(rare) > LocalCentreX(epic), persian) << "the rarest last in the reading order";
        engine::Object::Destroy(contents);
        Frames();
    }
}

// The card a chest reveals, as shipped: its picture stands inside the
// rarity frame's portrait window, and the amount received on the frame's
// name plate, its figures above the plate's rarity line.
TEST_F(ChestContents, ARevealedCardsPictureStandsInTheFramesWindowAndItsAmountOnThePlate) {
    // The figures' shapes come from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    // The window's and the plate's insides on the frame's 300x428 art,
    // from its top left corner.
    struct Span {
        float x0, y0, x1, y1;
    };
    constexpr Span kWindow{28, 40, 272, 284}, kPlate{28, 294, 272, 344.5f};
    engine::Object* made = engine::Instantiate(std::string("Chests/Card_OpenChest"), canvas);
    ASSERT_NE(made, nullptr);
    auto* card = made->GetComponent<Card_OpenChest>();
    ASSERT_NE(card, nullptr);
    card->SetupCard({"Resource.Gold", 300});
    Frames(100);  // the card flies out of the chest and settles
    for (int pass = 0; pass < 2; ++pass) engine::LayoutSystem::Run(*card->GetObject());
    ASSERT_TRUE(card->imgCardBack && card->imgCard && card->txtCount);
    const engine::Rect frame = card->imgCardBack->GetTransform()->WorldRect();
    auto inArt = [&](float x, float y) {
        return glm::vec2{(x - frame.x) * 300 / frame.width, (frame.y + frame.height - y) * 428 / frame.height};
    };
    auto expectWithin = [&](float x0, float y0, float x1, float y1, Span inside, const char* what) {
        const glm::vec2 a = inArt(x0, y1), b = inArt(x1, y0);
        EXPECT_GE(a.x, inside.x0) << what;
        EXPECT_GE(a.y, inside.y0) << what;
        EXPECT_LE(b.x, inside.x1) << what;
        EXPECT_LE(b.y, inside.y1) << what;
    };
    const engine::Rect picture = card->imgCard->GetTransform()->WorldRect();
    expectWithin(picture.x, picture.y, picture.x + picture.width, picture.y + picture.height, kWindow, "the picture");
    engine::MeshBuilder mesh;
    card->txtCount->BuildMesh(mesh);
    ASSERT_FALSE(mesh.vertices.empty()) << "no figures drawn";
    const glm::mat4& toWorld = card->txtCount->GetTransform()->LocalToWorld();
    glm::vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const auto& v : mesh.vertices) {
        const glm::vec4 w = toWorld * glm::vec4(v.x, v.y, 0, 1);
        low = glm::min(low, glm::vec2(w));
        high = glm::max(high, glm::vec2(w));
    }
    expectWithin(low.x, low.y, high.x, high.y, kPlate, "the amount");
}

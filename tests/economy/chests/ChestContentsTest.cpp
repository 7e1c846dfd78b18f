// What a chest holds, on its shipped template: in Persian each guaranteed
// rarity's count stands before its gem in the reading order (at its left)
// and the rarities run from the right, as the gold row beside them does; in
// English the other way round.
#include <gtest/gtest.h>

#include <string>

#include "../../foundation/localization/BothLanguages.h"
#include "../../scenes/SceneFixture.h"
#include "../../scenes/ScreenBox.h"
#include "../../scenes/ScreenTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/LayoutSystem.h"
#include "engine/runtime/Application.h"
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

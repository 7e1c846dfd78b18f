// The chapter list without the screen around it: it holds the remote's
// Return back only while shown, and does without a key input at all; the
// older stage icon's crowns; and the screen's crown bar and chapter number.
#include "../../scenes/SceneFixture.h"

#include "../../engine/core/FieldAccess.h"
#include "data/DataTypes.h"
#include "data/models/BattleModels.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "modes/campaign/CampaignLayer.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/campaign/ChaptersUI.h"
#include "modes/campaign/StageNode.h"
#include "navigation/KeyInput.h"

using namespace scenetest;
using testing_support::SetField;

namespace {

struct ChapterList : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterDataTypes();
        RegisterCampaignTypes();
    }
    ChaptersUI* List() {
        engine::Object* o = world->CreateUnbuilt("ChapterList");
        auto* list = o->AddComponent<ChaptersUI>();
        world->FinishBuilding(o);
        return list;
    }
};

TEST_F(ChapterList, ReturnIsHeldBackOnlyWhileShown) {
    auto* keys = Make<DpadInput::KeyInput>(*world, "KeyInput");
    keys->disableKeys.push_back(DpadInput::DpadKey::Return);  // someone else's
    ChaptersUI* list = List();
    Frames(1);
    EXPECT_EQ(std::count(keys->disableKeys.begin(), keys->disableKeys.end(), DpadInput::DpadKey::Return), 2);
    list->Hide();
    EXPECT_EQ(std::count(keys->disableKeys.begin(), keys->disableKeys.end(), DpadInput::DpadKey::Return), 1);
    list->GetObject()->SetActive(false);  // hidden twice: only its own is taken
    EXPECT_EQ(std::count(keys->disableKeys.begin(), keys->disableKeys.end(), DpadInput::DpadKey::Return), 1);
}

TEST_F(ChapterList, WorksWithoutAKeyInputOrToggles) {
    ChaptersUI* list = List();
    list->LoadChapters(Difficulty::Normal);
    list->FirstLoadChapterModels(Difficulty::Hard);
    list->RefreshChapterItem();
    Frames(2);
    list->Hide();
    list->GetObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(list->GetObject()->ActiveSelf());
    EXPECT_FALSE(list->CanUnlock_HardMode());
}

TEST_F(ChapterList, TheOlderStageIconShowsItsCrowns) {
    engine::Object* o = world->CreateUnbuilt("Icon");
    auto* button = o->AddComponent<engine::Button>();
    auto* icon = o->AddComponent<StageIconUI>();
    world->FinishBuilding(o);
    icon->SetCrown(0);  // no button wired yet: nothing to do
    const engine::TypeInfo* type = icon->Type();
    for (auto& f : type->fields)
        if (f.name == "_btnIcon") *static_cast<engine::Ref<engine::Button>*>(f.at(type->fromHandle(icon))) = button;
    icon->SetCrown(0);
    EXPECT_FALSE(button->Interactable());
    icon->SetCrown(2);
    EXPECT_TRUE(button->Interactable());
    int picked = 0;
    icon->SetSelectedListener([&](StageIconUI*, glm::vec3) { ++picked; });
    icon->SetSelectedListener([&](StageIconUI*, glm::vec3) { picked += 10; });  // replaces the first
    icon->OnSelectClick();
    EXPECT_EQ(picked, 10);

    // Its title and rewards are what it was last given.
    auto* title = world->CreateObject("Title", o)->AddComponent<engine::Text>();
    SetField(icon, "_txtTitle", engine::Ref<engine::Text>(title));
    icon->SetName("Stage 3");
    EXPECT_EQ(title->GetText(), "Stage 3");
    RewardItemModel gold;
    gold._type = RewardItemModel::Type::Gold;
    gold._quantity = 300;
    RewardItemModel glory;
    glory._type = RewardItemModel::Type::Glory;
    glory._quantity = 5;
    icon->SetReward({gold, glory});
    icon->SetReward({glory});
    ASSERT_EQ(icon->Rewards().size(), 1u);
    EXPECT_EQ(icon->Rewards()[0]._type, RewardItemModel::Type::Glory);
    EXPECT_EQ(icon->Rewards()[0]._quantity, 5);
}

}  // namespace

// The map screen's crown bar and chapter number are set by nobody on the
// road, but they still show what they are given.
TEST_F(ChapterList, TheScreensCrownBarAndChapterNumberShowWhatTheyAreGiven) {
    engine::Object* o = world->CreateUnbuilt("Screen");
    auto* slider = world->CreateUnbuilt("Crown", o)->AddComponent<engine::Slider>();
    auto* number = world->CreateUnbuilt("Number", o)->AddComponent<engine::Text>();
    auto* layer = o->AddComponent<CampaignLayer>();
    SetField(layer, "_sliCrown", engine::Ref<engine::Slider>(slider));
    SetField(layer, "_txtChapter", engine::Ref<engine::Text>(number));
    world->FinishBuilding(o);
    for (float percent : {0.4f, 1.f, 0.f}) {
        layer->SetCrownPercent(percent);
        EXPECT_FLOAT_EQ(slider->Value(), percent);
    }
    layer->SetChapterNumber(7);
    EXPECT_EQ(number->GetText(), "7");
    layer->SetChapterNumber(10);
    EXPECT_EQ(number->GetText(), "10");
}

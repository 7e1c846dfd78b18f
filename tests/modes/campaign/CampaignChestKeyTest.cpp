// Down on the campaign map shows the chapter chest to a remote player, only
// while the map itself holds the focus, and not while the walkthrough waits
// for some other control (the chest's close control would be held back as
// well, and the player stuck behind it).
#include "../../navigation/NavFixture.h"

#include "foundation/tutorial/TutorialGate.h"
#include "modes/campaign/CampaignChestKey.h"
#include "navigation/DpadMap.h"

namespace navtest {
namespace {

struct CampaignChestKeyTest : NavFixture {
    DpadMap* map = nullptr;
    CampaignChestKey* chestKey = nullptr;
    int opened = 0;

    void SetUp() override {
        NavFixture::SetUp();
        Qirv::Tutorial::TutorialGate::Reset();
        MakeScene();
        Object* o = world->CreateUnbuilt("Map");
        std::vector<engine::Ref<DpadMapElement>> list;
        for (int i = 0; i < 2; ++i) {
            Object* e = world->CreateObject("Stage" + std::to_string(i), o);
            e->GetTransform()->SetPosition({float(i), 1, 0});
            auto* el = e->AddComponent<DpadMapElement>();
            SetField(el, "size", glm::vec2(0.5f, 0.5f));
            list.emplace_back(el);
        }
        map = o->AddComponent<DpadMap>();
        map->SetDpadMapElements(list);
        world->FinishBuilding(o);
        Object* k = world->CreateUnbuilt("ChapterChest");
        chestKey = k->AddComponent<CampaignChestKey>();
        SetRef(chestKey, "_map", map);
        chestKey->onDown.AddListener([this] { ++opened; });
        world->FinishBuilding(k);
        Frames(3);
        ASSERT_EQ(manager->Current(), map);
    }
    void TearDown() override {
        Qirv::Tutorial::TutorialGate::Reset();
        NavFixture::TearDown();
    }
};

TEST_F(CampaignChestKeyTest, DownOnTheMapOpensTheChestUnlessTheWalkthroughWaitsForAnotherControl) {
    Press(Key::Down);
    EXPECT_EQ(opened, 1);

    Object* overlay = world->CreateObject("TutorialCanvas");
    Qirv::Tutorial::TutorialGate::SetOverlay(overlay);
    int accepted = 0;
    Qirv::Tutorial::TutorialGate::WaitForButtonTouch("Stage 1", [&] { ++accepted; });
    Press(Key::Down);
    EXPECT_EQ(opened, 1) << "the walkthrough waits for a stage, so the chest stays shut";
    EXPECT_EQ(Qirv::Tutorial::TutorialGate::WaitingMessage(), "Stage 1");

    // Awaiting the chest's own control, Down is that press and ends the wait.
    Qirv::Tutorial::TutorialGate::WaitForButtonTouch("btnOpen", [&] { ++accepted; });
    Press(Key::Down);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(Qirv::Tutorial::TutorialGate::WaitingMessage().empty());
}

TEST_F(CampaignChestKeyTest, DownElsewhereIsLeftAlone) {
    chestKey->GetObject()->SetActive(false);
    Press(Key::Down);
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace navtest

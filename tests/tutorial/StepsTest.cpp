// Steps that reach into other screens: the scene loader hears only its own
// scene, once; the HUD step changes the HUD only when told; the fixed
// chest's step marks its package claimed at once and leaves its chest's
// information without a close control, and its Open goes on to the opening.
#include "../scenes/SceneFixture.h"

#include "../scenes/ScreenTypes.h"

#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "data/records/RewardCacheData.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "engine/anim/Animator.h"
#include "scenes/BaseController.h"
#include "scenes/hud/MainHud.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/SceneSteps.h"
#include "tutorial/TutorialTypes.h"
#include "tutorial/UnlockFixedChestAction.h"

using namespace scenetest;

namespace {

struct TutorialSteps : SceneFixture {
    std::vector<std::unique_ptr<engine::AnimatorController>> owned;

    void SetUp() override {
        SceneFixture::SetUp();
        RegisterScreenTypes();
        RegisterTutorialTypes();
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
    }
    /// Plays a one-state machine holding `step` on a new object kept across
    /// scenes; `before` sees the animator's own copy of the step first.
    engine::Animator* Enter(std::shared_ptr<engine::StateMachineBehaviour> step,
                            std::function<void(engine::Animator&)> before = {}) {
        auto machine = std::make_unique<engine::AnimatorController>();
        machine->AddState("Only", nullptr).behaviours.push_back(std::move(step));
        Object* o = world->CreateObject("Machine");
        engine::Object::DontDestroyOnLoad(o);
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController(machine.get());
        owned.push_back(std::move(machine));
        if (before) before(*animator);
        Frames(2);
        return animator;
    }
};

TEST_F(TutorialSteps, TheSceneLoaderHearsOnlyItsOwnSceneAndOnce) {
    UseTable({{SceneType::City, "TestCity"}, {SceneType::Campaign, "TestCampaign"}});
    auto withController = [](engine::World& w) { Make<BaseController>(w, "Controller"); };
    scenes["TestCity"] = withController;
    scenes["TestCampaign"] = withController;
    SceneStackManager::Instance().PushScene(SceneType::City, nullptr);
    Frames(2);

    auto step = std::make_shared<LoadSceneAction>();
    step->targetScene = SceneType::Campaign;
    int heard = 0;
    Enter(step, [&](engine::Animator& a) {
        LoadSceneAction* own = a.GetBehaviour<LoadSceneAction>();
        ASSERT_NE(own, nullptr);
        own->_onSceneLoaded.AddListener([&] { ++heard; });
        own->OnSceneLoaded(SceneType::City);  // not its scene
        EXPECT_EQ(heard, 0);
    });
    Frames(3);
    EXPECT_EQ(world->ActiveScene().name, "TestCampaign");
    EXPECT_EQ(heard, 1);
    // The city again, then the campaign map again: the step has stopped listening.
    SceneStackManager::Instance().PushScene(SceneType::City, nullptr);
    Frames(2);
    SceneStackManager::Instance().PushScene(SceneType::Campaign, nullptr);
    Frames(2);
    EXPECT_EQ(heard, 1);
}

TEST_F(TutorialSteps, TheHudStepChangesTheHudOnlyWhenTold) {
    auto* hud = Make<MainHud>(*world, "HUD");
    hud->NormalFlag = MainHudDisplayFlag::ShowOnlyResource;
    hud->SetDisplayFlag(MainHudDisplayFlag::ShowOnlyResource);
    auto step = std::make_shared<SetMainHudFlagAction>();
    step->NormalFlag = MainHudDisplayFlag::Bar_Gold;
    step->PopupFlag = MainHudDisplayFlag::Hidden;
    step->_invokeOnEnter = false;
    Enter(step);
    EXPECT_EQ(hud->DisplayFlag(), MainHudDisplayFlag::ShowOnlyResource);
    EXPECT_EQ(hud->NormalFlag, MainHudDisplayFlag::ShowOnlyResource);
    step->OnActive();
    EXPECT_EQ(hud->DisplayFlag(), MainHudDisplayFlag::Bar_Gold);
    EXPECT_EQ(hud->NormalFlag, MainHudDisplayFlag::Bar_Gold);
    EXPECT_EQ(hud->PopupFlag, MainHudDisplayFlag::Hidden);
    EXPECT_EQ(hud->ChinaFlag, MainHudDisplayFlag::Bar_Gold);
}

TEST_F(TutorialSteps, TheFixedChestIsClaimedAtOnceAndItsInformationOnlyOpens) {
    Object* canvas = Stage(*world);
    world->FinishBuilding(canvas);
    Player* player = Player::Create("DefaultPlayer");
    player->ResetData();
    auto step = std::make_shared<UnlockFixedChestAction>();
    step->targetChest = "Chest.Fire.1";
    step->targetPackage = "Pack.Gold.0";
    Enter(step);
    auto marker = player->Data().Get<RewardCacheData>("Pack.Gold.0");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->Claimed);
    std::vector<Popup_ChestInfo*> infos = world->FindObjectsOfType<Popup_ChestInfo>();
    ASSERT_EQ(infos.size(), 1u);
    ASSERT_NE(infos[0]->CloseButton(), nullptr);
    EXPECT_FALSE(infos[0]->CloseButton()->GetObject()->ActiveSelf());
    EXPECT_EQ(infos[0]->ChestId(), "Chest.Fire.1");
    Frames(30);
    infos[0]->OpenChest();
    Frames(5);
    std::vector<Popup_OpenChest*> openings = world->FindObjectsOfType<Popup_OpenChest>();
    EXPECT_EQ(openings.size(), 1u);
}

}  // namespace

// The battle scene's controller: the behaviour of each kind of battle, the
// scene each kind returns to (the city until the tutorial is done, then the
// chapter's map), Retry for a campaign only, and the camera of a narrow
// screen.
#include <any>

#include "BattleHudFixture.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "modes/battle/BattleController.h"

using battlehudtest::BattleHudFixture;

namespace {

// Loads an Arena scene holding one BattleController, then stands in for each scene an exit can
// lead to with a stage that only notes its name. A test calls an exit on the controller, runs two
// frames and reads from loaded where the game went.
struct Controller : BattleHudFixture {
    // Set anew whenever the Arena scene is built, so a test that has left the arena loads it again
    // before using this pointer.
    BattleController* controller = nullptr;
    // Destination scenes in the order they were built. Arena is not noted, so an empty list means
    // no exit took place.
    std::vector<std::string> loaded;

    void SetUp() override {
        BattleHudFixture::SetUp();
        // The names given here must match the keys of scenes below.
        UseTable({{SceneType::BattleArena, "Arena"},
                  {SceneType::City, "City"},
                  {SceneType::Campaign, "Campaign"},
                  {SceneType::StageInfo, "StageInfo"}});
        scenetest::SceneFixture::Make<DataManagement>(*world, "Data");
        scenes["Arena"] = [this](engine::World& w) {
            engine::Object* root = Stage(w);
            controller = w.CreateUnbuilt("Controller", root)->AddComponent<BattleController>();
            w.FinishBuilding(root);
        };
        // The builders run long after this loop has ended, so name is captured by value; it points
        // at a literal, which lives on.
        for (const char* name : {"City", "Campaign", "StageInfo"})
            scenes[name] = [this, name](engine::World& w) {
                loaded.emplace_back(name);
                w.FinishBuilding(Stage(w));
            };
        Load("Arena");
        // A fatal failure in SetUp skips the test body, so the tests use controller without
        // checking it.
        ASSERT_NE(controller, nullptr);
    }
    BattleDataManager& Record() { return *DataManagement::Instance()->GetBattleDataManager(); }
};

}  // namespace

TEST_F(Controller, EachKindOfBattleHasItsBehaviour) {
    EXPECT_NE(dynamic_cast<BattleBehaviour_Tutorial*>(controller->GetBattleBehaviour(BattleType::Tutorial)), nullptr);
    EXPECT_NE(dynamic_cast<BattleBehaviour_Campaign*>(controller->GetBattleBehaviour(BattleType::Campaign)), nullptr);
    // The names cross here: Arena gets the Conquest behaviour, while Conquer gets the Adventure
    // one.
    EXPECT_NE(dynamic_cast<BattleBehaviour_Conquest*>(controller->GetBattleBehaviour(BattleType::Arena)), nullptr);
    EXPECT_NE(dynamic_cast<BattleBehaviour_BattleEvent*>(controller->GetBattleBehaviour(BattleType::Event)), nullptr);
    EXPECT_NE(dynamic_cast<BattleBehaviour_Adventure*>(controller->GetBattleBehaviour(BattleType::Conquer)), nullptr);
    EXPECT_NE(dynamic_cast<BattleBehaviour_KingChallenge*>(controller->GetBattleBehaviour(BattleType::KingChallenge)),
              nullptr);
    // These kinds have no behaviour and yield null, so a caller has to check the answer.
    for (BattleType none : {BattleType::Test, BattleType::TestMultitime, BattleType::Training, BattleType::TestBalance,
                            BattleType::Friendly, BattleType::ClanBoss})
        EXPECT_EQ(controller->GetBattleBehaviour(none), nullptr) << int(none);
}

TEST_F(Controller, ACampaignReturnsToTheCityUntilTheTutorialIsDone) {
    // The new game's template has no String.Tutorial entry, so the tutorial counts as not done.
    Player* player = NewGame();
    // Set before the first exit, so the city is chosen although a chapter is known. The second
    // exit relies on the same record.
    Record().SetCampaignId("Campaign.2");
    controller->ExitBattle(BattleType::Campaign);
    Frames(2);
    ASSERT_EQ(loaded, std::vector<std::string>{"City"});
    EXPECT_EQ(SceneStackManager::Instance().Bundle(), nullptr);

    Load("Arena");
    player->SetString("String.Tutorial", "done");
    controller->ExitBattle(BattleType::Campaign);
    Frames(2);
    ASSERT_EQ(loaded.back(), "Campaign");
    const BundlePtr& bundle = SceneStackManager::Instance().Bundle();
    ASSERT_NE(bundle, nullptr);
    const auto* parts = bundle->As<std::vector<std::any>>();
    ASSERT_NE(parts, nullptr);
    ASSERT_EQ(parts->size(), 2u);
    // any_cast wants the exact type stored: a bare character pointer in place of the std::string
    // would throw.
    EXPECT_EQ(std::any_cast<std::string>((*parts)[0]), "Campaign.2");
    EXPECT_TRUE(std::any_cast<bool>((*parts)[1]));
}

TEST_F(Controller, RetryOffersACampaignStageAgainAndNothingElse) {
    for (BattleType other : {BattleType::Arena, BattleType::Conquer, BattleType::Event}) {
        controller->ExitAndReplayBattle(other);
        // Frames run after each call, so a scene change that comes late would still be caught by
        // the check for an empty list.
        Frames(2);
    }
    EXPECT_TRUE(loaded.empty());
    controller->ExitAndReplayBattle(BattleType::Campaign);
    Frames(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"StageInfo"});
    EXPECT_EQ(SceneStackManager::Instance().Bundle(), nullptr);
}

TEST_F(Controller, ANarrowScreenGetsTheTallerCamera) {
    EXPECT_TRUE(BattleController::IsNarrowScreen(1440, 1080));
    EXPECT_TRUE(BattleController::IsNarrowScreen(1024, 768));
    // 1340 by 1000 is 1.34, just over 4:3 (1.333), so the limit lies between the two and 4:3
    // itself counts as narrow.
    EXPECT_FALSE(BattleController::IsNarrowScreen(1340, 1000));
    EXPECT_FALSE(BattleController::IsNarrowScreen(1920, 1080));
}

// The window's own shape decides, as the battle wakes: a 4:3 window gets the
// taller view, a wide one keeps the scene's camera.
TEST_F(Controller, TheWindowShapeChoosesTheCameraWhenTheBattleWakes) {
    struct Case {
        int width, height;
        float expected;
    };
    for (Case c : {Case{1024, 768, 4.8f}, Case{1920, 1080, 5.4f}}) {
        // The size is set before the load because the shape is read as the controller wakes.
        engine::Screen::SetSize(c.width, c.height);
        // Replaces the builder from SetUp, whose scene has no camera.
        scenes["Arena"] = [this](engine::World& w) {
            engine::Object* root = Stage(w);
            engine::Camera* camera = w.CreateUnbuilt("Main Camera", root)->AddComponent<engine::Camera>();
            // 5.4 is also the value expected at 1920 by 1080, which shows that a wide window
            // leaves it alone, while 1024 by 768 brings it to 4.8.
            camera->SetOrthographicSize(5.4f);
            controller = w.CreateUnbuilt("Controller", root)->AddComponent<BattleController>();
            w.FinishBuilding(root);
        };
        Load("Arena");
        ASSERT_NE(engine::Camera::Main(), nullptr);
        EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), c.expected) << c.width << "x" << c.height;
    }
    // The screen size is shared by all tests, so the usual one is put back.
    engine::Screen::SetSize(1280, 720);
}

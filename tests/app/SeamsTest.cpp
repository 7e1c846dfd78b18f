// The upward calls the game connects at start: hero models number
// themselves from the battle's counter, and shortfalls are asked in the
// confirm pop-up; the HUD asks the tutorial whether its flow has ended,
// and a tutorial stage's pointer whether a tutorial arrow shows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Game.h"
#include "battle/UID.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/economy/CurrencyPrompts.h"
#include "data/player/Player.h"
#include "data/records/QuestData.h"
#include "data/root/DataManagement.h"
#include "data/server/ServerActionController.h"
#include "economy/quests/QuestManager.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "foundation/json/JsonReader.h"
#include "foundation/utility/Formatter.h"
#include "modes/campaign/StageNode.h"
#include "scenes/BuildVersion.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/hud/HudScreens.h"
#include "services/servers/ServerConfigManager.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialMapArrow.h"

TEST(Seams, HeroModelsTakeTheBattlesIdsAndShortfallsAreAsked) {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    ASSERT_TRUE(dir);
    ASSERT_TRUE(engine::Resources::Mount(dir));
    vellmark::RegisterTypes();
    vellmark::ConnectSeams();
    EXPECT_EQ(CurrencyPrompts::Installed(), &ConfirmCurrencyPrompts::Shared());
    {
        engine::World world;
        engine::Object* o = world.CreateUnbuilt("DataManagement");
        auto* root = o->AddComponent<DataManagement>();
        world.FinishBuilding(o);
        CardAsset::Cache().Load();
        CharacterAsset::LoadBundle();
        for (int i = 0; i < 30 && !CharacterAsset::CacheBundle().Bundle(); ++i) world.Step(1.0 / 30);
        const int before = UID::GenerateId();
        auto model = root->CreateHeroModel("General.Inf.Caldor", 1);
        ASSERT_TRUE(model) << "the general is shipped";
        EXPECT_EQ(model->_id, before + 1);
        EXPECT_EQ(UID::GenerateId(), before + 2);
    }
    CardAsset::Cache().Reset();
    CharacterAsset::CacheBundle().Reset();
    CharacterAsset::ObjectBundle().Reset();
    CurrencyPrompts::Install(nullptr);
    DataManagement::SetOnWake(nullptr);
    engine::Resources::Reset();
}

// The HUD's plus buttons wait for the scripted tutorial's flow to end; with
// no tutorial controller in the game there is nothing to wait for.
TEST(Seams, TheHudWaitsForTheTutorialFlowWhileThereIsOne) {
    vellmark::RegisterTypes();
    vellmark::ConnectSeams();
    TutorialController::ResetDefault();
    EXPECT_TRUE(HudScreens::TutorialFlowEnded());
    {
        engine::World world;
        engine::Object* o = world.CreateUnbuilt("TutorialFlow");
        auto* flow = o->AddComponent<TutorialController>();
        world.FinishBuilding(o);
        EXPECT_FALSE(HudScreens::TutorialFlowEnded());
        flow->EndFlow();
        EXPECT_TRUE(HudScreens::TutorialFlowEnded());
    }
    TutorialController::ResetDefault();
    HudScreens::Reset();
}

// A tutorial stage's pointer on the campaign map gives way to the
// tutorial's overlay arrow and to its arrow on the map while either shows.
TEST(Seams, AStagePointerGivesWayToTheTutorialsArrows) {
    vellmark::RegisterTypes();
    vellmark::ConnectSeams();
    ASSERT_TRUE(StageNode::tutorialArrowShowing);
    TutorialCanvas::ResetDefault();
    EXPECT_FALSE(StageNode::tutorialArrowShowing());
    {
        engine::World world;
        engine::Object* o = world.CreateUnbuilt("TutorialCanvas");
        engine::Object* pointer = world.CreateUnbuilt("Arrow", o);
        o->AddComponent<TutorialCanvas>()->arrow = engine::Ref<engine::Object>(pointer);
        engine::Object* m = world.CreateUnbuilt("MapArrow");
        auto* mapArrow = m->AddComponent<TutorialMapArrow>();
        world.FinishBuilding(o);
        world.FinishBuilding(m);
        ASSERT_EQ(TutorialCanvas::Default(), o->GetComponent<TutorialCanvas>());
        ASSERT_EQ(TutorialMapArrow::Default(), mapArrow);
        pointer->SetActive(false);
        EXPECT_FALSE(StageNode::tutorialArrowShowing()) << "the map arrow hides itself when made";
        pointer->SetActive(true);
        EXPECT_TRUE(StageNode::tutorialArrowShowing());
        pointer->SetActive(false);
        m->SetActive(true);
        EXPECT_TRUE(StageNode::tutorialArrowShowing());
    }
    TutorialCanvas::ResetDefault();
    StageNode::tutorialArrowShowing = nullptr;
    HudScreens::Reset();
}

// A quest that a server action rewrites reaches the screens that show
// quests through the run's quest manager.
TEST(Seams, AServerQuestUpdateIsAnnouncedToTheQuestScreens) {
    vellmark::RegisterTypes();
    vellmark::ConnectSeams();
    Player::Create("SeamsQuestPlayer");
    {
        engine::World world;
        engine::Object* o = world.CreateUnbuilt("Quests");
        auto* quests = o->AddComponent<QuestManager>();
        world.FinishBuilding(o);
        ASSERT_EQ(QuestManager::Instance(), quests);
        std::vector<std::string> heard;
        quests->AddOnQuestChangedListener(nullptr, [&](const std::string& id) { heard.push_back(id); });
        Qirv::Json::JsonReader list(
            R"([{"Type":"Update.Quest","Id":"Quest.Daily.2","Value":{"Key":"Win","TargetValue":3,"Value":1}}])");
        ServerActionController::RunActions(&list);
        ASSERT_TRUE(Player::GetData<QuestData>("Quest.Daily.2"));
        EXPECT_EQ(heard, std::vector<std::string>{"Quest.Daily.2"});
    }
    Player::ClearDefaultData(false);
}

// A player's shown name loses its generated suffix, and the server's
// version check reads this client's build from the shipped build asset.
TEST(Seams, NamesLoseTheirSuffixAndTheVersionCheckReadsTheBuildAsset) {
    vellmark::RegisterTypes();
    vellmark::ConnectSeams();
    EXPECT_EQ(Qirv::Utility::Formatter::DeleteNameSuffix("Aldric _a1b2c3"), "Aldric");
    EXPECT_EQ(Qirv::Utility::Formatter::DeleteNameSuffix("Ava"), "");

    auto build = std::make_unique<BuildVersion>();
    build->SetBundleVersionCode(42);
    engine::Resources::Add(std::move(build), "VERSION_ANDROID");
    {
        ServerConfigManager config;
        const Qirv::Json::JsonReader json(R"({"CLIENT": {"ANDROID": {"MinAcceptedBuild": 40}}})");
        config.GetVersion_Android(json);
        EXPECT_EQ(config.ClientBuild, 42);
        EXPECT_FALSE(config.ClientUpdateNeeded());
        config.GetVersion_IOS(json);
        EXPECT_EQ(config.ClientBuild, 0) << "no build asset for that platform";
    }
    Qirv::Utility::Formatter::SetDisplayNameRule(nullptr);
    ServerConfigManager::SetBuildReader({});
    engine::Resources::Reset();
}

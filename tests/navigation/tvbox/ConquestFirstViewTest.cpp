// The shipped conquest map at the four window shapes the game is made for.
// As the map first shows in a conquest's first battles, each stronghold's
// mark (the rectangle the remote's ring takes, its number plate and score
// within it) lies either wholly off the screen or wholly on it, and the one
// in play is clear of the score, the buttons at the left, the purse, the
// way back and the preview of the stronghold in view; and with all eight
// open, each stronghold the remote walks to comes to rest on the screen
// clear of them. The remote's focus frame and the map's ring take the
// stronghold's mark exactly.
#include "../../modes/campaign/CampaignScene.h"
#include "../../scenes/SceneFixture.h"
#include "MapOnScreen.h"

#include <fmt/format.h>

#include "data/player/Player.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/LayoutSystem.h"
#include "foundation/json/JsonParser.h"
#include "modes/conquest/ChapterMap_Conquer.h"
#include "modes/conquest/ConquerController.h"
#include "modes/conquest/ConquerLayer.h"
#include "modes/conquest/ConquerManager.h"
#include "modes/conquest/ConquerTypes.h"
#include "navigation/tvbox/TvBox_NavigationStage.h"
#include "scenes/info/InfoTypes.h"

using namespace scenetest;

namespace {

using maptest::Box;
using maptest::kSizes;
using maptest::OnScreen;

struct ConquestFirstView : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        campaigntest::RegisterCampaignSceneTypes();
        RegisterConquerTypes();
        RegisterInfoTypes();  // the information pop-ups
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        Load("Loading", 3);
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
    }

    /// The conquest map entered with the strongholds before `open` won and
    /// `open` the one in play, so that the map first shows it.
    ConquerController* Enter(int open) {
        Player* player = Player::Default() ? Player::Default() : Player::Create("DefaultPlayer");
        player->ResetData();
        for (int stage = 1; stage <= ConquerManager::kStageCount; ++stage)
            player->Data().Set(ConquerManager::StageId(stage),
                               Qirv::Json::JsonParser::Parse<ConquerProgressData>(fmt::format(
                                   R"({{"Score":{},"TroopSize":8,"EnvironmentId":"Environment.Desert.Default"}})",
                                   stage < open ? 3 : 0)));
        BaseController::Controller()->LoadScene(SceneType::Conquer, false, nullptr);
        Frames(45);
        return dynamic_cast<ConquerController*>(BaseController::Controller());
    }

    /// The panels laid over the map, where they stand now.
    static std::vector<std::pair<std::string, Box>> Panels(ConquerController* c) {
        static const char* panels[] = {"ScorePanel",
                                       "Buttons/btnReset",
                                       "Buttons/btnInfo",
                                       "Buttons/btnLeaderboard",
                                       "Buttons/btnRewards",
                                       "PreviewCard/RewardPanel",
                                       "PreviewCard/EnemyBar",
                                       "HUD/Level",
                                       "HUD/Gold",
                                       "HUD/Diamond",
                                       "HUD/BackToCity"};
        // The button column places its buttons as the screen is drawn.
        engine::LayoutSystem::Run(*c->GetObject());
        std::vector<std::pair<std::string, Box>> shown;
        for (const char* path : panels) {
            engine::Object* o = c->GetObject()->Find(path);
            EXPECT_NE(o, nullptr) << path;
            if (o && o->ActiveInHierarchy()) shown.emplace_back(path, OnScreen(o));
        }
        EXPECT_GE(shown.size(), 10u) << "the panels the map is laid out around";
        return shown;
    }

    static void ExpectClear(const Box& mark, const Box& screen, const std::vector<std::pair<std::string, Box>>& panels,
                            int stage) {
        EXPECT_TRUE(mark.Within(screen)) << "stronghold " << stage << " is cut by the screen's edge";
        for (const auto& [path, box] : panels)
            EXPECT_FALSE(mark.Meets(box)) << "stronghold " << stage << " lies under " << path;
    }
};

TEST_F(ConquestFirstView, TheFirstViewShowsEveryStrongholdInSightWhole) {
    for (glm::ivec2 size : kSizes) {
        engine::Screen::SetSize(size.x, size.y);
        const Box screen{0, 0, float(size.x), float(size.y)};
        // A conquest's first battles: the first, second or third stronghold in play.
        for (int open = 1; open <= 3; ++open) {
            SCOPED_TRACE(fmt::format("stronghold {} in play at {}x{}", open, size.x, size.y));
            ConquerController* c = Enter(open);
            ASSERT_NE(c, nullptr);
            ChapterMap_Conquer* map = c->ChapterMap();
            ASSERT_NE(map, nullptr);
            ASSERT_EQ(map->CurrentFocusedStage(), map->StageNodes()[size_t(open - 1)].Get());
            ExpectClear(OnScreen(map->CurrentFocusedStage()), screen, Panels(c), open);
            for (size_t i = 0; i < map->StageNodes().size(); ++i) {
                const Box mark = OnScreen(map->StageNodes()[i].Get());
                EXPECT_TRUE(!mark.Meets(screen) || mark.Within(screen))
                    << "stronghold " << i + 1 << " is cut by the screen's edge";
            }
        }
    }
}

TEST_F(ConquestFirstView, EveryStrongholdTheRemoteWalksToRestsClearOfThePanels) {
    for (glm::ivec2 size : kSizes) {
        engine::Screen::SetSize(size.x, size.y);
        const Box screen{0, 0, float(size.x), float(size.y)};
        // All eight open; the walk starts on the last and goes round.
        ConquerController* c = Enter(ConquerManager::kStageCount);
        ASSERT_NE(c, nullptr);
        ChapterMap_Conquer* map = c->ChapterMap();
        ASSERT_NE(map, nullptr);
        auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
        for (int stage = 1; stage <= ConquerManager::kStageCount; ++stage) {
            SCOPED_TRACE(fmt::format("stronghold {} at {}x{}", stage, size.x, size.y));
            nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Right);
            Frames(40);
            ASSERT_EQ(nav->CurrentIndex(), stage - 1);
            ExpectClear(OnScreen(map->StageNodes()[size_t(stage - 1)].Get()), screen, Panels(c), stage);
        }
    }
}

TEST_F(ConquestFirstView, TheFocusFrameAndTheRingFitTheStrongholdAtEveryWindowShape) {
    for (glm::ivec2 size : kSizes) {
        engine::Screen::SetSize(size.x, size.y);
        ConquerController* c = Enter(3);
        ASSERT_NE(c, nullptr);
        ChapterMap_Conquer* map = c->ChapterMap();
        ASSERT_NE(map, nullptr);
        auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
        engine::Object* ring = nav->DpadMapCampaign()->GetObject()->Find("Ring");
        ASSERT_NE(ring, nullptr);
        // The stronghold in play as the map opens, then the one won before it.
        for (int stage : {3, 2}) {
            SCOPED_TRACE(fmt::format("stronghold {} at {}x{}", stage, size.x, size.y));
            if (stage != 3) {
                nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Left);
                Frames(40);
            }
            ASSERT_EQ(nav->CurrentStageNode(), map->StageNodes()[size_t(stage - 1)].Get());
            const Box mark = OnScreen(nav->CurrentStageNode());
            const std::optional<Box> frame = maptest::FocusFrameOnScreen();
            ASSERT_TRUE(frame.has_value());
            EXPECT_TRUE(frame->Matches(mark)) << "the focus frame stands at " << *frame << ", the mark at " << mark;
            EXPECT_TRUE(OnScreen(ring).Matches(mark))
                << "the ring stands at " << OnScreen(ring) << ", the mark at " << mark;
        }
    }
}

}  // namespace

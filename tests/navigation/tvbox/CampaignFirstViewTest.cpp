// The shipped campaign's maps at the four window shapes the game is made
// for. As a pointer player first sees each chapter, a stage's mark (the
// rectangle the remote's ring takes) lies either wholly off the screen or
// wholly on it, clear of the counters, the chapter chest and its button,
// the map's buttons and plate, the preview of the stage in view and the
// place where a deed's notice passes (itself clear of those controls); and
// each stage the remote walks to comes to rest on the screen clear of them;
// while it walks the road of the first view, the stages above that view do
// not peek in, cut by the top edge.
#include "../../scenes/SceneFixture.h"

#include "../../modes/campaign/CampaignScene.h"

#include <functional>

#include <fmt/format.h>

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "economy/quests/QuestTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LayoutSystem.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/campaign/CampaignController.h"
#include "modes/campaign/CampaignLayer.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/campaign/ChapterMap.h"
#include "modes/campaign/StageNode.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "navigation/DpadMap.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "navigation/tvbox/TvBox_NavigationStage.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Within(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

Box Around(std::initializer_list<glm::vec2> points) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (glm::vec2 p : points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

struct CampaignFirstView : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        campaigntest::RegisterCampaignSceneTypes();
        RegisterQuestTypes();  // the deeds' notices
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        Load("Loading", 3);
    }
    void TearDown() override {
        CampaignData::CampaignCache().Reset();
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
    }

    /// The campaign map entered with `lastStage` as the stage last played.
    CampaignController* Enter(const char* lastStage = "Campaign.1.Stage.0") {
        Player* player = Player::Create("DefaultPlayer");
        player->ResetData();
        DataManagement::Instance()->GetBattleDataManager()->SetStageId(lastStage);
        BaseController::Controller()->LoadScene(SceneType::Campaign, false, nullptr);
        Frames(15);
        // The deeds' notices, which come along from the city, with one
        // notice held where it shows (its clip would take it away).
        notices = engine::Instantiate("Quests/AchievementNotices");
        deedNotice = notices ? engine::Instantiate("Quests/AchievementNotice", notices->Find("List")) : nullptr;
        EXPECT_NE(deedNotice, nullptr);
        if (deedNotice) {
            deedNotice->SetActive(true);
            deedNotice->GetComponent<engine::Animator>()->SetEnabled(false);
        }
        return dynamic_cast<CampaignController*>(BaseController::Controller());
    }
    engine::Object* notices = nullptr;
    engine::Object* deedNotice = nullptr;
    static constexpr const char* kDeedNotice = "the deeds' notice";

    /// A control's rectangle on the screen, in pixels from the top left.
    static Box OnScreen(engine::Object* o) {
        engine::Canvas* canvas = o->GetComponentInParent<engine::Canvas>();
        glm::vec3 c[4];
        o->GetTransform()->WorldCorners(c);
        return Around({canvas->WorldToScreen(c[0]), canvas->WorldToScreen(c[1]), canvas->WorldToScreen(c[2]),
                       canvas->WorldToScreen(c[3])});
    }
    /// A stage's mark on the screen.
    static Box OnScreen(StageNode* node) {
        engine::Camera* camera = engine::Camera::Main();
        const glm::vec3 at = node->GetTransform()->Position();
        const glm::vec2 half = node->GetComponent<DpadInput::DpadMapElement>()->Size() * 0.5f;
        return Around({camera->WorldToScreen(at + glm::vec3(-half.x, -half.y, 0)),
                       camera->WorldToScreen(at + glm::vec3(half.x, half.y, 0))});
    }

    static constexpr glm::ivec2 kSizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2400, 1080}};

    /// The controls laid over the map, and a deed's notice, where they
    /// stand now.
    std::vector<std::pair<std::string, Box>> Hud(CampaignController* c) {
        static const char* controls[] = {"HUD/Level",
                                         "HUD/Gold",
                                         "HUD/Diamond",
                                         "HUD/BackToCity",
                                         "HUD/Chapter",
                                         "ChapterPlate",
                                         "PreviewCard/RewardPanel",
                                         "PreviewCard/EnemyBar",
                                         "ChapterChest/Chest",
                                         "ChapterChest/btnOpen"};
        std::vector<std::pair<std::string, Box>> hud;
        for (const char* path : controls) {
            engine::Object* o = c->Layer()->GetObject()->Find(path);
            EXPECT_NE(o, nullptr) << path;
            if (o && o->ActiveInHierarchy()) hud.emplace_back(path, OnScreen(o));
        }
        EXPECT_GE(hud.size(), 9u) << "the HUD the map is laid out around";
        if (deedNotice) {
            // The layout pass runs before drawing; these frames draw nothing.
            engine::LayoutSystem::Run(*notices);
            hud.emplace_back(kDeedNotice, OnScreen(deedNotice));
        }
        return hud;
    }

    /// The chapter opened from the chapter list, its first view settled.
    ChapterMap_Campaign* Open(CampaignController* c, int chapter) {
        c->Layer()->OnChapterSelected(CampaignData::GetChapterAsset(fmt::format("Campaign.{}", chapter)));
        Frames(30);
        return dynamic_cast<ChapterMap_Campaign*>(c->GetChapterMap());
    }

    static void ExpectClear(const Box& mark, const Box& screen, const std::vector<std::pair<std::string, Box>>& hud,
                            size_t stage) {
        EXPECT_TRUE(mark.Within(screen)) << "stage " << stage + 1 << " is cut by the screen's edge";
        for (const auto& [path, box] : hud)
            EXPECT_FALSE(mark.Meets(box)) << "stage " << stage + 1 << " lies under " << path;
    }

    /// Opens every chapter at every window shape and hands each map, as it
    /// first shows, to `look` with the screen's rectangle.
    void EveryChapterAtEverySize(CampaignController* c,
                                 const std::function<void(ChapterMap_Campaign*, const Box&)>& look) {
        for (glm::ivec2 size : kSizes) {
            engine::Screen::SetSize(size.x, size.y);
            Frames(2);
            const Box screen{0, 0, float(size.x), float(size.y)};
            for (int chapter = 1; chapter <= 10; ++chapter) {
                SCOPED_TRACE(fmt::format("chapter {} at {}x{}", chapter, size.x, size.y));
                ChapterMap_Campaign* map = Open(c, chapter);
                ASSERT_NE(map, nullptr);
                look(map, screen);
            }
        }
    }
};

TEST_F(CampaignFirstView, EveryChaptersFirstViewShowsItsStagesWholeAndClearOfTheHud) {
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    EveryChapterAtEverySize(c, [&](ChapterMap_Campaign* map, const Box& screen) {
        const auto hud = Hud(c);
        ASSERT_EQ(hud.back().first, kDeedNotice);
        const Box plate = hud.back().second;
        EXPECT_TRUE(plate.Within(screen)) << "the deeds' notice is cut by the screen's edge";
        for (const auto& [path, box] : hud) {
            if (path == kDeedNotice) continue;
            EXPECT_FALSE(plate.Meets(box)) << "the deeds' notice hides " << path;
        }
        for (size_t i = 0; i < map->StageNodes().size(); ++i) {
            const Box mark = OnScreen(map->StageNodes()[i].Get());
            if (mark.Meets(screen)) ExpectClear(mark, screen, hud, i);
        }
    });
}

TEST_F(CampaignFirstView, EveryStageTheRemoteWalksToRestsClearOfTheHud) {
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    EveryChapterAtEverySize(c, [&](ChapterMap_Campaign* map, const Box& screen) {
        auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
        // The stages of the first view (the road the chapter starts on) and
        // those above it (the road that comes back along the top).
        std::vector<bool> firstRoad, above;
        for (const auto& node : map->StageNodes()) {
            firstRoad.push_back(OnScreen(node.Get()).Within(screen));
            above.push_back(OnScreen(node.Get()).y1 <= 0);
        }
        for (size_t i = 0; i < map->StageNodes().size(); ++i) {
            if (i > 0) {
                nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Right);
                Frames(40);
            }
            ASSERT_EQ(nav->CurrentIndex(), int(i));
            ExpectClear(OnScreen(map->StageNodes()[i].Get()), screen, Hud(c), i);
            // Along the first road, the road above does not peek in, cut by
            // the top edge.
            for (size_t j = 0; firstRoad[i] && j < map->StageNodes().size(); ++j) {
                const Box other = OnScreen(map->StageNodes()[j].Get());
                EXPECT_FALSE(above[j] && other.Meets(screen) && other.y0 < 0)
                    << "stage " << j + 1 << " is cut by the top edge while stage " << i + 1 << " is in view";
            }
        }
    });
}

TEST_F(CampaignFirstView, BackOnTheMapTheViewRestsOnTheStageLastPlayed) {
    for (glm::ivec2 size : {glm::ivec2{1920, 1080}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        engine::Screen::SetSize(size.x, size.y);
        CampaignController* c = Enter("Campaign.1.Stage.6");
        ASSERT_NE(c, nullptr);
        Frames(45);
        auto* map = dynamic_cast<ChapterMap_Campaign*>(c->GetChapterMap());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->CurrentFocusedStage(), map->StageNodes()[6].Get());
        EXPECT_EQ(world->FindObjectsOfType<TvBox_NavigationStage>().front()->CurrentIndex(), 6);
        ExpectClear(OnScreen(map->StageNodes()[6].Get()), {0, 0, float(size.x), float(size.y)}, Hud(c), 6);
    }
}

}  // namespace

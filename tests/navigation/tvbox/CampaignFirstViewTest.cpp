// The shipped campaign's maps at the four window shapes the game is made
// for. As a pointer player first sees each chapter, a stage's mark (the
// rectangle the remote's ring takes) lies either wholly off the screen or
// wholly on it, clear of the counters, the chapter chest and its button,
// the map's buttons and plate, the preview of the stage in view and the
// place where a deed's notice passes (itself clear of those controls); and
// each stage the remote walks to comes to rest on the screen clear of them,
// the first view's stages clear of the enemy's bar even at five cards;
// while it walks the first view, every other stage shows whole beside those
// controls or lies wholly under one and none peeks in, cut by an edge of the
// window; past it, the stages left peeking in are counted, and the count may
// only fall.
// The chapter chest's contents half hide no stage either, and go frame and all.
#include "../../battle/UnitBundles.h"
#include "../../engine/render/HiddenDisplay.h"
#include "../../scenes/SceneFixture.h"

#include "../../modes/campaign/CampaignScene.h"
#include "MapOnScreen.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <fmt/format.h>

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/cards/CardBattle.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestInfoDisplay.h"
#include "economy/chests/ChestPress.h"
#include "economy/chests/ChestTypes.h"
#include "economy/quests/QuestTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Alignment.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/Toast.h"
#include "foundation/ui/UiHooks.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/campaign/CampaignController.h"
#include "modes/campaign/CampaignLayer.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/campaign/ChapterMap.h"
#include "modes/campaign/ChaptersUI.h"
#include "modes/campaign/StageNode.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "navigation/DpadMap.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "navigation/tvbox/TvBox_NavigationStage.h"
#include "navigation/tvbox/TvBox_StagePreviewCard.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

using maptest::Box;
using maptest::ExpectOneWholeLine;
using maptest::kSizes;
using maptest::OnScreen;

/// How many times, over all chapters and window shapes, a stage half peeks
/// in past the controls or the window's edge while the remote rests on a
/// stage off the first road.
constexpr int kPeeksPastTheFirstRoad = 0;

struct CampaignFirstView : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        campaigntest::RegisterCampaignSceneTypes();
        RegisterQuestTypes();  // the deeds' notices
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        Load("Loading", 3);
    }
    void TearDown() override {
        // The unit bundles a test opened belong to its content alone.
        CardAsset::Cache().Reset();
        CharacterAsset::CacheBundle().Reset();
        CharacterAsset::ObjectBundle().Reset();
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
        // The enemy's bar is fitted to its cards as it is drawn.
        if (engine::Object* bar = c->Layer()->GetObject()->Find("PreviewCard/EnemyBar"))
            for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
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
    /// The map entered with the shipped fonts and the unit bundles open, so
    /// that the enemy's cards carry their units' names as the game lays them
    /// out; `look` then runs in English and in Persian at every window shape.
    template <class Look>
    void WithNamedCardsInEachLanguage(Look look) {
        using Qirv::Localization::Translator;
        const testing_support::ShippedFonts fonts;
        ASSERT_TRUE(fonts);
        battletest::OpenUnitBundles();
        Frames(1);
        CampaignController* c = Enter();
        ASSERT_NE(c, nullptr);
        for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian})
            for (glm::ivec2 size : kSizes) {
                Translator::Default().SetCurrentLanguage(language);
                engine::Screen::SetSize(size.x, size.y);
                Frames(2);
                SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
                look(c, language);
            }
        Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
    }

    /// A text's letters in pixels on the screen.
    static float LettersOnScreen(engine::Object* o, float fontSize) {
        const Box box = OnScreen(o);
        return fontSize * (box.y1 - box.y0) / o->GetTransform()->SizeDelta().y;
    }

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

    /// With a stage of the first road in view, the enemy's bar grown to the
    /// most cards a stage fields (three troops, a general and an advisor)
    /// half hides no stage of the first view, the one in view included.
    void ExpectTheFullBarClearsTheFirstView(CampaignController* c, ChapterMap_Campaign* map,
                                            const std::vector<bool>& firstRoad, size_t inView) {
        engine::Object* bar = c->Layer()->GetObject()->Find("PreviewCard/EnemyBar");
        engine::Object* cards = bar ? bar->Find("Enemy") : nullptr;
        ASSERT_NE(cards, nullptr);
        size_t shown = 0;
        for (size_t k = 0; k < cards->ChildCount(); ++k) shown += cards->Child(k)->ActiveSelf() ? 1 : 0;
        std::vector<engine::Object*> added;
        for (size_t k = shown; k < 5; ++k) added.push_back(engine::Instantiate("StageInfo/CardEnemy", cards));
        for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
        const Box full = OnScreen(bar);
        for (size_t j = 0; j < map->StageNodes().size(); ++j) {
            if (!firstRoad[j]) continue;
            EXPECT_FALSE(OnScreen(map->StageNodes()[j].Get()).Meets(full))
                << "stage " << j + 1 << " lies under the enemy's bar of five cards (" << full << ") while stage "
                << inView + 1 << " is in view";
        }
        for (engine::Object* card : added) {
            card->SetActive(false);
            engine::Object::Destroy(card);
        }
        Frames(1);
        for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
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
        // It keeps thirty-two of the canvas's units from every control, as
        // the canvas is scaled to the window, rather than brushing the gold.
        const float room = 32 * std::min(screen.x1 / 1920.0f, screen.y1 / 1080.0f);
        const Box around{plate.x0 - room, plate.y0 - room, plate.x1 + room, plate.y1 + room};
        for (const auto& [path, box] : hud) {
            if (path == kDeedNotice) continue;
            EXPECT_FALSE(around.Meets(box))
                << "the deeds' notice at " << plate << " hides or crowds " << path << " at " << box;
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
    // Past the first road, a stage peeking in by halves is counted, by
    // window shape and chapter, and the sum may not grow.
    std::map<std::pair<int, int>, int> peeks;
    int opened = 0;
    EveryChapterAtEverySize(c, [&](ChapterMap_Campaign* map, const Box& screen) {
        // Window shapes in turn, the ten chapters at each.
        int& peeked = peeks[{opened / 10, opened % 10 + 1}];
        ++opened;
        auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
        // The stages of the first view (the road the chapter starts on).
        std::vector<bool> firstRoad;
        for (const auto& node : map->StageNodes()) firstRoad.push_back(OnScreen(node.Get()).Within(screen));
        for (size_t i = 0; i < map->StageNodes().size(); ++i) {
            if (i > 0) {
                nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Right);
                Frames(40);
            }
            ASSERT_EQ(nav->CurrentIndex(), int(i));
            const auto hud = Hud(c);
            const Box focused = OnScreen(map->StageNodes()[i].Get());
            ExpectClear(focused, screen, hud, i);
            if (firstRoad[i]) ExpectTheFullBarClearsTheFirstView(c, map, firstRoad, i);
            // The enemy's army bar widens with the cards of the stage in
            // view, more than this player's stages show: past the first
            // road the stage keeps out of the whole height it takes.
            for (const auto& [path, box] : hud) {
                if (path != "PreviewCard/EnemyBar" || firstRoad[i]) continue;
                EXPECT_FALSE(focused.y1 > box.y0 && focused.y0 < box.y1)
                    << "stage " << i + 1 << " stands beside the enemy's bar";
            }
            // Every other stage shows whole beside the controls or lies
            // wholly under one of them (or off the screen), none half hidden
            // behind a panel; none (the road above, the climb at the side)
            // peeks in, cut by the top edge, and none shows a part of itself
            // cut by another edge of the window. Along the first road that
            // holds without fail.
            for (size_t j = 0; j < map->StageNodes().size(); ++j) {
                if (j == i) continue;
                const Box other = OnScreen(map->StageNodes()[j].Get());
                const Box seen = other.Clipped(screen);
                if (seen.Empty()) continue;
                const bool hidden =
                    std::any_of(hud.begin(), hud.end(), [&](const auto& h) { return seen.Within(h.second); });
                if (other.y0 < 0 || (!other.Within(screen) && !hidden)) {
                    ++peeked;
                    EXPECT_FALSE(firstRoad[i]) << "stage " << j + 1 << " is cut by the window's edge (" << other
                                               << ") while stage " << i + 1 << " is in view";
                }
                for (const auto& [path, box] : hud) {
                    if (path == kDeedNotice || !seen.Meets(box)) continue;
                    if (hidden) continue;
                    ++peeked;
                    EXPECT_FALSE(firstRoad[i]) << "stage " << j + 1 << " lies partly under " << path << " while stage "
                                               << i + 1 << " is in view";
                }
            }
        }
    });
    int total = 0;
    std::string table = "chapter  1920x1080 1280x720 1024x768 2400x1080\n";
    for (int ch = 1; ch <= 10; ++ch) {
        table += fmt::format("{:7}", ch);
        for (int s = 0; s < 4; ++s) {
            table += fmt::format(" {:9}", peeks[{s, ch}]);
            total += peeks[{s, ch}];
        }
        table += "\n";
    }
    EXPECT_LE(total, kPeeksPastTheFirstRoad) << table;
}

// A step by the keys is framed before the next stage's preview comes, while
// the enemy's bar still holds the cards of the stage shown: grown or shrunk
// by the cards of the next stage's army, the bar is framed round as wide as
// it then comes to be, for armies of more cards and of fewer alike.
TEST_F(CampaignFirstView, TheBarIsFramedAsWideAsTheNextStagesArmyMakesIt) {
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    ChapterMap_Campaign* map = Open(c, 10);
    ASSERT_NE(map, nullptr);
    Frames(40);
    auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
    engine::Object* bar = c->Layer()->GetObject()->Find("PreviewCard/EnemyBar");
    ASSERT_NE(bar, nullptr);
    auto* cards = bar->GetComponent<StageInfo_CardBar>();
    ASSERT_NE(cards, nullptr);
    auto width = [&] {
        for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
        return bar->GetTransform()->SizeDelta().x;
    };
    int grew = 0, shrank = 0;
    for (size_t i = 1; i < map->StageNodes().size(); ++i) {
        SCOPED_TRACE(fmt::format("to stage {}", i + 1));
        const float before = width();
        StageData_Editor* stage = map->StageNodes()[i]->StageData();
        ASSERT_NE(stage, nullptr);
        const ArmyData_Battle army(stage->Army);
        const float framed = before + cards->EnemyRowGrowth(StageInfo_CardBar::EnemyCardCount(&army));
        nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Right);
        Frames(40);
        ASSERT_EQ(nav->CurrentIndex(), int(i));
        const float after = width();
        EXPECT_NEAR(framed, after, 0.5f);
        grew += after > before + 1 ? 1 : 0;
        shrank += after < before - 1 ? 1 : 0;
    }
    EXPECT_GT(grew, 0) << "a step to a larger army";
    EXPECT_GT(shrank, 0) << "a step to a smaller army";
}

TEST_F(CampaignFirstView, TheChestsContentsCoverNoStageByHalves) {
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    EveryChapterAtEverySize(c, [&](ChapterMap_Campaign* map, const Box& screen) {
        engine::Object* chest = c->Layer()->GetObject()->Find("ChapterChest");
        ASSERT_NE(chest, nullptr);
        chest->GetComponent<ChestPress>()->ShowChestInfo();
        Frames(2);
        engine::Object* place = c->Layer()->GetObject()->Find("ChestContents");
        ASSERT_NE(place, nullptr);
        auto* display = place->GetComponentInChildren<ChestInfoDisplay>();
        ASSERT_NE(display, nullptr);
        engine::Object* panel = display->GetObject();
        for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*panel);
        const Box contents = OnScreen(panel);
        EXPECT_TRUE(contents.Within(screen)) << "the chest's contents are cut by the screen's edge: " << contents;
        for (size_t i = 0; i < map->StageNodes().size(); ++i) {
            const Box seen = OnScreen(map->StageNodes()[i].Get()).Clipped(screen);
            if (seen.Empty() || !seen.Meets(contents)) continue;
            EXPECT_TRUE(seen.Within(contents))
                << "stage " << i + 1 << " lies partly under the chest's contents " << contents;
        }
        // Moving the map puts the contents away, frame and all.
        ChestInfoDisplay::HideDefault();
        Frames(1);
        EXPECT_EQ(place->ChildCount(), 0u) << "the empty frame stays";
    });
}

// A step by the keys to the next or the previous stage moves the map as a
// drag does, and puts the chest's contents away as a drag does.
TEST_F(CampaignFirstView, AStepByTheKeysPutsTheChestsContentsAway) {
    // The game hands the map's put-away to the chest's contents at start.
    Qirv::UI::UiHooks::hideChestInfo = [] { ChestInfoDisplay::HideDefault(); };
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    Frames(40);
    auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
    engine::Object* chest = c->Layer()->GetObject()->Find("ChapterChest");
    engine::Object* place = c->Layer()->GetObject()->Find("ChestContents");
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(place, nullptr);
    for (DpadInput::DpadKey key : {DpadInput::DpadKey::Right, DpadInput::DpadKey::Left}) {
        SCOPED_TRACE(key == DpadInput::DpadKey::Right ? "Right" : "Left");
        chest->GetComponent<ChestPress>()->ShowChestInfo();
        Frames(2);
        ASSERT_GT(place->ChildCount(), 0u) << "the chest's contents show";
        const int was = nav->CurrentIndex();
        nav->DpadMapCampaign()->OnKeyPressed(key);
        Frames(2);
        EXPECT_NE(nav->CurrentIndex(), was) << "the keys moved to another stage";
        EXPECT_EQ(place->ChildCount(), 0u) << "the chest's contents stay over the map";
        Frames(40);
    }
    Qirv::UI::UiHooks::Reset();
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

namespace {

/// The map's art on the screen: the view's bounds, in pixels from the top left.
Box ArtOnScreen(StageNode* node) {
    Qirv::UI::SlideView* view = node->View();
    engine::Transform* bounds = view ? view->boundBox.Get() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!bounds || !camera) return {};
    const glm::vec3 at = bounds->Position(), half = bounds->LossyScale() * 0.5f;
    return Around({camera->WorldToScreen(at - half), camera->WorldToScreen(at + half)});
}

}  // namespace

// Back from a stage's screen, the map comes up on the stage last played and
// glides to its framing; from the first frame it shows on, the art covers
// the whole screen, at the widest and the squarest screen alike.
TEST_F(CampaignFirstView, BackOnTheMapTheArtCoversTheScreenFromTheFirstFrame) {
    for (glm::ivec2 size : {glm::ivec2{2400, 1080}, glm::ivec2{1024, 768}})
        for (int stage : {2, 5, 7, 9}) {
            SCOPED_TRACE(fmt::format("stage {} at {}x{}", stage + 1, size.x, size.y));
            engine::Screen::SetSize(size.x, size.y);
            Player* player = Player::Create("DefaultPlayer");
            player->ResetData();
            DataManagement::Instance()->GetBattleDataManager()->SetStageId(fmt::format("Campaign.1.Stage.{}", stage));
            BaseController::Controller()->LoadScene(SceneType::Campaign, false, nullptr);
            const Box screen{0, 0, float(size.x), float(size.y)};
            int shown = 0;
            for (int frame = 0; frame < 90; ++frame) {
                Frames(1);
                auto* c = dynamic_cast<CampaignController*>(BaseController::Controller());
                auto* map = c ? dynamic_cast<ChapterMap_Campaign*>(c->GetChapterMap()) : nullptr;
                StageNode* node = map && !map->StageNodes().empty() ? map->StageNodes().front().Get() : nullptr;
                if (!node || !map->CurrentFocusedStage()) continue;
                ++shown;
                const Box art = ArtOnScreen(node);
                ASSERT_FALSE(art.Empty()) << "the map has bounds";
                EXPECT_TRUE(screen.Within({art.x0 - 0.5f, art.y0 - 0.5f, art.x1 + 0.5f, art.y1 + 0.5f}))
                    << "frame " << frame << ": the art stands at " << art.x0 << "," << art.y0 << " to " << art.x1 << ","
                    << art.y1;
            }
            EXPECT_GT(shown, 30) << "the map was watched for the whole glide";
        }
}

// The map dragged by the pointer as far as it goes, every way, and flung on
// past its edge: at every window shape and on every chapter's map, the art
// covers the whole screen on every frame, and nothing past it shows.
TEST_F(CampaignFirstView, APointerDragsTheMapNoFurtherThanItsArt) {
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    const glm::vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    EveryChapterAtEverySize(c, [&](ChapterMap_Campaign* map, const Box& screen) {
        auto* art = map->GetObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(art, nullptr);
        const glm::vec2 size{screen.x1, screen.y1};
        // A point on the map itself, clear of the controls over it.
        const glm::vec2 from = size * glm::vec2(0.42f, 0.5f);
        const Box before = OnScreen(art);
        bool moved = false;
        for (glm::vec2 way : ways) {
            SCOPED_TRACE(fmt::format("dragged by {},{} screens", way.x, way.y));
            engine::Input::Scripted().Drag(from, way * size * 1.5f, 8);
            for (int frame = 0; frame < 75; ++frame) {
                Frames(1);
                const Box seen = OnScreen(art);
                moved = moved || seen.x0 != before.x0 || seen.y0 != before.y0;
                ASSERT_TRUE(screen.Within({seen.x0 - 0.5f, seen.y0 - 0.5f, seen.x1 + 0.5f, seen.y1 + 0.5f}))
                    << "frame " << frame << ": the art stands at " << seen;
            }
        }
        EXPECT_TRUE(moved) << "the pointer moved the map";
    });
}

// The enemy army's bar over the map says what it is, in letters of 14
// pixels or more even on a 4:3 screen, whole inside the bar in both
// languages, and names each of the army's units in letters several times
// larger than the stage screen's card plate shows them at the map's scale,
// at every window shape: over an army of several units, and over the single
// card of the first chapter's first stage, where the bar is at its narrowest.
TEST_F(CampaignFirstView, TheEnemysBarHasAHeadingAndNamesThatRead) {
    using Qirv::Localization::Translator;
    struct Army {
        int chapter;
        int units;
    };
    WithNamedCardsInEachLanguage([&](CampaignController* c, const char* language) {
        for (Army army : {Army{10, 3}, Army{1, 1}}) {
            SCOPED_TRACE(fmt::format("chapter {}", army.chapter));
            ChapterMap_Campaign* map = Open(c, army.chapter);
            ASSERT_NE(map, nullptr);
            Frames(40);  // the preview comes when the view has arrived
            engine::Object* bar = c->Layer()->GetObject()->Find("PreviewCard/EnemyBar");
            ASSERT_NE(bar, nullptr);
            engine::Object* heading = bar->Find("Heading");
            ASSERT_NE(heading, nullptr);
            EXPECT_TRUE(heading->ActiveInHierarchy());
            const std::string words = heading->GetComponent<engine::Text>()->GetText();
            EXPECT_EQ(words == "The enemy", language == std::string(Translator::kDefaultLanguage)) << words;
            EXPECT_FALSE(words.empty());
            auto* title = heading->GetComponent<engine::Text>();
            EXPECT_GE(LettersOnScreen(heading, title->AppliedFontSize()), 14.0f) << "the heading's letters, in pixels";
            for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
            EXPECT_TRUE(OnScreen(heading).Within(OnScreen(bar))) << "the heading stands inside the bar";
            ExpectOneWholeLine(*title);
            int named = 0;
            for (auto* name : bar->Find("Enemy")->GetComponentsInChildren<engine::Text>()) {
                if (name->GetObject()->Name() != "Name" || !name->GetObject()->ActiveInHierarchy()) continue;
                ++named;
                EXPECT_GE(LettersOnScreen(name->GetObject(), name->AppliedFontSize()), maptest::kNameLetters)
                    << name->GetText() << "'s name, in pixels";
                EXPECT_NE(name->GetText().front(), '<') << "a card its unit never reached";
            }
            EXPECT_GE(named, army.units) << "the units the chapter's first stage fields";
            // Hidden while the view moves to another stage, heading and all.
            if (auto* card = world->FindObjectsOfType<TvBox_StagePreviewCard>().front()) card->HideCard();
            EXPECT_FALSE(heading->ActiveInHierarchy());
        }
    });
}

// A long name of two words takes two lines in letters as large as its
// neighbours' one-line names, and so does a single long word that breaks
// at its soft hyphen, every name in letters of their own width, at every
// window shape and in both languages, and those letters read on the
// squarest screen: over the tenth chapter's first stage (the Joseon
// archers beside the berserkers), the eighth chapter's fourth (the Joseon
// archers and the fire cavalry) and the second chapter's seventh (the
// longbowmen beside the Arab spearmen and the horse archers).
TEST_F(CampaignFirstView, TheEnemysNamesReadAtOneSize) {
    struct Stage {
        int chapter, index;
        float pixels;  // the least the names' letters take on the screen
    };
    WithNamedCardsInEachLanguage([&](CampaignController* c, const char*) {
        for (Stage stage : {Stage{10, 0, 15}, Stage{8, 3, 15}, Stage{2, 6, 15}}) {
            SCOPED_TRACE(fmt::format("chapter {} stage {}", stage.chapter, stage.index + 1));
            ASSERT_NE(Open(c, stage.chapter), nullptr);
            Frames(40);  // the preview comes when the view has arrived
            auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
            for (int step = 0; step < stage.index; ++step) {
                nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Right);
                Frames(40);
            }
            ASSERT_EQ(nav->CurrentIndex(), stage.index);
            engine::Object* bar = c->Layer()->GetObject()->Find("PreviewCard/EnemyBar");
            ASSERT_NE(bar, nullptr);
            for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
            const float letters = maptest::ExpectNamesAtOneSize(*bar);
            engine::Object* name = bar->Find("Enemy")->Child(0)->Find("Body/Name");
            ASSERT_NE(name, nullptr);
            EXPECT_GE(LettersOnScreen(name, letters), stage.pixels) << "the names' letters, in pixels";
            for (auto* text : bar->Find("Enemy")->GetComponentsInChildren<engine::Text>()) {
                if (text->GetObject()->Name() != "Name" || !text->GetObject()->ActiveInHierarchy()) continue;
                EXPECT_EQ(text->AppliedNarrowing(), 1.f) << "[" << text->GetText() << "] is drawn narrowed";
            }
        }
    });
}

// Each enemy card's name, as its letters are drawn, stands inside its tile,
// clear of the tile's ink rim and under its portrait: a name of two words on
// two lines leaves its last line's descenders above the lower edge, at every
// window shape and in
// both languages, over the second chapter's seventh stage (the Arab
// spearmen beside the longbowmen).
TEST_F(CampaignFirstView, TheEnemysNamesStayInsideTheirTiles) {
    WithNamedCardsInEachLanguage([&](CampaignController* c, const char*) {
        ASSERT_NE(Open(c, 2), nullptr);
        Frames(40);
        auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
        for (int step = 0; step < 6; ++step) {
            nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Right);
            Frames(40);
        }
        ASSERT_EQ(nav->CurrentIndex(), 6);
        engine::Object* bar = c->Layer()->GetObject()->Find("PreviewCard/EnemyBar");
        ASSERT_NE(bar, nullptr);
        for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
        int named = 0;
        for (engine::Text* name : bar->Find("Enemy")->GetComponentsInChildren<engine::Text>()) {
            engine::Object* o = name->GetObject();
            if (o->Name() != "Name" || !o->ActiveInHierarchy()) continue;
            ++named;
            glm::vec3 corners[4];
            o->GetTransform()->Parent()->WorldCorners(corners);
            const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
            // The plate's rim and bevel, in the tile's own units.
            const float rim = 8 * (top - bottom) / o->GetTransform()->Parent()->LocalRect().height;
            engine::MeshBuilder mesh;
            name->BuildMesh(mesh);
            const glm::mat4& toWorld = o->GetTransform()->LocalToWorld();
            float low = 1e9f, high = -1e9f;
            for (const auto& v : mesh.vertices) {
                const float y = (toWorld * glm::vec4(v.x, v.y, 0, 1)).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
            EXPECT_GE(low, bottom + rim) << "[" << name->GetText() << "]";
            // And under the portrait, which the name must not cover.
            o->GetTransform()->Parent()->GetObject()->Find("Portrait")->GetTransform()->WorldCorners(corners);
            EXPECT_LE(high, std::min(corners[0].y, corners[2].y) + 0.001f) << "[" << name->GetText() << "]";
        }
        EXPECT_GE(named, 3) << "the stage fields several units";
    });
}

// The chapter plate at the lower left reads as one line in the middle of its
// ribbon in both languages, for a chapter of one figure and one of two: the
// number a little way after the word in the reading order, the left of the
// two in Persian.
TEST_F(CampaignFirstView, TheChapterPlateReadsInTheMiddleOfItsRibbon) {
    using Qirv::Localization::Translator;
    // The words take their width from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    // Where a text's letters stand across the screen, by its box, its
    // alignment and the width its words take.
    auto inked = [](engine::Object* o) {
        auto* text = o->GetComponent<engine::Text>();
        const Box box = OnScreen(o);
        const float width = text->PreferredSize().x * (box.x1 - box.x0) / o->GetTransform()->SizeDelta().x;
        const float x0 = box.x0 + (box.x1 - box.x0 - width) * engine::AlignX(text->GetAlignment());
        return std::pair{x0, x0 + width};
    };
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian})
        for (int chapter : {1, 10}) {
            Translator::Default().SetCurrentLanguage(language);
            Frames(2);
            SCOPED_TRACE(fmt::format("chapter {} in {}", chapter, language));
            ASSERT_NE(Open(c, chapter), nullptr);
            engine::Object* plate = c->Layer()->GetObject()->Find("ChapterPlate");
            ASSERT_NE(plate, nullptr);
            const auto [word0, word1] = inked(plate->Find("Label"));
            const auto [number0, number1] = inked(plate->Find("Number"));
            EXPECT_GT(word1 - word0, 0) << "the word is measured";
            const bool persian = language == std::string(Translator::kPersian);
            const float gap = persian ? word0 - number1 : number0 - word1;
            EXPECT_GE(gap, 2) << "the number stands after the word";
            EXPECT_LE(gap, 24) << "the number stands close to the word";
            const Box ribbon = OnScreen(plate);
            const float middle = (std::min(word0, number0) + std::max(word1, number1)) / 2;
            EXPECT_NEAR(middle, (ribbon.x0 + ribbon.x1) / 2, 14) << "the line stands in the ribbon's middle";
        }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}
// The enemy's cards over the map keep the field's order in either language,
// as the battle's card bars do: Persian turns the row round no more, so each
// card stands where it stands in English, the first at the left.
TEST_F(CampaignFirstView, TheEnemysCardsKeepTheFieldsOrderInBothLanguages) {
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(Open(c, 10), nullptr);
    Frames(40);  // the preview comes when the view has arrived
    engine::Object* bar = c->Layer()->GetObject()->Find("PreviewCard/EnemyBar");
    ASSERT_NE(bar, nullptr);
    const auto seen = maptest::EnemyCardsInEachLanguage(*bar, [this] { Frames(2); });
    EXPECT_GE(seen.front().size(), 3u) << "the tenth chapter's first stage fields several units";
    EXPECT_EQ(seen.front(), seen.back()) << "the same cards in the same order";
}

// A tap on a locked stage tells why it does not open in the map's own place
// for the short notices: in every chapter's first view, at every window
// shape and in both languages, the notice hides no stage's seal or number
// and none of the controls laid over the map; while the chapter list shows,
// its own place holds instead.
TEST_F(CampaignFirstView, ALockedStagesNoticeHidesNothingOnTheMap) {
    using Qirv::Localization::Translator;
    CampaignController* c = Enter();
    ASSERT_NE(c, nullptr);
    auto plates = [] {
        std::vector<Box> out;
        if (auto* toast = Qirv::Toast::Toast::Instance()) {
            for (engine::Object* r : engine::World::Current().Roots()) engine::LayoutSystem::Run(*r);
            for (const auto& message : toast->Children())
                if (message) out.push_back(OnScreen(message.Get()));
        }
        return out;
    };
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        Translator::Default().SetCurrentLanguage(language);
        for (glm::ivec2 size : kSizes) {
            engine::Screen::SetSize(size.x, size.y);
            Frames(2);
            const Box screen{0, 0, float(size.x), float(size.y)};
            for (int chapter = 1; chapter <= 10; ++chapter) {
                SCOPED_TRACE(fmt::format("chapter {} in {} at {}x{}", chapter, language, size.x, size.y));
                ChapterMap_Campaign* map = Open(c, chapter);
                ASSERT_NE(map, nullptr);
                ASSERT_GE(map->StageNodes().size(), 2u);
                StageNode* locked = map->StageNodes()[1].Get();
                ASSERT_FALSE(locked->Unlocked());
                c->OnStageSelected(locked);
                Frames(2);
                const auto hud = Hud(c);
                const auto shown = plates();
                ASSERT_FALSE(shown.empty()) << "no notice for the locked stage";
                for (const Box& plate : shown) {
                    EXPECT_TRUE(plate.Within(screen)) << "the notice " << plate << " is cut by the screen's edge";
                    for (const auto& [path, box] : hud)
                        EXPECT_FALSE(plate.Meets(box)) << "the notice " << plate << " hides " << path << " at " << box;
                    for (size_t i = 0; i < map->StageNodes().size(); ++i) {
                        StageNode* node = map->StageNodes()[i].Get();
                        for (engine::Object* part : {node->GetObject(), node->GetObject()->Find("Name")}) {
                            auto* sprite = part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
                            if (!sprite) continue;
                            const Box drawn = OnScreen(sprite);
                            EXPECT_FALSE(plate.Meets(drawn)) << "the notice " << plate << " hides stage " << i + 1
                                                             << "'s " << part->Name() << " at " << drawn;
                        }
                    }
                }
                Frames(200);  // the notice plays out and goes
            }
        }
    }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
    // With the chapter list open, its own place beneath the chapters holds.
    c->Layer()->OnChaptersClick();
    Frames(30);
    engine::Object* listPlace = c->Layer()->GetObject()->Find("ChapterList/Notices");
    ASSERT_NE(listPlace, nullptr);
    ASSERT_TRUE(listPlace->ActiveInHierarchy());
    Qirv::Toast::Toast::Warning("common.prev_chapter_required");
    Frames(2);
    engine::LayoutSystem::Run(*c->Layer()->GetObject());
    auto* toast = Qirv::Toast::Toast::Instance();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(OnScreen(toast->GetObject()).Matches(OnScreen(listPlace), 2))
        << OnScreen(toast->GetObject()) << " rather than in the list's place at " << OnScreen(listPlace);
}

// Each chapter's name in the chapter list stands on one line inside the
// gold trim of its tile, with a little parchment to either side, however
// long the name runs in either language.
TEST_F(CampaignFirstView, TheChapterListsNamesStandInsideTheirTilesTrim) {
    WithNamedCardsInEachLanguage([&](CampaignController* c, const char*) {
        c->Layer()->OnChaptersClick();
        Frames(5);
        ChaptersUI* list = c->Layer()->Chapters();
        ASSERT_NE(list, nullptr);
        int named = 0;
        for (const auto& item : list->Items()) {
            engine::Object* tile = item->GetObject();
            engine::Object* o = tile->Find("Name");
            ASSERT_NE(o, nullptr);
            auto* name = o->GetComponent<engine::Text>();
            if (!name || name->GetText().empty()) continue;
            ++named;
            for (int pass = 0; pass < 2; ++pass) engine::LayoutSystem::Run(*tile);
            glm::vec3 corners[4];
            tile->GetTransform()->WorldCorners(corners);
            const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
            // The trim runs 14.5 units in from the tile's edge; the letters
            // keep a few units clear of it.
            const float clear = 18 * (right - left) / tile->GetTransform()->LocalRect().width;
            engine::MeshBuilder mesh;
            name->BuildMesh(mesh);
            const glm::mat4& toWorld = o->GetTransform()->LocalToWorld();
            float low = right, high = left;
            for (const auto& v : mesh.vertices) {
                const float x = (toWorld * glm::vec4(v.x, v.y, 0, 1)).x;
                low = std::min(low, x);
                high = std::max(high, x);
            }
            EXPECT_GE(low, left + clear) << "[" << name->GetText() << "]";
            EXPECT_LE(high, right - clear) << "[" << name->GetText() << "]";
            EXPECT_EQ(name->Lines().size(), 1u) << "[" << name->GetText() << "]";
        }
        EXPECT_EQ(named, 10);
        list->Hide();
        Frames(2);
    });
}

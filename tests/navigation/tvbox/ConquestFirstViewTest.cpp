// The shipped conquest map at the four window shapes the game is made for.
// As the map first shows in a conquest's first battles, each stronghold's
// drawing (its seal, number plate and score, and the castle the map's art
// draws under it, towers and flags and all) lies either wholly off the
// screen or wholly on it, and the one in play, with the rectangle the
// remote's ring takes, is clear of the score, the buttons at the left, the
// purse, the way back and the preview of the stronghold in view; and with
// all eight open, each stronghold the remote walks to comes to rest on the
// screen clear of them, and so do the others in sight, at either end of
// the road. The remote's focus frame and the map's ring take the
// stronghold's mark exactly, and that mark goes round the whole castle;
// the river runs clear of every castle and of every ring.
#include "../../battle/UnitBundles.h"
#include "../../engine/render/HiddenDisplay.h"
#include "../../modes/campaign/CampaignScene.h"
#include "../../scenes/SceneFixture.h"
#include "MapOnScreen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/player/Player.h"
#include "economy/cards/CardBattle.h"
#include "economy/quests/QuestTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Canvas.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"
#include "foundation/json/JsonParser.h"
#include "foundation/localization/Translator.h"
#include "modes/conquest/ChapterMap_Conquer.h"
#include "modes/conquest/ConquerController.h"
#include "modes/conquest/ConquerLayer.h"
#include "modes/conquest/ConquerManager.h"
#include "modes/conquest/ConquerTypes.h"
#include "navigation/tvbox/TvBox_NavigationStage.h"
#include "navigation/tvbox/TvBox_StagePreviewCard.h"
#include "scenes/info/InfoTypes.h"

using namespace scenetest;

namespace {

using maptest::Box;
using maptest::ExpectOneWholeLine;
using maptest::kSizes;
using maptest::OnScreen;
using maptest::Union;

/// The map's art: the parchment with the strongholds' castles drawn on it.
engine::SpriteRenderer* MapArt() {
    for (engine::SpriteRenderer* r : engine::SpriteRenderer::Enabled())
        if (r->GetSprite() && r->GetSprite()->AssetName() == "art/conquest/map") return r;
    return nullptr;
}

/// The art's pixels (RGBA, top row first), read once per texture.
const std::vector<uint8_t>& PixelsOf(engine::Texture* texture) {
    static std::map<engine::Texture*, std::vector<uint8_t>> read;
    auto [it, fresh] = read.try_emplace(texture);
    if (fresh) {
        EXPECT_TRUE(texture->ReadPixels(it->second)) << "the map's art has no pixels to read";
    }
    return it->second;
}

/// How many pixels of the river's water, the deep blue of its whole breadth,
/// lie in the art's columns c0..c1 and rows r0..r1 (ends excluded).
int WaterIn(engine::Texture* texture, int c0, int c1, int r0, int r1) {
    const std::vector<uint8_t>& rgba = PixelsOf(texture);
    int water = 0;
    for (int r = std::max(0, r0); r < std::min(texture->height, r1); ++r)
        for (int col = std::max(0, c0); col < std::min(texture->width, c1); ++col) {
            const uint8_t* p = &rgba[(size_t(r) * size_t(texture->width) + size_t(col)) * 4];
            water += std::abs(p[0] - 0x2d) <= 10 && std::abs(p[1] - 0x56) <= 10 && std::abs(p[2] - 0xa8) <= 10;
        }
    return water;
}

/// The castle the art draws under a stronghold, on the screen: the box of
/// its stone, roofs and flags with the ink that outlines them (the flags'
/// poles stand a few pixels above the cloth). They are looked for from the
/// foot of its wall up to two units above the stronghold and 1.4 units to
/// either side, which holds one castle and none of its neighbours' nor the
/// roads below it, inside the parchment's gilt frame. `inArt`, when given,
/// takes the same box in the art's own columns and rows.
Box CastleOnScreen(engine::SpriteRenderer* art, StageNode* node, Box* inArt = nullptr) {
    static const uint8_t colours[][3] = {
        {0xd5, 0xc9, 0xb0},  // stone
        {0xd2, 0x43, 0x2b},  // roofs
        {0x8f, 0x26, 0x19},  // their shade
        {0xd9, 0xa4, 0x2c},  // flags
    };
    const int frame = 40;   // the gilt frame's width, in the art's pixels
    const int outline = 6;  // the widest ink line round the castle
    engine::Sprite* sprite = art->GetSprite();
    engine::Texture* texture = sprite->texture.Get();
    const std::vector<uint8_t>& rgba = PixelsOf(texture);
    if (rgba.size() < size_t(texture->width) * size_t(texture->height) * 4) return {0, 0, 0, 0};
    const auto pixel = [&](int c, int r) { return &rgba[(size_t(r) * size_t(texture->width) + size_t(c)) * 4]; };
    const engine::Transform* t = art->GetObject()->GetTransform();
    const float ppu = sprite->pixelsPerUnit;
    // From the art's units to its texture's columns and rows (counted from the top), and back.
    const auto column = [&](float x) { return sprite->rect.x + sprite->pivot.x * sprite->rect.width + x * ppu; };
    const auto row = [&](float y) {
        return float(texture->height) - (sprite->rect.y + sprite->pivot.y * sprite->rect.height + y * ppu);
    };
    const auto local = [&](float col, float r) { return glm::vec3((col - column(0)) / ppu, (row(0) - r) / ppu, 0); };
    const glm::vec3 at = t->InverseTransformPoint(node->GetTransform()->Position());
    // The castle stands on its seal: its wall's foot lies within 0.7 units
    // under the seal's centre, and below it the number plate, a sprite.
    const float foot = 0.7f;
    const int c0 = std::max(frame, int(column(at.x - 1.4f)));
    const int c1 = std::min(texture->width - frame, int(column(at.x + 1.4f)));
    const int r0 = std::max(frame, int(row(at.y + 2.0f)));
    const int r1 = std::min(texture->height - frame, int(row(at.y - foot)));
    // Which pixels of the search are the castle's colours, counted up from
    // the search's top left so that any box of them is counted at once.
    const int w = c1 - c0, h = r1 - r0;
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    std::vector<int> counted(size_t(w + 1) * size_t(h + 1), 0);
    const auto count = [&](int c, int r) -> int& { return counted[size_t(r) * size_t(w + 1) + size_t(c)]; };
    int x0 = c1, y0 = r1, x1 = c0, y1 = r0;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) {
            const uint8_t* p = pixel(c, r);
            bool coloured = false;
            for (const auto& k : colours)
                coloured = coloured ||
                           (std::abs(p[0] - k[0]) <= 8 && std::abs(p[1] - k[1]) <= 8 && std::abs(p[2] - k[2]) <= 8);
            if (coloured)
                x0 = std::min(x0, c), y0 = std::min(y0, r), x1 = std::max(x1, c + 1), y1 = std::max(y1, r + 1);
            count(c - c0 + 1, r - r0 + 1) =
                int(coloured) + count(c - c0, r - r0 + 1) + count(c - c0 + 1, r - r0) - count(c - c0, r - r0);
        }
    if (x0 >= x1 || y0 >= y1) return {0, 0, 0, 0};
    // Its ink: dark pixels with the castle's colours within an outline's width.
    const auto nearColour = [&](int c, int r) {
        const int a = std::max(0, c - c0 - outline), b = std::max(0, r - r0 - outline);
        const int e = std::min(w, c - c0 + outline + 1), f = std::min(h, r - r0 + outline + 1);
        return count(e, f) - count(a, f) - count(e, b) + count(a, b) > 0;
    };
    int inkX0 = x0, inkY0 = y0, inkX1 = x1, inkY1 = y1;
    for (int r = std::max(r0, y0 - outline); r < std::min(r1, y1 + outline); ++r)
        for (int c = std::max(c0, x0 - outline); c < std::min(c1, x1 + outline); ++c) {
            const uint8_t* p = pixel(c, r);
            if (p[0] < 140 && p[1] < 80 && p[2] < 70 && nearColour(c, r))
                inkX0 = std::min(inkX0, c), inkY0 = std::min(inkY0, r), inkX1 = std::max(inkX1, c + 1),
                inkY1 = std::max(inkY1, r + 1);
        }
    x0 = inkX0, y0 = inkY0, x1 = inkX1, y1 = inkY1;
    if (x0 >= x1 || y0 >= y1) return {0, 0, 0, 0};
    if (inArt) *inArt = {float(x0), float(y0), float(x1), float(y1)};
    engine::Camera* camera = engine::Camera::Main();
    return maptest::Around({camera->WorldToScreen(t->TransformPoint(local(float(x0), float(y1)))),
                            camera->WorldToScreen(t->TransformPoint(local(float(x1), float(y0))))});
}

/// A point in the world as a column and row of the map art's texture
/// (counted from the top).
glm::vec2 ArtPixel(engine::SpriteRenderer* art, glm::vec3 world) {
    engine::Sprite* sprite = art->GetSprite();
    const glm::vec3 at = art->GetObject()->GetTransform()->InverseTransformPoint(world);
    const float ppu = sprite->pixelsPerUnit;
    return {sprite->rect.x + sprite->pivot.x * sprite->rect.width + at.x * ppu,
            float(sprite->texture->height) - (sprite->rect.y + sprite->pivot.y * sprite->rect.height + at.y * ppu)};
}

/// How many pixels of the map's trees and hills (their foliage and turf)
/// the art shows under a box on the screen.
int GreeneryUnder(engine::SpriteRenderer* art, const Box& box) {
    static const uint8_t colours[][3] = {
        {0x3d, 0x8f, 0x58},  // pine foliage
        {0x24, 0x5c, 0x37},  // its shade
        {0x7d, 0x9a, 0x78},  // hills
    };
    engine::Camera* camera = engine::Camera::Main();
    const auto pixel = [&](float x, float y) {
        const glm::vec2 w = camera->ScreenToWorld({x, y});
        return ArtPixel(art, glm::vec3(w, 0));
    };
    const glm::vec2 a = pixel(box.x0, box.y0), b = pixel(box.x1, box.y1);
    engine::Texture* texture = art->GetSprite()->texture.Get();
    const std::vector<uint8_t>& rgba = PixelsOf(texture);
    int found = 0;
    for (int r = std::max(0, int(std::min(a.y, b.y))); r < std::min(texture->height, int(std::max(a.y, b.y))); ++r)
        for (int c = std::max(0, int(std::min(a.x, b.x))); c < std::min(texture->width, int(std::max(a.x, b.x))); ++c) {
            const uint8_t* p = &rgba[(size_t(r) * size_t(texture->width) + size_t(c)) * 4];
            for (const auto& k : colours)
                found += std::abs(p[0] - k[0]) <= 8 && std::abs(p[1] - k[1]) <= 8 && std::abs(p[2] - k[2]) <= 8;
        }
    return found;
}

/// What a stronghold draws on the screen: every sprite the node shows
/// (seal, number plate, score) and the castle under it.
Box ArtOnScreen(StageNode* node) {
    Box drawing{0, 0, 0, 0};
    for (engine::SpriteRenderer* r : node->GetObject()->GetComponentsInChildren<engine::SpriteRenderer>())
        if (static_cast<engine::Component*>(r)->Enabled() && r->GetSprite()) drawing = Union(drawing, OnScreen(r));
    engine::SpriteRenderer* art = MapArt();
    EXPECT_NE(art, nullptr) << "the map's art";
    if (art) {
        const Box castle = CastleOnScreen(art, node);
        EXPECT_FALSE(castle.Empty()) << "no castle found on the map's art under " << node->GetObject()->Name();
        drawing = Union(drawing, castle);
    }
    return drawing;
}

/// A stronghold's whole drawing on the screen: its mark and its art.
Box DrawingOnScreen(StageNode* node) { return Union(OnScreen(node), ArtOnScreen(node)); }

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
        battletest::CloseUnitBundles();
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
    }

    /// The conquest map entered with the strongholds before `open` won and
    /// `open` the one in play, so that the map first shows it; each
    /// stronghold holds `army` (an army record's JSON), if one is given.
    ConquerController* Enter(int open, const std::string& army = "") {
        Player* player = Player::Default() ? Player::Default() : Player::Create("DefaultPlayer");
        player->ResetData();
        const std::string enemy = army.empty() ? "" : R"("EnemyArmy":)" + army + ",";
        for (int stage = 1; stage <= ConquerManager::kStageCount; ++stage)
            player->Data().Set(ConquerManager::StageId(stage),
                               Qirv::Json::JsonParser::Parse<ConquerProgressData>(fmt::format(
                                   R"({{{}"Score":{},"TroopSize":8,"EnvironmentId":"Environment.Desert.Default"}})",
                                   enemy, stage < open ? 3 : 0)));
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

    /// The stronghold in play, its ring included, keeps this far from the
    /// screen's edges, so that it never looks pressed against them.
    static constexpr float kMargin = 24;

    static void ExpectClear(const Box& drawing, const Box& screen,
                            const std::vector<std::pair<std::string, Box>>& panels, int stage) {
        const Box inner{screen.x0 + kMargin, screen.y0 + kMargin, screen.x1 - kMargin, screen.y1 - kMargin};
        EXPECT_TRUE(drawing.Within(inner)) << "stronghold " << stage << " at " << drawing << " comes within " << kMargin
                                           << " pixels of the screen's edge " << screen;
        for (const auto& [path, box] : panels)
            EXPECT_FALSE(drawing.Meets(box))
                << "stronghold " << stage << " at " << drawing << " lies under " << path << " at " << box;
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
            ExpectClear(DrawingOnScreen(map->CurrentFocusedStage()), screen, Panels(c), open);
            // The ring stands on the one in play only; the others show their art.
            for (size_t i = 0; i < map->StageNodes().size(); ++i) {
                const Box drawing = ArtOnScreen(map->StageNodes()[i].Get());
                EXPECT_TRUE(!drawing.Meets(screen) || drawing.Within(screen))
                    << "stronghold " << i + 1 << " is cut by the screen's edge at " << drawing;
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
            const auto panels = Panels(c);
            ExpectClear(DrawingOnScreen(map->StageNodes()[size_t(stage - 1)].Get()), screen, panels, stage);
            // Nor does any other stronghold in sight lie under a panel or
            // press against the screen's edge, whichever end of the road the
            // map shows.
            const Box inner{kMargin, kMargin, float(size.x) - kMargin, float(size.y) - kMargin};
            for (size_t i = 0; i < map->StageNodes().size(); ++i) {
                if (int(i) == stage - 1) continue;
                const Box drawing = ArtOnScreen(map->StageNodes()[i].Get());
                if (!drawing.Meets(screen)) continue;
                EXPECT_TRUE(drawing.Within(inner)) << "stronghold " << i + 1 << " at " << drawing << " comes within "
                                                   << kMargin << " pixels of the screen's edge";
                for (const auto& [path, box] : panels)
                    EXPECT_FALSE(drawing.Meets(box))
                        << "stronghold " << i + 1 << " at " << drawing << " lies under " << path << " at " << box;
            }
        }
    }
}

// The buttons down the lower left stand on open ground wherever the keys
// have moved the map: no tree or hill of the art shows between or under them.
TEST_F(ConquestFirstView, TheButtonsAtTheLeftStandOnOpenGround) {
    for (glm::ivec2 size : kSizes) {
        engine::Screen::SetSize(size.x, size.y);
        ConquerController* c = Enter(ConquerManager::kStageCount);
        ASSERT_NE(c, nullptr);
        engine::SpriteRenderer* art = MapArt();
        ASSERT_NE(art, nullptr);
        engine::Object* column = c->GetObject()->Find("Buttons");
        ASSERT_NE(column, nullptr);
        auto* nav = world->FindObjectsOfType<TvBox_NavigationStage>().front();
        for (int stage = 1; stage <= ConquerManager::kStageCount; ++stage) {
            SCOPED_TRACE(fmt::format("stronghold {} at {}x{}", stage, size.x, size.y));
            nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Right);
            Frames(40);
            engine::LayoutSystem::Run(*c->GetObject());
            const Box buttons = OnScreen(column);
            EXPECT_EQ(GreeneryUnder(art, buttons), 0) << "trees or hills show among the buttons at " << buttons;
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

// The ring (and the focus frame, which takes the same rectangle) goes
// round the whole castle: its gold line, drawn inside the ring's edge,
// stays outside every tower, roof and flag, and the ring reaches no other
// stronghold's drawing.
TEST_F(ConquestFirstView, TheRingGoesRoundTheWholeCastleAndMeetsNoNeighbour) {
    for (glm::ivec2 size : kSizes) {
        engine::Screen::SetSize(size.x, size.y);
        ConquerController* c = Enter(ConquerManager::kStageCount);
        ASSERT_NE(c, nullptr);
        ChapterMap_Conquer* map = c->ChapterMap();
        ASSERT_NE(map, nullptr);
        // The ring art's line and its ink lie 13 of its units inside its edge.
        const float line = 13 * c->GetObject()->GetComponent<engine::Canvas>()->ScaleFactor();
        const auto& nodes = map->StageNodes();
        for (size_t i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(fmt::format("stronghold {} at {}x{}", i + 1, size.x, size.y));
            const Box ring = OnScreen(nodes[i].Get());
            const Box inside{ring.x0 + line, ring.y0 + line, ring.x1 - line, ring.y1 - line};
            const Box art = ArtOnScreen(nodes[i].Get());
            EXPECT_TRUE(art.Within(inside))
                << "the castle at " << art << " stands out of the ring's line at " << inside;
            for (size_t j = 0; j < nodes.size(); ++j)
                if (j != i) {
                    EXPECT_FALSE(ring.Meets(ArtOnScreen(nodes[j].Get()))) << "the ring reaches stronghold " << j + 1;
                }
        }
    }
}

// The river keeps clear of every castle: none of its water shows between a
// castle's walls, towers and flags, nor in the castle's own footing just
// below them. Nor does its ink line touch the ring round any stronghold: no
// water lies within the ink's breadth of the rectangle the ring takes.
TEST_F(ConquestFirstView, TheRiverRunsClearOfEveryCastleAndItsRing) {
    engine::Screen::SetSize(1920, 1080);
    ConquerController* c = Enter(ConquerManager::kStageCount);
    ASSERT_NE(c, nullptr);
    ChapterMap_Conquer* map = c->ChapterMap();
    ASSERT_NE(map, nullptr);
    engine::SpriteRenderer* art = MapArt();
    ASSERT_NE(art, nullptr);
    engine::Texture* texture = art->GetSprite()->texture.Get();
    const std::vector<uint8_t>& rgba = PixelsOf(texture);
    ASSERT_GE(rgba.size(), size_t(texture->width) * size_t(texture->height) * 4);
    const int footing = int(0.3f * art->GetSprite()->pixelsPerUnit);
    // The ink runs 5 pixels of the art beyond the water on either bank; one more for its soft edge.
    const int ink = 6;
    const auto& nodes = map->StageNodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        Box castle{0, 0, 0, 0};
        CastleOnScreen(art, nodes[i].Get(), &castle);
        ASSERT_FALSE(castle.Empty()) << "no castle found under stronghold " << i + 1;
        EXPECT_EQ(WaterIn(texture, int(castle.x0), int(castle.x1), int(castle.y0), int(castle.y1) + footing), 0)
            << "the river runs under stronghold " << i + 1 << "'s castle at " << castle;

        const auto* mark = nodes[i]->GetComponent<DpadInput::DpadMapElement>();
        const glm::vec2 half = mark->Size() * 0.5f;
        const glm::vec2 a = ArtPixel(art, mark->MarkCentre() + glm::vec3(-half.x, -half.y, 0));
        const glm::vec2 b = ArtPixel(art, mark->MarkCentre() + glm::vec3(half.x, half.y, 0));
        const int c0 = std::max(0, int(std::min(a.x, b.x)) - ink),
                  c1 = std::min(texture->width, int(std::max(a.x, b.x)) + ink);
        const int r0 = std::max(0, int(std::min(a.y, b.y)) - ink),
                  r1 = std::min(texture->height, int(std::max(a.y, b.y)) + ink);
        ASSERT_LT(c0, c1);
        ASSERT_LT(r0, r1);
        EXPECT_EQ(WaterIn(texture, c0, c1, r0, r1), 0)
            << "the river's ink meets stronghold " << i + 1 << "'s ring, columns " << c0 << ".." << c1 << ", rows "
            << r0 << ".." << r1 << " of the art";
    }
}

// The enemy's cards over the map keep the field's order in either language,
// as the battle's card bars do: Persian turns the row round no more, so each
// card stands where it stands in English, the first at the left.
TEST_F(ConquestFirstView, TheEnemysCardsKeepTheFieldsOrderInBothLanguages) {
    ConquerController* c = Enter(1, R"({"Inf":{"Id":"Troop.Inf.Swordsman","Lvl":2,"Qty":4,"TrainLvl":0},)"
                                    R"("Skr":{"Id":"Troop.Skr.Longbowman","Lvl":2,"Qty":4,"TrainLvl":0},)"
                                    R"("Cav":{"Id":"Troop.Cav.Horseman","Lvl":2,"Qty":2,"TrainLvl":0}})");
    ASSERT_NE(c, nullptr);
    Frames(40);  // the preview comes when the view has arrived
    engine::Object* bar = c->GetObject()->Find("PreviewCard/EnemyBar");
    ASSERT_NE(bar, nullptr);
    const auto seen = maptest::EnemyCardsInEachLanguage(*bar, [this] { Frames(2); });
    EXPECT_EQ(seen.front().size(), 3u) << "the first stronghold's army";
    EXPECT_EQ(seen.front(), seen.back()) << "the same cards in the same order";
}

// The enemy's bar over the conquest map names each unit in letters that read
// at every window shape, in both languages: 15 pixels or more, where the
// stage screen's card faces, drawn at the map's scale, showed their names at
// a third of that.
TEST_F(ConquestFirstView, TheEnemysCardsAreNamedInLettersThatRead) {
    using Qirv::Localization::Translator;
    // A name that shrinks to fit takes its size from the font, which needs a
    // drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    // The cards take their units' names from the unit bundles.
    battletest::OpenUnitBundles();
    Frames(1);
    ConquerController* c = Enter(1, R"({"Inf":{"Id":"Troop.Inf.Swordsman","Lvl":2,"Qty":4,"TrainLvl":0},)"
                                    R"("Skr":{"Id":"Troop.Skr.Longbowman","Lvl":2,"Qty":4,"TrainLvl":0},)"
                                    R"("Cav":{"Id":"Troop.Cav.Horseman","Lvl":2,"Qty":2,"TrainLvl":0}})");
    ASSERT_NE(c, nullptr);
    engine::Object* bar = c->GetObject()->Find("PreviewCard/EnemyBar");
    ASSERT_NE(bar, nullptr);
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian})
        for (glm::ivec2 size : kSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
            Translator::Default().SetCurrentLanguage(language);
            engine::Screen::SetSize(size.x, size.y);
            Frames(40);  // the preview comes when the view has arrived
            for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
            int named = 0;
            for (auto* name : bar->Find("Enemy")->GetComponentsInChildren<engine::Text>()) {
                engine::Object* o = name->GetObject();
                if (o->Name() != "Name" || !o->ActiveInHierarchy()) continue;
                ++named;
                const Box box = OnScreen(o);
                const float pixels = name->AppliedFontSize() * (box.y1 - box.y0) / o->GetTransform()->SizeDelta().y;
                EXPECT_GE(pixels, maptest::kNameLetters) << name->GetText() << "'s name, in pixels";
                EXPECT_NE(name->GetText().front(), '<') << "a card its unit never reached";
            }
            EXPECT_EQ(named, 3) << "the first stronghold's army, each card named";
        }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}

// The enemy's bar over the conquest map says what it is, as the campaign
// map's does: the same words, in letters of 14 pixels or more even on a 4:3
// screen, on one whole line inside the bar in both languages, over an army
// of several units and over a single card, where the bar is at its
// narrowest; and gone with the bar when the view leaves the stronghold.
TEST_F(ConquestFirstView, TheEnemysBarHasAHeadingThatReads) {
    using Qirv::Localization::Translator;
    // The heading's words take their width from the font, which needs a
    // drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    const std::string swordsmen = R"("Inf":{"Id":"Troop.Inf.Swordsman","Lvl":2,"Qty":4,"TrainLvl":0})";
    const std::string three = "{" + swordsmen +
                              R"(,"Skr":{"Id":"Troop.Skr.Longbowman","Lvl":2,"Qty":4,"TrainLvl":0},)" +
                              R"("Cav":{"Id":"Troop.Cav.Horseman","Lvl":2,"Qty":2,"TrainLvl":0}})";
    struct Army {
        std::string record;
        int units;
    };
    for (const Army& army : {Army{three, 3}, Army{"{" + swordsmen + "}", 1}}) {
        ConquerController* c = Enter(1, army.record);
        ASSERT_NE(c, nullptr);
        engine::Object* bar = c->GetObject()->Find("PreviewCard/EnemyBar");
        ASSERT_NE(bar, nullptr);
        engine::Object* heading = bar->Find("Heading");
        ASSERT_NE(heading, nullptr);
        auto* title = heading->GetComponent<engine::Text>();
        ASSERT_NE(title, nullptr);
        for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian})
            for (glm::ivec2 size : kSizes) {
                SCOPED_TRACE(fmt::format("{} units, {} at {}x{}", army.units, language, size.x, size.y));
                Translator::Default().SetCurrentLanguage(language);
                engine::Screen::SetSize(size.x, size.y);
                Frames(40);  // the preview comes when the view has arrived
                for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*bar);
                int cards = 0;
                for (CardBattle* card : bar->Find("Enemy")->GetComponentsInChildren<CardBattle>())
                    cards += card->GetObject()->ActiveInHierarchy() ? 1 : 0;
                EXPECT_EQ(cards, army.units) << "the stronghold's army";
                EXPECT_TRUE(heading->ActiveInHierarchy());
                const std::string words = title->GetText();
                EXPECT_FALSE(words.empty());
                EXPECT_EQ(words == "The enemy", language == std::string(Translator::kDefaultLanguage)) << words;
                const Box box = OnScreen(heading);
                const float pixels =
                    title->AppliedFontSize() * (box.y1 - box.y0) / heading->GetTransform()->SizeDelta().y;
                EXPECT_GE(pixels, 14.0f) << "the heading's letters, in pixels";
                EXPECT_TRUE(box.Within(OnScreen(bar))) << "the heading at " << box << " stands inside the bar";
                ExpectOneWholeLine(*title);
            }
        Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
        auto previews = world->FindObjectsOfType<TvBox_StagePreviewCard>();
        ASSERT_FALSE(previews.empty());
        previews.front()->HideCard();
        EXPECT_FALSE(heading->ActiveInHierarchy()) << "hidden with the bar";
    }
}

// A deed reached just before the conquest map opens is still told on it:
// the notice stands whole on the screen and keeps some room between itself
// and every counter and panel over the map (the score beside the level
// leaves it no room in the band of the counters), at every window shape.
TEST_F(ConquestFirstView, ADeedsNoticeKeepsItsDistanceFromTheCountersAndPanels) {
    RegisterQuestTypes();
    // The run's notices, come along from the city, one held where it shows.
    engine::Object* notices = engine::Instantiate("Quests/AchievementNotices");
    ASSERT_NE(notices, nullptr);
    engine::Object::DontDestroyOnLoad(notices);
    engine::Object* notice = engine::Instantiate("Quests/AchievementNotice", notices->Find("List"));
    ASSERT_NE(notice, nullptr);
    notice->GetComponent<engine::Animator>()->SetEnabled(false);
    ConquerController* c = Enter(1);
    ASSERT_NE(c, nullptr);
    notice->SetActive(true);
    for (glm::ivec2 size : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        engine::Screen::SetSize(size.x, size.y);
        for (engine::Canvas* canvas : engine::Canvas::All())
            if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) {
                canvas->Place();
                engine::LayoutSystem::Run(*canvas->GetObject());
            }
        const auto panels = Panels(c);
        const Box plate = OnScreen(notice);
        EXPECT_TRUE(plate.Within(Box{0, 0, float(size.x), float(size.y)})) << plate << " is cut by the screen's edge";
        // Thirty-two of the canvas's units, as the canvas is scaled to the window.
        const float room = 32 * std::min(size.x / 1920.0f, size.y / 1080.0f);
        const Box around{plate.x0 - room, plate.y0 - room, plate.x1 + room, plate.y1 + room};
        for (const auto& [path, box] : panels)
            EXPECT_FALSE(around.Meets(box))
                << "the notice at " << plate << " stands close to " << path << " at " << box;
    }
}

// The way to start afresh and the three short plates under it (the guide,
// the rankings and the rewards) keep their captions' letters between their
// gold rules at every window shape, in both languages: Persian letters sit lower
// in their line than Latin ones and their tails reach deep, so they are the
// first to run over the lower rule. The map is drawn on a hidden display of
// the window's size, opened before any picture loads. With
// VELLMARK_PLATE_SHOTS set to a folder, each frame is also written there.
struct ConquestPlates : ConquestFirstView, ::testing::WithParamInterface<glm::ivec2> {
    void SetUp() override {
        const char* dir = testing_support::BuiltContentDir();
        ASSERT_TRUE(dir);
        display = testing_support::OpenHiddenDisplay(GetParam().x, GetParam().y);
        ASSERT_TRUE(display);
        engine::FontLibrary::AddFolder(std::string(dir) + "/fonts");
        ConquestFirstView::SetUp();
    }
    void TearDown() override {
        ConquestFirstView::TearDown();
        engine::RenderDevice::Set(nullptr);
        display.reset();
    }
    std::unique_ptr<engine::platform::Display> display;
};

TEST_P(ConquestPlates, TheShortPlatesKeepTheirCaptionsBetweenTheirRules) {
    using Qirv::Localization::Translator;
    const glm::ivec2 size = GetParam();
    engine::Screen::SetSize(size.x, size.y);
    ConquerController* c = Enter(1);
    ASSERT_NE(c, nullptr);
    const auto gold = [](engine::platform::Rgba p) { return p.r > 170 && p.g > 120 && p.g < 200 && p.b < 100; };
    // The caption's dark ink on a parchment plate and its pale letters on
    // the lapis one, also where they lie over a rule.
    const auto ink = [](engine::platform::Rgba p) { return p.r < 160 && p.g < 130 && p.b < 110; };
    const auto pale = [](engine::platform::Rgba p) { return p.r > 220 && p.g > 210 && p.b > 180; };
    struct Plate {
        const char* path;
        bool lapis;
    };
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
        Translator::Default().SetCurrentLanguage(language);
        Frames(2);
        engine::RenderSystem system(display->GetRenderer());
        ASSERT_TRUE(system.Render(*world, {size.x, size.y}, true));
        const engine::platform::Image frame = display->ReadPixels();
        if (const char* folder = std::getenv("VELLMARK_PLATE_SHOTS")) {
            std::string error;
            display->SavePng(fmt::format("{}/{}_{}x{}.png", folder, language, size.x, size.y), error);
        }
        for (const Plate& shown : {Plate{"Buttons/btnReset", true}, Plate{"Buttons/btnInfo", false},
                                   Plate{"Buttons/btnLeaderboard", false}, Plate{"Buttons/btnRewards", false}}) {
            SCOPED_TRACE(shown.path);
            engine::Object* plate = c->GetObject()->Find(shown.path);
            ASSERT_NE(plate, nullptr);
            const Box box = OnScreen(plate);
            // Screen pixels to one unit of the plate as laid out.
            const float unit = (box.y1 - box.y0) / plate->GetTransform()->SizeDelta().y;
            ASSERT_GT(unit, 0.0f);
            // The rules run the plate's length; read them beside the
            // caption, where no letter is drawn.
            const int ruleX = int(box.x0 + 48 * unit);
            const int midY = int((box.y0 + box.y1) / 2);
            int upperRule = -1, lowerRule = -1;  // the rows just inside the rules
            for (int y = midY; y > int(box.y0) && upperRule < 0; --y)
                if (gold(frame.At(ruleX, y))) upperRule = y + 1;
            for (int y = midY; y < int(box.y1) && lowerRule < 0; ++y)
                if (gold(frame.At(ruleX, y))) lowerRule = y - 1;
            ASSERT_GE(upperRule, 0) << "the upper rule";
            ASSERT_GT(lowerRule, upperRule) << "the lower rule";
            // The caption's ink anywhere on the plate's face, inside its dark rim.
            int top = -1, bottom = -1;
            for (int y = int(box.y0 + 18 * unit); y < int(box.y1 - 28 * unit); ++y)
                for (int x = int(box.x0 + 40 * unit); x < int(box.x1 - 40 * unit); ++x)
                    if (shown.lapis ? pale(frame.At(x, y)) : ink(frame.At(x, y))) {
                        if (top < 0) top = y;
                        bottom = y;
                    }
            ASSERT_GE(top, 0) << "the caption is drawn";
            EXPECT_GE(top, upperRule) << "the letters cross the upper rule";
            EXPECT_LE(bottom, lowerRule) << "the tails cross the lower rule";
            auto* caption = plate->Find("Label")->GetComponent<engine::Text>();
            ASSERT_NE(caption, nullptr);
            EXPECT_GE(caption->AppliedFontSize(), 28.0f) << "the caption's size";
        }
    }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ConquestPlates, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<glm::ivec2>& size) {
                             return fmt::format("At{}x{}", size.param.x, size.param.y);
                         });

}  // namespace

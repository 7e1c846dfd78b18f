// The deeds' notices follow the player from scene to scene: they stand in
// their own place unless the scene holds a rectangle for them, and come
// back to it in the next scene that holds none. Several deeds reached at
// once are told one after another in that one place.
#include "../../engine/render/HiddenDisplay.h"
#include "../../scenes/SceneFixture.h"
#include "../../scenes/ScreenBox.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "economy/quests/AchievementNotificationUI.h"
#include "economy/quests/QuestTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Text.h"
#include "foundation/localization/LocalText.h"
#include "foundation/localization/Translator.h"
#include "scenes/Popup.h"
#include "scenes/PopupNode.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

struct Place {
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Place& p) {
    return os << "anchors (" << p.anchorMin.x << "," << p.anchorMin.y << ")-(" << p.anchorMax.x << "," << p.anchorMax.y
              << ") pivot (" << p.pivot.x << "," << p.pivot.y << ") at (" << p.position.x << "," << p.position.y
              << ") size (" << p.size.x << "," << p.size.y << ")";
}
Place Of(const engine::Object* o) {
    const engine::Transform* t = o->GetTransform();
    return {t->AnchorMin(), t->AnchorMax(), t->Pivot(), t->AnchoredPosition(), t->SizeDelta()};
}

/// An empty rectangle under `parent` tagged for the notices, at `place`.
Object* Spot(engine::World& w, Object* parent, const Place& place) {
    Object* spot = w.CreateUnbuilt("DeedNotices", parent);
    spot->SetTag("DeedNotices");
    engine::Transform* t = spot->GetTransform();
    t->SetIsRect(true);
    t->SetAnchors(place.anchorMin, place.anchorMax);
    t->SetPivot(place.pivot);
    t->SetAnchoredPosition(place.position);
    t->SetSizeDelta(place.size);
    return spot;
}

struct NoticeSpotTest : SceneFixture {
    /// The run's notices made in a plain scene of no place for them; their
    /// list, or null.
    Object* NoticesInAPlainScene() {
        RegisterQuestTypes();
        scenes["Plain"] = [](engine::World& w) { w.FinishBuilding(Stage(w)); };
        Load("Plain");
        Object* notices = engine::Instantiate("Quests/AchievementNotices");
        return notices ? notices->Find("List") : nullptr;
    }
};

TEST_F(NoticeSpotTest, TheListTakesTheScenesRectangleAndGoesHomeWithoutOne) {
    RegisterQuestTypes();
    const Place battle{{0, 1}, {0, 1}, {0, 1}, {24, -186}, {380, 84}};
    scenes["Plain"] = [](engine::World& w) { w.FinishBuilding(Stage(w)); };
    scenes["Battle"] = [&battle](engine::World& w) {
        Object* canvas = Stage(w);
        Spot(w, canvas, battle);
        w.FinishBuilding(canvas);
    };
    Load("Plain");
    // The run's notices, kept from scene to scene as the city keeps them.
    Object* notices = engine::Instantiate("Quests/AchievementNotices");
    ASSERT_NE(notices, nullptr);
    Object::DontDestroyOnLoad(notices);
    Object* list = notices->Find("List");
    ASSERT_NE(list, nullptr);
    const Place home = Of(list);
    ASSERT_NE(home, battle);

    Load("Battle");
    EXPECT_EQ(Of(list), battle);
    Load("Plain");
    EXPECT_EQ(Of(list), home) << "back in a scene without a rectangle for it";
    Load("Battle");
    EXPECT_EQ(Of(list), battle) << "and again the next time";
}

// A window on top may hold a place of its own for the notices: while it is
// the topmost one the list stands there, gliding over from where it stood;
// a window without one over it, or its closing, gives the list the scene's
// place back, and a scene without a place gives it its own.
TEST_F(NoticeSpotTest, TheTopmostWindowsPlaceHoldsElseTheScenes) {
    RegisterQuestTypes();
    const Place scene{{0.5f, 1}, {0.5f, 1}, {0, 1}, {394, -105}, {360, 82}};
    const Place window{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {380, 84}};
    scenes["City"] = [&](engine::World& w) {
        Object* canvas = Stage(w);
        Spot(w, canvas, scene);
        w.FinishBuilding(canvas);
    };
    scenes["Plain"] = [](engine::World& w) { w.FinishBuilding(Stage(w)); };
    Load("City");
    Object* notices = engine::Instantiate("Quests/AchievementNotices");
    ASSERT_NE(notices, nullptr);
    Object::DontDestroyOnLoad(notices);
    Object* list = notices->Find("List");
    ASSERT_NE(list, nullptr);
    const Place home = Of(list);
    Load("City");
    ASSERT_EQ(Of(list), scene);

    // Windows as the game makes them: built whole, then shown.
    auto open = [&](const char* name, bool withSpot) {
        Object* o = world->CreateUnbuilt(name);
        o->GetTransform()->SetIsRect(true);
        auto* popup = o->AddComponent<Popup>();
        if (withSpot) Spot(*world, o, window);
        world->FinishBuilding(o);
        popup->Show();
        return popup;
    };
    Popup* page = open("Page", true);
    Frames(2);
    const Place between = Of(list);
    EXPECT_NE(between, scene) << "the list is on its way";
    EXPECT_NE(between, window) << "the list glides rather than jumps";
    EXPECT_GT(between.position.x, window.position.x);
    EXPECT_LT(between.position.x, scene.position.x);
    Frames(10);
    EXPECT_EQ(Of(list), window) << "the topmost window's place";
    EXPECT_EQ(PopupNode::TaggedSpot("DeedNotices"), page->GetObject()->Find("DeedNotices"));

    Popup* question = open("Question", false);
    Frames(10);
    EXPECT_EQ(Of(list), scene) << "a window without a place over it: the scene's place";
    question->Close();
    Frames(10);
    EXPECT_EQ(Of(list), window) << "on top again, its place again";
    page->Close();
    Frames(10);
    EXPECT_EQ(Of(list), scene) << "closed: the scene's place";

    Load("Plain");
    open("Page", true);
    Frames(10);
    EXPECT_EQ(Of(list), window) << "a window's place holds in a scene without one";
    Load("Plain");
    open("Question", false);
    Frames(10);
    EXPECT_EQ(Of(list), home) << "no place anywhere: the list's own";
}

// A window that moves its place for the notices once it is on show (its
// frame shortening as it fills in) takes the list along, rather than
// leaving it where the place stood as the window opened.
TEST_F(NoticeSpotTest, TheListKeepsToAPlaceThatMovesAfterItsWindowOpens) {
    Object* list = NoticesInAPlainScene();
    ASSERT_NE(list, nullptr);
    const Place opened{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, -420}, {380, 84}};
    Object* o = world->CreateUnbuilt("Page");
    o->GetTransform()->SetIsRect(true);
    auto* popup = o->AddComponent<Popup>();
    Object* spot = Spot(*world, o, opened);
    world->FinishBuilding(o);
    popup->Show();
    // Filled in after it shows, in the same frame: its foot rises.
    Place shortened = opened;
    shortened.position.y = -120;
    spot->GetTransform()->SetAnchoredPosition(shortened.position);
    Frames(20);
    EXPECT_EQ(Of(list), shortened);
    // And again while the window stays on top.
    spot->GetTransform()->SetAnchoredPosition(opened.position);
    Frames(20);
    EXPECT_EQ(Of(list), opened);
}

using scenetest::Box;
using scenetest::kWindowSizes;
using scenetest::OnScreen;

// A notice's two lines (the heading and the deed's name) stand inside the
// plate's dark rim with some face showing above, below and at the sides, in
// both languages, for the shortest and the longest deed's name and in both
// sizes of place the screens give it; Persian letters reach higher and
// their tails deeper than Latin ones, so they are the first to touch the
// rim. The notice is drawn on a hidden display at a large and a small
// window. With VELLMARK_NOTICE_SHOTS set to a folder, each frame is also
// written there.
TEST_F(NoticeSpotTest, ANoticesLinesStandClearOfThePlatesRimInBothLanguages) {
    using Qirv::Localization::Translator;
    const char* dir = testing_support::BuiltContentDir();
    ASSERT_TRUE(dir);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        auto display = testing_support::OpenHiddenDisplay(w, h);
        ASSERT_TRUE(display);
        engine::FontLibrary::AddFolder(std::string(dir) + "/fonts");
        engine::Screen::SetSize(w, h);
        Object* list = NoticesInAPlainScene();
        ASSERT_NE(list, nullptr);
        Object* notice = engine::Instantiate("Quests/AchievementNotice", list);
        ASSERT_NE(notice, nullptr);
        notice->SetActive(true);
        notice->GetComponent<engine::Animator>()->SetEnabled(false);
        notice->GetComponent<engine::CanvasGroup>()->SetAlpha(1);
        Object* plate = notice->Find("Plate");
        auto* name = notice->Find("Plate/Label")->GetComponent<Qirv::Localization::LocalText>();
        ASSERT_TRUE(plate && name);
        // The rim's dark edge and the letters' ink; the plate's face is gold.
        const auto dark = [](engine::platform::Rgba p) { return p.r < 160 && p.g < 130 && p.b < 110; };
        for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian})
            for (const char* phrase : {"quests.ach.rank", "quests.ach.veteran"})
                for (glm::vec2 size : {glm::vec2{380, 84}, glm::vec2{356, 82}}) {
                    SCOPED_TRACE(fmt::format("{} {} in {}x{} at {}x{}", language, phrase, size.x, size.y, w, h));
                    Translator::Default().SetCurrentLanguage(language);
                    name->SetPhraseName(phrase);
                    name->SetParams({"30"});
                    list->GetTransform()->SetSizeDelta(size);
                    Frames(2);
                    engine::RenderSystem system(display->GetRenderer());
                    ASSERT_TRUE(system.Render(*world, {w, h}, true));
                    const engine::platform::Image frame = display->ReadPixels();
                    if (const char* folder = std::getenv("VELLMARK_NOTICE_SHOTS")) {
                        std::string error;
                        display->SavePng(
                            fmt::format("{}/{}_{}_{}x{}_{}x{}.png", folder, language, phrase, size.x, size.y, w, h),
                            error);
                    }
                    const Box box = OnScreen(plate);
                    const float unit = (box.y1 - box.y0) / size.y;
                    const Box icon = OnScreen(notice->Find("Plate/Icon"));
                    // The rim's inner edges: the first face rows and columns in from the dark screen
                    // beyond the plate, read along the icon's middle, where no letter stands.
                    const int iconX = int((icon.x0 + icon.x1) / 2), midY = int((box.y0 + box.y1) / 2);
                    auto inFrom = [&](int from, int step, bool across) {
                        int at = from;
                        while (!dark(across ? frame.At(at, midY) : frame.At(iconX, at))) at += step;
                        while (dark(across ? frame.At(at, midY) : frame.At(iconX, at))) at += step;
                        return at;
                    };
                    const int top = inFrom(std::max(0, int(box.y0) - 1), 1, false);
                    const int bottom = inFrom(int(box.y1) + 1, -1, false);
                    const int left = inFrom(int(box.x0) - 1, 1, true), right = inFrom(int(box.x1) + 1, -1, true);
                    ASSERT_LT(top + 40 * unit, bottom) << "the rim is read";
                    // The letters' ink on the face, the icon's columns and the rounded corners left out.
                    const float corner = 14 * unit;
                    auto inCorner = [&](int x, int y) {
                        return (x < left + corner || x > right - corner) && (y < top + corner || y > bottom - corner);
                    };
                    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
                    for (int y = top; y <= bottom; ++y)
                        for (int x = left; x <= right; ++x)
                            if ((x < icon.x0 - 1 || x > icon.x1 + 1) && !inCorner(x, y) && dark(frame.At(x, y)))
                                ink = {std::min(ink.x0, float(x)), std::min(ink.y0, float(y)),
                                       std::max(ink.x1, float(x)), std::max(ink.y1, float(y))};
                    ASSERT_LT(ink.y0, ink.y1) << "the lines are drawn";
                    // Above and below, a comfortable band of face; at the sides the
                    // lines may run nearer, as a long name needs the width. The rim
                    // and the ink are read in whole pixels, so half of one is allowed.
                    const float margin = 8 * unit - 0.5f, side = 3.5f * unit;
                    EXPECT_GE(ink.y0 - top, margin) << "the heading crowds the upper rim";
                    EXPECT_GE(bottom - ink.y1, margin) << "the name crowds the lower rim";
                    EXPECT_GE(ink.x0 - left, side) << "the lines crowd the left rim";
                    EXPECT_GE(right - ink.x1, side) << "the lines crowd the right rim";
                    // Room made by shrinking the letters below a size read across a room does not count.
                    for (const char* line : {"Plate/Heading", "Plate/Label"}) {
                        auto* text = notice->Find(line)->GetComponent<engine::Text>();
                        EXPECT_EQ(text->Lines().size(), 1u) << line << " runs on to a second line";
                        EXPECT_GE(text->AppliedFontSize(), 28.0f) << line << "'s size";
                    }
                }
        Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
        Object::Destroy(notice);
        Frames(1);
        engine::RenderDevice::Set(nullptr);
    }
}

TEST_F(NoticeSpotTest, DeedsReachedTogetherAreToldInTurnInTheFirstOnesPlace) {
    Object* list = NoticesInAPlainScene();
    ASSERT_NE(list, nullptr);
    auto* ui = list->GetComponent<AchievementNotificationUI>();
    ASSERT_NE(ui, nullptr);
    Frames(2);
    for (const char* id : {"Deed.1", "Deed.2", "Deed.3"})
        ui->OnAchievementDone(std::make_shared<AchievementNotificationUI::Element>(
            id, nullptr, std::weak_ptr<Qirv::Achievement::AchievementModel>{}));
    // Every notice shown meanwhile, with the lowest and highest it stood,
    // measured each frame until the last is gone.
    std::vector<Object*> seen;
    std::vector<Box> reach;
    int mostAtOnce = 0;
    for (int frame = 0; frame < 30 * 8; ++frame) {
        Frames(1);
        engine::LayoutSystem::Run(*list->Parent());
        int shown = 0;
        for (size_t i = 0; i < list->ChildCount(); ++i) {
            Object* notice = list->Child(i);
            if (!notice->ActiveInHierarchy()) continue;
            ++shown;
            const Box box = OnScreen(notice);
            auto at = std::find(seen.begin(), seen.end(), notice);
            if (at == seen.end()) {
                seen.push_back(notice);
                reach.push_back(box);
                continue;
            }
            Box& r = reach[size_t(at - seen.begin())];
            r.y0 = std::min(r.y0, box.y0);
            r.y1 = std::max(r.y1, box.y1);
        }
        mostAtOnce = std::max(mostAtOnce, shown);
    }
    ASSERT_FALSE(reach.empty());
    const Box place = OnScreen(list);
    EXPECT_NEAR(reach[0].y0, place.y0, 0.5f) << "the first notice stands in the list's place";
    EXPECT_NEAR(reach[0].y1, place.y1, 0.5f) << "the first notice stands in the list's place";
    EXPECT_NEAR(reach[0].x0, place.x0, 0.5f) << "the first notice stands in the list's place";
    for (size_t i = 1; i < reach.size(); ++i) {
        EXPECT_LE(reach[i].y1, reach[0].y1 + 0.5f) << "notice " << i + 1 << " hangs below the first one's band";
        EXPECT_GE(reach[i].y0, reach[0].y0 - 0.5f) << "notice " << i + 1 << " rises above the first one's band";
    }
    EXPECT_EQ(seen.size(), 3u) << "each deed reached has its notice";
    EXPECT_GT(mostAtOnce, 1) << "the notices overlap in time, as they are queued a second apart";
    EXPECT_EQ(ui->Queued(), 0u);
    EXPECT_EQ(list->ChildCount(), 0u) << "each notice leaves when its clip ends";
}

// Back on the opening screen, as after the back key has left the city for
// it, a deed's notice passes in the sky's corner: clear of the logo and of
// the quit control, and whole on the screen, at every window shape.
TEST_F(NoticeSpotTest, OnTheOpeningScreenANoticeKeepsClearOfTheLogo) {
    RegisterQuestTypes();
    Ads::RegisterAdTypes();
    RegisterWidgetTypes();
    scenes["Plain"] = [](engine::World& w) { w.FinishBuilding(Stage(w)); };
    auto shipped = engine::SceneLoader::Builder();
    world->SetSceneBuilder([this, shipped](engine::World& w, const std::string& name) {
        auto it = scenes.find(name);
        if (it == scenes.end()) return shipped(w, name);
        it->second(w);
        return true;
    });
    auto layOut = [&] {
        for (engine::Canvas* c : engine::Canvas::All())
            if (c->IsActiveAndEnabled() && c->IsRoot()) {
                c->Place();
                engine::LayoutSystem::Run(*c->GetObject());
            }
    };
    Load("Plain");
    Object* notices = engine::Instantiate("Quests/AchievementNotices");
    ASSERT_NE(notices, nullptr);
    Object::DontDestroyOnLoad(notices);
    // One notice held where it shows: its clip would take it away.
    Object* notice = engine::Instantiate("Quests/AchievementNotice", notices->Find("List"));
    ASSERT_NE(notice, nullptr);
    notice->GetComponent<engine::Animator>()->SetEnabled(false);
    for (auto [w, h] : kWindowSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        engine::Screen::SetSize(w, h);
        Load("Plain");
        Load("Loading", 6);
        notice->SetActive(true);
        layOut();
        Object* logo = world->Find("Canvas/Logo");
        Object* quit = world->Find("Canvas/Popups/Popup_Loading/butClose");
        ASSERT_TRUE(logo && quit);
        const Box toast = OnScreen(notice);
        EXPECT_FALSE(toast.Meets(OnScreen(logo))) << toast << " lies over the logo at " << OnScreen(logo);
        EXPECT_FALSE(toast.Meets(OnScreen(quit))) << toast << " lies over the quit control at " << OnScreen(quit);
        EXPECT_TRUE(toast.Within(Box{0, 0, float(w), float(h)})) << toast << " is cut by the screen's edge";
    }
}

}  // namespace

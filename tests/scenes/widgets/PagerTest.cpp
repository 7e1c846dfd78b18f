/*
 * Drives a page scroller and its tab strip together, frame by frame, and checks where pages,
 * icons, arrows and drags end up. The Pager fixture builds both and points each at the other:
 * choosing a tab on the strip turns the page, and a swipe on the pager moves the strip's light
 * bar. Page numbers change at once while positions glide, so the tests run frames before they read
 * a position. Later tests cover the tweens and arrows alone, and the Centring fixture covers
 * scrolling a long list to one of its items.
 */
#include <functional>

#include <gtest/gtest.h>

#include "../../engine/util/TempDir.h"
#include "../hud/HudFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Image.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/RtlMirror.h"
#include "foundation/localization/Translator.h"
#include "scenes/widgets/BottomBar.h"
#include "scenes/widgets/MoveToScript.h"
#include "scenes/widgets/ScrollController.h"
#include "scenes/widgets/ScrollSnapRect.h"
#include "scenes/widgets/ScrollToObject.h"
#include "scenes/widgets/TabArrow.h"

using hudtest::HudFixture;

namespace {

// Makes the object a rectangle before giving it a size. A null parent makes it a root of the
// world.
engine::Object* RectObject(engine::World& world, const char* name, engine::Object* parent, glm::vec2 size) {
    engine::Object* o = world.CreateObject(name, parent);
    o->GetTransform()->SetIsRect(true);
    o->GetTransform()->SetSizeDelta(size);
    return o;
}

// A pager of `pages` pages 400 wide and a strip of as many tabs, 50 apart.
struct Pager : HudFixture {
    ScrollSnapRect* pager = nullptr;
    BottomBar* strip = nullptr;

    // May be called more than once in a test: each call adds a new view and strip to the same
    // world and points `pager` and `strip` at the newest, as the two-language tests rely on.
    void Build(int pages, bool mirror = false) {
        engine::Object* view = RectObject(world, "View", nullptr, {400, 300});
        engine::Object* content = RectObject(world, "Content", view, {400, 300});
        for (int i = 0; i < pages; ++i) RectObject(world, "Page", content, {400, 300});
        // The strip stays unbuilt until its icons, labels, lines, arrows and optional mirror are
        // in place, so that nothing on it starts with half-filled lists.
        engine::Object* stripObject = world.CreateUnbuilt("Strip");
        strip = stripObject->AddComponent<BottomBar>();
        for (int i = 0; i < pages; ++i) {
            engine::Object* icon = world.CreateUnbuilt("Icon", stripObject);
            icon->AddComponent<engine::Image>();
            icon->AddComponent<MoveToScript>();
            strip->icons.emplace_back(icon);
            engine::Object* label = world.CreateUnbuilt("Label", stripObject);
            label->AddComponent<engine::Image>();
            label->AddComponent<MoveToScript>();
            strip->texts.emplace_back(label);
            // Lines stand between tabs, so there is one fewer than there are tabs: five tabs get
            // four lines.
            if (i > 0) strip->lines.emplace_back(world.CreateUnbuilt("Line", stripObject));
        }
        strip->lArrow = engine::Ref<engine::Object>(world.CreateUnbuilt("Left", stripObject));
        strip->lArrow->AddComponent<engine::Image>();
        // Only the left arrow is given a side; the right one keeps the default of its type.
        strip->lArrow->AddComponent<TabArrow>()->side = -1;
        strip->rArrow = engine::Ref<engine::Object>(world.CreateUnbuilt("Right", stripObject));
        strip->rArrow->AddComponent<engine::Image>();
        strip->rArrow->AddComponent<TabArrow>();
        if (mirror) stripObject->AddComponent<Qirv::Localization::RtlMirror>();
        world.FinishBuilding(stripObject);

        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = engine::Ref<engine::Transform>(content->GetTransform());
        scroll->vertical = false;
        view->SetActive(false);  // the pager reads its settings when it wakes
        pager = view->AddComponent<ScrollSnapRect>();
        pager->normalSize = true;
        pager->bottomBar = engine::Ref<engine::Object>(stripObject);
        view->SetActive(true);
        // The strip learns of its pager last, since the pager exists only after the strip has been
        // built; the frames below then run with both links set.
        strip->scrollSnapRect = engine::Ref<ScrollSnapRect>(pager);
        Frames(2);  // the strip's first full layout comes at the end of its first frame
    }
    /// Runs `body` once in English and once in Persian, the language set as
    /// the player's choice; `side` is 1 for a language read from the left
    /// and -1 for one read from the right.
    void InBothLanguages(const std::function<void(const char* language, float side)>& body) {
        using Qirv::Localization::Translator;
        // The preferences live in a temporary folder and on this function's stack, while the
        // application keeps a pointer to them; that is why a null is installed again before the
        // function ends.
        testing_support::TempDir dir;
        engine::Prefs prefs(dir.path());
        engine::Application::Install(&prefs, nullptr);
        // Only the list of languages can be loaded; other names give nothing and no phrase asset
        // is found. The tests need to know which language is current, not its words.
        Translator::SetLoaders(
            [](std::string_view name) -> std::optional<std::string> {
                if (name != Translator::kLanguageListResource) return std::nullopt;
                return R"({"English": "Localizations/English", "Iran": "Localizations/Iran"})";
            },
            [](std::string_view) -> Qirv::Localization::TranslatorAsset* { return nullptr; });
        // Comes after the loaders are set, so that the default translator used below does not
        // carry over state from an earlier test.
        Translator::ResetDefault();
        for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
            // The translator is not reset between the two rounds: it has to pick up the changed
            // preference by itself, which the next line confirms before the body runs.
            prefs.SetString(Translator::kLanguageKey, language);
            ASSERT_EQ(Translator::Default().CurrentLanguage(), language);
            body(language, language == std::string(Translator::kPersian) ? -1.f : 1.f);
            // A failed ASSERT inside the body leaves only the body. Breaking out of the loop,
            // rather than returning, still reaches the cleanup below.
            if (testing::Test::HasFatalFailure()) break;
        }
        // The translator, its loaders and the application outlast a single test, so they are put
        // back here or the next test would start in Persian.
        Translator::ResetDefault();
        Translator::SetLoaders({}, {});
        engine::Application::Install(nullptr, nullptr);
    }
    float IconX(int tab) { return strip->icons[size_t(tab)]->GetTransform()->LocalPosition().x; }
    float LineX(int line) { return strip->lines[size_t(line)]->GetTransform()->LocalPosition().x; }
    // The container is moved in one step just before the drag ends, so `frames` sets only how long
    // the drag lasted: 3 frames are 0.1 s and 15 are half a second. A positive `by` pulls the
    // content to the left. The 30 frames at the end give the glide a second to settle.
    void Swipe(float by, int frames) {
        pager->BeginOwnDrag();
        glm::vec2 p = pager->Container()->AnchoredPosition();
        Frames(frames);
        // Measured from where the container stood when the drag began, so the swipe covers exactly
        // `by` whatever the frames in between did.
        pager->Container()->SetAnchoredPosition({p.x - by, p.y});
        pager->EndOwnDrag();
        Frames(30);
    }
};

}  // namespace

TEST_F(Pager, TheStripLaysTheSelectedTabInADoubleSlot) {
    Build(5);
    // Five tabs with one of them taking two slots need six slots, 50 apart and centred on 0, hence
    // -125 to 125. The five line places lie midway between neighbouring slots.
    EXPECT_EQ(strip->spaces, (std::vector<float>{-125, -75, -25, 25, 75, 125}));
    EXPECT_EQ(strip->lineSpaces, (std::vector<float>{-100, -50, 0, 50, 100}));
    strip->TabSelected(2);
    Frames(10);
    // Tab 2 takes slots 2 and 3, at -25 and 25, and stands midway at 0. Tabs before it keep their
    // own slot, and tabs after it move one slot on: tab 3 goes to slot 4, at 75.
    EXPECT_FLOAT_EQ(IconX(2), 0);
    EXPECT_FLOAT_EQ(IconX(0), -125);
    EXPECT_FLOAT_EQ(IconX(1), -75);
    EXPECT_FLOAT_EQ(IconX(3), 75);
    EXPECT_FLOAT_EQ(IconX(4), 125);
    EXPECT_EQ((std::vector<float>{LineX(0), LineX(1), LineX(2), LineX(3)}), (std::vector<float>{-100, -50, 50, 100}));
    EXPECT_FLOAT_EQ(strip->icons[2]->GetTransform()->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(strip->texts[2]->GetComponent<engine::Image>()->GetColor().a, 1);
    // Only the selected tab shows its label; the labels of the others are faded out rather than
    // switched off, so alpha is what tells them apart.
    EXPECT_FLOAT_EQ(strip->texts[1]->GetComponent<engine::Image>()->GetColor().a, 0);
    EXPECT_TRUE(strip->lArrow->ActiveSelf());
    EXPECT_TRUE(strip->rArrow->ActiveSelf());
    EXPECT_EQ(pager->currentPage(), 2);
}

// A strip that mirrors runs from the right while Persian shows: the first
// tab stands rightmost, the arrows hide at the ends on screen, and a step
// to the left on screen is a step on along the list.
TEST_F(Pager, AMirroredStripRunsFromTheRightInPersian) {
    InBothLanguages([&](const char* language, float side) {
        Build(5, true);
        EXPECT_EQ(strip->Mirrored(), side < 0) << language;
        // In English a step left on screen is -1 along the list; in Persian it is +1, because the
        // list runs the other way.
        EXPECT_EQ(strip->StepOnScreen(-1), int(-side)) << language;
        EXPECT_EQ(strip->StepOnScreen(1), int(side)) << language;
        strip->TabSelected(1);
        Frames(10);
        // With tab 1 selected it stands between slots 1 and 2, at (-75 - 25) / 2 = -50, and tab 2
        // moves on to slot 3, at 25. Persian gives the same numbers with the sign turned.
        EXPECT_EQ((std::vector<float>{IconX(0), IconX(1), IconX(2), IconX(4)}),
                  (std::vector<float>{side * -125, side * -50, side * 25, side * 125}))
            << language;
        strip->TabSelected(0);
        Frames(10);
        // Multiplying both sides by `side` turns the comparison round for Persian, so one line
        // states that the first tab comes before the second in reading order.
        EXPECT_LT(side * IconX(0), side * IconX(1)) << language;
        // Nothing lies beyond the first tab, on its side of the screen.
        EXPECT_EQ(strip->lArrow->ActiveSelf(), side < 0) << language;
        // With the first tab selected, English hides the left arrow and keeps the right; Persian
        // does the reverse.
        EXPECT_EQ(strip->rArrow->ActiveSelf(), side > 0) << language;
    });
}

// Under a strip that runs from the right the pages run from the right too:
// in Persian the next page lies to the left, a swipe to the right brings it
// on and the light bar heads left with it; English keeps its order.
TEST_F(Pager, PagesFollowAMirroredStripInPersian) {
    InBothLanguages([&](const char* language, float side) {
        Build(3, true);
        // These are the container positions that bring each page into view, so they run against
        // the pages: the container moves 400 to the right to show a page lying 400 to the left.
        EXPECT_EQ(pager->PagePositions(), (std::vector<glm::vec2>{{side * 400, 0}, {0, 0}, {side * -400, 0}}))
            << language;
        EXPECT_EQ(pager->Container()->AnchoredPosition(), glm::vec2(side * 400, 0)) << language;
        // The light bar is added after the strip was built, and one frame is run so that its
        // starting place can be read before the swipe.
        strip->lightBar = engine::Ref<engine::Object>(world.CreateObject("Light"));
        Frames(1);
        const float barAtFirst = strip->lightBar->GetTransform()->LocalPosition().x;
        Swipe(side * 150, 3);  // a quick swipe against the reading direction turns to the next page
        EXPECT_EQ(pager->currentPage(), 1) << language;
        EXPECT_EQ(pager->Container()->AnchoredPosition(), glm::vec2(0, 0)) << language;
        // The bar moves the way the list runs: to the right in English, to the left in Persian.
        EXPECT_LT(side * barAtFirst, side * strip->lightBar->GetTransform()->LocalPosition().x) << language;
        Swipe(side * -150, 3);
        EXPECT_EQ(pager->currentPage(), 0) << language;
    });
}

TEST_F(Pager, SelectionIsClampedAndReselectingOnlyPops) {
    Build(5);
    std::vector<int> raised;
    // The listener records the index it is given, so the list at the end shows both the clamping
    // and which calls raised nothing.
    strip->ListenOnLerpToPage([&](int i) { raised.push_back(i); });
    strip->TabSelected(2);
    strip->TabSelected(-3);
    EXPECT_EQ(strip->CurrentIndex, 0);
    EXPECT_FALSE(strip->lArrow->ActiveSelf());  // no arrow pointing off the first tab
    strip->TabSelected(9);
    EXPECT_EQ(strip->CurrentIndex, 4);
    EXPECT_FALSE(strip->rArrow->ActiveSelf());
    EXPECT_TRUE(strip->lArrow->ActiveSelf());
    // Lets the tweens of the last change finish, so the next call selects a tab that is already
    // selected and at rest.
    Frames(10);
    strip->TabSelected(4);
    // The listener got the clamped indexes, 0 for -3 and 4 for 9, and choosing tab 4 again did not
    // raise a second 4.
    EXPECT_EQ(raised, (std::vector<int>{2, 0, 4}));
}

TEST_F(Pager, PagesLieSideBySideAndTheGlideLandsOnOne) {
    Build(3);
    ASSERT_EQ(pager->pageCount(), 3);
    // Three pages of 400 centred on the container put the middle page at 0 and the others 400 to
    // either side.
    EXPECT_EQ(pager->PagePositions(), (std::vector<glm::vec2>{{400, 0}, {0, 0}, {-400, 0}}));
    EXPECT_EQ(pager->Container()->AnchoredPosition(), glm::vec2(400, 0));
    EXPECT_FLOAT_EQ(strip->barWitdh, 400);
    strip->TabSelected(2);
    Frames(1);
    EXPECT_TRUE(pager->Lerping());
    Frames(60);
    EXPECT_FALSE(pager->Lerping());
    // The comparison is exact, so the glide has to end by setting the page's position and not
    // merely by coming close to it.
    EXPECT_EQ(pager->Container()->AnchoredPosition(), glm::vec2(-400, 0));
}

TEST_F(Pager, AQuickShortSwipeTurnsOnePageALongOneSnapsToTheNearest) {
    Build(3);
    Frames(2);
    Swipe(150, 3);  // 150 in 0.1 s: the next page
    EXPECT_EQ(pager->currentPage(), 1);
    Swipe(-150, 3);  // and back
    EXPECT_EQ(pager->currentPage(), 0);
    Swipe(250, 3);  // past half a page: no fast swipe, the nearest page (1, 150 away) wins
    EXPECT_EQ(pager->currentPage(), 1);
    // From page 1 at 0 the container is left at -120, which is 120 from page 1 and 280 from page
    // 2. The same distance counted as a quick swipe would have turned the page, so the 15 frames
    // matter here.
    Swipe(120, 15);  // slow: the nearest page, still this one
    EXPECT_EQ(pager->currentPage(), 1);
}

TEST_F(Pager, TheScreenButtonsAskTheStripForTheNeighbourPage) {
    Build(3);
    pager->PreviousScreen();
    EXPECT_EQ(strip->CurrentIndex, 0) << "no page before the first";
    // The page number and the strip's index change within the call, before any frame has run; only
    // the container takes time to follow.
    pager->NextScreen();
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_EQ(strip->CurrentIndex, 1);
    pager->NextScreen();
    pager->NextScreen();
    EXPECT_EQ(pager->currentPage(), 2) << "no page after the last";
    pager->PreviousScreen();
    EXPECT_EQ(pager->currentPage(), 1);
    // The container ends at the last page asked for, although several requests came before any
    // glide could finish.
    Frames(60);
    EXPECT_EQ(pager->Container()->AnchoredPosition(), glm::vec2(0, 0));
}

TEST_F(Pager, ADragOnlyCountsFromItsFirstMoveAndSnapsWhenItEnds) {
    Build(3);
    engine::PointerEventData e;
    // The begin event only arms the drag; the first move event starts it, even with a delta of
    // zero as here.
    pager->OnBeginDrag(e);
    EXPECT_FALSE(pager->dragging()) << "a press alone is no drag";
    pager->OnDrag(e);
    EXPECT_TRUE(pager->dragging());
    EXPECT_FALSE(pager->moving());
    pager->RefreshScroll();
    EXPECT_FALSE(pager->dragging());
    // The strip can end a drag of its pager as well.
    pager->OnBeginDrag(e);
    pager->OnDrag(e);
    ASSERT_TRUE(pager->dragging());
    strip->RefreshScroll();
    EXPECT_FALSE(pager->dragging());

    pager->OnBeginDrag(e);
    pager->OnDrag(e);
    // Half a second makes this a slow drag, which is judged by distance alone.
    Frames(15);
    // -300 is 100 from page 2, at -400, and 300 from page 1, at 0. The drag starts on page 0, so
    // reaching page 2 shows that a slow drag may pass over a page.
    pager->Container()->SetAnchoredPosition({-300, 0});  // dragged most of the way to the last page
    pager->OnDrag(e);
    pager->OnEndDrag(e);
    EXPECT_FALSE(pager->dragging());
    EXPECT_EQ(pager->currentPage(), 2) << "a slow drag snaps to the nearest page";
}

// A list inside a page scrolls with an upright drag and hands a sideways one to the pager.
TEST_F(Pager, AListOnAPageTakesUprightDragsAndHandsSidewaysOnesToThePager) {
    Build(3);
    // The list sits inside the first page, below the pager's container, which is what lets the
    // controller find the pager by walking up.
    engine::Object* list = RectObject(world, "List", pager->Container()->Child(0)->GetObject(), {400, 300});
    RectObject(world, "Rows", list, {400, 900});
    auto* rows = list->AddComponent<engine::ScrollRect>();
    rows->content = engine::Ref<engine::Transform>(list->GetTransform()->Child(0));
    // Built late so that `container` is already set when the controller starts.
    engine::Object* handle = world.CreateUnbuilt("Handle", list);
    auto* controller = handle->AddComponent<ScrollController>();
    controller->container = engine::Ref<engine::Object>(list);
    world.FinishBuilding(handle);
    Frames(1);
    ASSERT_EQ(controller->Pager(), pager) << "found among its ancestors";

    engine::PointerEventData e;
    const glm::vec2 start = pager->Container()->AnchoredPosition();
    controller->OnBeginDrag(e);
    // The list is held still from the start of a drag until the first move shows its direction;
    // otherwise it could scroll under a sideways swipe.
    EXPECT_FALSE(rows->vertical);
    // 150 across against 10 up counts as sideways. Only the part across reaches the container; the
    // 10 is dropped.
    e.delta = {-150, 10};
    controller->OnDrag(e);
    EXPECT_FALSE(rows->vertical);
    EXPECT_TRUE(pager->dragging());
    EXPECT_EQ(pager->Container()->AnchoredPosition(), start + glm::vec2(-150, 0));
    // No frame passes between begin and end, so the drag counts as quick and 150 is enough to turn
    // the page.
    controller->OnEndDrag(e);
    EXPECT_EQ(pager->currentPage(), 1) << "a quick sideways swipe turns the page";
    Frames(60);

    const glm::vec2 rest = pager->Container()->AnchoredPosition();
    controller->OnBeginDrag(e);
    // 40 down against 5 across counts as upright: the list gets its scrolling back, and the pager
    // neither drags nor takes the 5.
    e.delta = {5, -40};
    controller->OnDrag(e);
    EXPECT_TRUE(rows->vertical);
    EXPECT_FALSE(pager->dragging());
    controller->OnEndDrag(e);
    EXPECT_EQ(pager->Container()->AnchoredPosition(), rest);
    EXPECT_EQ(pager->currentPage(), 1);
}

TEST_F(Pager, TweensLandExactlyAndArrowsSettle) {
    auto* mover = Make<MoveToScript>("Mover");
    mover->MoveTo(30, 40, 0.1f);
    mover->ScaleTo(2, 0.1f);
    // Two frames are about 0.067 s of a 0.1 s tween, so it is still on its way; two more pass the
    // end, and the value must then be the target itself without overshooting.
    Frames(2);
    EXPECT_NE(mover->GetTransform()->LocalPosition(), glm::vec3(30, 40, 0));
    Frames(2);
    EXPECT_EQ(mover->GetTransform()->LocalPosition(), glm::vec3(30, 40, 0));
    EXPECT_FLOAT_EQ(mover->GetTransform()->LocalScale().x, 2);

    // Stopped halfway, a tween stays where it was stopped.
    mover->MoveTo(0, 0, 0.2f);
    mover->FadeTo(0, 0.2f);
    // One frame is a sixth of the 0.2 s, so the object has left (30, 40) but is still well short
    // of 0.
    Frames(1);
    mover->ResetAction();
    glm::vec3 stopped = mover->GetTransform()->LocalPosition();
    EXPECT_NE(stopped, glm::vec3(0, 0, 0));
    Frames(10);
    EXPECT_EQ(mover->GetTransform()->LocalPosition(), stopped);

    engine::Object* o = Obj("Arrow");
    o->AddComponent<engine::Image>();
    auto* arrow = o->AddComponent<TabArrow>();
    // The arrow comes to rest at the place it was shown plus this offset, 100 + 60 = 160; nothing
    // of the bounce remains in the final position.
    arrow->endOffsetX = 60;
    arrow->bounce = 10;
    arrow->ShowAt(100, 0);
    // The arrow starts from nothing, at state 0 and scale 0, and gets through its stages within
    // the 30 frames to state 3, fully opaque.
    EXPECT_EQ(arrow->State(), 0);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 0);
    Frames(30);
    EXPECT_EQ(arrow->State(), 3);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalPosition().x, 160);
    EXPECT_FLOAT_EQ(o->GetComponent<engine::Image>()->GetColor().a, 1);
}

namespace {

// A list 1000 tall in a view 200 tall, scrolling vertically.
struct Centring : HudFixture {
    engine::ScrollRect* scroll = nullptr;
    ScrollToObject* centre = nullptr;
    engine::Object* content = nullptr;

    // The content hangs from the top of the view by its pivot and anchors, and 800 of its 1000
    // units lie out of sight. A normalized position of 1 shows the top and 0 the bottom.
    void Build(engine::MovementType movement) {
        engine::Object* view = RectObject(world, "View", nullptr, {300, 200});
        content = RectObject(world, "Content", view, {300, 1000});
        content->GetTransform()->SetPivot({0.5f, 1});
        content->GetTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        // The view is off while the scroll settings are filled in, so both components wake with
        // them already set.
        view->SetActive(false);
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = engine::Ref<engine::Transform>(content->GetTransform());
        scroll->horizontal = false;
        scroll->movementType = movement;
        // Without inertia the list does not coast, so any movement seen comes from the centring.
        scroll->inertia = false;
        centre = view->AddComponent<ScrollToObject>();
        view->SetActive(true);
        Frames(1);
    }
    // Anchored to the content's top, so `y` counts from there: -100 lies 100 below the top and a
    // positive value lies above it. Each call adds another item.
    engine::Transform* Item(float y) {
        engine::Object* item = RectObject(world, "Item", content, {100, 50});
        item->GetTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        item->GetTransform()->SetAnchoredPosition({0, y});
        return item->GetTransform();
    }
};

}  // namespace

TEST_F(Centring, ARiseGlidesAndAFallLandsAtOnce) {
    Build(engine::MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(0.2f);
    centre->CenterOnItem(Item(-100));  // near the top: a higher position
    float target = centre->Target().y;
    EXPECT_GT(target, 0.2f);
    Frames(1);
    float first = scroll->VerticalNormalizedPosition();
    // Were the target 1, the first frame would read 0.2 + 0.8 / 3, about 0.467.
    EXPECT_NEAR(first, 0.2f + (target - 0.2f) / 3, 0.01f);  // a third of the way at 30 frames a second
    EXPECT_TRUE(centre->Lerping());
    Frames(30);
    EXPECT_FALSE(centre->Lerping());
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), target);

    // The target is now lower than the current position, and such a move does not glide: a single
    // frame is enough to arrive and stop.
    centre->CenterOnItem(Item(-900));  // towards the bottom: lands on the first frame
    Frames(1);
    EXPECT_FALSE(centre->Lerping());
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), centre->Target().y);
}

TEST_F(Centring, RestrictedMovementClampsTheTarget) {
    Build(engine::MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(0.5f);
    centre->CenterOnItem(Item(30));  // above the content's top
    // Centring an item above the top would need a position over 1, and the one at -2000 a position
    // under 0; clamped movement holds the target to the ends of the range.
    EXPECT_FLOAT_EQ(centre->Target().y, 1);
    centre->CenterOnItem(Item(-2000));
    EXPECT_FLOAT_EQ(centre->Target().y, 0);
    // The list does not scroll sideways, so the target keeps the horizontal position the view
    // already has.
    EXPECT_FLOAT_EQ(centre->Target().x, scroll->HorizontalNormalizedPosition());
}

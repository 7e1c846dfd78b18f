/*
 * Checks which object a pointer event goes to, and in what order events arrive, by placing panels
 * on canvases and playing scripted input over them. Handlers write "object:event" lines into the
 * log that g_log points to, and the tests compare that list or only its clicks. Other tests ask
 * the EventSystem directly, through RaycastAll, ObjectAt and IsReachable, which take screen
 * points, so canvas positions go through Px first.
 */
#include "UiFixture.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// Points at the running fixture's log. The handlers use it unchecked, so it is set before a test
// adds any of them and cleared only after the base fixture has been torn down.
std::vector<std::string>* g_log = nullptr;

// Writes down every pointer event it receives.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // Adds up the movement and writes no line, so the expected logs do not depend on how many
    // steps a drag was played in.
    void OnDrag(PointerEventData& e) override { dragged += e.delta; }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnScroll(PointerEventData& e) override { Note(fmt::format("scroll {}", e.scrollDelta.y)); }
    glm::vec2 dragged{0};

private:
    void Note(const std::string& what) { g_log->push_back(Name() + ":" + what); }
};

// Counts clicks only, so that a test reads just who was clicked.
class ClickCounter : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { g_log->push_back(Name() + ":click"); }
};

struct EventSystemTest : UiFixture {
    std::vector<std::string> log;
    void SetUp() override {
        UiFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        UiFixture::TearDown();
        g_log = nullptr;
    }
    // Keeps the order of the clicks and drops the other events, for tests that care only about who
    // was clicked.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> out;
        for (auto& l : log)
            if (l.ends_with(":click")) out.push_back(l);
        return out;
    }
};

TEST_F(EventSystemTest, ATapGoesDownUpAndClicksTheTopmostGraphicOnly) {
    Object* back = Panel("back", canvas, {0, 0}, {400, 400});
    back->AddComponent<Recorder>();
    Object* front = Panel("front", canvas, {100, 0}, {200, 200});  // a later sibling draws on top
    Object* label = Panel("label", front, {0, 0}, {50, 50});       // no handler: its parent takes it
    (void)label;
    front->AddComponent<Recorder>();

    Tap({100, 0});
    // The label is hit first but handles nothing, so its parent gets the events. The back panel
    // also lies under this point and hears nothing.
    std::vector<std::string> want = {"front:enter", "front:down", "front:up", "front:click"};
    EXPECT_EQ(log, want);

    log.clear();
    // The front panel spans x from 0 to 200 and the back one from -200 to 200, so -150 is on the
    // back alone.
    Tap({-150, 0});  // only the back is there
    EXPECT_EQ(Clicks(), std::vector<std::string>{"back:click"});
    // The old object is left before the new one hears anything.
    EXPECT_EQ(log.front(), "front:exit");
    // ObjectAt names the graphic that was hit, the label, and not the parent that would handle the
    // event.
    EXPECT_EQ(EventSystem::Current()->ObjectAt(Px({100, 0})), label);
}

TEST_F(EventSystemTest, ACanvasSortedHigherIsOnTopWhateverItsOrderOfCreation) {
    Object* over = MakeCanvas("Over", 5);
    Object* under = MakeCanvas("Under", -1);
    Panel("a", canvas, {0, 0}, {100, 100})->AddComponent<ClickCounter>();
    Panel("b", over, {0, 0}, {100, 100})->AddComponent<ClickCounter>();
    Panel("c", under, {0, 0}, {100, 100})->AddComponent<ClickCounter>();
    Tap({0, 0});
    EXPECT_EQ(Clicks(), std::vector<std::string>{"b:click"});
    auto hits = EventSystem::Current()->RaycastAll(Px({0, 0}));
    ASSERT_EQ(hits.size(), 3u);
    // Hits come topmost first: sort order 5, then the fixture's canvas, then -1, although the
    // canvas sorted lowest was created last.
    EXPECT_EQ(hits[1].object->Name(), "a");
    EXPECT_EQ(hits[2].object->Name(), "c");
}

TEST_F(EventSystemTest, ACanvasDeepUnderPlainObjectsIsHitAndGraphicsOutsideCanvasesAreNot) {
    Panel("a", canvas, {0, 0}, {100, 100});
    Object* loose = world.CreateObject("Loose");  // a graphic with no canvas above it
    // Larger than the other panels and right under the tested point, so it would show up among the
    // hits if a graphic without a canvas counted.
    Panel("stray", loose, {0, 0}, {400, 400});
    Object* holder = world.CreateObject("Holder");
    Object* inner = world.CreateUnbuilt("Inner", world.CreateObject("Middle", holder));
    inner->AddComponent<Canvas>();
    world.FinishBuilding(inner);
    Panel("deep", inner, {0, 0}, {100, 100});
    Object* hidden = world.CreateUnbuilt("Hidden", holder);
    hidden->AddComponent<Canvas>();
    world.FinishBuilding(hidden);
    Panel("off", hidden, {0, 0}, {100, 100});
    // Switching off the canvas object takes its panel "off" out of the hits too.
    hidden->SetActive(false);

    auto hits = EventSystem::Current()->RaycastAll(Px({0, 0}));
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"deep", "a"}));  // the later tree is on top
}

TEST_F(EventSystemTest, CoveringPanelsAndBlockingGroupsDecideWhoIsHit) {
    Object* button = Panel("button", canvas, {0, 0}, {200, 100});
    button->AddComponent<ClickCounter>();
    Object* cover = Panel("cover", canvas, {0, 0}, {1920, 1080});
    EventSystem* es = EventSystem::Current();

    Tap({0, 0});
    EXPECT_TRUE(Clicks().empty()) << "a covering panel takes the tap even without handlers";
    EXPECT_FALSE(es->IsReachable(button, Px({0, 0})));

    auto* group = cover->AddComponent<CanvasGroup>();
    // The cover is still drawn in front, but its group now lets the pointer through to the button.
    group->SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(Clicks(), std::vector<std::string>{"button:click"});
    EXPECT_TRUE(es->IsReachable(button, Px({0, 0})));

    // A non-raycast graphic and an inactive one let it through as well.
    log.clear();
    // Blocking is switched back on so that the raycast flag alone decides the next tap.
    group->SetBlocksRaycasts(true);
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(Clicks().size(), 1u);
    cover->GetComponent<Image>()->SetRaycastTarget(true);
    cover->SetActive(false);
    Tap({0, 0});
    // The log was not cleared in between, so 2 means one more click since the last check.
    EXPECT_EQ(Clicks().size(), 2u);

    // Off the window it cannot be reached, even where nothing covers it.
    glm::vec2 centre;
    button->GetTransform()->SetAnchoredPosition({1200, 0});
    ASSERT_TRUE(EventSystem::ScreenCenter(button, centre));
    // The canvas centre is at 960, so the button's centre is at 960 + 1200 = 2160, past the right
    // edge. The cover is inactive here and cannot be the reason it is out of reach.
    EXPECT_GT(centre.x, 1920);
    EXPECT_FALSE(es->IsReachable(button, centre));
    button->GetTransform()->SetAnchoredPosition({0, 0});

    // A button blocked by its own group is not hit either.
    log.clear();
    button->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_TRUE(Clicks().empty());
    EXPECT_FALSE(es->IsReachable(button, Px({0, 0})));
}

TEST_F(EventSystemTest, AMaskHidesWhatLiesOutsideIt) {
    Object* viewport = Rect("viewport", canvas, {0, 0}, {200, 200});
    viewport->AddComponent<RectMask>();
    // The viewport ends 100 units above its centre and the row spans 250 to 350, so the mask cuts
    // it off completely.
    Panel("row", viewport, {0, 300}, {200, 100})->AddComponent<ClickCounter>();
    Tap({0, 300});
    EXPECT_TRUE(Clicks().empty());
    glm::vec2 centre;
    ASSERT_TRUE(EventSystem::ScreenCenter(viewport->Find("row"), centre));
    EXPECT_NEAR(centre.x, 960, 0.01);
    // Screen y runs downwards: 540 - 300 = 240. ScreenCenter gives a point even for an object that
    // is masked out.
    EXPECT_NEAR(centre.y, 240, 0.01);
}

TEST_F(EventSystemTest, DraggingBeginsPastTheThresholdAndThenIsNoClick) {
    Object* list = Panel("list", canvas, {0, 0}, {600, 600});
    auto* rec = list->AddComponent<Recorder>();

    // Six units stay below the drag threshold, so this still ends as a click.
    Drag({0, 0}, {6, 0}, 3);  // a shaky tap
    EXPECT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "list:begin"), 0);

    log.clear();
    Drag({0, 0}, {0, 120}, 6);
    // There is no "enter", since the pointer was already over the list, and no "click". The end of
    // the drag comes after "up".
    std::vector<std::string> want = {"list:down", "list:begin", "list:up", "list:end"};
    EXPECT_EQ(log, want);
    // The whole 120 units arrive, so the stretch moved before the threshold was passed is not
    // lost.
    EXPECT_NEAR(rec->dragged.y, 120, 0.01) << "the drag reports the whole way moved";
}

TEST_F(EventSystemTest, WorksWhileTheGameIsPausedAndScrollsWithTheWheel) {
    // Game time stands still from here on, yet taps and the wheel must still be delivered.
    world.SetTimeScale(0);
    Panel("pause", canvas, {0, 0}, {300, 300})->AddComponent<Recorder>();
    Tap({0, 0});
    EXPECT_EQ(Clicks(), std::vector<std::string>{"pause:click"});
    Input::Scripted().Wheel(Px({0, 0}), 2);
    RunScript();
    EXPECT_EQ(log.back(), "pause:scroll 2");
}

}  // namespace

// The shipped widget templates and test scenes, loaded with the real loader
// and played through real input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "UiTestKit.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"
#include "foundation/FoundationTypes.h"
#include "foundation/logging/LogManager.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/InfoText.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/SlideViewChild.h"
#include "foundation/ui/Toast.h"

using engine::Object;

namespace {

// Fixture that plays the shipped scenes: SetUp mounts the content and registers the types, Load
// builds a scene, and Tap and TextOf reach its objects by name alone. Renaming an object in a
// scene therefore breaks the tests that look it up.
struct Shipped : uikit::WorldTest {
    void SetUp() override {
        WorldTest::SetUp();
        const char* dir = std::getenv("VELLMARK_CONTENT");
        // VELLMARK_CONTENT names the content folder; when it is unset, the path is relative to the
        // working directory. A failed mount ends SetUp here, and gtest then skips the test body.
        ASSERT_TRUE(engine::Resources::Mount(dir ? dir : "content"));
        engine::RegisterEngineTypes();
        engine::SpriteLoaders::Register();
        Qirv::RegisterFoundationTypes();
        Qirv::Logging::LogManager::SetConsole([](bool, const std::string&) {});
        // The log manager is one shared instance, so records left by an earlier test are dropped
        // here; the overlay test below expects counts of exactly 1.
        Qirv::Logging::LogManager::Instance().Clear();
        world.SetSceneBuilder(engine::SceneLoader::Builder());
    }
    void Load(const char* scene) {
        world.LoadScene(scene);
        Frames(2);
    }
    // Takes the roots in order, each root's own name before its descendants, and returns the first
    // match, or null when there is none. The else belongs to the inner if.
    Object* Named(std::string_view name) {
        for (Object* root : world.Roots())
            if (root->Name() == name)
                return root;
            else if (Object* o = root->FindDeep(name))
                return o;
        return nullptr;
    }
    // The asserts return from Tap only, not from the test that called it: a missing button is
    // reported and the test runs on. The input is scripted, so it needs the frames that follow to
    // play out.
    void Tap(const char* name) {
        Object* o = Named(name);
        ASSERT_TRUE(o) << name;
        glm::vec2 at;
        ASSERT_TRUE(engine::EventSystem::ScreenCenter(o, at)) << name;
        engine::Input::Scripted().Tap(at);
        Frames(4);
    }
    // A missing object and one without a text give the same placeholder, so a wrong name shows up
    // as a failed comparison and not as a null dereference.
    std::string TextOf(const char* name) {
        Object* o = Named(name);
        auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->GetText() : "<none>";
    }
};

TEST_F(Shipped, WidgetContentPassesTheContentCheck) {
    engine::ContentReport report = engine::ContentCheck::Run();
    for (const std::string& m : report.messages)
        if (m.find("Foundation") != std::string::npos) ADD_FAILURE() << m;
}

TEST_F(Shipped, AToastShowsItsWordsAndGoes) {
    Load("FoundationToasts");
    Tap("btnWarning");
    auto* stack = Qirv::Toast::Toast::Instance();
    ASSERT_TRUE(stack);
    // The stack stands under the default canvas where its template puts it
    // in canvas units, low in the middle of the window; keeping the spot it
    // had outside the canvas, in world units, would throw it off the screen.
    Object* canvas = Qirv::UI::GameCanvas::Default()->GetObject();
    EXPECT_EQ(stack->GetObject()->Parent(), canvas);
    EXPECT_EQ(stack->GetTransform()->AnchoredPosition(), glm::vec2(0, -192));
    ASSERT_EQ(stack->Children().size(), 1u);
    // Screen y grows downwards, so the lower half of the window lies between Height / 2 and
    // Height.
    const glm::vec2 at =
        canvas->GetComponent<engine::Canvas>()->WorldToScreen(stack->Children()[0]->GetTransform()->Position());
    EXPECT_NEAR(at.x, engine::Screen::Width() / 2.f, 1.f);
    EXPECT_GT(at.y, engine::Screen::Height() / 2.f);
    EXPECT_LT(at.y, float(engine::Screen::Height()));
    auto* label = stack->Children()[0]->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label->GetText(), "Not enough diamonds");
    EXPECT_EQ(label->GetColor(), Qirv::Toast::Toast::kRed);
    // Long enough for the message's animation to end; the stack goes with its last message, and
    // Instance is null again.
    Frames(90);
    EXPECT_EQ(Qirv::Toast::Toast::Instance(), nullptr);
}

TEST_F(Shipped, InfoTextsShowOnTheDefaultCanvasWhiteOrRedAndRemoveThemselves) {
    Load("FoundationToasts");
    Tap("btnInfo");
    Object* info = nullptr;
    // The loop has no break, so with matches under several roots the last one wins, whereas Named
    // would return the first.
    for (Object* root : world.Roots())
        if (Object* o = root->FindDeep("InfoText")) info = o;
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Parent(), Qirv::UI::GameCanvas::Default()->GetObject());
    auto* label = info->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), "Free");
    EXPECT_EQ(label->GetColor(), (engine::Color{1, 1, 1, 1}));
    // The reference turns false once its object is destroyed; the raw pointer must not be read
    // after the 240 frames below.
    engine::Ref<Object> alive(info);

    Object* warning = Qirv::UI::InfoText::ShowWarning("common.not_enough_diamond", {40, -30});
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->GetComponentInChildren<engine::Text>()->GetText(), "Not enough diamonds");
    EXPECT_EQ(warning->GetComponentInChildren<engine::Text>()->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(glm::vec2(warning->GetTransform()->LocalPosition()), glm::vec2(40, -30));
    engine::Ref<Object> warningAlive(warning);
    Frames(240);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(warningAlive);
}

TEST_F(Shipped, TheLogOverlayCountsAndListsRecords) {
    Load("FoundationLog");
    Tap("btnWarn");
    Tap("btnError");
    Tap("btnPingSlow");
    EXPECT_EQ(TextOf("Warnings"), "1");
    EXPECT_EQ(TextOf("Errors"), "1");
    EXPECT_EQ(TextOf("btnPing"), "2.4k");
    Tap("btnLog");
    // Closing only deactivates the panel, so this pointer still serves for the check after
    // btnClose is tapped.
    Object* panel = Named("Panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    std::string records = TextOf("Records");
    EXPECT_NE(records.find("Supply line is thin"), std::string::npos) << records;
    EXPECT_NE(records.find("The bridge has fallen"), std::string::npos) << records;
    Tap("btnClose");
    EXPECT_FALSE(panel->ActiveSelf());
    Tap("btnFPS");
    EXPECT_TRUE(Named("FpsChart")->ActiveSelf());
}

TEST_F(Shipped, TheMapIsDraggedPinchedAndBouncesBack) {
    Load("FoundationMap");
    Object* map = Named("Map");
    ASSERT_TRUE(map);
    auto* view = map->GetComponent<Qirv::UI::SlideView>();
    glm::vec3 before = map->GetTransform()->Position();
    glm::vec2 centre;
    ASSERT_TRUE(engine::EventSystem::ScreenCenter(Named("MapArea"), centre));
    engine::Input::Scripted().Drag(centre, {-500, 0}, 10);
    Frames(60);
    EXPECT_LT(map->GetTransform()->Position().x, before.x - 2);
    Tap("btnZoomIn");
    Frames(20);
    EXPECT_GT(map->GetTransform()->LocalScale().x, 1.3f);
    // With the tap above this makes five zoom steps. The 120 frames give a bounce time to finish:
    // the target is then no more than 2, and a BouncingScale of 0 says that no bounce is pending.
    for (int i = 0; i < 4; ++i) Tap("btnZoomIn");
    Frames(120);
    EXPECT_LE(view->TargetScale().x, 2.f);
    EXPECT_EQ(view->BouncingScale(), 0);
    for (int i = 0; i < 8; ++i) Tap("btnZoomOut");
    Frames(120);
    EXPECT_GE(map->GetTransform()->LocalScale().x, 1.f);
}

}  // namespace

namespace {

TEST_F(Shipped, ATappedStageBouncesAndIsChosen) {
    Load("FoundationMap");
    Object* node = Named("Stage 3");
    ASSERT_TRUE(node);
    // The stage stands in the world and not on a canvas, so its screen point comes from the main
    // camera and the tap is sent directly, without the Tap helper.
    glm::vec2 at = engine::Camera::Main()->WorldToScreen(node->GetTransform()->Position());
    engine::Input::Scripted().Tap(at);
    Frames(4);
    auto* stack = Qirv::Toast::Toast::Instance();
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->Children()[0]->GetComponentInChildren<engine::Text>()->GetText(),
              "Liberate the stage before this one first");
    auto* child = node->GetComponent<Qirv::UI::SlideViewChild>();
    // Four frames after the tap the bounce may be at either point, already flagged as out or still
    // above full size, so both are accepted; 60 frames later the scale must have settled at 1.
    EXPECT_TRUE(child->bouncedOut || child->curScale > 1);
    Frames(60);
    EXPECT_FLOAT_EQ(child->curScale, 1);
}

}  // namespace

/*
 * Checks that GameCanvas keeps a single tip open and passes its arguments on unchanged. Two probe
 * components stand in for the real tips: the canvas creates one from a template registered under
 * its own constant, calls Show on it, and the probe writes what it was told into a shared string
 * before handing its object back to the canvas. The tests then compare that string and the current
 * tip.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../engine/content/TemplateText.h"
#include "UiTestKit.h"
#include "engine/content/Resources.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/TipTargets.h"

using namespace Qirv::UI;
using engine::Object;

namespace {

// Shared by both probes and not reset by the fixture, so a test that expects no tip has to clear
// it first.
std::string g_shown;

// Tips as the screens make them: they put themselves on the default canvas.
class CardTipProbe : public engine::Component, public ICardTip {
public:
    // The templates added in SetUp name the component by this string, so the two must match.
    static void Describe(engine::Fields<CardTipProbe>& f) { f.Base<engine::Component>().Name("TipTestCard"); }
    void Show(glm::vec3, const std::string& cardId, int team, int displaylevel) override {
        g_shown = "card " + cardId + " " + std::to_string(team) + " " + std::to_string(displaylevel);
        GameCanvas::Default()->Show(GetObject());
    }
};
class ResourceTipProbe : public engine::Component, public IResourceTip {
public:
    static void Describe(engine::Fields<ResourceTipProbe>& f) { f.Base<engine::Component>().Name("TipTestResource"); }
    void Show(glm::vec3, const std::string& phrase) override {
        g_shown = "resource " + phrase;
        GameCanvas::Default()->Show(GetObject());
    }
};

struct Tips : uikit::WorldTest {
    GameCanvas* canvas = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::Reset();
        engine::Register<CardTipProbe>();
        engine::Register<ResourceTipProbe>();
        Add("components: {TipTestCard: {}}", GameCanvas::kCardTip);
        // No template is added for the small resource tip; the last test depends on that gap.
        Add("components: {TipTestResource: {}}", GameCanvas::kResourceTipBig);
        Object* c = world.CreateUnbuilt("Canvas");
        c->AddComponent<engine::Canvas>();
        canvas = c->AddComponent<GameCanvas>();
        world.FinishBuilding(c);
    }
    void TearDown() override {
        engine::Resources::Reset();
        WorldTest::TearDown();
    }
    static void Add(const std::string& yaml, const char* name) { testing_support::AddTemplate(yaml, name); }
};

TEST_F(Tips, ANewTipClosesTheOneOpen) {
    canvas->ShowResourceInfo({0, 0, 0}, "Resource.Gold");
    EXPECT_EQ(g_shown, "resource Resource.Gold");
    Object* resource = GameCanvas::CurrentTip();
    ASSERT_TRUE(resource);
    // The tip is told the level itself, not only whether one is shown.
    canvas->ShowCardInfo({1, 2, 0}, "Card.Longbowman", 1, 5);
    EXPECT_EQ(g_shown, "card Card.Longbowman 1 5");
    // The old tip is only marked for destruction at this point, so its pointer can still be read
    // until the next frame runs.
    EXPECT_TRUE(resource->IsDestroying());
    Frames(1);
    ASSERT_TRUE(GameCanvas::CurrentTip());
    EXPECT_TRUE(GameCanvas::CurrentTip()->GetComponent<CardTipProbe>());
    EXPECT_EQ(GameCanvas::CurrentTip()->Parent(), canvas->GetObject());
}

TEST_F(Tips, AMissingTipTemplateOpensNothing) {
    g_shown.clear();
    canvas->ShowResourceInfoSmall({0, 0, 0}, "Resource.Gold");
    EXPECT_TRUE(g_shown.empty());
    EXPECT_EQ(GameCanvas::CurrentTip(), nullptr);
}

}  // namespace

// Pointing the walkthrough's arrow at a control by name: only objects tagged
// as buttons count, the offset is added to the control's place, the last of
// several matches wins, and an unknown name leaves the arrow as it was.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "tutorial/TutorialCanvas.h"

namespace {

struct TutorialArrowAt : ::testing::Test {
    engine::World world;
    TutorialCanvas* overlay = nullptr;
    engine::Object* arrow = nullptr;

    void SetUp() override {
        engine::log::ResetFaults();
        TutorialCanvas::ResetDefault();
        engine::Object* root = world.CreateUnbuilt("Overlay");
        arrow = world.CreateUnbuilt("Arrow", root);
        arrow->SetActive(false);
        overlay = root->AddComponent<TutorialCanvas>();
        overlay->arrow = engine::Ref<engine::Object>(arrow);
        world.FinishBuilding(root);
    }
    void TearDown() override {
        TutorialCanvas::ResetDefault();
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    engine::Object* Control(const char* name, glm::vec3 at, const char* tag) {
        engine::Object* o = world.CreateObject(name);
        o->SetTag(tag);
        o->GetTransform()->SetPosition(at);
        return o;
    }
};

}  // namespace

TEST_F(TutorialArrowAt, FindsTaggedButtonsByNameAndAddsTheOffset) {
    Control("btnFight", {100, 50, 0}, "");  // not a button: ignored
    overlay->ShowArrowAt("btnFight", {0, 10, 0});
    EXPECT_FALSE(arrow->ActiveSelf());

    Control("btnFight", {300, 200, 0}, "Button");
    overlay->ShowArrowAt("btnCampaign", {0, 10, 0});
    EXPECT_FALSE(arrow->ActiveSelf()) << "no control of that name";

    overlay->ShowArrowAt("btnFight", {0, 10, 0});
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform()->Position(), glm::vec3(300, 210, 0));

    Control("btnFight", {-40, 0, 0}, "Button");
    overlay->ShowArrowAt("btnFight", {5, 0, 0});
    EXPECT_EQ(arrow->GetTransform()->Position(), glm::vec3(-35, 0, 0)) << "the last match wins";
}

TEST_F(TutorialArrowAt, WithoutAnArrowNothingHappens) {
    overlay->arrow = {};
    Control("btnFight", {300, 200, 0}, "Button");
    overlay->ShowArrowAt("btnFight", {0, 0, 0});
    EXPECT_FALSE(arrow->ActiveSelf());
}

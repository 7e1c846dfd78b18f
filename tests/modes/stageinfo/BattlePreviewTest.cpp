// The preview battlefield on the formation grid: units placed while a
// group has room (the unit ids run on regardless), the newest removed
// first, the grid's places turned into world places, and which army is
// whose on either side.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/formation/Node.h"
#include "battle/formation/NodeManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTypes.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/CharacterPreview.h"
#include "modes/stageinfo/StageInfoTypes.h"

namespace {

// Sets two armies on one field and checks the units they list, the nodes those units hold on the
// shared grid and the world places worked out from the nodes. SetUp builds the armies as mirror
// images but picks no player side, so a test that adds units calls SetPlayerSide first. The last
// test steps an animator through a small controller of its own.
struct Preview : ::testing::Test {
    std::unique_ptr<engine::World> world;
    ArmyPreview* left = nullptr;
    ArmyPreview* right = nullptr;
    BattlePreview* field = nullptr;

    ArmyPreview* MakeArmy(const char* name, float pivotX, float sign) {
        engine::Object* o = world->CreateUnbuilt(name);
        engine::Object* pivot = world->CreateUnbuilt("Pivot", o);
        // The pivot is the army's origin: unit places below are measured from this x and from y =
        // -1, and the sign says which way the rows run from it.
        pivot->GetTransform()->SetLocalPosition({pivotX, -1, 0});
        auto* army = o->AddComponent<ArmyPreview>();
        army->_pivot = pivot->GetTransform();
        army->_sign = sign;
        world->FinishBuilding(o);
        return army;
    }

    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterStageInfoTypes();
        world = std::make_unique<engine::World>();
        Formation::NodeManager::Instance().Clear();
        left = MakeArmy("Left", -2, -1);
        right = MakeArmy("Right", 2, 1);
        engine::Object* f = world->CreateUnbuilt("Field");
        field = f->AddComponent<BattlePreview>();
        field->_leftArmy = left;
        field->_rightArmy = right;
        world->FinishBuilding(f);
    }
    void TearDown() override {
        world.reset();
        Formation::NodeManager::Instance().Clear();
    }
};

TEST_F(Preview, EachSideHasItsArmy) {
    field->SetPlayerSide(BattleSide::Left);
    EXPECT_EQ(field->GetArmyByTeam(Team::Player), left);
    EXPECT_EQ(field->GetArmyByTeam(Team::Enemy), right);
    EXPECT_EQ(left->GetTeam(), Team::Player);
    EXPECT_EQ(right->GetTeam(), Team::Enemy);
    field->SetPlayerSide(BattleSide::Right);
    EXPECT_EQ(field->GetArmyByTeam(Team::Player), right);
    EXPECT_EQ(field->GetArmyByTeam(Team::Enemy), left);
    EXPECT_EQ(left->GetTeam(), Team::Enemy);
    // Written past SetPlayerSide to give the field a side that is neither Left nor Right; the
    // player then has no army.
    field->_playerSide = BattleSide(0);
    EXPECT_EQ(field->GetArmyByTeam(Team::Player), nullptr);
}

TEST_F(Preview, TheBackgroundTakesOnlyAGivenPictureAndCanBeHidden) {
    engine::Object* back = world->CreateUnbuilt("Background", field->GetObject());
    field->_background = back->AddComponent<engine::SpriteRenderer>();
    world->FinishBuilding(back);
    engine::Sprite plain;
    field->SetBackground(&plain);
    field->SetBackground(nullptr);
    EXPECT_EQ(field->_background->GetSprite(), &plain) << "no picture keeps the one shown";
    field->SetShowBackground(false);
    EXPECT_FALSE(back->ActiveSelf());
    field->SetShowBackground(true);
    EXPECT_TRUE(back->ActiveSelf());
    // Only the field's pointer is dropped; the object lives on, so the last check can see that
    // hiding did not reach it.
    field->_background = nullptr;
    field->SetShowBackground(false);  // a field without a background ignores it
    EXPECT_TRUE(back->ActiveSelf());
}

TEST_F(Preview, ATwoDimensionalFigureShowsItsPictureAndTurnsToFaceRightFromTheLeft) {
    engine::Object* o = world->CreateUnbuilt("Figure");
    o->GetTransform()->SetIsRect(true);
    auto* image = o->AddComponent<engine::Image>();
    auto* figure = o->AddComponent<CharacterPreviewUI>();
    world->FinishBuilding(o);
    engine::Sprite look;
    figure->SetSprite(&look);
    EXPECT_EQ(image->GetSprite(), &look);
    EXPECT_EQ(figure->Sprite(), &look);
    figure->SetSide(BattleSide::Left);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalEuler().y, 180);
    figure->SetSide(BattleSide::Right);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalEuler().y, 0);
}

TEST_F(Preview, AFullGroupSkipsUnitsAndTheNewestLeaveFirst) {
    field->SetPlayerSide(BattleSide::Left);
    // Six cells wide: two a row, ten rows, so twenty fit.
    left->AddChar(1, 25, 6, "Troop.Inf.Impaler", nullptr);
    // A reference to the army's own list, so the checks after each removal see it as it then
    // stands.
    const auto& units = left->UnitsOf("Troop.Inf.Impaler");
    EXPECT_EQ(units.size(), 20u);
    // Units 21 to 25 found no room but still used up their ids, so the last id given is 25 while
    // the last unit standing is 20.
    EXPECT_EQ(left->LastUnitId(), 25);
    EXPECT_EQ(units.back()->CharUid(), 20);

    // Units 20 and 19 go, leaving 18 as the newest, though no group 99 was ever added.
    left->RemoveChar(99, 2, "Troop.Inf.Impaler");  // the group named is not what finds them
    ASSERT_EQ(units.size(), 18u);
    EXPECT_EQ(units.back()->CharUid(), 18);
    EXPECT_EQ(Formation::NodeManager::Instance().GetGroup(Team::Player, 1)->Count(), 18);
    // Nothing of that character, nothing happens; the enemy's grid stays empty.
    left->RemoveChar(1, 3, "Troop.Inf.Swordsman");
    EXPECT_EQ(units.size(), 18u);
    EXPECT_EQ(Formation::NodeManager::Instance().GetGroup(Team::Enemy, 1), nullptr);
}

TEST_F(Preview, GridPlacesBecomeWorldPlaces) {
    // A hand-made node: row 0, column 0, two cells wide.
    auto node = std::make_shared<Formation::Node>();
    node->SetSpace(2);
    // Half of the width beyond the first cell gives the middle: 0 + (2 - 1) * 0.5 = 0.5. The depth
    // is then -(1 - 0 / 10 - 0.5 / 500) = -0.999.
    left->OnNodeCoordUpdated(0, node.get());
    EXPECT_EQ(node->Position1(), glm::vec3(0.5f, 0, -1));
    EXPECT_NEAR(node->Position3().z, -0.999f, 1e-5);
    // The flat curve leaves the standing place where the layout put it.
    EXPECT_EQ(node->Position4().x, node->Position3().x);

    // Placed units: the rows run away from the middle, the columns upward.
    field->SetPlayerSide(BattleSide::Left);
    left->AddChar(1, 8, 2, "Troop.Inf.Swordsman", nullptr);
    right->AddChar(1, 8, 2, "Troop.Inf.Swordsman", nullptr);
    for (const auto& u : left->UnitsOf("Troop.Inf.Swordsman")) {
        const Formation::Node& n = *u->Node();
        // Middle of the unit across its cells. In row 3 at column 2, two wide, h is 2.5, which
        // gives x = -2 - 1.5 = -3.5, y = -1 + 0.65 = -0.35 and z = -(1 - 0.3 - 0.005) = -0.695.
        const float h = n.Col() + (n.Space() - 1) * 0.5f;
        EXPECT_EQ(u->Position(), n.Position4());
        EXPECT_LE(u->Position().x, -2.f);
        EXPECT_NEAR(u->Position().x, -2.f - 0.5f * n.Row(), 1e-5);
        EXPECT_NEAR(u->Position().y, -1.f + 0.26f * h, 1e-5);
        // A row moves z by 0.1 and a column by only 0.002, so the row decides the depth order and
        // the column parts units within a row.
        EXPECT_NEAR(u->Position().z, -(1 - n.Row() / 10.f - h / 500.f), 1e-5);
    }
    for (const auto& u : right->UnitsOf("Troop.Inf.Swordsman")) EXPECT_GE(u->Position().x, 2.f);
    // A later group stands behind the first.
    left->AddChar(2, 6, 2, "Troop.Skr.Bowman", nullptr);
    // The left army's rows run toward smaller x, so its front is the largest x and its rear the
    // smallest. The starting values lie far outside the field, so the first unit replaces them.
    float frontmostBow = -100, rearmostSword = 100;
    for (const auto& u : left->UnitsOf("Troop.Skr.Bowman")) frontmostBow = std::max(frontmostBow, u->Position().x);
    for (const auto& u : left->UnitsOf("Troop.Inf.Swordsman")) rearmostSword = std::min(rearmostSword, u->Position().x);
    EXPECT_LT(frontmostBow, rearmostSword);
    EXPECT_EQ(left->GroupIds(), (std::vector<int>{1, 2}));
}

// A figure that waits out its "Delay", appears, and once it has marched
// off is removed with the object that holds it.
TEST_F(Preview, ASetupFigureAppearsAfterItsDelayAndGoesWhenItLeaves) {
    engine::AnimationClip wait, appear, leave, gone;
    wait.length = 1;
    wait.loop = true;
    appear.length = 1;
    appear.loop = true;
    leave.length = 0.2f;
    gone.length = 1;
    engine::AnimatorController controller;
    controller.AddParameter("Delay", engine::AnimatorParameterType::Float)
        .AddParameter("Appear", engine::AnimatorParameterType::Trigger)
        .AddParameter("Leave", engine::AnimatorParameterType::Trigger);
    controller.AddState("SetupTroopWait", &wait).transitions = {{"SetupTroopAppear", {{"Appear"}}}};
    // States are reached by the order they were added: 0 is the wait, 2 the disappearing. The same
    // behaviour class serves both, so a state added in between would put it on the wrong one.
    controller.states[0].behaviours.push_back(std::make_shared<SetupTroopStateBehaviour>());
    controller.AddState("SetupTroopAppear", &appear).transitions = {{"SetupTroopDisappear", {{"Leave"}}}};
    // No trigger leads out of here; the state ends by itself once its 0.2 second clip has played.
    controller.AddState("SetupTroopDisappear", &leave).transitions = {{"Gone", {}, true, 1}};
    controller.states[2].behaviours.push_back(std::make_shared<SetupTroopStateBehaviour>());
    controller.AddState("Gone", &gone);

    engine::Object* unit = world->CreateObject("Unit");
    engine::Object* graphic = world->CreateObject("Graphic");
    graphic->SetParent(unit);
    auto* animator = graphic->AddComponent<engine::Animator>();
    animator->SetController(&controller);
    animator->SetFloat("Delay", 0.25f);
    // Watches the parent, not the animator's own object: it turns false once the parent is
    // destroyed.
    engine::Ref<engine::Object> held(unit);

    world->Step(0.1);
    world->Step(0.1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "SetupTroopWait");
    // Two steps of 0.1 have been taken off 0.25, so the figure is still waiting.
    EXPECT_NEAR(animator->GetFloat("Delay"), 0.05f, 1e-4);
    world->Step(0.1);  // the delay runs out: "Appear" is set
    world->Step(0.1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "SetupTroopAppear");
    EXPECT_TRUE(held);
    animator->SetTrigger("Leave");
    // Half a second covers the trigger, the 0.2 second clip and the removal.
    for (int i = 0; i < 5; ++i) world->Step(0.1);
    EXPECT_FALSE(held);
}

}  // namespace

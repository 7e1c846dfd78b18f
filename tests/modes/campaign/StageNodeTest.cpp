// Stage nodes on their own: the lock look, stars opening and closing the
// branch nodes in the order the map applies them, bringing a node into
// view at once or over time, and the reward entries of a stage preview.
#include "../../engine/content/TemplateText.h"
#include "../../engine/core/FieldAccess.h"
#include "../../scenes/SceneFixture.h"

#include "data/DataTypes.h"
#include "data/assets/StageData_Editor.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "economy/chests/Popup_RewardCard.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/SlideViewChild.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/campaign/ChapterMap.h"
#include "modes/campaign/StageNode.h"

using namespace scenetest;

namespace {

using testing_support::FieldOf;

// Each test starts from an empty SlideView called "Map", hangs stage nodes under it and drives
// them through star counts, unlocks and focus calls. The nodes are children of the view, so
// focusing one shows up as a move of the view: a test reads either the view's position or the
// node's world position. Node builds one stage, Branch links stages, and Framing supplies the
// camera data without which a node refuses to focus. Private fields are filled with FieldOf, in
// the place of what a scene file would wire.
struct Nodes : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterDataTypes();
        RegisterCampaignTypes();
        view = world->CreateUnbuilt("Map");
        view->AddComponent<Qirv::UI::SlideView>();
        world->FinishBuilding(view);
    }

    engine::Object* view = nullptr;

    // Renderer, slide child and name label are all in place before FinishBuilding runs on the
    // node, so the node finds them when it starts. The label gets no FinishBuilding call of its
    // own, as it is built along with its parent.
    StageNode* Node(const char* name, glm::vec3 at = {0, 0, 0}) {
        engine::Object* o = world->CreateUnbuilt(name, view);
        o->GetTransform()->SetLocalPosition(at);
        o->AddComponent<engine::SpriteRenderer>();
        o->AddComponent<Qirv::UI::SlideViewChild>();
        auto* node = o->AddComponent<StageNode>();
        engine::Object* label = world->CreateUnbuilt("Name", o);
        FieldOf<engine::Ref<engine::Object>>(node, "_txtName") = label;
        world->FinishBuilding(o);
        return node;
    }
    // Appends to the node's own list and does not replace it. A null entry is allowed and becomes
    // an empty reference, as a scene with an unfilled slot would have.
    static void Branch(StageNode* from, std::vector<StageNode*> to) {
        auto& list = FieldOf<std::vector<engine::Ref<StageNode>>>(from, "_branchNodes");
        for (StageNode* n : to) list.emplace_back(n);
    }
    /// Framing for the node at `at`: scale 1, the node at the centre.
    static engine::Ref<Qirv::CameraSize::CameraSizeAsset> Framing(glm::vec3 at, const char* name) {
        // The stored position is where the view must go, not where the node is, hence the minus
        // sign: a node at (4, -2, 0) needs the view at (-4, 2, 0), and 4 + -4 = 0 puts it at the
        // centre. Resources takes ownership of the asset and hands back a plain pointer, so each
        // test registers its framing under a name of its own.
        auto asset = std::make_unique<Qirv::CameraSize::CameraSizeAsset>();
        CameraData wide;
        wide._ratio = 16.f / 9.f;
        wide._cameraSize = 1;
        wide._cameraPos = -at;
        asset->AllRatio().push_back(wide);
        return engine::Ref<Qirv::CameraSize::CameraSizeAsset>(
            static_cast<Qirv::CameraSize::CameraSizeAsset*>(engine::Resources::Add(std::move(asset), name)));
    }
    static engine::Color Colour(StageNode* n) { return n->spriteRenderer()->GetColor(); }
};

TEST_F(Nodes, ALockedNodeIsGreyAndAWonOneLitWithItsWonPicture) {
    StageNode* node = Node("Stage 1");
    // A new node has neither stars nor an open predecessor, which is the locked state, drawn at
    // half brightness.
    EXPECT_FALSE(node->Unlocked());
    EXPECT_FLOAT_EQ(Colour(node).r, 0.5f);
    auto won = engine::Resources::Load<engine::Sprite>("art/campaign/node/seal");
    // The won picture is set before the star count, because SetStarCount applies the look itself:
    // no frame runs between the call and the checks.
    FieldOf<engine::Ref<engine::Sprite>>(node, "_unlockSprite") = won;
    node->SetStarCount(1);
    EXPECT_TRUE(node->Unlocked());
    EXPECT_FLOAT_EQ(Colour(node).r, 1.f);
    EXPECT_EQ(node->spriteRenderer()->GetSprite(), won.Get());
    EXPECT_FALSE(node->GetObject()->Find("Name")->ActiveSelf()) << "the won picture carries no name plate";
    // Opened by a predecessor: lit, and the plate stays.
    StageNode* next = Node("Stage 2");
    // This is the other way to open a node. It has no star, so it is lit but does not change to
    // the won look, and its name plate stays.
    next->SetPreferredUnlock(true);
    EXPECT_TRUE(next->Unlocked());
    EXPECT_FLOAT_EQ(Colour(next).r, 1.f);
    EXPECT_TRUE(next->GetObject()->Find("Name")->ActiveSelf());
}

// The map applies stars in list order, so a later node without stars
// closes a branch node it shares with an earlier one, unless that node
// has stars of its own.
TEST_F(Nodes, StarsOpenTheBranchesAndALaterEmptyNodeClosesASharedOne) {
    StageNode* a = Node("A");
    StageNode* b = Node("B");
    StageNode* c = Node("C");
    StageNode* d = Node("D");
    StageNode* e = Node("E");
    // Nodes c and e are shared by a and d, and b belongs to a alone. The null between c and e must
    // be skipped without cutting the list short, or e would never be reached from d.
    Branch(a, {b, c, e});
    Branch(d, {c, nullptr, e});
    struct Step {
        StageNode* node;
        int stars;
    };
    // The star on e is given first, so that it is already won when d, applied later with no stars,
    // tries to close its branches.
    e->SetStarCount(1);
    // The order decides the outcome. First a with 2 stars opens b, c and e; then d with 0 stars
    // closes c and leaves e, which has its own star. The other way round, a would have the last
    // word on c and it would stay open.
    for (Step s : {Step{a, 2}, Step{d, 0}}) s.node->SetStarCount(s.stars);
    EXPECT_TRUE(b->Unlocked());
    EXPECT_FALSE(c->Unlocked()) << "closed again by the empty node";
    EXPECT_TRUE(e->Unlocked()) << "its own star keeps it open";
    // No list names d as a branch and it has no stars, so nothing has opened it.
    EXPECT_FALSE(d->Unlocked());
    // Winning the later node opens the shared one again.
    d->SetStarCount(1);
    EXPECT_TRUE(c->Unlocked());
}

TEST_F(Nodes, TheWalkthroughNodeShowsItsPointerUntilWon) {
    StageNode* node = Node("Stage 1");
    engine::Object* pointer = world->CreateUnbuilt("Pointer", node->GetObject());
    // The node was finished before the pointer was made, so the pointer needs its own
    // FinishBuilding.
    world->FinishBuilding(pointer);
    FieldOf<bool>(node, "_isTutorial") = true;
    FieldOf<engine::Ref<engine::Object>>(node, "_indicatorTutorial") = pointer;
    node->SetPreferredUnlock(true);
    // The pointer is switched in the node's frame update and not by the setters, so a frame has to
    // run before each look at it.
    Frames(1);
    EXPECT_TRUE(node->ShowTutorialArrow());
    EXPECT_TRUE(pointer->ActiveSelf());
    bool overlayArrow = true;
    // The hook is static and shared by all nodes, and this lambda refers to a local variable. It
    // must be cleared before the test returns, or a node in a later test would call into a dead
    // stack frame.
    StageNode::tutorialArrowShowing = [&] { return overlayArrow; };
    Frames(1);
    EXPECT_FALSE(pointer->ActiveSelf()) << "the walkthrough's own arrow shows instead";
    StageNode::tutorialArrowShowing = nullptr;
    // With the hook already cleared, the pointer would be showing again, so the checks below can
    // only pass because the node is won.
    node->SetStarCount(1);
    Frames(1);
    EXPECT_FALSE(node->ShowTutorialArrow());
    EXPECT_FALSE(pointer->ActiveSelf());
}

TEST_F(Nodes, FocusAtOnceOrOverTime) {
    const glm::vec3 at{4, -2, 0};
    StageNode* node = Node("Stage 1", at);
    int previews = 0;
    node->SetPreviewListener([&](StageNode*, glm::vec3) { ++previews; });

    // Without framing a node can be neither focused nor previewed.
    node->SetFocused();
    node->SetFocusSlowly(1);
    // The frames give a glide time to move the view, had one been started, so the unchanged
    // position below means that the call was ignored.
    Frames(40);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(view->GetTransform()->Position(), glm::vec3(0));

    node->SetFocusSettings(Framing(at, "test/framing"));
    // A duration of 0 moves the view within the call and skips the preview. SetFocused, further
    // down, also moves at once but does preview.
    node->SetFocusSlowly(0);
    EXPECT_NEAR(node->GetTransform()->Position().x, 0, 1e-4);
    EXPECT_EQ(previews, 0) << "at once: no preview";

    // The view goes back to the origin before each new focus. Otherwise the node would already
    // stand at the centre and the position checks would pass without any movement.
    view->GetTransform()->SetPosition({0, 0, 0});
    node->SetFocusSlowly(1);
    Frames(15);
    EXPECT_EQ(previews, 0) << "still gliding";
    // The node started at x = 4 and must still be clearly short of the centre here, which tells a
    // glide from a jump.
    EXPECT_GT(node->GetTransform()->Position().x, 0.5f);
    Frames(30);
    // The preview waits for the end of the glide and comes exactly once, even though frames keep
    // running after the view has arrived.
    EXPECT_EQ(previews, 1);
    EXPECT_NEAR(node->GetTransform()->Position().x, 0, 1e-3);
    EXPECT_NEAR(node->GetTransform()->Position().y, 0, 1e-3);

    view->GetTransform()->SetPosition({0, 0, 0});
    node->SetFocused();
    // No frame runs after SetFocused, so the second preview was raised inside the call itself.
    EXPECT_EQ(previews, 2);
    EXPECT_NEAR(node->GetTransform()->Position().x, 0, 1e-4);
}

// A map can focus a stage on the side, without taking it as the current one,
// and puts map art where its marker stands.
TEST_F(Nodes, TheMapFocusesAStageAsideAndPutsArtAtItsMarker) {
    const glm::vec3 at{4, -2, 0};
    StageNode* node = Node("Stage 1", at);
    node->SetFocusSettings(Framing(at, "test/framing.aside"));
    int previews = 0;
    node->SetPreviewListener([&](StageNode*, glm::vec3) { ++previews; });
    engine::Object* holder = world->CreateUnbuilt("Holder");
    holder->GetTransform()->SetPosition({10, 0, 0});
    engine::Object* marker = world->CreateUnbuilt("Marker", holder);
    marker->GetTransform()->SetLocalPosition({3, 4, 0});
    auto* map = holder->AddComponent<ChapterMap_Campaign>();
    FieldOf<engine::Ref<engine::Object>>(map, "_mapPosition") = marker;
    world->FinishBuilding(holder);
    std::vector<StageNode*> focused;
    map->SetStageNodeFocusedListener([&](StageNode* n) { focused.push_back(n); }, nullptr);

    // FocusStage tells the listener, opens the preview and moves the view, but leaves the current
    // stage empty. That is why SetCurrentFocusedStage below still counts as a change and calls the
    // listener a second time.
    map->FocusStage(node);
    EXPECT_EQ(focused, std::vector<StageNode*>{node});
    EXPECT_EQ(previews, 1);
    EXPECT_NEAR(node->GetTransform()->Position().x, 0, 1e-4) << "focused at once";
    EXPECT_EQ(map->CurrentFocusedStage(), nullptr);
    map->SetCurrentFocusedStage(node);  // not yet the current one: it is focused again
    EXPECT_EQ(focused.size(), 2u);

    engine::Object* art = world->CreateObject("Art");
    art->GetTransform()->SetPosition({-5, -5, 0});
    // The art becomes a child of the map's holder and takes the marker's world position: the
    // holder at (10, 0, 0) plus the marker's local (3, 4, 0) gives (13, 4, 0). Its former place at
    // (-5, -5, 0) counts for nothing.
    map->SetMap(art);
    EXPECT_EQ(art->Parent(), holder);
    EXPECT_EQ(art->GetTransform()->Position(), glm::vec3(13, 4, 0));
    map->SetMap(nullptr);  // nothing to place
}

// A stage near the edge of the art comes only as far towards the centre as
// keeps the whole screen on the art.
TEST_F(Nodes, TheGlideStopsAtTheEdgeOfTheArt) {
    Make<engine::Camera>(*world, "Main Camera");  // 10.8 units high; 19.2 wide at 16:9
    // The box is a child of the view, so it moves with the art it stands for. The tests above
    // leave boundBox unset, and there the node reaches the exact centre.
    engine::Object* bounds = world->CreateUnbuilt("Bounds", view);
    bounds->GetTransform()->SetLocalScale({20, 12, 1});
    world->FinishBuilding(bounds);
    view->GetComponent<Qirv::UI::SlideView>()->boundBox = bounds->GetTransform();
    const glm::vec3 at{8, 5, 0};
    StageNode* node = Node("Stage 9", at);
    node->SetFocusSettings(Framing(at, "test/edge"));
    node->SetFocusSlowly(0);
    // The art is 20 by 12 and the screen 19.2 by 10.8, so the view can shift by (20 - 19.2) / 2 =
    // 0.4 sideways and (12 - 10.8) / 2 = 0.6 up or down. The framing asks for (-8, -5), and each
    // axis is cut to its own limit.
    EXPECT_NEAR(view->GetTransform()->Position().x, -0.4f, 1e-3);
    EXPECT_NEAR(view->GetTransform()->Position().y, -0.6f, 1e-3);
}

TEST_F(Nodes, RewardEntriesShowResourcesBareAndCardsWithTheirCount) {
    engine::Object* entry = engine::Instantiate(engine::Resources::Load<engine::Template>("Campaign/StageRewardItem"));
    ASSERT_NE(entry, nullptr);
    auto* ui = entry->GetComponent<StageRewardItem_UI>();
    auto* number = entry->Find("Number")->GetComponent<engine::Text>();
    auto* card = entry->Find("Card")->GetComponent<engine::Image>();
    // A resource shows its bare amount, and of the resource pictures checked just the one named by
    // the id is switched on. The pictures are switched as components, so their objects stay
    // active.
    ui->Setup(RewardItemData("Resource.Gold", 150));
    Frames(2);
    EXPECT_EQ(number->GetText(), "150");
    EXPECT_FALSE(card->Enabled());
    EXPECT_TRUE(entry->Find("Resource/Gold")->GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(entry->Find("Resource/Exp")->GetComponent<engine::Image>()->Enabled());

    // A second entry is made for the card so that nothing set up for the gold can influence it.
    // Here the whole resource group is hidden as an object.
    engine::Object* second = engine::Instantiate(engine::Resources::Load<engine::Template>("Campaign/StageRewardItem"));
    second->GetComponent<StageRewardItem_UI>()->Setup(RewardItemData("Card.Bowman", 2));
    Frames(1);
    EXPECT_EQ(second->Find("Number")->GetComponent<engine::Text>()->GetText(), "x2");
    EXPECT_FALSE(second->Find("Resource")->ActiveSelf());
}

TEST_F(Nodes, ClaimingACardRewardShowsTheFirstCardOnceAndGrantsNothing) {
    // Only this test opens a reward pop-up, so the card and chest types are registered here. The
    // static flag keeps that to once per process, even if the test is run repeatedly.
    static bool registered = false;
    if (!registered) {
        RegisterCardTypes();
        RegisterChestTypes();
        registered = true;
    }
    world->FinishBuilding(Stage(*world));
    StageNode* node = Node("Stage");
    auto stage = std::make_unique<StageData_Editor>();
    // Two cards of two each are on offer, yet a claim must open a single pop-up: not one per card
    // and not one per copy.
    for (const char* id : {"Card.ArabSpearman", "Card.Berserker"}) {
        RewardItemData_Editor reward;
        reward.Type = RewardItemType::Troop;
        reward.Id = id;
        reward.Qty = 2;
        stage->CardReward.push_back(reward);
    }
    node->SetStageData(engine::Ref<StageData_Editor>(
        static_cast<StageData_Editor*>(engine::Resources::Add(std::move(stage), "Test.Stage.CardReward"))));
    engine::Object* marker = world->CreateUnbuilt("Marker", node->GetObject());
    FieldOf<engine::Ref<StageCardReward>>(node, "_cardRewardNode") = marker->AddComponent<StageCardReward>();
    world->FinishBuilding(marker);

    // The claim opens the pop-up and removes the marker from the node. The missing marker is also
    // what makes the second claim do nothing, so no separate flag is needed for it.
    node->ClaimReward();
    Frames(2);
    EXPECT_EQ(node->GetObject()->Find("Marker"), nullptr);
    auto popups = world->FindObjectsOfType<Popup_RewardCard>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_NE(popups.front()->Card(), nullptr) << "the pop-up shows the card";
    node->ClaimReward();  // the marker is gone: a second claim shows nothing
    Frames(1);
    EXPECT_EQ(world->FindObjectsOfType<Popup_RewardCard>().size(), 1u);
}

TEST_F(Nodes, TheCardMarkerWearsItsCardOnBothRenderers) {
    engine::Object* marker = world->CreateUnbuilt("Marker");
    auto* reward = marker->AddComponent<StageCardReward>();
    reward->sprite = world->CreateUnbuilt("Card", marker)->AddComponent<engine::SpriteRenderer>();
    reward->spriteMask = world->CreateUnbuilt("Mask", marker)->AddComponent<engine::SpriteRenderer>();
    world->FinishBuilding(marker);
    // Sprites are compared by address, so empty ones on the stack are enough and no art has to be
    // loaded.
    engine::Sprite card;
    reward->SetCardSprite(engine::Ref<engine::Sprite>(&card));
    EXPECT_EQ(reward->sprite->GetSprite(), &card);
    EXPECT_EQ(reward->spriteMask->GetSprite(), &card);
    reward->spriteMask = nullptr;  // a marker without a mask still takes the card
    engine::Sprite other;
    reward->SetCardSprite(engine::Ref<engine::Sprite>(&other));
    EXPECT_EQ(reward->sprite->GetSprite(), &other);
}

// Every node shares one card-reward marker, found by name once it exists.
TEST_F(Nodes, TheCardRewardMarkerIsFoundByNameOnceItExists) {
    // This call has to come before the template is added. It shows that a failed lookup is not
    // remembered: the next call searches again and finds the marker.
    EXPECT_EQ(StageNode::CardRewardRef(), nullptr);
    engine::Ref<engine::Template> marker =
        testing_support::AddTemplate("components: {StageCardReward: {}}\n", "Card_StageReward");
    ASSERT_TRUE(marker);
    EXPECT_EQ(StageNode::CardRewardRef(), marker.Get());
    EXPECT_EQ(StageNode::CardRewardRef(), marker.Get());
}

TEST_F(Nodes, AScoreDisplayShowsOnlyAScore) {
    engine::Object* o = world->CreateUnbuilt("Score");
    auto* text = world->CreateUnbuilt("Text", o)->AddComponent<engine::Text>();
    auto* score = o->AddComponent<StageNode_Score>();
    FieldOf<engine::Ref<engine::Text>>(score, "_txtScore") = text;
    world->FinishBuilding(o);
    // A score of 0 hides the text's object and does not write "0". A later score must therefore
    // switch the object on again as well as set the text.
    score->SetScore(0);
    EXPECT_FALSE(text->GetObject()->ActiveSelf());
    score->SetScore(12);
    EXPECT_TRUE(text->GetObject()->ActiveSelf());
    EXPECT_EQ(text->GetText(), "12");
}

}  // namespace

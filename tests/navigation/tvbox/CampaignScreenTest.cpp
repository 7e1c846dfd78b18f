// The campaign map as shipped, on the small test campaign: which chapter
// opens and which stage has the focus, the stage choice and the battle
// hand-over, the chapter list, and the remote walking the stages round with
// its focus frame and the map's ring fitted to the stage at every window
// shape.
#include "../../scenes/SceneFixture.h"

#include "../../modes/campaign/CampaignContent.h"
#include "../../modes/campaign/CampaignScene.h"
#include "MapOnScreen.h"

#include <fmt/format.h>

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/records/CampaignProgressData.h"
#include "data/root/DataManagement.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/Toast.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/campaign/CampaignController.h"
#include "modes/campaign/CampaignLayer.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/campaign/ChapterMap.h"
#include "modes/campaign/ChaptersUI.h"
#include "modes/campaign/StageNode.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "navigation/DpadLayer.h"
#include "navigation/KeyInput.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "navigation/tvbox/TvBox_NavigationStage.h"
#include "navigation/tvbox/TvBox_StagePreviewCard.h"
#include "scenes/Popup.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/hud/MainHud.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

struct CampaignScreen : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Resources::Reset();
        ASSERT_TRUE(engine::Resources::Mount(campaigntest::TestContent()));
        campaigntest::RegisterCampaignSceneTypes();
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        Load("Loading", 3);
    }
    void TearDown() override {
        CampaignData::CampaignCache().Reset();
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
    }

    static void Stars(const std::string& stage, int score) {
        auto r = std::make_shared<CampaignProgressData>();
        r->Score = score;
        Player::Default()->Data().Set(stage, r);
    }

    /// A fresh player, `prepare` applied, then the city's focus hand-over
    /// and into the map.
    CampaignController* Enter(const std::function<void(Player&)>& prepare = {}) {
        Player* player = Player::Create("DefaultPlayer");
        player->ResetData();
        if (prepare) prepare(*player);
        auto battle = DataManagement::Instance()->GetBattleDataManager();
        battle->SetStageId(player->GetString("String.LastStageFocus", "Campaign.1.Stage.0"));
        BaseController::Controller()->LoadScene(SceneType::Campaign, false, nullptr);
        Frames(15);
        auto* map = dynamic_cast<CampaignController*>(BaseController::Controller());
        EXPECT_NE(map, nullptr);
        return map;
    }

    static ChapterMap_Campaign* Map(CampaignController* c) {
        return c ? dynamic_cast<ChapterMap_Campaign*>(c->GetChapterMap()) : nullptr;
    }
    static StageNode* Node(CampaignController* c, size_t i) {
        ChapterMap_Campaign* map = Map(c);
        return map && i < map->StageNodes().size() ? map->StageNodes()[i].Get() : nullptr;
    }
    /// Whether the stage's mark lies whole on the screen and the view has
    /// come to rest there.
    bool RestsInView(StageNode* node) {
        if (!node) return false;
        const maptest::Box mark = maptest::OnScreen(node);
        Frames(5);
        const maptest::Box screen{0, 0, float(engine::Screen::Width()), float(engine::Screen::Height())};
        return mark.Within(screen) && maptest::OnScreen(node).Matches(mark, 0.5f);
    }
    TvBox_NavigationStage* Navigation() const {
        auto all = world->FindObjectsOfType<TvBox_NavigationStage>();
        return all.empty() ? nullptr : all.front();
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        if (auto* toast = Qirv::Toast::Toast::Instance())
            for (auto* t : toast->GetObject()->GetComponentsInChildren<engine::Text>()) out.push_back(t->GetText());
        return out;
    }
    bool Toasted(const std::string& text) const {
        for (const auto& t : Toasts())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    /// Whether a notice's plate stands over `what` on the screen.
    static bool NoticeCovers(engine::Object* what) {
        auto* toast = Qirv::Toast::Toast::Instance();
        if (!toast || !what || !what->ActiveInHierarchy()) return false;
        const engine::Rect o = what->GetTransform()->WorldRect();
        for (const auto& message : toast->Children()) {
            if (!message) continue;
            const engine::Rect p = message->GetTransform()->WorldRect();
            if (p.x < o.x + o.width && o.x < p.x + p.width && p.y < o.y + o.height && o.y < p.y + p.height) return true;
        }
        return false;
    }
};

TEST_F(CampaignScreen, AFirstVisitOpensTheFirstChapterWithOnlyItsFirstStageOpen) {
    CampaignController* c = Enter();
    ASSERT_NE(Map(c), nullptr);
    EXPECT_EQ(c->CurrentChapterAsset()->ChapterId(), "Campaign.1");
    EXPECT_EQ(Map(c)->CurrentFocusedStage(), Node(c, 0));
    EXPECT_TRUE(Node(c, 0)->Unlocked());
    EXPECT_FALSE(Node(c, 1)->Unlocked());
    EXPECT_FALSE(Node(c, 2)->Unlocked());
    EXPECT_EQ(engine::Application::Preferences().GetString("Chapter.Current"), "Campaign.1");
}

TEST_F(CampaignScreen, ASavedChapterThatIsNotThereOpensTheFirst) {
    CampaignController* c = Enter([](Player& p) { p.SetString("String.LastCampaignFocus", "Campaign.99"); });
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->CurrentChapterAsset(), nullptr) << "the map must not stay empty behind the cover";
    EXPECT_EQ(c->CurrentChapterAsset()->ChapterId(), "Campaign.1");
    EXPECT_NE(Map(c), nullptr);
    EXPECT_TRUE(Logged("Campaign.99"));
}

TEST_F(CampaignScreen, StarsOpenThePathAndTheLastStagePlayedHasTheFocus) {
    CampaignController* c = Enter([](Player& p) {
        Stars("Campaign.1.Stage.0", 2);
        p.SetString("String.LastStageFocus", "Campaign.1.Stage.1");
    });
    ASSERT_NE(Map(c), nullptr);
    EXPECT_TRUE(Node(c, 1)->Unlocked()) << "the won stage opens the next";
    EXPECT_FALSE(Node(c, 2)->Unlocked());
    EXPECT_EQ(Map(c)->CurrentFocusedStage(), Node(c, 1));
    ASSERT_NE(Node(c, 0)->StarNode(), nullptr);
    EXPECT_EQ(Node(c, 0)->StarNode()->StarCount(), 2);
}

TEST_F(CampaignScreen, ChoosingAnOpenStageFillsTheHandOverAndLeavesForStageInfo) {
    CampaignController* c = Enter([](Player&) { Stars("Campaign.1.Stage.0", 1); });
    ASSERT_NE(Node(c, 1), nullptr);
    auto battle = DataManagement::Instance()->GetBattleDataManager();
    battle->SetTechData({TechData("Tech.Stale", 3)}, Team::Enemy);
    c->OnStageSelected(Node(c, 1));
    EXPECT_TRUE(battle->GetTechData(Team::Enemy).empty());
    EXPECT_EQ(battle->GetBattleType(), BattleType::Campaign);
    EXPECT_EQ(battle->CampaignId(), "Campaign.1");
    EXPECT_EQ(battle->StageId(), "Campaign.1.Stage.1");
    EXPECT_EQ(battle->DefenderId(), "Campaign.1.Stage.1");
    ASSERT_NE(battle->StageData, nullptr);
    EXPECT_EQ(battle->StageData->StageId, "Campaign.1.Stage.1");
    ASSERT_NE(battle->Enviroment(), nullptr);
    EXPECT_EQ(battle->Enviroment()->AssetName(), "Environments/Environment.Forest.Default");
    // Two enemy troops: the stage's swordsmen and bowmen.
    EXPECT_EQ(battle->GetArmyData(Team::Enemy)->charDatas.size(), 2u);
    EXPECT_EQ(Player::Default()->GetString("String.LastCampaignFocus", ""), "Campaign.1");
    EXPECT_EQ(Player::Default()->GetString("String.LastStageFocus", ""), "Campaign.1.Stage.1");
    Frames(120);
    EXPECT_EQ(world->ActiveScene().name, "StageInfo");
}

TEST_F(CampaignScreen, ALockedStageSaysSoAndGoesNowhere) {
    CampaignController* c = Enter();
    auto battle = DataManagement::Instance()->GetBattleDataManager();
    battle->SetTechData({TechData("Tech.Stale", 3)}, Team::Enemy);
    battle->SetStageId("Campaign.1.Stage.0");
    c->OnStageSelected(Node(c, 2));
    Frames(2);
    EXPECT_TRUE(battle->GetTechData(Team::Enemy).empty()) << "the enemy's techs are emptied even so";
    EXPECT_EQ(battle->StageId(), "Campaign.1.Stage.0");
    EXPECT_EQ(Player::Default()->GetString("String.LastStageFocus", "none"), "none");
    EXPECT_TRUE(Toasted("Liberate the stage before this one first"));
    Frames(60);
    EXPECT_EQ(world->ActiveScene().name, "Campaign");
}

TEST_F(CampaignScreen, AStageWithAMissingBattlefieldHandsNoneOver) {
    CampaignController* c = Enter([](Player&) {
        Stars("Campaign.1.Stage.0", 3);
        Stars("Campaign.1.Stage.1", 3);
    });
    c->OnStageSelected(Node(c, 2));
    EXPECT_EQ(DataManagement::Instance()->GetBattleDataManager()->Enviroment(), nullptr);
    EXPECT_EQ(DataManagement::Instance()->GetBattleDataManager()->StageId(), "Campaign.1.Stage.2");
}

TEST_F(CampaignScreen, TheChapterListShowsEachChapterAndEntersAnOpenOne) {
    CampaignController* c = Enter([](Player&) {
        Stars("Campaign.1.Stage.0", 3);
        Stars("Campaign.1.Stage.1", 2);
        Stars("Campaign.1.Stage.2", 1);
        Stars("Campaign.1.Stage.15", 3);  // beyond the counted stages
    });
    CampaignLayer* layer = c->Layer();
    ASSERT_NE(layer, nullptr);
    ChaptersUI* list = layer->Chapters();
    ASSERT_NE(list, nullptr);
    layer->OnChaptersClick();
    layer->OnChaptersClick();  // a second opening adds no second held Return
    Frames(2);
    auto* keys = DpadInput::KeyInput::Instance();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(std::count(keys->disableKeys.begin(), keys->disableKeys.end(), DpadInput::DpadKey::Return), 1);
    ASSERT_NE(list->HardToggle(), nullptr);
    EXPECT_FALSE(list->HardToggle()->Interactable());
    EXPECT_TRUE(list->NormalToggle()->IsOn());

    auto item = [&](int i) { return list->Items()[size_t(i - 1)].Get(); };
    auto shown = [](ChapterItemUI* it, const char* child) {
        engine::Object* o = it->GetObject()->Find(child);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return o && o->ActiveInHierarchy() && t ? t->GetText() : std::string("(hidden)");
    };
    ASSERT_EQ(item(1)->chapterId, "Campaign.1");
    EXPECT_EQ(item(1)->Crown(), 6);
    EXPECT_EQ(item(1)->MaxCrown(), 9);
    EXPECT_EQ(shown(item(1), "Crown"), "<sprite name=star> 6/9");
    EXPECT_EQ(shown(item(1), "Info"), "(hidden)");
    // Chapter 1's last counted stage is not won: chapter 2 is locked.
    EXPECT_FALSE(item(2)->Unlocked());
    EXPECT_EQ(shown(item(2), "Info"), "Locked");
    EXPECT_EQ(shown(item(3), "Info"), "Coming soon");
    // Only the locked one reads as locked: its picture in greys under a
    // padlock, and a pointer over it tints it no more than over nothing,
    // where an open chapter takes the hover tint.
    auto looksLocked = [](ChapterItemUI* it) {
        auto* thumb = it->GetObject()->Find("Thumbnail")->GetComponent<engine::Image>();
        return thumb->Greyed() && it->GetObject()->Find("Lock")->ActiveSelf() && it->ShowsLocked();
    };
    EXPECT_FALSE(looksLocked(item(1)));
    EXPECT_TRUE(looksLocked(item(2)));
    EXPECT_FALSE(looksLocked(item(3)));
    // The locked picture is tinted half grey, the open one left white.
    auto tint = [](ChapterItemUI* it) {
        return it->GetObject()->Find("Thumbnail")->GetComponent<engine::Image>()->GetColor();
    };
    EXPECT_EQ(tint(item(1)), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(tint(item(2)), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    auto hovered = [&](ChapterItemUI* it) {
        auto* panel = it->GetComponent<engine::Image>();
        const engine::Color before = panel->GetColor();
        engine::PointerEventData e;
        it->GetComponent<engine::Button>()->OnPointerEnter(e);
        Frames(1);
        const engine::Color after = panel->GetColor();
        it->GetComponent<engine::Button>()->OnPointerExit(e);
        Frames(1);
        return after != before;
    };
    EXPECT_TRUE(hovered(item(1)));
    EXPECT_FALSE(hovered(item(2)));
    item(2)->OnClick();
    item(3)->OnClick();
    Frames(2);
    EXPECT_TRUE(Toasted("Finish the previous chapter first"));
    EXPECT_TRUE(Toasted("Coming soon"));
    // The notices leave every chapter's name and state in view.
    for (const auto& it : list->Items())
        for (const char* text : {"Name", "Info", "Crown"})
            EXPECT_FALSE(NoticeCovers(it->GetObject()->Find(text))) << it->chapterId << " " << text;
    EXPECT_EQ(c->CurrentChapterAsset()->ChapterId(), "Campaign.1");

    // Closing and opening again shows the same.
    list->Hide();
    Frames(1);
    EXPECT_TRUE(keys->disableKeys.empty());
    layer->OnChaptersClick();
    Frames(2);
    EXPECT_EQ(shown(item(1), "Crown"), "<sprite name=star> 6/9");
}

// The difficulty tabs take the keys as they take the pointer: Right from
// the first chapter is the second, the Hard tab standing farther off; Up
// reaches the Normal tab over the first chapter, above which the list
// leaves the key, and Right the greyed Hard one beside it, whose Enter does
// nothing; the tab chosen stays chosen under a tap or Enter, as one of the
// two is always on.
TEST_F(CampaignScreen, TheKeysReachTheDifficultyTabsAndTheChosenOneStaysOn) {
    CampaignController* c = Enter();
    ChaptersUI* list = c->Layer()->Chapters();
    c->Layer()->OnChaptersClick();
    Frames(5);
    auto* keys = list->GetObject()->GetComponent<DpadInput::DpadLayer>();
    ASSERT_NE(keys, nullptr);
    auto focused = [&]() -> std::string {
        DpadInput::DpadItem* item = keys->CurrentItem();
        return item ? item->GetObject()->Name() : "(none)";
    };
    ASSERT_EQ(focused(), "Chapter1");
    keys->OnKeyPressed(DpadInput::DpadKey::Right);
    EXPECT_EQ(focused(), "Chapter2") << "along the row";
    keys->OnKeyPressed(DpadInput::DpadKey::Left);
    EXPECT_EQ(focused(), "Chapter1");
    keys->OnKeyPressed(DpadInput::DpadKey::Up);
    EXPECT_EQ(focused(), "Normal");
    EXPECT_EQ(keys->OnKeyPressed(DpadInput::DpadKey::Up), DpadInput::kNotConsumed);
    EXPECT_EQ(focused(), "Normal");
    engine::Toggle* normal = list->NormalToggle();
    engine::Toggle* hard = list->HardToggle();
    EXPECT_TRUE(normal->GetObject()->Find("FocusRing")->ActiveSelf());
    keys->OnKeyPressed(DpadInput::DpadKey::Enter);
    normal->Click();  // a tap
    EXPECT_TRUE(normal->IsOn());
    keys->OnKeyPressed(DpadInput::DpadKey::Right);
    EXPECT_EQ(focused(), "Hard");
    keys->OnKeyPressed(DpadInput::DpadKey::Enter);
    EXPECT_FALSE(hard->IsOn()) << "the Hard tab cannot be chosen";
    EXPECT_TRUE(normal->IsOn());
    keys->OnKeyPressed(DpadInput::DpadKey::Down);
    EXPECT_EQ(focused().rfind("Chapter", 0), 0u) << focused();
}

TEST_F(CampaignScreen, AChapterNeedingALevelSaysSo) {
    CampaignController* c = Enter();
    ChaptersUI* list = c->Layer()->Chapters();
    c->Layer()->OnChaptersClick();
    Frames(2);
    ChapterItemUI* second = list->Items()[1].Get();
    ASSERT_EQ(second->chapterId, "Campaign.2");
    // Only the scene can ask for a level; the test sets it as the scene would.
    for (const engine::TypeInfo* t = second->Type(); t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == "_notEnoughLvl")
                *static_cast<bool*>(f.at(second->Type()->ToDeclaring(second->Type()->fromHandle(second), t))) = true;
    second->Refresh();
    engine::Object* info = second->GetObject()->Find("Info");
    EXPECT_EQ(info->GetComponent<engine::Text>()->GetText(), "Requires level 0");
    second->OnClick();
    Frames(2);
    EXPECT_TRUE(Toasted("Your level is too low"));
}

TEST_F(CampaignScreen, EnteringTheNextChapterThroughTheList) {
    CampaignController* c = Enter([](Player&) { Stars("Campaign.1.Stage.9", 1); });
    ChaptersUI* list = c->Layer()->Chapters();
    c->Layer()->OnChaptersClick();
    Frames(2);
    ChapterItemUI* second = list->Items()[1].Get();
    EXPECT_TRUE(second->Unlocked());
    EXPECT_FALSE(second->ShowsLocked());
    second->OnClick();
    Frames(10);
    EXPECT_FALSE(list->GetObject()->ActiveSelf());
    ASSERT_NE(c->CurrentChapterAsset(), nullptr);
    EXPECT_EQ(c->CurrentChapterAsset()->ChapterId(), "Campaign.2");
    EXPECT_EQ(Map(c)->StageNodes().size(), 2u);
    EXPECT_EQ(engine::Application::Preferences().GetString("Chapter.Current"), "Campaign.2");
    // The old map is gone: one map under the chapter node.
    EXPECT_EQ(world->FindObjectsOfType<ChapterMap_Campaign>().size(), 1u);
    EXPECT_EQ(Navigation()->StageNodes().size(), 2u);
}

TEST_F(CampaignScreen, TheRemoteWalksTheStagesRoundAndPreviewsOnArrival) {
    CampaignController* c = Enter([](Player&) { Stars("Campaign.1.Stage.0", 3); });
    TvBox_NavigationStage* nav = Navigation();
    ASSERT_NE(nav, nullptr);
    Frames(40);
    ASSERT_EQ(nav->StageNodes().size(), 3u);
    EXPECT_EQ(nav->CurrentIndex(), 0);
    auto* dpad = nav->DpadMapCampaign();
    ASSERT_NE(dpad, nullptr);
    EXPECT_EQ(dpad->DpadMapElements().size(), 3u);
    // The map's own ring marks the stage in play, also once the focus frame hides for good.
    EXPECT_TRUE(dpad->GetObject()->Find("Ring")->ActiveSelf());

    dpad->OnKeyPressed(DpadInput::DpadKey::Left);  // before the first comes the last
    EXPECT_EQ(nav->CurrentIndex(), 2);
    EXPECT_EQ(nav->CurrentStageNode(), Node(c, 2));
    const glm::vec3 lastWas = Node(c, 2)->GetTransform()->Position();
    Frames(40);
    // The view has glided to the last stage, which rests whole on the
    // screen, and its preview shows.
    EXPECT_GT(glm::length(Node(c, 2)->GetTransform()->Position() - lastWas), 0.5f);
    EXPECT_TRUE(RestsInView(Node(c, 2)));
    EXPECT_NEAR(dpad->GetTransform()->Position().x, Node(c, 2)->GetTransform()->Position().x, 0.01);
    auto* card = world->FindObjectsOfType<TvBox_StagePreviewCard>().front();
    EXPECT_EQ(card->RewardNode()->ChildCount(), 2u);  // gold and experience
    ASSERT_NE(card->RewardPanel(), nullptr);
    EXPECT_EQ(card->RewardPanel()->Alpha(), 1.f);

    dpad->OnKeyPressed(DpadInput::DpadKey::Right);  // after the last comes the first
    EXPECT_EQ(nav->CurrentIndex(), 0);
    // While the view glides, nothing of the last stage's preview stays to be
    // read as the first one's: no rewards, no won mark, no empty strip, and
    // no empty panel under its title.
    auto* strip = card->GetObject()->Find("EnemyBar")->GetComponent<engine::Image>();
    Frames(2);
    EXPECT_EQ(card->RewardNode()->ChildCount(), 0u);
    EXPECT_FALSE(card->ClaimedNode()->ActiveSelf());
    EXPECT_FALSE(strip->Enabled());
    EXPECT_EQ(card->RewardPanel()->Alpha(), 0.f) << "an empty rewards panel shows during the glide";
    EXPECT_TRUE(card->RewardPanel()->GetObject()->ActiveInHierarchy()) << "the panel gave up its room";
    Frames(40);
    EXPECT_EQ(card->RewardNode()->ChildCount(), 2u) << "the first stage's preview has come";
    EXPECT_TRUE(strip->Enabled());
    EXPECT_EQ(card->RewardPanel()->Alpha(), 1.f);
    dpad->OnKeyPressed(DpadInput::DpadKey::Right);
    EXPECT_EQ(nav->CurrentIndex(), 1);
    Frames(40);
    EXPECT_TRUE(RestsInView(Node(c, 1)));

    // Up opens the chapter list on the campaign map.
    dpad->OnKeyPressed(DpadInput::DpadKey::Up);
    EXPECT_TRUE(c->Layer()->Chapters()->GetObject()->ActiveSelf());
}

TEST_F(CampaignScreen, TheFocusFrameAndTheRingFitTheStageAtEveryWindowShape) {
    for (glm::ivec2 size : maptest::kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        engine::Screen::SetSize(size.x, size.y);
        CampaignController* c = Enter([](Player&) { Stars("Campaign.1.Stage.0", 3); });
        TvBox_NavigationStage* nav = Navigation();
        ASSERT_NE(nav, nullptr);
        Frames(40);
        engine::Object* ring = nav->DpadMapCampaign()->GetObject()->Find("Ring");
        ASSERT_NE(ring, nullptr);
        // On the stage first in view, then on the one the remote walks to.
        for (size_t stage : {size_t(0), size_t(1)}) {
            if (stage > 0) {
                nav->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Right);
                Frames(40);
            }
            ASSERT_EQ(nav->CurrentStageNode(), Node(c, stage));
            const maptest::Box mark = maptest::OnScreen(Node(c, stage));
            const std::optional<maptest::Box> frame = maptest::FocusFrameOnScreen();
            ASSERT_TRUE(frame.has_value());
            EXPECT_TRUE(DpadInput::DpadManager::SceneIndicator()->GetObject()->ActiveInHierarchy());
            EXPECT_TRUE(frame->Matches(mark)) << "stage " << stage + 1 << ": the focus frame stands at " << *frame
                                              << ", the stage's mark at " << mark;
            EXPECT_TRUE(maptest::OnScreen(ring).Matches(mark)) << "stage " << stage + 1 << ": the ring stands at "
                                                               << maptest::OnScreen(ring) << ", the mark at " << mark;
        }
    }
}

TEST_F(CampaignScreen, FocusNowMovesAtOnceWithoutAPreview) {
    CampaignController* c = Enter([](Player&) { Stars("Campaign.1.Stage.0", 3); });
    Frames(40);
    int previews = 0;
    Node(c, 1)->SetPreviewListener([&](StageNode*, glm::vec3) { ++previews; });
    Navigation()->FocusNow(1);
    EXPECT_NEAR(Node(c, 1)->GetTransform()->Position().x, 0, 0.01);
    Frames(40);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(Navigation()->CurrentIndex(), 0) << "the walk keeps its place";
    // Naming a stage as the current one moves nothing either.
    const float x = Node(c, 1)->GetTransform()->Position().x;
    Navigation()->SetIndex(2);
    Frames(40);
    EXPECT_EQ(Navigation()->CurrentIndex(), 2);
    EXPECT_NEAR(Node(c, 1)->GetTransform()->Position().x, x, 0.01);
    EXPECT_EQ(previews, 0);
}

TEST_F(CampaignScreen, EnterSelectsTheStageInView) {
    CampaignController* c = Enter([](Player&) { Stars("Campaign.1.Stage.0", 3); });
    Frames(40);
    int selected = 0;
    Node(c, 0)->SetSelectedListener([&](StageNode*) { ++selected; });
    Navigation()->DpadMapCampaign()->OnKeyPressed(DpadInput::DpadKey::Enter);
    EXPECT_EQ(selected, 1);
}

}  // namespace

namespace {

TEST_F(CampaignScreen, AWonStageShowsItsRewardsClaimed) {
    Enter();
    Frames(40);
    auto* card = world->FindObjectsOfType<TvBox_StagePreviewCard>().front();
    StageNodeData data;
    data._rewardItems = {RewardItemData("Resource.Gold", 100)};
    data._rewardCards = {RewardItemData("Card.Bowman", 1)};
    struct Case {
        int score;
        bool claimed, claimed3;
        size_t rewards, cards;
    };
    for (Case k : {Case{0, false, false, 1, 1}, Case{2, true, false, 0, 1}, Case{3, true, true, 0, 0}}) {
        data._score = k.score;
        card->SetupPreviewCard(data, {0, 0, 0});
        Frames(1);
        EXPECT_EQ(card->ClaimedNode()->ActiveSelf(), k.claimed) << "score " << k.score;
        EXPECT_EQ(card->ClaimedNode3Star()->ActiveSelf(), k.claimed3) << "score " << k.score;
        EXPECT_EQ(card->RewardNode()->ChildCount(), k.rewards) << "score " << k.score;
        EXPECT_EQ(card->RewardNode3Star()->ChildCount(), k.cards) << "score " << k.score;
    }
    // Without card rewards the card part is left as it was.
    data._rewardCards.clear();
    data._score = 0;
    card->SetupPreviewCard(data, {0, 0, 0});
    Frames(1);
    EXPECT_TRUE(card->ClaimedNode3Star()->ActiveSelf());
    EXPECT_EQ(card->RewardNode3Star()->ChildCount(), 0u);
    // The enemy bar stands at the height of the stage.
    EXPECT_EQ(card->FinalPosBar().y, -4.55f + card->temp.y);
}

}  // namespace

namespace {

// The map shows stars just won rising from the old count when the data
// root holds the result of the stage last played.
TEST_F(CampaignScreen, StarsJustWonRiseFromTheOldCount) {
    CampaignController* c = Enter([](Player& p) {
        Stars("Campaign.1.Stage.0", 3);
        p.SetString("String.LastStageFocus", "Campaign.1.Stage.0");
        std::vector<RewardItemData> rewards{RewardItemData("Resource.Gold", 100)};
        DataManagement::Instance()->SetStageResultCache(std::make_shared<StageResultCache>(1, 3, &rewards));
    });
    StageNode* first = Node(c, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Map(c)->CheckingRewards());
    ASSERT_NE(first->StarNode(), nullptr);
    EXPECT_EQ(first->StarNode()->StarCount(), 1) << "the old count first";
    Frames(30 * 3);
    EXPECT_EQ(first->StarNode()->StarCount(), 3);
    EXPECT_EQ(first->StarCount(), 3);
    EXPECT_EQ(DataManagement::Instance()->StageResultCache(), nullptr) << "shown once";
}

}  // namespace

namespace {

// The map never applies its HUD flag on entry, so what shows is authored;
// it must be what the flag shows. The star bar is given no count: it stays
// out of sight, and a window closing over the map (one that sets the HUD
// and one that leaves it) hands back the HUD as it was.
TEST_F(CampaignScreen, TheHudShowsTheWidgetsOfTheMapsFlag) {
    Enter();
    MainHud* hud = MainHud::Default();
    ASSERT_NE(hud, nullptr);
    using F = MainHudDisplayFlag;
    EXPECT_EQ(int(hud->NormalFlag) & int(F::Slider_Campaign), 0);
    EXPECT_EQ(int(hud->NormalFlag) | int(F::Slider_Campaign), int(F::ShowCampaign));
    const std::vector<std::pair<engine::Component*, F>> widgets = {
        {hud->goldBar.Get(), F::Bar_Gold},
        {hud->diamondBar.Get(), F::Bar_Diamond},
        {hud->levelBar.Get(), F::Bar_Level},
        {hud->keyBar.Get(), F::Bar_Key},
        {hud->btnBackToCity.Get(), F::Btn_BackToCity},
        {hud->btnChapter.Get(), F::Btn_Chapter},
        {hud->btnCard.Get(), F::Btn_Card},
        {hud->btnCampaign.Get(), F::Btn_Campaign},
        {hud->btnSettings.Get(), F::Btn_Settings},
        {hud->btnResGoldPlus.Get(), F::Btn_GoldPlus},
        {hud->btnResDiamondPlus.Get(), F::Btn_DiamondPlus},
    };
    auto expectTheMapsHud = [&](const char* when) {
        for (size_t i = 0; i < widgets.size(); ++i) {
            ASSERT_NE(widgets[i].first, nullptr) << "widget " << i;
            EXPECT_EQ(widgets[i].first->GetObject()->ActiveSelf(), (int(widgets[i].second) & int(F::ShowCampaign)) != 0)
                << "widget " << i << " " << when;
        }
        ASSERT_NE(hud->campaignSlider.Get(), nullptr);
        EXPECT_FALSE(hud->campaignSlider->GetObject()->ActiveSelf()) << when;
    };
    expectTheMapsHud("on entry");
    for (F flag : {F::ShowAllBar, F::None}) {
        engine::Object* o = world->CreateUnbuilt("Window");
        auto* window = o->AddComponent<Popup>();
        world->FinishBuilding(o);
        window->SetHudFlag(flag);
        window->Show();
        Frames(2);
        window->Close();
        Frames(2);
        expectTheMapsHud(flag == F::None ? "after a window that leaves the HUD" : "after a window that sets it");
    }
}

// A second Right during a glide turns the view from where the first has
// got to; the preview of neither shows until the second arrives.
TEST_F(CampaignScreen, ASecondKeyDuringAGlideStartsFromWhereTheFirstGot) {
    CampaignController* c = Enter([](Player&) {
        Stars("Campaign.1.Stage.0", 3);
        Stars("Campaign.1.Stage.1", 3);
    });
    TvBox_NavigationStage* nav = Navigation();
    ASSERT_NE(nav, nullptr);
    Frames(40);
    auto* dpad = nav->DpadMapCampaign();
    ASSERT_NE(dpad, nullptr);
    std::vector<StageNode*> previewed;
    for (size_t i = 0; i < 3; ++i)
        Node(c, i)->SetPreviewListener([&previewed](StageNode* n, glm::vec3) { previewed.push_back(n); });
    engine::Transform* view = Node(c, 0)->GetTransform()->Parent();
    ASSERT_NE(view, nullptr);
    const glm::vec3 origin = view->Position();
    dpad->OnKeyPressed(DpadInput::DpadKey::Right);
    Frames(15);  // a part of the one-second glide
    EXPECT_GT(std::abs(Node(c, 1)->GetTransform()->Position().x), 0.05f) << "still on the way";
    const glm::vec3 from = view->Position();
    ASSERT_GT(glm::length(from - origin), 0.1f);
    dpad->OnKeyPressed(DpadInput::DpadKey::Right);
    EXPECT_EQ(nav->CurrentIndex(), 2);
    Frames(1);
    EXPECT_LT(glm::length(view->Position() - from), glm::length(view->Position() - origin))
        << "no jump back to the start";
    Frames(60);
    EXPECT_TRUE(RestsInView(Node(c, 2)));
    ASSERT_FALSE(previewed.empty());
    EXPECT_EQ(previewed.back(), Node(c, 2));
    EXPECT_EQ(std::count(previewed.begin(), previewed.end(), Node(c, 1)), 0) << "the cut glide shows no preview";
}

}  // namespace

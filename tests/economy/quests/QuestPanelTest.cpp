// The quest panel as shipped (its template on the shipped content): empty
// without a back end, filled when a test supplies quest records and
// counters, and the quest rows, the quest chest, the notices and the deed
// rows it holds.
#include "../../engine/render/HiddenDisplay.h"
#include "../../scenes/SceneFixture.h"
#include "../../scenes/ScreenBox.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "data/DataTypes.h"
#include "data/master/Chests.h"
#include "data/player/Player.h"
#include "data/player/TimeCurrency.h"
#include "data/records/QuestData.h"
#include "data/records/RewardCacheData.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestIds.h"
#include "economy/chests/ChestTypes.h"
#include "economy/quests/AchievementItemUI.h"
#include "economy/quests/QuestChestController.h"
#include "economy/quests/QuestItemUI.h"
#include "economy/quests/QuestManager.h"
#include "economy/quests/QuestNotificationUI.h"
#include "economy/quests/QuestProgressBar.h"
#include "economy/quests/QuestRewardHooks.h"
#include "economy/quests/QuestTypes.h"
#include "economy/quests/Sidebar_Quest.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Instantiate.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/achievement/AchievementManager.h"
#include "foundation/localization/LocalText.h"
#include "foundation/time/ServerTime.h"
#include "scenes/hud/FlyingResource.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"

using namespace scenetest;
using Qirv::Achievement::AchievementManager;
using Qirv::Achievement::AchievementModel;
using Status = AchievementModel::ElementStatus;

namespace {

std::shared_ptr<QuestData> Quest(const std::string& key, int value, int target, int points,
                                 const std::string& reward = "Resource.Gold", int qty = 100) {
    auto q = std::make_shared<QuestData>();
    q->Key = key;
    q->Value = value;
    q->TargetValue = target;
    q->QuestPoint = points;
    q->Reward = std::make_shared<RewardItemData>(reward, qty);
    return q;
}

std::shared_ptr<TimeCurrency> Counter(int value, double secondsAhead) {
    auto c = std::make_shared<TimeCurrency>();
    c->SetMax(5);
    c->SetRefreshInterval(3600000);
    c->UpdateValue(value, Qirv::PlayFab::ServerTime::Now() + secondsAhead * 1000);
    return c;
}

struct QuestPanel : SceneFixture {
    Player* player = nullptr;
    Object* canvas = nullptr;
    Object* panel = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        static bool registered = false;
        if (!registered) {
            RegisterDataTypes();
            RegisterHudTypes();
            RegisterWidgetTypes();
            RegisterCardTypes();
            RegisterChestTypes();  // the quest chest opens the chest opening
            registered = true;
        }
        RegisterQuestTypes();
        Sidebar_Quest::ResetRun();
        player = Player::Create("QuestTester");
        player->SetProfile(std::make_shared<ProfileData>());
    }
    void TearDown() override {
        QuestRewardHooks::Reset();
        world.reset();
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
    }
    /// The run's services and a city canvas holding the panel, shown.
    void Open() {
        Object* services = world->CreateUnbuilt("Quests");
        services->AddComponent<QuestManager>();
        services->AddComponent<AchievementManager>();
        world->FinishBuilding(services);
        canvas = Stage(*world);
        world->FinishBuilding(canvas);
        panel = engine::Instantiate("Quests/Sidebar_Quest", canvas);
        ASSERT_TRUE(panel);
        Frames(2);
        Sidebar_Quest::Instance()->Show();
        Frames(10);
    }
    Object* At(const char* path) const { return panel->Find(path); }
    template <class T>
    T* Get(const char* path) const {
        Object* o = At(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const char* path) const {
        auto* t = Get<engine::Text>(path);
        return t ? t->GetText() : "<none>";
    }
    bool Active(const char* path) const {
        Object* o = At(path);
        return o && o->ActiveInHierarchy();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 30)); }
};

}  // namespace

TEST_F(QuestPanel, WithoutABackEndItIsQuietAndItsMissingCountersLeaveTheirButtonsOff) {
    Open();
    EXPECT_FALSE(Active("Quests/List/Quest1"));
    EXPECT_FALSE(Active("Quests/List/Quest2"));
    EXPECT_FALSE(Active("Quests/List/Quest3"));
    EXPECT_TRUE(Active("Quests/Empty"));
    EXPECT_FALSE(Active("QuestsHeading/NextQuest"));
    EXPECT_FALSE(Active("Bottom/btnAds"));
    EXPECT_FALSE(Get<engine::Button>("Bottom/btnFree")->Interactable());
    EXPECT_FALSE(Active("Bottom/btnFree/Ready"));
    EXPECT_FALSE(Active("Bottom/FreeCountdown"));
    EXPECT_EQ(TextOf("Bottom/Chest/Progress/Text"), "0/250");
    // The deeds of the shipped table, one row a line.
    EXPECT_EQ(At("Deeds")->ChildCount(), AchievementManager::Instance()->Achievements().size());
    EXPECT_GE(At("Deeds")->ChildCount(), 1u);
    Seconds(3);  // the ticks keep running on missing counters
    EXPECT_FALSE(Get<engine::Button>("Bottom/btnFree")->Interactable());
}

TEST_F(QuestPanel, SuppliedQuestsAndCountersFillTheRowsButtonsAndCountdowns) {
    player->Data().Set("Quest.Daily.1", Quest("quests.daily.win_battles", 7, 5, 20));
    player->Data().Set("Quest.Daily.2", Quest("quests.daily.open_chests", 1, 4, 10, "Card.Swordsman", 3));
    player->Data().Set("Quest.Daily.3", Quest("", 0, 0, 0));
    player->Data().Set(Sidebar_Quest::kAdsCounter, Counter(1, 60));
    player->Data().Set(Sidebar_Quest::kFreePointCounter, Counter(0, 90));
    player->Data().Set(Sidebar_Quest::kQuestTokenCounter, Counter(0, 3 * 3600));
    Open();

    // Done beyond its target: a full bar and the claim in place of the progress.
    EXPECT_TRUE(Active("Quests/List/Quest1"));
    EXPECT_EQ(TextOf("Quests/List/Quest1/Name"), "Win 5 battles");
    EXPECT_TRUE(Active("Quests/List/Quest1/btnClaim"));
    EXPECT_FALSE(Active("Quests/List/Quest1/Progress"));
    EXPECT_FLOAT_EQ(Get<engine::Slider>("Quests/List/Quest1/Progress/Slider")->Value(), 1.f);
    EXPECT_EQ(TextOf("Quests/List/Quest1/Points/Qty"), "20");
    EXPECT_EQ(TextOf("Quests/List/Quest1/Reward/Qty"), "100");
    // Under way: its progress, and no claim.
    EXPECT_TRUE(Active("Quests/List/Quest2/Progress"));
    EXPECT_FALSE(Active("Quests/List/Quest2/btnClaim"));
    EXPECT_EQ(TextOf("Quests/List/Quest2/Progress/Slider/Text"), "1/4");
    EXPECT_FLOAT_EQ(Get<engine::Slider>("Quests/List/Quest2/Progress/Slider")->Value(), 0.25f);
    // An empty slot is hidden and counts down to the next quest.
    EXPECT_FALSE(Active("Quests/List/Quest3"));
    EXPECT_FALSE(Active("Quests/Empty"));
    EXPECT_TRUE(Active("QuestsHeading/NextQuest"));
    EXPECT_NE(TextOf("QuestsHeading/NextQuest").find("2h"), std::string::npos) << TextOf("QuestsHeading/NextQuest");

    // One video left: its button is there; no free points: a countdown instead.
    EXPECT_TRUE(Active("Bottom/btnAds"));
    EXPECT_TRUE(Get<engine::Button>("Bottom/btnAds")->Interactable());
    EXPECT_FALSE(Get<engine::Button>("Bottom/btnFree")->Interactable());
    EXPECT_TRUE(Active("Bottom/FreeCountdown"));
    EXPECT_NE(TextOf("Bottom/FreeCountdown").find("1m"), std::string::npos) << TextOf("Bottom/FreeCountdown");

    // Every quest filled: no countdown to the next.
    player->Data().Set("Quest.Daily.3", Quest("quests.daily.upgrade_cards", 0, 2, 5));
    QuestManager::Instance()->NotifyQuestChanged("Quest.Daily.3");
    Seconds(1.2);
    EXPECT_TRUE(Active("Quests/List/Quest3"));
    EXPECT_FALSE(Active("QuestsHeading/NextQuest"));
}

TEST_F(QuestPanel, FreePointsAndTheVideoEachFlyTenStarsToTheChest) {
    auto free = Counter(1, 0);
    auto ads = Counter(2, 60);
    player->Data().Set(Sidebar_Quest::kFreePointCounter, free);
    player->Data().Set(Sidebar_Quest::kAdsCounter, ads);
    Open();
    ASSERT_TRUE(Get<engine::Button>("Bottom/btnFree")->Interactable());
    EXPECT_TRUE(Active("Bottom/btnFree/Ready"));

    Sidebar_Quest::Instance()->ClaimFree();
    EXPECT_EQ(free->Value, 0);
    EXPECT_FALSE(Get<engine::Button>("Bottom/btnFree")->Interactable());
    Seconds(2.5);
    EXPECT_EQ(QuestChestController::Instance()->QuestPoint(), 10);
    EXPECT_FALSE(Get<engine::Button>("Bottom/btnFree")->Interactable()) << "the counter is spent";
    EXPECT_TRUE(Active("Bottom/FreeCountdown"));

    Sidebar_Quest::Instance()->ViewAds();
    EXPECT_FALSE(Get<engine::Button>("Bottom/btnAds")->Interactable());
    Seconds(2.5);
    EXPECT_EQ(QuestChestController::Instance()->QuestPoint(), 20);
    EXPECT_EQ(ads->Value, 2) << "the video leaves its counter alone";
    EXPECT_TRUE(Get<engine::Button>("Bottom/btnAds")->Interactable()) << "the tick turns it back on";
}

TEST_F(QuestPanel, FlyingStarsKeepTheirSizeOnTheCanvasAndStayOverIt) {
    // The canvas stands scaled in the world, as the game's does; a star made
    // on it must be as big as its picture there, and its burst must keep it
    // over the canvas rather than sweep it across the whole screen.
    auto free = Counter(1, 0);
    player->Data().Set(Sidebar_Quest::kFreePointCounter, free);
    Open();
    canvas->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
    Frames(1);
    Sidebar_Quest::Instance()->ClaimFree();
    const engine::Transform* board = canvas->GetTransform();
    const float unit = board->LossyScale().x;
    const glm::vec2 half = board->SizeDelta() * 0.5f;
    size_t seen = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        for (FlyingResource* star : world->FindObjectsOfType<FlyingResource>()) {
            ++seen;
            engine::Transform* t = star->GetTransform();
            ASSERT_NEAR(t->LossyScale().x / unit, 1.f, 0.01f) << "frame " << frame;
            const glm::vec3 local = board->InverseTransformPoint(t->Position());
            ASSERT_LT(std::abs(local.x), half.x * 1.5f) << "frame " << frame;
            ASSERT_LT(std::abs(local.y), half.y * 1.5f) << "frame " << frame;
        }
    }
    EXPECT_GT(seen, 0u);
}

TEST_F(QuestPanel, AClaimedQuestRevealsItsRewardAndFliesItsPointsWhenTheRevealCloses) {
    player->Data().Set("Quest.Daily.1", Quest("quests.daily.win_battles", 5, 5, 20));
    std::vector<std::string> revealed;
    std::function<void()> closeReveal;
    QuestRewardHooks::showReward = [&](const RewardItemData& reward, std::function<void()> closed) {
        revealed.push_back(reward.Id + " x" + std::to_string(reward.Qty));
        closeReveal = std::move(closed);
    };
    Open();
    Seconds(1.5);
    ASSERT_EQ(QuestNotificationUI::Instance(), nullptr) << "this test's city has no notice list";

    auto* row = Get<QuestItemUI>("Quests/List/Quest1");
    row->OnClaimButtonClicked();
    EXPECT_EQ(revealed, (std::vector<std::string>{"Resource.Gold x100"}));
    EXPECT_FALSE(Get<engine::Button>("Quests/List/Quest1/btnClaim")->Interactable());
    Seconds(2);
    EXPECT_EQ(QuestChestController::Instance()->QuestPoint(), 0) << "nothing flies before the reveal closes";
    closeReveal();
    Seconds(2.5);
    EXPECT_EQ(QuestChestController::Instance()->QuestPoint(), 20);
    EXPECT_NE(player->Data().Get<QuestData>("Quest.Daily.1"), nullptr) << "the record is left as it was";

    // A reveal closed after the panel went does nothing.
    row->OnClaimButtonClicked();
    engine::Object::Destroy(panel);
    Frames(2);
    closeReveal();
    Frames(2);
}

TEST_F(QuestPanel, TheChestJumpsAndOpensAtTwoHundredFiftyPoints) {
    std::vector<std::string> opened;
    QuestRewardHooks::openChest = [&](engine::Object* popup, const std::string& chestId) {
        opened.push_back(chestId);
        engine::Object::Destroy(popup);
    };
    Open();
    QuestChestController* chest = QuestChestController::Instance();
    ASSERT_TRUE(chest);
    auto* rig = Get<engine::SkeletonAnimation>("Bottom/Chest/Chest");
    chest->SetQuestPoint(249);
    EXPECT_EQ(TextOf("Bottom/Chest/Progress/Text"), "249/250");
    EXPECT_NEAR(Get<engine::Slider>("Bottom/Chest/Progress")->Value(), 0.996f, 1e-5);
    EXPECT_EQ(rig->GetCurrent(0)->animation, "Idle");
    EXPECT_FALSE(Active("Bottom/Chest/btnOpen"));

    chest->SetQuestPoint(520);
    EXPECT_EQ(rig->GetCurrent(0)->animation, "IdleJump");
    EXPECT_TRUE(Active("Bottom/Chest/btnOpen"));
    // Without a chest template in this panel nothing opens, but the points are spent.
    chest->OpenChest();
    EXPECT_EQ(chest->QuestPoint(), 270);
    EXPECT_TRUE(Active("Bottom/Chest/btnOpen"));
    EXPECT_FALSE(Get<engine::Button>("Bottom/Chest/btnOpen")->Interactable()) << "off for the chest's life";
}

// The chest is captioned with the name of the chest it opens, the phrase
// the chest table gives that kind of chest.
TEST_F(QuestPanel, TheChestIsCaptionedWithTheNameOfTheChestItOpens) {
    Open();
    const ChestInfoGroupAsset* group = ChestIds::FindGroup(QuestChestController::kChestId);
    ASSERT_NE(group, nullptr);
    auto* caption = Get<Qirv::Localization::LocalText>("Bottom/Chest/Name");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->PhraseName(), group->DisplayName);
    EXPECT_TRUE(Active("Bottom/Chest/Name"));
    EXPECT_EQ(TextOf("Bottom/Chest/Name"), "Fire chest");
}

TEST_F(QuestPanel, CompletedQuestsAreAnnouncedOnceASecondAndAgainOnlyAfterTheirClaim) {
    for (int i = 1; i <= 3; ++i)
        player->Data().Set("Quest.Daily." + std::to_string(i), Quest("quests.daily.win_battles", 3, 3, 5));
    Object* services = world->CreateUnbuilt("Quests");
    services->AddComponent<QuestManager>();
    world->FinishBuilding(services);
    canvas = Stage(*world);
    world->FinishBuilding(canvas);
    Object* list = engine::Instantiate("Quests/QuestNotificationList");
    Frames(2);
    auto* notices = QuestNotificationUI::Instance();
    ASSERT_TRUE(notices);
    EXPECT_EQ(list->Parent(), canvas) << "it goes under the game canvas";

    QuestManager* quests = QuestManager::Instance();
    quests->NotifyQuestChanged("Quest.Daily.1");
    quests->NotifyQuestChanged("Quest.Daily.2");
    quests->NotifyQuestChanged("Quest.Daily.1");
    quests->NotifyQuestChanged("Quest.Daily.3");
    quests->NotifyQuestChanged("Quest.Daily.9");  // no such quest
    Seconds(1.05);
    EXPECT_EQ(list->ChildCount(), 1u);
    Seconds(1);
    EXPECT_EQ(list->ChildCount(), 2u) << "one notice a second";
    Seconds(1);
    EXPECT_EQ(list->ChildCount(), 3u);
    EXPECT_TRUE(notices->Queued().empty());
    Seconds(4);
    EXPECT_EQ(list->ChildCount(), 0u) << "each notice closes itself";

    quests->NotifyQuestChanged("Quest.Daily.2");
    EXPECT_TRUE(notices->Queued().empty()) << "announced already";
    notices->RemoveQuestNotification("Quest.Daily.2");
    quests->NotifyQuestChanged("Quest.Daily.2");
    EXPECT_EQ(notices->Queued().size(), 1u);
}

TEST_F(QuestPanel, ADeedRowShowsItsLineAndItsClaimPaysEachReachedStepOnce) {
    Open();
    AchievementManager* engineOfDeeds = AchievementManager::Instance();
    std::shared_ptr<AchievementModel> line = engineOfDeeds->Achievements().front();
    auto* row = At("Deeds")->Child(0)->GetComponent<AchievementItemUI>();
    ASSERT_TRUE(row);
    std::vector<AchievementModel*> claimed;
    row->SetClaimedListener([&](AchievementModel* m) { claimed.push_back(m); });

    engineOfDeeds->CheckValue(*line, line->Elements()[1]->Value());  // two steps reached at once
    Frames(1);
    EXPECT_TRUE(row->GetObject()->Find("btnClaim")->ActiveSelf());
    EXPECT_EQ(row->GetObject()->Find("btnClaim/Label")->GetComponent<Qirv::Localization::LocalText>()->PhraseName(),
              "battle.claim");
    EXPECT_EQ(row->CurrentLevel(), 0);

    // Quick taps: each pays one reached step, then there is nothing to pay.
    row->OnClaimClick();
    row->OnClaimClick();
    row->OnClaimClick();
    EXPECT_EQ(claimed.size(), 2u);
    EXPECT_EQ(row->CurrentLevel(), 2);
    EXPECT_EQ(line->Elements()[0]->Status(), Status::Claimed);
    EXPECT_EQ(line->Elements()[1]->Status(), Status::Claimed);
    EXPECT_EQ(line->Elements()[2]->Status(), Status::InProgress);
    EXPECT_FALSE(row->GetObject()->Find("btnClaim")->ActiveSelf());
    EXPECT_EQ(row->GetObject()->Find("Level")->GetComponent<engine::Text>()->GetText(),
              "2/" + std::to_string(line->Elements().size()));

    // The claims are kept with the player's records: a line whose steps are
    // built afresh while those records are held gets them back claimed and
    // unannounced.
    for (int i = 0; i < 2; ++i) {
        auto record = Player::GetData<RewardCacheData>(line->Elements()[i]->Id());
        ASSERT_TRUE(record) << i;
        EXPECT_TRUE(record->Claimed);
    }
    EXPECT_FALSE(Player::GetData<RewardCacheData>(line->Elements()[2]->Id()));
    {
        auto nextRun = std::make_shared<AchievementModel>();
        std::vector<std::shared_ptr<AchievementModel::Element>> steps;
        for (const auto& e : line->Elements()) steps.push_back(nextRun->MakeElement(e->Id(), e->Asset()));
        nextRun->SetElements(std::move(steps));
        int announced = 0;
        engine::ListenerId listening = engineOfDeeds->AddAchievementDoneListener(
            engineOfDeeds, [&](const std::shared_ptr<AchievementModel::Element>&) { ++announced; });
        EXPECT_FALSE(engineOfDeeds->CheckValue(*nextRun, line->Elements()[1]->Value()));
        engineOfDeeds->RemoveAchievementDoneListener(listening);
        EXPECT_EQ(announced, 0);
        EXPECT_EQ(nextRun->Elements()[0]->Status(), Status::Claimed);
        EXPECT_EQ(nextRun->Elements()[1]->Status(), Status::Claimed);
    }

    // All claimed: the last step shows claimed, in the claimed colour.
    engineOfDeeds->CheckValue(*line, 10000);
    for (size_t i = 0; i < line->Elements().size(); ++i) row->OnClaimClick();
    EXPECT_EQ(row->GetObject()->Find("btnClaim/Label")->GetComponent<Qirv::Localization::LocalText>()->PhraseName(),
              "battle.claimed");
    EXPECT_NE(row->GetObject()->GetComponent<engine::Image>()->GetColor(), engine::Color(1, 1, 1, 1));

    // The panel goes: its rows leave the line, which refreshes without them.
    engine::Object::Destroy(panel);
    Frames(2);
    line->SetDirty(true);
    line->UpdateIndex();
    Frames(1);
}

TEST_F(QuestPanel, TheProgressBarCountsUpAFrameAtATimeAndStopsAtItsTarget) {
    canvas = Stage(*world);
    world->FinishBuilding(canvas);
    Object* o = world->CreateUnbuilt("Bar", canvas);
    auto* bar = o->AddComponent<QuestProgressBar>();
    bar->SetValues(2, 5, 4);
    world->FinishBuilding(o);
    int finished = 0;
    bar->AddOnAnimationDone(o, [&] { ++finished; });
    Frames(2);
    EXPECT_EQ(bar->ValueCount(), 2);
    bar->StartAnimation();
    Frames(2);
    EXPECT_TRUE(bar->Animated());
    Frames(3);
    EXPECT_EQ(bar->ValueCount(), 5) << "one a frame, up to the target";
    bar->CheckProgress();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bar->ValueCount(), 5);
}

TEST_F(QuestPanel, TheFirstPanelOfTheRunAsksTheQuestsToRefreshAndAQuestModelReadsItsRecord) {
    Open();
    EXPECT_TRUE(QuestManager::Instance()->RefreshingQuest());
    EXPECT_TRUE(Sidebar_Quest::QuestInitialized());

    QuestModel done(*Quest("quests.daily.win_battles", 6, 5, 20));
    EXPECT_EQ(done.Status(), QuestModel::QuestModelStatus::Done);
    EXPECT_EQ(done.CurValue(), 6);
    EXPECT_EQ(done.OldValue(), 6);
    EXPECT_EQ(done.ReqValue(), 5);
    EXPECT_EQ(QuestModel(*Quest("quests.daily.win_battles", 4, 5, 20)).Status(),
              QuestModel::QuestModelStatus::Inprogress);
    EXPECT_EQ(QuestModel(*Quest("", 9, 5, 20)).Status(), QuestModel::QuestModelStatus::Inprogress)
        << "an empty slot is never done";
}

// In Persian a daily quest's bar fills from the right, as a deed's does, so
// that both grow the way their rows read; in English both fill from the left.
TEST_F(QuestPanel, InPersianEveryBarFillsFromTheRight) {
    using engine::SliderDirection;
    using Qirv::Localization::Translator;
    Translator::Default().SetCurrentLanguage(Translator::kPersian);
    ASSERT_EQ(Translator::Default().CurrentLanguage(), Translator::kPersian);
    player->Data().Set("Quest.Daily.1", Quest("quests.daily.open_chests", 1, 4, 10));
    Open();
    ASSERT_GE(At("Deeds")->ChildCount(), 1u);
    Object* deed = At("Deeds")->Child(0)->Find("Progress");
    ASSERT_TRUE(deed);
    auto* daily = Get<engine::Slider>("Quests/List/Quest1/Progress/Slider");
    ASSERT_TRUE(daily && deed->GetComponent<engine::Slider>());
    for (bool persian : {true, false}) {
        SCOPED_TRACE(persian ? "Persian" : "English");
        if (!persian) Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
        const auto way = persian ? SliderDirection::RightToLeft : SliderDirection::LeftToRight;
        EXPECT_EQ(deed->GetComponent<engine::Slider>()->direction, way);
        EXPECT_EQ(daily->direction, way);
    }
}

// The words of a quest's and a deed's row stand inside the gold line round
// the row's plate, a capital's top and a Persian tail alike, and a quest's
// name above its bar, in both languages at every window shape.
TEST_F(QuestPanel, ARowsWordsStandInsideItsPlatesGoldLine) {
    using Qirv::Localization::Translator;
    // The letters' shapes come from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    player->Data().Set("Quest.Daily.1", Quest("quests.daily.win_battles", 7, 5, 20));
    player->Data().Set("Quest.Daily.2", Quest("quests.daily.upgrade_cards", 1, 3, 30));
    Open();
    ASSERT_GE(At("Deeds")->ChildCount(), 1u);
    const std::pair<Object*, std::vector<const char*>> rows[] = {
        {At("Quests/List/Quest1"), {"Name", "Reward/Qty", "Points/Qty"}},
        {At("Quests/List/Quest2"), {"Name", "Reward/Qty", "Points/Qty"}},
        {At("Deeds")->Child(0), {"Name", "Level"}},
    };
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian})
        for (auto [w, h] : kWindowSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, w, h));
            Translator::Default().SetCurrentLanguage(language);
            engine::Screen::SetSize(w, h);
            Frames(2);
            engine::LayoutSystem::Run(*panel);
            for (const auto& [row, words] : rows) {
                ASSERT_NE(row, nullptr);
                // The plate's corners keep their drawn size: its gold line runs
                // 13 units in from each edge; letters may meet its inner edge
                // but never reach its middle.
                const Box plate = OnScreen(row);
                const float line = 13 * (plate.y1 - plate.y0) / row->GetTransform()->Size().y;
                for (const char* path : words) {
                    auto* text = row->Find(path)->GetComponent<engine::Text>();
                    const Box letters = Inked(text);
                    ASSERT_FALSE(letters.Empty()) << row->Name() << "/" << path << ": no letters drawn";
                    EXPECT_GE(letters.y0, plate.y0 + line)
                        << row->Name() << "/" << path << " [" << text->GetText() << "] crosses the line above it";
                    EXPECT_LE(letters.y1, plate.y1 - line)
                        << row->Name() << "/" << path << " [" << text->GetText() << "] crosses the line below it";
                }
            }
            // A quest's name keeps three and a half units clear of the line's
            // inner edge (the line is 3 units wide) and two above the bar as
            // drawn: the track's art leaves the top 4 of its 32 rows bare.
            // Every quest's name is held to the bar shown while it runs, the
            // deepest Persian tails among them.
            Object* shown = At("Quests/List/Quest2");
            Object* bar = shown->Find("Progress");
            ASSERT_TRUE(bar && bar->ActiveInHierarchy());
            // The bar is lower than a line of its figures, which must show
            // all the same, on the bar.
            const Box figure = Inked(bar->Find("Slider/Text")->GetComponent<engine::Text>());
            ASSERT_FALSE(figure.Empty()) << "the running quest's bar shows no figure";
            const Box barBox = OnScreen(bar);
            EXPECT_TRUE(figure.y0 < barBox.y1 && figure.y1 > barBox.y0 && figure.x0 >= barBox.x0 &&
                        figure.x1 <= barBox.x1)
                << "the running quest's figure stands off its bar";
            const float barTop = barBox.y0 + (barBox.y1 - barBox.y0) * 4 / 32 - OnScreen(shown).y0;
            for (const char* quest : {"Quests/List/Quest1", "Quests/List/Quest2"}) {
                Object* row = At(quest);
                const Box plate = OnScreen(row);
                const float unit = (plate.y1 - plate.y0) / row->GetTransform()->Size().y;
                auto* name = row->Find("Name")->GetComponent<engine::Text>();
                const Box letters = Inked(name);
                EXPECT_GE(letters.y0, plate.y0 + (13 + 1.5f + 3.5f) * unit)
                    << quest << " [" << name->GetText() << "] stands close under the line above it";
                EXPECT_LE(letters.y1, plate.y0 + barTop - 2 * unit)
                    << quest << " [" << name->GetText() << "] runs into its bar";
            }
        }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}

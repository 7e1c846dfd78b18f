// The battle HUD's widgets on their shipped templates: the turn banner
// lets the battle go on after "Next" and "Next Fast" alike and a stale
// "Reset" cannot cut a turn short; the speed button and the pause window
// set and restore the game's speed; the advisor's circle eases to its
// target; what is left of the army reads from the right in Persian; its
// star tip stands clear of the Turn box; the armies' lowest rank stands clear of the card bars; the finished battle
// opens the result screen of its kind, whose buttons and back key behave
// as a result screen should, and whose rewards read from the right in
// Persian.
#include <fmt/format.h>

#include "../../foundation/localization/BothLanguages.h"
#include "../../scenes/ScreenBox.h"
#include "BattleHudFixture.h"
#include "battle/BattleResultData.h"
#include "economy/cards/CardDisplay.h"
#include "economy/chests/ChestAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/GameCanvas.h"
#include "modes/battle/AdvisorUI.h"
#include "modes/battle/ArmyForceDisplay.h"
#include "modes/battle/BattleArenaLayer.h"
#include "modes/battle/BattleResultLayer.h"
#include "modes/battle/GameRoundAnimator.h"
#include "modes/battle/Popup_Pause.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"

using battlehudtest::BattleHudFixture;
using scenetest::LocalCentreX;

namespace {

struct HudWidgets : BattleHudFixture {
    void SetUp() override {
        BattleHudFixture::SetUp();
        EmptyScene();
    }
    /// Frames until the banner has stopped turning (or a limit is reached).
    void TurnOut(GameRoundAnimator* banner) {
        for (int i = 0; i < 150 && banner->IsTurning(); ++i) Frames();
    }
};

}  // namespace

TEST_F(HudWidgets, TheBannerStopsOnALivingClassWhateverResetWasLeft) {
    auto* banner = Make<GameRoundAnimator>("BattleHUD/TurnBanner", canvas);
    ASSERT_NE(banner, nullptr);
    auto* animator = banner->GetComponent<engine::Animator>();
    int finished = 0;
    banner->SetAnimFinishListener([&] { ++finished; });
    Frames(2);

    // At rest on cavalry: before it skirmishers, then infantry, and the
    // fourth slot waits with the class after infantry.
    auto icon = [&](int slot) { return banner->images[slot]->GetSprite(); };
    EXPECT_EQ(icon(0), banner->GetIcon(TurnOrder::Skr));
    EXPECT_EQ(icon(1), banner->GetIcon(TurnOrder::Inf));
    EXPECT_EQ(icon(2), banner->GetIcon(TurnOrder::Cav));
    EXPECT_EQ(icon(3), banner->GetIcon(TurnOrder::Skr));

    // A plain turn; the classes are reported again meanwhile, as the battle
    // does after every turn, and "Reset" is left set on the animator.
    animator->SetTrigger("Reset");
    banner->ChangeNextTurn();
    Frames(2);
    ASSERT_TRUE(banner->IsTurning());
    banner->SetTurnEnable(TurnOrder::Skr, true);
    animator->SetTrigger("Reset");
    TurnOut(banner);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(banner->CurrentTurn(), TurnOrder::Inf);

    // Skirmishers gone on both sides: "Next Fast" past them, then "Next" on
    // to cavalry, and the battle goes on only once, after the second.
    banner->SetTurnEnable(TurnOrder::Skr, false);
    EXPECT_EQ(icon(1), banner->GetIcon(TurnOrder::Skr));
    EXPECT_NE(banner->GetIcon(TurnOrder::Skr), banner->GetIcon(TurnOrder::Cav));
    banner->ChangeNextTurn();
    Frames(2);
    animator->SetTrigger("Reset");
    for (int i = 0; i < 150 && banner->CurrentTurn() != TurnOrder::Cav; ++i) Frames();
    TurnOut(banner);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(banner->CurrentTurn(), TurnOrder::Cav);

    // Nobody left at all: the banner does not turn and raises nothing.
    EXPECT_TRUE(banner->HasTurnEnable());
    for (TurnOrder order : {TurnOrder::Inf, TurnOrder::Skr, TurnOrder::Cav}) {
        EXPECT_TRUE(banner->HasTurnEnable()) << "a class is still there before " << int(order) << " goes";
        banner->SetTurnEnable(order, false);
    }
    EXPECT_FALSE(banner->HasTurnEnable());
    banner->ChangeNextTurn();
    Frames(30);
    EXPECT_FALSE(banner->IsTurning());
    EXPECT_EQ(finished, 2);
}

TEST_F(HudWidgets, TheAdvisorsWidgetFiresWhenItsFlareEnds) {
    auto* widget = Make<BattleHud::AdvisorUI>("BattleHUD/AdvisorUI/UI.Advisor.None.Vesperin", canvas);
    ASSERT_NE(widget, nullptr);
    int casts = 0;
    widget->OnActionCompleted().Add([&] { ++casts; });
    Frames(2);
    widget->Activate();
    Frames(2);
    EXPECT_EQ(casts, 0);
    Frames(30);
    EXPECT_EQ(casts, 1);

    // Seven turns have no row of their own and show two dots.
    widget->SetUIDot(7);
    engine::Transform* dots = widget->_dotTransform.Get();
    ASSERT_EQ(dots->ChildCount(), 1u);
    EXPECT_EQ(dots->Child(0)->ChildCount(), 2u);

    // The circle eases by at least 0.02 a frame and stops on its target.
    EXPECT_FLOAT_EQ(BattleHud::AdvisorUI::StepFill(1.f, 0.5f, 0.001f), 0.98f);
    EXPECT_FLOAT_EQ(BattleHud::AdvisorUI::StepFill(0.51f, 0.5f, 0.1f), 0.5f);
    widget->SetTargetFill(0.5f, true);
    Frames(60);
    EXPECT_FLOAT_EQ(widget->_imgCircle->FillAmount(), 0.5f);

    // The energy bar takes the share alone; the counts are not shown.
    engine::Object* bar = engine::Instantiate(std::string("Widgets/Panel"), widget->GetObject());
    widget->_pbEnergy = engine::Ref<engine::Slider>(bar->AddComponent<engine::Slider>());
    widget->SetEnergy(3, 10, 0.75f);
    EXPECT_FLOAT_EQ(widget->_pbEnergy->Value(), 0.75f);
}

TEST_F(HudWidgets, SpeedAndPauseSetAndRestoreTheGamesSpeed) {
    auto* layer = canvas->AddComponent<BattleArenaLayer>();
    layer->OnFastClick();
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 1.5f);
    layer->OnFastClick();
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 1.25f);
    layer->OnFastClick();
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 1.5f);

    auto* pause = Make<Popup_Pause>("BattleHUD/PopupPause", nullptr);
    ASSERT_NE(pause, nullptr);
    std::vector<bool> answers;
    pause->Show([&](bool retreat) { answers.push_back(retreat); });
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 0.f);
    // The keys start on Resume, not on the close control or on Retreat.
    Frames(4);
    auto* keys = pause->GetComponent<DpadInput::DpadLayer>();
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(keys->CurrentItem(), nullptr);
    EXPECT_EQ(keys->CurrentItem()->GetObject()->Name(), "btnResume");
    pause->OnResumeClick();
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 1.5f);

    pause = Make<Popup_Pause>("BattleHUD/PopupPause", nullptr);
    pause->Show([&](bool retreat) {
        answers.push_back(retreat);
        // The retreat is asked for while the game still stands.
        EXPECT_FLOAT_EQ(TimeScale::timeScale(), 0.f);
    });
    pause->OnRetreatClick();
    EXPECT_FLOAT_EQ(TimeScale::timeScale(), 1.5f);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    Frames(2);
    EXPECT_EQ(Popup::Top(), nullptr);
}

TEST_F(HudWidgets, TheForceWidgetCountsDownAndDropsItsStars) {
    engine::Object* hud = engine::Instantiate(std::string("Widgets/Panel"), canvas);
    auto* force = hud->AddComponent<ArmyForceDisplay>();
    std::vector<engine::Ref<engine::Image>> lit;
    for (int i = 0; i < 3; ++i) {
        engine::Object* star = engine::Instantiate(std::string("Widgets/Panel"), hud);
        lit.emplace_back(star->AddComponent<engine::Image>());
    }
    force->_stars = lit;
    Frames(2);
    auto shown = [&] {
        int n = 0;
        for (auto& star : lit) n += star->GetObject()->ActiveSelf() ? 1 : 0;
        return n;
    };
    struct Row {
        float value;
        int stars;
    };
    for (Row row : {Row{0.5f, 3}, Row{0.49f, 2}, Row{0.25f, 2}, Row{0.24f, 1}, Row{0.01f, 1}, Row{0.f, 0}}) {
        force->SetValue(row.value);
        Frames(110);
        EXPECT_EQ(force->ShownValue(), int(std::floor(row.value * 100))) << row.value;
        EXPECT_EQ(shown(), row.stars) << row.value;
        EXPECT_FLOAT_EQ(force->Value(), std::floor(row.value * 100) / 100) << row.value;
    }
    // It only counts down: the share rises, what is shown does not.
    force->SetValue(0.8f);
    Frames(5);
    EXPECT_EQ(force->ShownValue(), 0);
    EXPECT_FLOAT_EQ(force->Value(), 0.8f);
}

// What is left of the army reads from the right in Persian: its caption at
// the right with the share before it, and the stars filling from the right.
TEST_F(HudWidgets, InPersianTheArmysShareReadsFromTheRight) {
    using Qirv::Localization::Translator;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        const bool persian = ShowLanguage(language);
        ASSERT_EQ(Translator::Default().CurrentLanguage(), language);
        SCOPED_TRACE(language);
        engine::Object* hud = engine::Instantiate(std::string("Battle/ArenaCanvas"), canvas);
        ASSERT_NE(hud, nullptr);
        Frames(2);
        engine::Object* force = hud->Find("HUD/Panels/Top/Force");
        ASSERT_NE(force, nullptr);
        engine::Object* caption = force->Find("Caption");
        engine::Object* value = force->Find("Value");
        engine::Object* stars = force->Find("Stars");
        engine::Object* info = force->Find("btnInfo");
        ASSERT_TRUE(caption && value && stars && info);
        EXPECT_EQ(LocalCentreX(caption) > LocalCentreX(value), persian);
        EXPECT_EQ(LocalCentreX(stars) > LocalCentreX(info), persian);
        EXPECT_EQ(caption->GetComponent<engine::Text>()->GetAlignment(),
                  persian ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft);
        EXPECT_EQ(LocalCentreX(stars->Find("Star1")) > LocalCentreX(stars->Find("Star3")), persian)
            << "the first star stands at the reader's start";
        engine::Object::Destroy(hud);
        Frames();
    }
    // The canvas stands outside its battle scene here, so the links it
    // makes to the scene's other objects find nothing.
    engine::log::ResetFaults();
}

// The star tip opens under its book beside what is left of the army,
// hanging just below the share's panel and no wider than it, whole on the
// screen and clear of the Turn box beside it, in both languages and at
// every window shape.
TEST_F(HudWidgets, TheStarTipStandsClearOfTheTurnBox) {
    using Qirv::Localization::Translator;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        ShowLanguage(language);
        for (auto [w, h] : scenetest::kWindowSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, w, h));
            engine::Screen::SetSize(w, h);
            engine::Object* hud = engine::Instantiate(std::string("Battle/ArenaCanvas"), canvas);
            ASSERT_NE(hud, nullptr);
            hud->GetTransform()->SetAnchors({0, 0}, {1, 1});
            hud->GetTransform()->SetSizeDelta({0, 0});
            hud->GetTransform()->SetAnchoredPosition({0, 0});
            hud->Find("HUD/Panels")->GetComponent<engine::Animator>()->SetTrigger("Appear");
            Frames(60);
            // Standing below the fixture's canvas, the HUD's own links by
            // path find nothing: the panel is handed its book, and the book
            // opens the tip.
            auto* force = hud->Find("HUD/Panels/Top/Force")->GetComponent<ArmyForceDisplay>();
            ASSERT_NE(force, nullptr);
            engine::Object* info = hud->Find("HUD/Panels/Top/Force/btnInfo");
            force->_btnInfo = engine::Ref<engine::Object>(info);
            force->ShowStarInfo();
            Frames(2);
            for (engine::Object* r : world->Roots()) engine::LayoutSystem::Run(*r);
            engine::Object* tip = Qirv::UI::GameCanvas::CurrentTip();
            ASSERT_NE(tip, nullptr);
            const scenetest::Box note = scenetest::OnScreen(tip->Find("Body"));
            const scenetest::Box turn = scenetest::OnScreen(hud->Find("HUD/Panels/Top/Turn"));
            const scenetest::Box book = scenetest::OnScreen(info);
            EXPECT_FALSE(note.Meets(turn)) << note << " over the Turn box at " << turn;
            EXPECT_TRUE(note.Within({-1, -1, w + 1.f, h + 1.f})) << note << " off the window";
            EXPECT_GE(note.y0, book.y1 - 1) << "the tip covers its book";
            EXPECT_GE(note.x0, 8.0f) << "the tip stands a little clear of the window's left edge";
            EXPECT_LE(note.x1, w - 8.0f) << "the tip stands a little clear of the window's right edge";
            EXPECT_LT(note.y0 - book.y1, 0.05f * h) << "the tip stands away from its book";
            EXPECT_LT(note.x0, book.x1) << "the tip stands beside its book, not under it";
            EXPECT_GT(note.x1, book.x0) << "the tip stands beside its book, not under it";
            // It hangs just below the panel, never over its lower edge, and
            // stands out past neither of its sides.
            const scenetest::Box panel = scenetest::OnScreen(force->GetObject());
            EXPECT_GT(note.y0, panel.y1) << note << " over the panel's lower edge at " << panel;
            EXPECT_LT(note.y0 - panel.y1, 0.02f * h) << note << " hangs far below the panel at " << panel;
            EXPECT_GE(note.x0, panel.x0 - 0.5f) << note << " past the panel's side at " << panel;
            EXPECT_LE(note.x1, panel.x1 + 0.5f) << note << " past the panel's side at " << panel;
            engine::Object::Destroy(hud);
            Frames();
        }
    }
    engine::Screen::SetSize(1280, 720);
    // The canvas stands outside its battle scene here, so the links it
    // makes to the scene's other objects find nothing.
    engine::log::ResetFaults();
}

// The armies' lowest rank stands on the field above the card bars along
// the bottom of the screen, at every window shape the battle is made for,
// with the narrow window's taller view.
TEST_F(HudWidgets, TheLowestRankStandsClearOfTheCardBars) {
    struct Shape {
        int width, height;
        float cameraSize;
    };
    for (Shape s : {Shape{1920, 1080, 5.4f}, Shape{1280, 720, 5.4f}, Shape{1024, 768, 4.8f}, Shape{2400, 1080, 5.4f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", s.width, s.height));
        engine::Screen::SetSize(s.width, s.height);
        scenes["Field"] = [this, s](engine::World& w) {
            canvas = Stage(w);
            engine::Object* eye = w.CreateUnbuilt("Main Camera");
            eye->GetTransform()->SetPosition({0, 0, -10});
            eye->AddComponent<engine::Camera>()->SetOrthographicSize(s.cameraSize);
            w.FinishBuilding(eye);
            w.FinishBuilding(canvas);
        };
        Load("Field");
        engine::Object* hud = engine::Instantiate(std::string("Battle/ArenaCanvas"), canvas);
        engine::Object* field = engine::Instantiate(std::string("Battle/BattleField"));
        ASSERT_TRUE(hud && field);
        // The HUD fills the screen, as it does as its scene's canvas.
        hud->GetTransform()->SetAnchors({0, 0}, {1, 1});
        hud->GetTransform()->SetSizeDelta({0, 0});
        hud->GetTransform()->SetAnchoredPosition({0, 0});
        // The panels slide in as the fight starts.
        hud->Find("HUD/Panels")->GetComponent<engine::Animator>()->SetTrigger("Appear");
        Frames(60);
        for (engine::Object* r : world->Roots()) engine::LayoutSystem::Run(*r);
        for (auto [pivot, bar] : {std::pair{"PivotBlue", "HUD/Panels/Bottom/PlayerBar"},
                                  std::pair{"PivotRed", "HUD/Panels/Bottom/EnemyBar"}}) {
            const glm::vec2 ground =
                engine::Camera::Main()->WorldToScreen(field->Find(pivot)->GetTransform()->Position());
            const scenetest::Box cards = scenetest::OnScreen(hud->Find(bar));
            EXPECT_LT(ground.y, cards.y0 - 0.005f * s.height)
                << pivot << " at " << ground.y << ", " << bar << " at " << cards;
        }
    }
    engine::Screen::SetSize(1280, 720);
    engine::log::ResetFaults();
}

namespace {

struct ResultScreens : HudWidgets {
    BattleArenaLayer* layer = nullptr;
    engine::Object* hud = nullptr;

    void SetUp() override {
        HudWidgets::SetUp();
        hud = engine::Instantiate(std::string("Widgets/Panel"), canvas);
        layer = hud->AddComponent<BattleArenaLayer>();
        layer->_resultLayerRef = engine::Resources::Load<engine::Template>("BattleHUD/ResultScreen");
        layer->_eventResultLayerRef = engine::Resources::Load<engine::Template>("BattleHUD/EventResultScreen");
        layer->_clanBossResultLayerRef = engine::Resources::Load<engine::Template>("BattleHUD/ClanBossResultScreen");
    }
    BattleResultLayer* Finish(const BattleResultData& result) {
        size_t before = canvas->ChildCount();
        layer->OnBattle_Finished(result);
        EXPECT_EQ(canvas->ChildCount(), before + 1) << "the screen stands beside the HUD";
        return canvas->Child(canvas->ChildCount() - 1)->GetComponent<BattleResultLayer>();
    }
    static BattleResultData Result(BattleType type, ResultStatus status, int score, float casualties = 0.25f) {
        BattleResultData r;
        r._battleType = type;
        r._result = status;
        r._score = score;
        r._casualtiesRateAtk = casualties;
        return r;
    }
};

}  // namespace

TEST_F(ResultScreens, EachKindOfBattleGetsItsScreen) {
    struct Row {
        BattleType type;
        const engine::TypeInfo* screen;
    };
    const Row rows[] = {{BattleType::Campaign, engine::TypeOf<BattleResultLayer>()},
                        {BattleType::Arena, engine::TypeOf<BattleResultLayer>()},
                        {BattleType::Event, engine::TypeOf<BattleEventResultLayer>()},
                        {BattleType::Conquer, engine::TypeOf<BattleEventResultLayer>()},
                        {BattleType::ClanBoss, engine::TypeOf<ClanBossResultLayer>()}};
    for (const Row& row : rows) {
        BattleResultLayer* screen = Finish(Result(row.type, ResultStatus::Lose, 0));
        ASSERT_NE(screen, nullptr) << int(row.type);
        EXPECT_EQ(screen->Type(), row.screen) << int(row.type);
        engine::Object::Destroy(screen->GetObject());
        Frames();
    }
}

TEST_F(ResultScreens, AVictoryShowsItsStarsRewardsAndNoRetry) {
    BattleResultData won = Result(BattleType::Campaign, ResultStatus::Win, 2);
    won._rewardItems = {{"Resource.Gold", 40}, {"Card.Caldor", 2}, {"Point.Glory", 3}, {"Point.Exp", 9}};
    BattleResultLayer* screen = Finish(won);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_txtPercentage->GetText(), "75%");
    EXPECT_FALSE(screen->_btnRetry->GetObject()->ActiveSelf());
    EXPECT_FALSE(screen->_txtClaimed->GetObject()->ActiveSelf());
    EXPECT_EQ(screen->_itemContent->ChildCount(), 3u) << "experience points show nothing";
    // The card won shows as its portrait, with no card face (and no empty
    // name plate) at that small size.
    engine::Object* cardEntry = screen->_itemContent->Child(1)->GetObject();
    engine::Object* card = cardEntry->Find("Card");
    ASSERT_TRUE(card && card->ActiveSelf());
    auto* display = card->GetComponent<CardDisplay>();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->imgCard.Get(), card->GetComponent<engine::Image>());
    EXPECT_EQ(card->FindDeep("Name"), nullptr);
    EXPECT_TRUE(screen->_victoryTimeline->ActiveSelf());
    Frames(10);
    EXPECT_EQ(screen->_cupAnimator->GetInteger("Star"), 0) << "the cup waits for the fireworks";
    Frames(40);
    EXPECT_EQ(screen->_cupAnimator->GetInteger("Star"), 2);
    EXPECT_FALSE(screen->EffectDone());
    Frames(20);
    EXPECT_TRUE(screen->EffectDone());
}

// An event or conquest battle is scored, not starred: its victory shows the
// cup with no unlit stars under it; a campaign victory keeps its stars.
TEST_F(ResultScreens, OnlyAStarredBattlesVictoryShowsStars) {
    for (BattleType type : {BattleType::Campaign, BattleType::Event, BattleType::Conquer}) {
        SCOPED_TRACE(int(type));
        BattleResultLayer* screen = Finish(Result(type, ResultStatus::Win, type == BattleType::Campaign ? 3 : 0));
        ASSERT_NE(screen, nullptr);
        Frames(2);
        engine::Object* cup = screen->GetObject()->Find("Frame/Body/Cup");
        ASSERT_TRUE(cup && cup->Find("Trophy") && cup->Find("Stars"));
        EXPECT_TRUE(cup->Find("Trophy")->ActiveInHierarchy());
        EXPECT_EQ(cup->Find("Stars")->ActiveInHierarchy(), type == BattleType::Campaign);
        engine::Object::Destroy(screen->GetObject());
        Frames();
    }
}

TEST_F(ResultScreens, AChestRewardShowsThatChestDrawnInItsFamilysLookAndNamed) {
    for (BattleType type : {BattleType::Campaign, BattleType::Event, BattleType::ClanBoss}) {
        SCOPED_TRACE(int(type));
        BattleResultData won = Result(type, ResultStatus::Win, 3);
        won._rewardItems = {{"Chest.Fortune.1", 1}, {"Resource.Gold", 40}};
        BattleResultLayer* screen = Finish(won);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->_itemContent->ChildCount(), 2u);
        engine::Object* entry = screen->_itemContent->Child(0)->GetObject();
        EXPECT_TRUE(entry->ActiveInHierarchy());
        auto* chest = entry->GetComponentInChildren<ChestController>(true);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->CurrentChestId(), "Chest.Fortune.1");
        Frames(20);  // the family's look goes on a moment after the chest appears
        engine::Object* body = entry->FindDeep("Body");
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->ActiveInHierarchy());
        auto* picture = body->GetComponent<engine::Image>();
        ASSERT_TRUE(picture && picture->GetSprite());
        EXPECT_EQ(picture->GetSprite(), engine::Resources::Load<engine::Sprite>("art/chests/body_fortune").Get());
        EXPECT_EQ(chest->_txtChestName->GetText(), "Fortune chest");
        engine::Object::Destroy(screen->GetObject());
        Frames();
    }
}

// A Persian reader meets each reward's icon at the right of its amount (and
// a chest at the right of its name), as in a chest's contents, and what is
// left of the army's caption at the right of its share; an English one at
// the left, on every kind of result screen.
TEST_F(ResultScreens, InPersianEachRewardsIconStandsAtTheRightOfItsAmount) {
    using Qirv::Localization::Translator;
    // In the reward's own units: the result screen is drawn on no window here.
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        const bool persian = ShowLanguage(language);
        ASSERT_EQ(Translator::Default().CurrentLanguage(), language);
        for (BattleType type : {BattleType::Campaign, BattleType::Event, BattleType::ClanBoss}) {
            SCOPED_TRACE(fmt::format("{} {}", language, int(type)));
            BattleResultData won = Result(type, ResultStatus::Win, 3);
            won._rewardItems = {{"Chest.Fortune.1", 1}, {"Resource.Gold", 40}};
            BattleResultLayer* screen = Finish(won);
            ASSERT_NE(screen, nullptr);
            Frames(2);
            ASSERT_EQ(screen->_itemContent->ChildCount(), 2u);
            engine::Object* chest = screen->_itemContent->Child(0)->GetObject();
            engine::Object* gold = screen->_itemContent->Child(1)->GetObject();
            engine::Object* icon = gold->Find("Icon");
            engine::Object* value = gold->Find("Value");
            ASSERT_TRUE(icon && value);
            EXPECT_EQ(LocalCentreX(icon) > LocalCentreX(value), persian);
            EXPECT_EQ(value->GetComponent<engine::Text>()->GetAlignment(),
                      persian ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft);
            engine::Object* picture = chest->Find("Chest");
            engine::Object* name = chest->Find("Name");
            ASSERT_TRUE(picture && name);
            EXPECT_EQ(LocalCentreX(picture) > LocalCentreX(name), persian);
            // What is left of the army: the caption first in the reading order.
            engine::Object* force = screen->GetObject()->Find("Frame/Body/Info/Force");
            ASSERT_TRUE(force);
            engine::Object* caption = force->Find("Caption");
            engine::Object* share = force->Find("Value");
            ASSERT_TRUE(caption && share);
            EXPECT_EQ(LocalCentreX(caption) > LocalCentreX(share), persian);
            engine::Object::Destroy(screen->GetObject());
            Frames();
        }
    }
}

TEST_F(ResultScreens, ADefeatOffersRetryAndBackDoesNothing) {
    BattleResultLayer* screen = Finish(Result(BattleType::Campaign, ResultStatus::Lose, 0, 1.f));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_btnRetry->GetObject()->ActiveSelf());
    EXPECT_TRUE(screen->_defeatTimeline->ActiveSelf());
    EXPECT_FALSE(screen->_cupAnimator->GetObject()->ActiveSelf());
    EXPECT_FALSE(screen->_txtPercentage->GetObject()->ActiveSelf());
    EXPECT_EQ(screen->_txtPercentage->GetText(), "0%");
    Frames(20);
    EXPECT_TRUE(screen->EffectDone());

    engine::Ref<BattleResultLayer> alive(screen);
    screen->BackPressed();
    Frames(2);
    EXPECT_TRUE(alive.Get() != nullptr);

    // A lost training battle may be retried too; other kinds may not.
    for (auto [type, retry] : {std::pair{BattleType::Training, true}, std::pair{BattleType::Arena, false},
                               std::pair{BattleType::Conquer, false}}) {
        BattleResultLayer* other = Finish(Result(type, ResultStatus::Lose, 0));
        EXPECT_EQ(other->_btnRetry->GetObject()->ActiveSelf(), retry) << int(type);
    }
    EXPECT_EQ(BattleResultLayer::RemainingPercent(0.f), 100);
    EXPECT_EQ(BattleResultLayer::RemainingPercent(1.f), 0);
}

// OK on the remote means "go on": every kind of result screen, won or lost,
// opens with its Return button focused rather than the corner's close.
TEST_F(ResultScreens, TheRemoteStartsOnReturnWonOrLost) {
    for (BattleType type : {BattleType::Campaign, BattleType::Event, BattleType::ClanBoss}) {
        for (ResultStatus status : {ResultStatus::Win, ResultStatus::Lose}) {
            SCOPED_TRACE(fmt::format("{} {}", int(type), int(status)));
            BattleResultLayer* screen = Finish(Result(type, status, status == ResultStatus::Win ? 3 : 0));
            ASSERT_NE(screen, nullptr);
            Frames(20);
            auto* focus = screen->GetObject()->GetComponent<DpadInput::DpadLayer>();
            ASSERT_NE(focus, nullptr);
            DpadInput::DpadItem* current = focus->CurrentItem();
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current, screen->_btnReturn->GetObject()->GetComponent<DpadInput::DpadItem>());
            engine::Object::Destroy(screen->GetObject());
            Frames();
        }
    }
}

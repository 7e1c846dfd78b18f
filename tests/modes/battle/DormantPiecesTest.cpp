// Pieces of the battle screens no road of the game reaches yet, kept
// working: the score and damage result screens, the kill label, the
// counter label, the retreat confirmation (no control shows it), the
// advisor widget's other setters, the empty reply the battle report would
// get, the clan boss's health bar, the burst's short stop, the
// remaining-force bar with its stars and the turn banner's stop.
#include "BattleHudFixture.h"
#include "battle/BattleResultData.h"
#include "battle/driver/Advisor.h"
#include "battle/driver/Battle.h"
#include "battle/unit/Health.h"
#include "battle/unit/Hero.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Slider.h"
#include "foundation/json/JsonReader.h"
#include "foundation/ui/ProgressBarUI.h"
#include "modes/battle/AdvisorUI.h"
#include "modes/battle/BattleArenaLayer.h"
#include "modes/battle/BattleBehaviours.h"
#include "modes/battle/BattleCounterUI.h"
#include "modes/battle/BattleResultLayer.h"
#include "modes/battle/GameRoundAnimator.h"
#include "modes/battle/KillLabel.h"

using battlehudtest::BattleHudFixture;

namespace {
struct Dormant : BattleHudFixture {
    void SetUp() override {
        BattleHudFixture::SetUp();
        EmptyScene();
    }
    // Puts the text on a child panel of its own, so the parent can carry the component under test
    // and be shown or hidden as a whole.
    engine::Text* Label(engine::Object* parent) {
        engine::Object* o = engine::Instantiate(std::string("Widgets/Panel"), parent);
        return o->AddComponent<engine::Text>();
    }
};
}  // namespace

TEST_F(Dormant, TheScoreScreenAddsUpItsPartsAndTheBossScreenShowsTheDamage) {
    BattleResultData won;
    won._battleType = BattleType::Event;
    won._result = ResultStatus::Win;
    won._score = 5;
    won._battleTurn = 7;
    // The reply names no score for casualties, so that part has to read as 0 and the total is 100
    // + 20 + 0 = 120. The _score of 5 is not added in.
    won._jResultData = std::make_shared<Qirv::Json::JsonReader>(R"({"WinScore": 100, "TimeScore": 20})");
    auto* score = Make<BattleEventResultLayer>("BattleHUD/EventResultScreen", canvas);
    ASSERT_NE(score, nullptr);
    score->SetBattleResult(won);
    EXPECT_EQ(score->_txtTurnCount->GetText(), "7");
    EXPECT_EQ(score->_txtCasualtiesScore->GetText(), "0");
    EXPECT_EQ(score->_txtTotalScore->GetText(), "120");
    EXPECT_TRUE(score->_scoreNode->ActiveSelf());

    // The copy shares the same reply and is still a win. What differs is the battle type and the
    // score of 0, and with these the score node is hidden.
    BattleResultData conquered = won;
    conquered._battleType = BattleType::Conquer;
    conquered._score = 0;
    auto* none = Make<BattleEventResultLayer>("BattleHUD/EventResultScreen", canvas);
    none->SetBattleResult(conquered);
    EXPECT_FALSE(none->_scoreNode->ActiveSelf());

    BattleResultData boss;
    boss._battleType = BattleType::ClanBoss;
    // The digits are grouped in threes from the right with spaces between, so 1234567 reads "1 234
    // 567".
    boss._bossScore = 1234567;
    auto* damage = Make<ClanBossResultLayer>("BattleHUD/ClanBossResultScreen", canvas);
    damage->SetBattleResult(boss);
    EXPECT_EQ(damage->_txtDamDeal->GetText(), "1 234 567");
    EXPECT_FALSE(damage->_btnRetry->GetObject()->ActiveSelf());
    // The check works from the id alone, with no army or result behind it.
    EXPECT_TRUE(BattleResultLayer::CheckArmyDataIsHero("General.Inf.Caldor"));
    EXPECT_FALSE(BattleResultLayer::CheckArmyDataIsHero("Troop.Inf.Swordsman"));
}

TEST_F(Dormant, TheKillLabelShowsOnlyAChangedCount) {
    engine::Object* o = engine::Instantiate(std::string("Widgets/Panel"), canvas);
    engine::Text* text = Label(o);
    auto* label = o->AddComponent<KillLabel>();
    label->txtNumber = engine::Ref<engine::Text>(text);
    // Reset both writes "0" and hides the label, which gives the next calls a known count to
    // compare with.
    label->Reset();
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(text->GetText(), "0");
    // Zero equals the count left by Reset, so the label stays hidden; the 4 below differs from it,
    // so it is written and the label shown.
    label->SetDamage(0);
    EXPECT_FALSE(o->ActiveSelf());
    label->SetDamage(4);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(text->GetText(), "4");
}

TEST_F(Dormant, TheCounterLabelShowsAndHidesItself) {
    engine::Object* o = engine::Instantiate(std::string("Widgets/Panel"), canvas);
    auto* counter = o->AddComponent<BattleCounterUI>();
    counter->_text = engine::Ref<engine::Text>(Label(o));
    // Hidden beforehand, so that the object being active afterwards can be put down to Play.
    o->SetActive(false);
    counter->SetText("Round 3");
    counter->Play();
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(counter->_text->GetText(), "Round 3");
    // Called by hand in place of the animation's end; this is the step that hides the object
    // again.
    counter->OnAnimationCompleted();
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(Dormant, TheAdvisorWidgetsOtherSetters) {
    auto* widget = Make<BattleHud::AdvisorUI>("BattleHUD/AdvisorUI/UI.Advisor.None.Dalmin", canvas);
    ASSERT_NE(widget, nullptr);
    auto* advisor = world->CreateObject("Advisor")->AddComponent<Advisor>();
    // The link is made in both directions by this one call: the widget knows its advisor, and the
    // advisor gives the widget back as its UI.
    widget->SetAdvisor(advisor);
    EXPECT_EQ(widget->GetAdvisor(), advisor);
    EXPECT_EQ(advisor->GetAdvisorUI(), static_cast<::AdvisorUI*>(widget));
    // The energy bar shows the share only; the counts are not shown.
    auto* energy =
        engine::Instantiate(std::string("Widgets/Panel"), widget->GetObject())->AddComponent<engine::Slider>();
    widget->_pbEnergy = engine::Ref<engine::Slider>(energy);
    // The counts and the share disagree on purpose: 3 of 10 would be 0.3, but the slider takes the
    // 0.25 passed as the share.
    widget->SetEnergy(3, 10, 0.25f);
    EXPECT_FLOAT_EQ(energy->Value(), 0.25f);
    widget->SetEnergy(10, 10, 1.f);
    EXPECT_FLOAT_EQ(energy->Value(), 1.f);
    // The circle shows what is left, not what has passed: 1 of 4 gives 1 - 1/4 = 0.75.
    widget->SetTurnCircle(1, 4, false);
    EXPECT_FLOAT_EQ(widget->_imgCircle->FillAmount(), 0.75f);
    // A null sprite hides the icon's object, so setting a real one afterwards has to switch the
    // object on again as well as assign the sprite.
    widget->SetIcon(nullptr);
    EXPECT_FALSE(widget->_icon->GetObject()->ActiveSelf());
    auto sprite = engine::Resources::Load<engine::Sprite>("art/portraits/Luomei");
    widget->SetIcon(sprite.Get());
    EXPECT_TRUE(widget->_icon->GetObject()->ActiveSelf());
    EXPECT_EQ(widget->_icon->GetSprite(), sprite.Get());
}

TEST_F(Dormant, TheEndReportsEmptyReplyAddsNoRewards) {
    auto result = std::make_shared<BattleResultData>();
    int answered = 0;
    // Send_End answers before it returns, with a reader that holds no entries. The count of
    // answers is checked afterwards because the expectation inside the callback would go unnoticed
    // if the callback were not run.
    BattleBehaviour_BattleEvent(std::make_shared<BattleDataManager>())
        .Send_End("Battle.End", {}, result, [&](Qirv::Json::JsonReader& reply) {
            ++answered;
            EXPECT_EQ(reply.Count(), 0);
        });
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(result->_rewardItems.empty());
}

// Calling the retreat off brings the retreat button back over the
// confirmation; confirming with no battle running does nothing.
TEST_F(Dormant, CancellingTheRetreatBringsBackTheRetreatButton) {
    auto* layer = canvas->AddComponent<BattleArenaLayer>();
    engine::Object* flee = engine::Instantiate(std::string("Widgets/Panel"), canvas);
    engine::Object* confirm = engine::Instantiate(std::string("Widgets/Panel"), canvas);
    layer->_btnFlee = engine::Ref<engine::Object>(flee);
    layer->_fleeConfirm = engine::Ref<engine::Object>(confirm);
    // Sets the two objects as they stand while the confirmation is open, so that both have to
    // change when the retreat is called off.
    flee->SetActive(false);
    confirm->SetActive(true);
    layer->OnCancelRetreatClick();
    EXPECT_TRUE(flee->ActiveSelf());
    EXPECT_FALSE(confirm->ActiveSelf());
    // The layer has been given no battle here, so the confirmation has nothing to act on and the
    // retreat button stays as it was.
    layer->OnConfirmRetreatClick();
    EXPECT_TRUE(flee->ActiveSelf());
}

// A clan-boss battle's bar follows its enemy general's health, with the
// thousands set apart; in any other battle, or for a general of the
// player's, the bar is left alone.
TEST_F(Dormant, TheBossBarFollowsTheEnemyGeneralOfAClanBossBattleOnly) {
    // One data manager serves all three rows; each row sets its battle type there before building
    // its Battle.
    auto* data = scenetest::SceneFixture::Make<DataManagement>(*world, "Data");
    struct Row {
        BattleType type;
        Team team;
        bool followed;
    };
    // The first row meets both conditions and each of the others breaks one of them: the team in
    // the second, the battle type in the third.
    for (Row r : {Row{BattleType::ClanBoss, Team::Enemy, true}, Row{BattleType::ClanBoss, Team::Player, false},
                  Row{BattleType::Campaign, Team::Enemy, false}}) {
        // Type and team are packed into one number to tell the rows apart in a failure message.
        SCOPED_TRACE(int(r.type) * 10 + int(r.team));
        data->GetBattleDataManager()->SetBattleType(r.type);
        engine::Object* field = world->CreateUnbuilt("Field");
        auto* battle = field->AddComponent<Battle>();
        world->FinishBuilding(field);
        // The HUD stays unbuilt until the layer has its battle and its bar, so both references are
        // in place when building finishes.
        engine::Object* hud = world->CreateUnbuilt("HUD", canvas);
        auto* layer = hud->AddComponent<BattleArenaLayer>();
        layer->SetBattle(battle);
        auto* bar = Make<Qirv::ProgressBarUI>("Prefabs/Foundation/ProgressBar", hud);
        ASSERT_NE(bar, nullptr);
        layer->_pbHealthBoss = engine::Ref<Qirv::ProgressBarUI>(bar);
        world->FinishBuilding(hud);
        Frames(2);
        // Checks that the Battle really took its type from the data manager; without this the rows
        // would not be testing what they claim.
        ASSERT_EQ(battle->GetBattleType(), r.type);
        battle->SetEnabled(false);  // the fight itself is not wanted here
        auto* value = bar->GetObject()->Find("Value")->GetComponent<engine::Text>();
        // A mark the bar would not write itself: if it is still there at the end, the bar's text
        // was left untouched.
        value->SetText("-");

        engine::Object* general = world->CreateUnbuilt("General");
        auto* health = general->AddComponent<Health>();
        auto* unit = general->AddComponent<Hero>();
        world->FinishBuilding(general);
        unit->SetTeam(r.team);
        // The unit and its health each hold a team of their own, so both are set to the same one.
        health->SetTeam(r.team);
        health->SetMaxHp(25000);
        health->SetHp(12000);
        // Read before the general is announced, so the rows that are not followed have a value to
        // be compared with.
        const float before = bar->Percent();
        // The layer's handler is called directly instead of waiting for the battle to load a
        // general, since the battle is switched off. From here on the followed bar answers to
        // changes of this health.
        layer->OnBattle_GeneralLoaded(unit);
        // 12000 - 2000 leaves 10000, and 10000 / 25000 = 0.4.
        health->ChangeHp(-2000, "Troop.Inf.Swordsman", 10003, "Sword", 40001);
        if (r.followed) {
            EXPECT_FLOAT_EQ(bar->Percent(), 0.4f);
            EXPECT_EQ(value->GetText(), "10 000/25 000");
            // A second blow shows that the bar keeps following and did not just read the health
            // once: 10000 - 7000 = 3000, and 3000 / 25000 = 0.12.
            health->ChangeHp(-7000, "Troop.Inf.Swordsman", 10003, "Sword", 40001);
            EXPECT_FLOAT_EQ(bar->Percent(), 0.12f);
            EXPECT_EQ(value->GetText(), "3 000/25 000");
        } else {
            EXPECT_FLOAT_EQ(bar->Percent(), before);
            EXPECT_EQ(value->GetText(), "-");
        }
        // The world and the canvas outlast the row, so its objects are destroyed and a frame is
        // run before the next row builds its own.
        engine::Object::Destroy(general);
        engine::Object::Destroy(hud);
        engine::Object::Destroy(field);
        Frames(1);
    }
}

// The short routine that puts out a burst: the object stands for a tenth
// of a second, then goes.
TEST_F(Dormant, TheBurstStopGoesAfterATenthOfASecond) {
    auto* layer = canvas->AddComponent<BattleArenaLayer>();
    engine::Object* burst = engine::Instantiate(std::string("Widgets/Panel"), canvas);
    // The routine runs on the layer and not on the burst, which it is going to switch off.
    layer->StartRoutine(layer->ParticleStopDelay(engine::Ref<engine::Object>(burst)));
    // Two frames fall short of the tenth of a second; the two after them carry the time past it.
    Frames(2);
    EXPECT_TRUE(burst->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(burst->ActiveSelf());
}

// The remaining-force bar: the percentage follows the bar's width, and once
// the bar passes the target it stops there and shows the stars earned.
TEST_F(Dormant, TheRemainingForceBarStopsPastItsTargetWithItsStars) {
    // Both animators point at this one local controller, so it carries the parameters of both and
    // has to outlive them. Its state has no clip, so nothing here moves the bar's width and the
    // test sets it by hand.
    engine::AnimatorController rig;
    rig.AddParameter("Percentage", engine::AnimatorParameterType::Float);
    rig.AddParameter("Star", engine::AnimatorParameterType::Int);
    rig.AddState("Idle", nullptr);
    engine::Object* root = world->CreateUnbuilt("Force", canvas);
    root->GetTransform()->SetIsRect(true);
    auto* display = root->AddComponent<RemainForceDisplay>();
    auto* bar = root->AddComponent<engine::Animator>();
    bar->SetController(&rig);
    engine::Object* starsObject = world->CreateUnbuilt("Stars", root);
    auto* stars = starsObject->AddComponent<engine::Animator>();
    stars->SetController(&rig);
    engine::Object* image = world->CreateUnbuilt("Bar", root);
    image->GetTransform()->SetIsRect(true);
    image->GetTransform()->SetSizeDelta({0, 20});
    auto* text = world->CreateUnbuilt("Progress", root)->AddComponent<engine::Text>();
    display->_barAnimator = engine::Ref<engine::Animator>(bar);
    display->_starAnimator = engine::Ref<engine::Animator>(stars);
    display->_imgBar = engine::Ref<engine::Transform>(image->GetTransform());
    display->_txtProgress = engine::Ref<engine::Text>(text);
    // A width of 200 counts as 100%, so the target of 0.6 is passed at a width of 120. The widths
    // below, 100 and 150, lie on either side of it.
    display->_barLength = 200;
    display->_targetValue = 0.6f;
    world->FinishBuilding(root);

    Frames(2);
    EXPECT_FLOAT_EQ(bar->GetFloat("Percentage"), 0) << "the bar grows a little after the screen opens";
    EXPECT_EQ(text->GetText(), "0%");
    Frames(10);
    // The animator's parameter gets the target itself after the short wait, while the text goes by
    // the width, which is still 0 here.
    EXPECT_FLOAT_EQ(bar->GetFloat("Percentage"), 0.6f);
    image->GetTransform()->SetSizeDelta({100, 20});
    Frames(1);
    // 100 / 200 is 50%, short of the target, so the animator keeps its speed of 1 and no stars are
    // given yet.
    EXPECT_EQ(text->GetText(), "50%");
    EXPECT_FLOAT_EQ(bar->speed, 1);
    EXPECT_EQ(stars->GetInteger("Star"), 0);
    image->GetTransform()->SetSizeDelta({150, 20});
    Frames(1);
    // 150 / 200 is 75%, past the 60% target. The text shows the width actually reached, not the
    // target, and the animator is stopped by setting its speed to 0.
    EXPECT_EQ(text->GetText(), "75%");
    EXPECT_FLOAT_EQ(bar->speed, 0);
    EXPECT_EQ(stars->GetInteger("Star"), 2);
    // Once stopped it stays so, and the stars stay as earned.
    stars->SetInteger("Star", 0);
    // The stars were cleared by hand just above, so if passing the target were handled again at
    // this greater width, the number would come back.
    image->GetTransform()->SetSizeDelta({180, 20});
    Frames(1);
    EXPECT_EQ(stars->GetInteger("Star"), 0);
    // The animators under this root use the local controller, so they are destroyed, with a frame
    // to let them go, before it leaves scope.
    engine::Object::Destroy(root);
    Frames(1);
}

// The turn banner's stop puts the icons of the classes back in their slots.
TEST_F(Dormant, TheBannersStopRedrawsItsSlots) {
    auto* banner = Make<GameRoundAnimator>("BattleHUD/TurnBanner", canvas);
    ASSERT_NE(banner, nullptr);
    Frames(2);
    banner->SetCurrentTurn(TurnOrder::Inf);
    // The slots are emptied first, so that any icon found in them afterwards was put there by
    // Stop.
    for (auto& image : banner->images) image->SetSprite(nullptr);
    banner->Stop();
    // Three classes fill four slots, so one appears twice. With the infantry's turn set, its icon
    // stands in slot 2 and the cavalry's in both the first and the last.
    EXPECT_EQ(banner->images[0]->GetSprite(), banner->GetIcon(TurnOrder::Cav));
    EXPECT_EQ(banner->images[1]->GetSprite(), banner->GetIcon(TurnOrder::Skr));
    EXPECT_EQ(banner->images[2]->GetSprite(), banner->GetIcon(TurnOrder::Inf));
    EXPECT_EQ(banner->images[3]->GetSprite(), banner->GetIcon(TurnOrder::Cav));
    // Guards the comparisons above: if the icons had failed to load, null would equal null and
    // they would pass with empty slots.
    EXPECT_NE(banner->images[2]->GetSprite(), nullptr);
}

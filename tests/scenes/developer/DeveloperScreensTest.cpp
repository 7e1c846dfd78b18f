// The developer screens on their shipped scenes: the settings screen's
// switches, stored choice and restart, the test home's opponents and
// Attack, the speed buttons, the frame-rate readout's average, and the
// log viewer's host and the stopwatch registry that each stay single.
#include "../SceneFixture.h"
#include "../ScreenTypes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/catalogue/DebugConfigs.h"
#include "data/player/Player.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/cards/CardTypes.h"
#include "economy/training/Popup_TrainTroop.h"
#include "economy/training/TrainingTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Image.h"
#include "engine/runtime/Application.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/logging/LogLayer.h"
#include "foundation/time/TimeScale.h"
#include "navigation/DpadIndicator.h"
#include "navigation/NavigationTypes.h"
#include "scenes/city/CityTypes.h"
#include "scenes/developer/CanvasLog.h"
#include "scenes/developer/DebugModeLayer.h"
#include "scenes/developer/DeveloperTypes.h"
#include "scenes/developer/FPSDisplay.h"
#include "scenes/developer/HomeLayer.h"
#include "scenes/developer/TestComponents.h"
#include "scenes/developer/TimeController.h"
#include "scenes/developer/TimeLogger.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"

using namespace scenetest;

namespace {

// Returns the first component whose object's path contains the given text, or null when none does.
// The match is a plain substring, so "JumpTo/Choice" is found under whatever parent the page has.
// With several matches the world's own order decides, so the text passed has to be specific
// enough.
template <class T>
T* Find(engine::World& world, std::string_view path) {
    for (T* c : world.FindObjectsOfType<T>())
        if (c->GetObject()->Path().find(path) != std::string::npos) return c;
    return nullptr;
}

// Shared ground for the tests that load shipped developer scenes. Stored preferences have to be
// written before a page is opened, because opening is when they are read; the helpers then look
// the controls up in whatever world is current.
struct DeveloperScreens : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterShippedSceneTypes();
        RegisterCityTypes();
        RegisterDeveloperTypes();
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        // These settings are static and outlive a test, so a switch turned on by one test would
        // otherwise still be on in the next.
        DebugConfigs::ShowLog = DebugConfigs::DownloadMasterData = DebugConfigs::ValueFromAsset = false;
        DebugConfigs::DebugScene = SceneType::City;
    }
    // The game speed and the default player are also shared by the whole run. Resetting here
    // covers a test that stops early, for example the speed test failing an ASSERT while the speed
    // stands at 0.5.
    void TearDown() override {
        TimeScale::timeScale(1.f);
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
    }
    // Gives null if the loaded scene holds no settings layer, so callers assert on the result
    // before using it.
    DebugModeLayer* OpenSettings() {
        Load("DebugMode");
        return world->FindObjectOfType<DebugModeLayer>();
    }
    // These three search afresh on every call rather than keeping a pointer, so they stay right
    // after a page is loaded again. They give null when the row is absent, and the tests use the
    // result directly.
    engine::Dropdown* JumpTo() { return Find<engine::Dropdown>(*world, "JumpTo/Choice"); }
    engine::Toggle* Switch(std::string_view row) { return Find<engine::Toggle>(*world, std::string(row) + "/Switch"); }
    engine::InputField* Login() { return Find<engine::InputField>(*world, "Login/Field"); }
    // The trainer's developer stand, its keys and whether its trainer shows.
    void OpenTrainersStand() {
        // SetUp does not register these three groups. They go in before the load so that the
        // scene's components are known by the time it is built.
        RegisterCardTypes();
        RegisterTrainingTypes();
        RegisterBonusTypes();
        Load("TrainingPreview", 10);
    }
    // Scripts one key press, runs frames until the script has been played out, then gives the page
    // 30 more frames to react. The limit of 60 rounds keeps a script that never finishes from
    // hanging the run.
    void Press(engine::Key key) {
        engine::Input::Scripted().KeyPress(key);
        for (int i = 0; i < 60 && engine::Input::Scripted().Busy(); ++i) Frames();
        Frames(30);
    }
    // A trainer that is gone and one that is merely inactive both count as not shown, so the tests
    // do not depend on how closing is done.
    bool TrainerShown() {
        auto* trainer = world->FindObjectOfType<Popup_TrainTroop>();
        return trainer && trainer->GetObject()->ActiveInHierarchy();
    }
};

TEST(DebugModeLayerMaps, DropDownIndexAndSceneTypeEachWay) {
    // "back" is what ToSceneIndex gives for the type, which need not be the index started from: 2
    // becomes City and City becomes -1, and 4 ends at -1 the same way. Indices outside 0 to 3 fall
    // to the city.
    struct Row {
        int index;
        SceneType type;
        int back;
    };
    // "BattleTest" (2) has no scene of its own: it opens the city, and the
    // city is listed nowhere.
    for (Row r : {Row{0, SceneType::BattleArena, 0}, Row{1, SceneType::StageInfo, 1}, Row{2, SceneType::City, -1},
                  Row{3, SceneType::BattleTraining, 3}, Row{-1, SceneType::City, -1}, Row{4, SceneType::City, -1}}) {
        // Names the row's index in a failure message, since the rows share the same two checks.
        SCOPED_TRACE(r.index);
        EXPECT_EQ(DebugModeLayer::ToSceneType(r.index), r.type);
        EXPECT_EQ(DebugModeLayer::ToSceneIndex(r.type), r.back);
    }
}

TEST_F(DeveloperScreens, SettingsShowTheStoredSwitchesAndTheirEntries) {
    prefs->SetInt(DebugModeLayer::kShowLogKey, 1);
    prefs->SetInt(DebugModeLayer::kDataFromAssetKey, 1);
    prefs->SetInt(DebugModeLayer::kDownloadKey, 7);  // only 1 means on
    prefs->SetInt(DebugModeLayer::kSceneKey, 3);
    prefs->SetString(DebugModeLayer::kUsernameKey, "marshal");
    ASSERT_TRUE(OpenSettings());
    EXPECT_TRUE(DebugConfigs::ShowLog);
    EXPECT_TRUE(DebugConfigs::ValueFromAsset);
    EXPECT_FALSE(DebugConfigs::DownloadMasterData);
    EXPECT_EQ(DebugConfigs::DebugScene, SceneType::BattleTraining);
    EXPECT_TRUE(Switch("Logging")->IsOn());
    EXPECT_TRUE(Switch("DataAsset")->IsOn());
    EXPECT_FALSE(Switch("Download")->IsOn());
    // Has to be an ASSERT: the next lines index entries 2 and 3, which a shorter list would not
    // have.
    ASSERT_EQ(JumpTo()->options.size(), 4u);
    EXPECT_EQ(JumpTo()->options[2].text, "BattleTest");
    EXPECT_EQ(JumpTo()->options[3].text, "BattleTrainging");
    EXPECT_EQ(JumpTo()->Value(), 3);
    EXPECT_EQ(Login()->Text(), "marshal");
    // Each switch sets its own setting at once.
    Switch("DataAsset")->SetIsOn(false);
    EXPECT_FALSE(DebugConfigs::ValueFromAsset);
    // Logging keeps its value while DataAsset is turned off, which shows the switches are not
    // wired to each other's settings.
    EXPECT_TRUE(DebugConfigs::ShowLog);
}

TEST_F(DeveloperScreens, SavingStoresTheSwitchesAndRestartsAtTheFirstScene) {
    UseTable({{SceneType::Loading, "Restarted"}, {SceneType::City, "City"}});
    bool restarted = false;
    // Stands in for the first scene: the name "Restarted" is only noted and reported as built,
    // while other names still go to the real loader. That lets the test see the restart without
    // building what follows it.
    world->SetSceneBuilder([&](engine::World& w, const std::string& name) {
        if (name == "Restarted") {
            restarted = true;
            return true;
        }
        return engine::SceneLoader::Build(w, name);
    });
    prefs->SetString(DebugModeLayer::kUsernameKey, "marshal");
    DebugModeLayer* layer = OpenSettings();
    ASSERT_TRUE(layer);
    Switch("Logging")->SetIsOn(true);
    Switch("Download")->SetIsOn(true);
    JumpTo()->SetValue(2);  // "BattleTest"
    EXPECT_EQ(DebugConfigs::DebugScene, SceneType::City);
    // The login field is empty: the stored user name stays.
    Login()->SetText("");
    layer->OnSaveReloadClick();
    Frames(2);
    EXPECT_TRUE(restarted);
    // The fallback of -1 tells a stored 0 from a key that was never written, which matters for
    // DataAsset two lines on: its switch was left off and must still be saved as 0.
    EXPECT_EQ(prefs->GetInt(DebugModeLayer::kShowLogKey, -1), 1);
    EXPECT_EQ(prefs->GetInt(DebugModeLayer::kDownloadKey, -1), 1);
    EXPECT_EQ(prefs->GetInt(DebugModeLayer::kDataFromAssetKey, -1), 0);
    // The drop-down's own index is stored, not one worked back from the scene type. Entry 2 sets
    // the type to City, and ToSceneIndex(City) would have given -1.
    EXPECT_EQ(prefs->GetInt(DebugModeLayer::kSceneKey, -1), 2);
    EXPECT_EQ(prefs->GetString(DebugModeLayer::kUsernameKey), "marshal");
    // The click must also flush the preferences, as the restart follows without a further save.
    EXPECT_FALSE(prefs->Unsaved());
    // After the restart the stored "BattleTest" reads as the city, which
    // the drop-down does not list: it falls back to its first entry.
    DebugModeLayer::LoadConfig();
    EXPECT_EQ(DebugConfigs::DebugScene, SceneType::City);
    EXPECT_EQ(DebugModeLayer::ToSceneIndex(DebugConfigs::DebugScene), -1);
}

TEST_F(DeveloperScreens, SavingANewUserNameAndCancellingWithout) {
    UseTable({{SceneType::Loading, "Restarted"}});
    int restarts = 0;
    world->SetSceneBuilder([&](engine::World& w, const std::string& name) {
        // The comma raises the count and then returns true, so the scene counts as built.
        if (name == "Restarted") return ++restarts, true;
        return engine::SceneLoader::Build(w, name);
    });
    DebugModeLayer* layer = OpenSettings();
    ASSERT_TRUE(layer);
    Switch("Logging")->SetIsOn(true);
    layer->OnCancelReloadClick();
    Frames(2);
    EXPECT_EQ(restarts, 1);
    // Cancelling still restarts, but the changed Logging switch leaves no key behind, not even one
    // holding 0.
    EXPECT_FALSE(prefs->HasKey(DebugModeLayer::kShowLogKey));

    // The restart replaced the page, so the layer is fetched again instead of reusing the earlier
    // pointer.
    layer = OpenSettings();
    Login()->SetText("warden");
    layer->OnSaveReloadClick();
    Frames(2);
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(prefs->GetString(DebugModeLayer::kUsernameKey), "warden");
}

TEST_F(DeveloperScreens, ClearingTheUserForgetsNameAndSave) {
    prefs->SetString(DebugModeLayer::kUsernameKey, "marshal");
    Player::Create("marshal");
    DebugModeLayer* layer = OpenSettings();
    ASSERT_TRUE(layer);
    // Proves the field held the name before the click, so that its later change is the click's
    // doing.
    ASSERT_EQ(Login()->Text(), "marshal");
    layer->OnClearUserClick();
    EXPECT_EQ(prefs->GetString(DebugModeLayer::kUsernameKey, "-"), "");
    EXPECT_FALSE(prefs->Unsaved());
    EXPECT_EQ(Player::Default(), nullptr);
    EXPECT_EQ(Login()->Text(), "");
}

// Stepping wraps at both ends of the four entries: back from 0 gives 3, then two steps forward
// give 0 and 1. Each step also updates DebugScene, just as choosing from the list does.
TEST_F(DeveloperScreens, RemoteStepsThroughTheSceneEntriesBothWays) {
    DebugModeLayer* layer = OpenSettings();
    ASSERT_TRUE(layer);
    ASSERT_EQ(JumpTo()->Value(), 0);
    layer->OnDropdownPrevious();
    EXPECT_EQ(JumpTo()->Value(), 3);
    EXPECT_EQ(DebugConfigs::DebugScene, SceneType::BattleTraining);
    layer->OnDropdownNext();
    layer->OnDropdownNext();
    EXPECT_EQ(JumpTo()->Value(), 1);
    EXPECT_EQ(DebugConfigs::DebugScene, SceneType::StageInfo);
}

TEST_F(DeveloperScreens, HomeListsTheOpponentsAndAttackSwapsThePage) {
    Load("DevHome");
    HomeLayer* home = world->FindObjectOfType<HomeLayer>();
    ASSERT_TRUE(home);
    auto* choice = Find<engine::Dropdown>(*world, "Opponent/Choice");
    ASSERT_TRUE(choice);
    ASSERT_FALSE(home->Opponents().empty());
    // Equal sizes keep the loop below from reading past the end of the opponents.
    ASSERT_EQ(choice->options.size(), home->Opponents().size());
    for (size_t i = 0; i < choice->options.size(); ++i) EXPECT_EQ(choice->options[i].text, home->Opponents()[i]._name);
    EXPECT_EQ(choice->Value(), 0);
    // Taken before the click, because the home layer is gone afterwards and can no longer be asked
    // for its parent.
    engine::Object* parent = home->GetObject()->Parent();
    choice->SetValue(1);
    home->OnAttackClick();
    // The swap is checked after one frame, by which time the old page must have left the world.
    Frames(1);
    EXPECT_EQ(world->FindObjectOfType<HomeLayer>(), nullptr);
    engine::Object* page = nullptr;
    // The new page is looked for among the old page's siblings, so this also checks that it was
    // put under the same parent.
    for (size_t i = 0; i < parent->GetTransform()->ChildCount(); ++i)
        if (parent->GetTransform()->Child(i)->GetObject()->Name() == "HomeStageInfo")
            page = parent->GetTransform()->Child(i)->GetObject();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->ActiveInHierarchy());
}

TEST_F(DeveloperScreens, SpeedButtonsSetTheGameSpeedAtOnce) {
    Load("DevTools");
    auto* speeds = world->FindObjectOfType<TimeController>();
    ASSERT_TRUE(speeds);
    // Inside this test the local type hides the fixture's Press().
    struct Press {
        const char* button;
        float speed;
    };
    // Each speed differs from the one before it, so a button that did nothing would be caught.
    // Normal comes last and leaves the speed at 1.
    for (Press p :
         {Press{"btnHalf", 0.5f}, Press{"btnDouble", 2.f}, Press{"btnQuarter", 0.25f}, Press{"btnNormal", 1.f}}) {
        SCOPED_TRACE(p.button);
        auto* button = Find<engine::Button>(*world, p.button);
        ASSERT_TRUE(button);
        button->Click();
        EXPECT_FLOAT_EQ(TimeScale::timeScale(), p.speed);
        // TimeScale answers at once; the world's own scale is compared after a frame has run.
        Frames(1);
        EXPECT_FLOAT_EQ(float(world->TimeScale()), p.speed);
    }
}

TEST(FPSDisplayAverage, SettlesOnTheFrameRateAndRefreshesEveryFourTenths) {
    FPSDisplay fps;
    // Nothing is shown before 0.4 s have passed.
    for (int frame = 1; frame <= 11; ++frame) fps.Tick(1.f / 30.f);
    EXPECT_EQ(fps.Msec(), 0.f);
    // The twelfth frame lands on 0.4 s, where rounding could fall either way; the thirteenth, at
    // about 0.433 s, is clearly past it.
    fps.Tick(1.f / 30.f);
    fps.Tick(1.f / 30.f);
    EXPECT_GT(fps.Msec(), 0.f);
    // Ten more seconds at a steady rate let the average settle on 1/30 s, which is 33.3 ms or 30
    // fps.
    for (int frame = 0; frame < 300; ++frame) fps.Tick(1.f / 30.f);
    EXPECT_EQ(fps.Label(), "33.3 ms (30 fps)");
    EXPECT_NEAR(fps.Fps(), 30.f, 0.05f);
    // Slower frames move the average at once, the shown numbers only at
    // the next refresh.
    float shown = fps.Msec();
    int frames = 0;
    // The shown number stays exactly equal until a refresh, so plain comparison finds the moment
    // it changes. The limit of 20 ends the loop if it never does.
    while (fps.Msec() == shown && frames < 20) {
        fps.Tick(0.1f);
        ++frames;
    }
    // At 0.1 s a frame, 0.4 s is four frames; the fifth allows for rounding.
    EXPECT_LE(frames, 5);
    EXPECT_GT(fps.AverageDelta(), 1.f / 30.f);
    float refreshed = fps.Msec();
    // Three frames add 0.3 s, less than a refresh interval, so the shown number must hold still.
    for (int k = 0; k < 3; ++k) fps.Tick(0.1f);
    EXPECT_EQ(fps.Msec(), refreshed);
}

// The expected figures agree with fixed shares of the height, fractions dropped: 94 percent of
// 1080 is 1015.2, giving 1015, and of 720 is 676.8, giving 676. Likewise 2 percent of 1080 gives
// the height 21 and 5 percent the font size 54.
TEST(FPSDisplayAverage, PlacesItselfAlongTheBottomOfTheScreen) {
    FPSDisplay::PixelRect r = FPSDisplay::RectFor(1920, 1080);
    EXPECT_EQ(r.x, 4);
    EXPECT_EQ(r.y, 1015);
    EXPECT_EQ(r.w, 1920);
    EXPECT_EQ(r.h, 21);
    EXPECT_EQ(FPSDisplay::FontSizeFor(1080), 54);
    EXPECT_EQ(FPSDisplay::RectFor(1280, 720).y, 676);
}

TEST_F(DeveloperScreens, ToolsPageShowsTheReadoutAndOneLogViewerForTheRun) {
    // The log viewer's host outlives its scene, so one left by an earlier test that opened this
    // page must go first.
    CanvasLog::ResetForTests();
    Load("DevTools", 15);
    auto* fps = world->FindObjectOfType<FPSDisplay>();
    ASSERT_TRUE(fps && fps->LabelText());
    EXPECT_NE(fps->LabelText()->GetText().find(" ms ("), std::string::npos);
    EXPECT_EQ(fps->LabelText()->GetColor().r, 1.f);
    ASSERT_EQ(world->FindObjectsOfType<Qirv::Logging::LogLayer>().size(), 1u);
    TimeLogger* stopwatch = TimeLogger::Instance();
    ASSERT_TRUE(stopwatch);
    stopwatch->LogBegin("");
    stopwatch->LogBegin("march");
    EXPECT_TRUE(stopwatch->BeginOf("march"));
    EXPECT_FALSE(stopwatch->BeginOf(""));
    stopwatch->LogEnd("march", true, 100);  // reports nothing and keeps the begin
    EXPECT_TRUE(stopwatch->BeginOf("march"));
    engine::Object* host = world->FindObjectOfType<CanvasLog>()->GetObject();
    // The same page again: its host and registry remove themselves.
    Load("DevTools", 3);
    EXPECT_EQ(world->FindObjectsOfType<CanvasLog>().size(), 1u);
    // The count alone would also pass if the new host had replaced the old; comparing the object
    // shows that the first one stayed.
    EXPECT_EQ(world->FindObjectOfType<CanvasLog>()->GetObject(), host);
    EXPECT_EQ(world->FindObjectsOfType<Qirv::Logging::LogLayer>().size(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<TimeLogger>().size(), 1u);
    EXPECT_EQ(TimeLogger::Instance(), stopwatch);
    // The begin noted before the second load is still there, so the surviving registry kept its
    // contents too.
    EXPECT_TRUE(stopwatch->BeginOf("march"));
    EXPECT_TRUE(Logged("A free chest awaits"));
    EXPECT_TRUE(Logged("Visit the shop to open your free chest."));
    // The page's quit button ends the run.
    engine::Button* quit = nullptr;
    for (auto* b : world->FindObjectsOfType<engine::Button>())
        if (b->GetObject()->Name() == "btnQuit") quit = b;
    ASSERT_TRUE(quit);
    // The quit request belongs to the whole application. Clearing it first ties the result to this
    // click, and clearing it afterwards keeps it out of later tests.
    engine::Application::ClearQuitRequest();
    quit->Click();
    Frames(1);
    EXPECT_TRUE(engine::Application::QuitRequested());
    engine::Application::ClearQuitRequest();
    CanvasLog::ResetForTests();
}

TEST_F(DeveloperScreens, TrainingItemShowsItsIdAndNamesItOnClick) {
    Object* o = engine::Instantiate("Developer/TrainingItem");
    ASSERT_TRUE(o);
    auto* item = o->GetComponent<TestTrainingItem>();
    auto* text = o->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(item && text);
    item->SetId("Troop.Inf.Swordsman");
    std::vector<std::string> heard;
    item->SetListener([&](const std::string& id) { heard.push_back(id); });
    o->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(text->GetText(), "Troop.Inf.Swordsman");
    // Comparing the whole list checks the id and also that one click is reported exactly once.
    EXPECT_EQ(heard, std::vector<std::string>{"Troop.Inf.Swordsman"});
}

TEST_F(DeveloperScreens, TheTrainersStandMarksTheFocusedCardWithOneFrame) {
    // The stand's player has never played the first-time walkthrough, whose
    // frame would otherwise show on top of the card's own ring.
    RegisterCardTypes();
    RegisterTrainingTypes();
    RegisterBonusTypes();
    Load("TrainingPreview", 10);
    engine::Input::Scripted().KeyPress(engine::Key::Enter);
    for (int i = 0; i < 60 && engine::Input::Scripted().Busy(); ++i) Frames();
    Frames(30);
    ASSERT_NE(world->FindObjectOfType<Popup_TrainTroop>(), nullptr) << "Enter opens the trainer";
    // Two kinds of mark are gathered, pad indicators and images named "FocusRing", and hidden ones
    // are left out. Together they must come to one, and its path must lie inside the trainer; two
    // would mean the card is framed twice.
    std::vector<std::string> frames;
    for (auto* indicator : world->FindObjectsOfType<DpadInput::DpadIndicator>())
        if (indicator->GetObject()->ActiveInHierarchy()) frames.push_back(indicator->GetObject()->Path());
    for (auto* image : world->FindObjectsOfType<engine::Image>())
        if (image->GetObject()->Name() == "FocusRing" && image->GetObject()->ActiveInHierarchy())
            frames.push_back(image->GetObject()->Path());
    ASSERT_EQ(frames.size(), 1u) << fmt::format("{}", fmt::join(frames, ", "));
    EXPECT_NE(frames[0].find("Popup_TrainTroop"), std::string::npos) << frames[0];
}

// The back key puts the trainer away over its stand, as the trainer's
// close control does, and the stand's button opens it again.
TEST_F(DeveloperScreens, TheBackKeyClosesTheTrainerOnItsStand) {
    OpenTrainersStand();
    Press(engine::Key::Enter);
    ASSERT_TRUE(TrainerShown()) << "Enter opens the trainer";
    Press(engine::Key::Escape);
    EXPECT_FALSE(TrainerShown()) << "the back key closes it";
    Press(engine::Key::Enter);
    EXPECT_TRUE(TrainerShown()) << "the keys are back on the stand's button";
}

// The stand opened, its trainer opened and closed, the content mounted
// afresh (as each test's set-up does) and the stand opened again: the
// second opening reads the card bundle anew rather than the one let go.
TEST_F(DeveloperScreens, TheTrainersStandOpensAgainAfterTheContentIsMountedAfresh) {
    OpenTrainersStand();
    Press(engine::Key::Enter);
    ASSERT_TRUE(TrainerShown());
    Press(engine::Key::Escape);
    ASSERT_FALSE(TrainerShown());
    // The test framework will run TearDown once more after the body, so this call has to be paired
    // with the SetUp below. Object pointers from before this point must not be used after it.
    TearDown();
    SetUp();
    OpenTrainersStand();
    Press(engine::Key::Enter);
    EXPECT_TRUE(TrainerShown()) << "the stand opened a second time opens its trainer";
    // Catches faults that were only logged while the trainer still appeared.
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(DeveloperScreens, TheAttackTestPlaysTheFirstAttackOncePerRequest) {
    // Left unbuilt so that the components and the animator reference are in place before
    // FinishBuilding.
    Object* o = world->CreateUnbuilt("Unit");
    // The parts the unit clips move.
    Object* figure = world->CreateUnbuilt("Figure", o);
    world->CreateUnbuilt("Arm", figure);
    world->CreateUnbuilt("Hand", figure);
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(engine::Resources::Load<engine::AnimatorController>("Battle/Graphics/UnitAnimator").Get());
    auto* test = o->AddComponent<TestAnim>();
    const engine::TypeInfo* type = test->Type();
    // Sets the reference through the type's field table, by name. The cast must match the field's
    // declared type, and if no field had this name the loop would silently set nothing.
    for (const engine::FieldInfo& f : type->fields)
        if (f.name == "_animator")
            *static_cast<engine::Ref<engine::Animator>*>(f.at(type->fromHandle(test))) = animator;
    world->FinishBuilding(o);
    Frames(2);
    EXPECT_EQ(test->attackId, engine::Animator::StringToHash("Attack1"));
    // The starting state is pinned to idle, so that finding "Attack1" later can only come from the
    // request.
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    test->Attack();
    Frames(1);
    // One frame is enough to use the request up, so it cannot start a second attack.
    EXPECT_FALSE(test->Pending());
    // The attack plays once the short blend from idle is over.
    bool attacked = false;
    // Looks for the attack for up to ten frames. The step runs before the condition is tested
    // again, so one further frame passes after the attack is found.
    for (int i = 0; i < 10 && !attacked; ++i, Frames(1)) attacked = animator->GetCurrentStateInfo().IsName("Attack1");
    EXPECT_TRUE(attacked) << animator->GetCurrentStateInfo().name;
}

}  // namespace

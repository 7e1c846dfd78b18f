// The application shell: the transition cover's timing and its hold on
// input, the reload after a long absence, the persistent objects, the
// preloader and the choice of pointer handling.
#include "SceneFixture.h"

#include "data/player/Player.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "scenes/BaseController.h"
#include "scenes/BuildVersion.h"
#include "scenes/CloudEffect.h"
#include "scenes/InputModules.h"
#include "scenes/LoadingEffect.h"
#include "scenes/ObjectLoader.h"
#include "scenes/Versions.h"

using namespace scenetest;

namespace {

/// Writes a field through the component's field table, as content would.
template <class C, class V>
void uiSet(C* c, const char* name, const V& value) {
    // The search starts at the object's own type and climbs through the bases, so an inherited
    // field is found too and the nearest declaration of a name wins. The cast to V is unchecked: V
    // has to be the field's exact declared type, which is why callers wrap a pointer in
    // engine::Ref before passing it.
    const engine::TypeInfo* type = c->Type();
    for (const engine::TypeInfo* t = type; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == name) {
                *static_cast<V*>(f.at(type->ToDeclaring(type->fromHandle(c), t))) = value;
                return;
            }
    // This failure is not fatal; the test runs on with the field as it was.
    ADD_FAILURE() << "no field " << name;
}

// The Loading scene puts a tappable button behind a freshly instantiated cover, and each tap that
// gets through adds to `clicks`. City has neither, for tests that only need a scene to stand in.
struct Shell : SceneFixture {
    BaseController* controller = nullptr;
    int clicks = 0;

    void SetUp() override {
        SceneFixture::SetUp();
        UseTable({{SceneType::Loading, "Loading"}, {SceneType::City, "City"}});
        scenes["Loading"] = [this](engine::World& w) {
            Object* canvas = Stage(w);
            Object* b = w.CreateUnbuilt("Behind", canvas);
            b->GetTransform()->SetIsRect(true);
            b->GetTransform()->SetSizeDelta({400, 400});
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
            controller = w.CreateUnbuilt("Controller", canvas)->AddComponent<BaseController>();
            w.FinishBuilding(canvas);
            engine::Instantiate("Shell/LoadingEffect");
        };
        scenes["City"] = [this](engine::World& w) {
            Object* canvas = Stage(w);
            controller = w.CreateUnbuilt("Controller", canvas)->AddComponent<BaseController>();
            w.FinishBuilding(canvas);
        };
    }
    /// Seconds until the callback of `start` answers, and its answer.
    std::pair<double, bool> Time(const std::function<void(LoadingEffect::Callback)>& start) {
        double begun = world->Time();
        std::optional<bool> answer;
        start([&](bool covered) {
            // Just the first answer counts, because a waiter can be called again when the same end
            // comes again.
            if (!answer) answer = covered;
        });
        // The wait is capped at 90 rounds so that a cover which stays silent fails the test
        // instead of hanging it; the pair then carries false as its answer.
        for (int i = 0; i < 90 && !answer; ++i) Frames();
        EXPECT_TRUE(answer);
        return {world->Time() - begun, answer.value_or(false)};
    }
    void TapCentre() {
        engine::Input::Scripted().Tap({960, 540});
        // The frames let the scripted tap play out before the caller reads `clicks`.
        Frames(4);
    }
};

}  // namespace

// The cover starts open; closing takes at least 0.3 s and answers true,
// opening answers false; while it is shut nothing behind it can be tapped.
TEST_F(Shell, CoverTimingAndInput) {
    Load("Loading");
    LoadingEffect* cover = LoadingEffect::Default();
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->Effect()->CloudGroup()->ActiveSelf());
    // A tap with the cover open comes first as a control: it proves the button can be reached, so
    // an unchanged count later is the cover's doing.
    TapCentre();
    EXPECT_EQ(clicks, 1);

    auto [closing, covered] = Time([&](auto cb) { cover->FadeIn(cb); });
    EXPECT_GE(closing, 0.3);
    EXPECT_LT(closing, 1.0);
    EXPECT_TRUE(covered);
    TapCentre();
    EXPECT_EQ(clicks, 1);  // swallowed

    auto [opening, shown] = Time([&](auto cb) { cover->FadeOut(cb); });
    EXPECT_LT(opening, 1.0);
    EXPECT_FALSE(shown);
    // No frame is run after the callback, so the clouds must already be off by the end of the
    // frame in which the cover answers.
    EXPECT_FALSE(cover->Effect()->CloudGroup()->ActiveSelf());
    TapCentre();
    EXPECT_EQ(clicks, 2);
}

// The stored waiter hears the same end again when it comes again.
TEST_F(Shell, CoverWaiterStaysUntilReplaced) {
    Load("Loading");
    LoadingEffect* cover = LoadingEffect::Default();
    std::vector<bool> heard;
    cover->FadeIn([&](bool b) { heard.push_back(b); });
    Frames(30);
    // The closing has already ended once within the 30 frames. Calling its end by hand gives the
    // second true, which shows that answering does not use the waiter up.
    cover->Effect()->OnHided();
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    // A null callback still replaces the stored waiter, so the next end reaches nobody and the
    // count stays at 2.
    cover->FadeOut(nullptr);
    cover->Effect()->OnHided();
    EXPECT_EQ(heard.size(), 2u);
}

// Entering the loading scene again brings a fresh cover that replaces the old.
TEST_F(Shell, ANewCoverReplacesTheOld) {
    Load("Loading");
    // The reference reads as empty once its object is gone, so it can be tested after the load
    // where a raw pointer could not.
    engine::Ref<LoadingEffect> first(LoadingEffect::Default());
    // The old cover is shut before the reload, so finding the new one open shows that it did not
    // take over the old state.
    first->FadeIn(nullptr);
    Frames(30);
    Load("Loading");
    EXPECT_FALSE(first);
    ASSERT_TRUE(LoadingEffect::Default());
    EXPECT_FALSE(LoadingEffect::Default()->Effect()->CloudGroup()->ActiveSelf());
    int covers = 0;
    // Roots on their way out may still be listed, so they are left out of the count.
    for (Object* root : world->Roots()) covers += root->GetComponent<LoadingEffect>() && !root->IsDestroying();
    EXPECT_EQ(covers, 1);
}

// The rows pin both limits from each side. Without the exemption 300 seconds stays and 301
// reloads; with it 1800 stays and 1801 reloads. A negative absence, as from a clock set back, does
// not reload.
TEST_F(Shell, ReloadAfterALongAbsence) {
    struct Case {
        int64_t away;
        bool prevented;
        bool reloads;
    } cases[] = {
        {301, true, false},  {301, false, true}, {300, false, false},
        {1800, true, false}, {1801, true, true}, {-50, true, false},
    };
    for (const Case& c : cases) {
        // Every round starts from City, since a round that reloads ends in Loading. The
        // application object outlives these loads, so it is made once and found again by later
        // rounds.
        Load("City");
        AppController* app = AppController::Instance();
        if (!app) app = Make<AppController>(*world, "App");
        if (c.prevented) app->PreventReload();
        app->OnAppForeground(c.away);
        EXPECT_EQ(world->IsSceneLoadPending(), c.reloads) << c.away << (c.prevented ? " prevented" : "");
        // The exemption is spent by any return, including one that reloads in spite of it, as in
        // the 1801 row.
        EXPECT_FALSE(app->ReloadPrevented()) << "the exemption lasts one return";
        Frames(2);
        if (c.reloads) {
            EXPECT_EQ(world->ActiveScene().name, "Loading");
        }
    }
}

// The time away is measured on the device clock across a pause; a second
// application object destroys itself and the first keeps its state.
TEST_F(Shell, PauseAndResumeMeasureTheAbsence) {
    int64_t now = 1'000'000;
    // The clock reads `now` by reference, so adding to it below is what makes time pass.
    AppController::SetClock([&] { return now; });
    Load("City");
    AppController* app = Make<AppController>(*world, "App");
    Frames(1);
    app->PreventReload();
    world->SetApplicationPaused(true);
    EXPECT_EQ(app->PauseTime(), now);
    // The copy is made during the pause to show that it disturbs neither the stored pause time nor
    // the exemption.
    Object* copy = Make<AppController>(*world, "App2")->GetObject();
    EXPECT_TRUE(copy->IsDestroying());
    // 400 seconds lies between the two limits, so the same absence tells the two returns apart:
    // the first is exempt, the second reloads.
    now += 400;
    world->SetApplicationPaused(false);
    EXPECT_FALSE(world->IsSceneLoadPending());  // prevented once
    EXPECT_EQ(app->PauseTime(), 0);
    world->SetApplicationPaused(true);
    now += 400;
    world->SetApplicationPaused(false);
    EXPECT_TRUE(world->IsSceneLoadPending());
    Frames(2);
    EXPECT_EQ(AppController::Instance(), app);  // kept across the load
}

TEST_F(Shell, TheRealClockCountsFromYearOne) {
    int64_t seconds = AppController::LocalSeconds();
    // The first term is the number of seconds from the start of year 1 to the start of 1970, and
    // the second adds fifty years of 365 days. A clock counting from 1970 would fall far short of
    // the sum.
    EXPECT_GT(seconds, int64_t(62135596800) + int64_t(50) * 365 * 86400);
}

TEST_F(Shell, KeepTheFirstPersistentObjects) {
    Load("City");
    Object* first = Make<DontDestroyObject>(*world, "Keep")->GetObject();
    Object* second = Make<DontDestroyObject>(*world, "Keep2")->GetObject();
    FCM* fcm = Make<FCM>(*world, "Fcm");
    Object* fcm2 = Make<FCM>(*world, "Fcm2")->GetObject();
    EXPECT_TRUE(second->IsDestroying());
    EXPECT_TRUE(fcm2->IsDestroying());
    Make<BundleLoader>(*world, "Bundles");
    // Without this frame the bundle loader would not yet be marked as kept, and the load below
    // would take it away.
    Frames(1);  // kept from its first frame on
    Load("City");
    // Comparing with the pointer from before the load shows that the same object survived, not a
    // new one of the same name.
    EXPECT_EQ(world->Find("Keep"), first);
    EXPECT_EQ(FCM::Instance(), fcm);
    ASSERT_TRUE(BundleLoader::Instance());
    EXPECT_EQ(world->Find("Bundles"), BundleLoader::Instance()->GetObject());
}

// Immediately rows are made on waking; three Sequentialy rows follow one a
// frame, after which the loader switches itself off.
TEST_F(Shell, ThePreloaderMakesOneObjectAFrame) {
    auto asset = std::make_unique<ObjectAsset>();
    auto label = engine::Resources::Load<engine::Template>("Widgets/Label");
    auto panel = engine::Resources::Load<engine::Template>("Widgets/Panel");
    ASSERT_TRUE(label && panel);
    using M = ObjectAsset::LoadMode;
    asset->SetObjects({{M::Sequentialy, label},
                       {M::Immediately, panel},
                       {M::Sequentialy, label},
                       {M::Sequentialy, nullptr},
                       {M::Sequentialy, label}});
    // The asset has to be in place before the loader is made, because the loader handles its rows
    // as it wakes.
    engine::Resources::Add(std::move(asset), "ObjectAsset");
    Load("City");
    auto count = [&](const char* name) {
        int n = 0;
        for (Object* root : world->Roots()) n += root->Name() == name && !root->IsDestroying();
        return n;
    };
    ObjectLoader* loader = Make<ObjectLoader>(*world, "Loader");
    EXPECT_EQ(count("Panel"), 1);
    EXPECT_EQ(count("Label"), 0);
    // The row with no template is queued like the others, which makes four.
    EXPECT_EQ(loader->Pending().size(), 4u);
    std::vector<int> labels;
    for (int i = 0; i < 5; ++i) {
        Frames();
        labels.push_back(count("Label"));
    }
    // Frames one and two make a label each, the third is spent on the empty row, the fourth makes
    // the last label, and the fifth adds nothing.
    EXPECT_EQ(labels, (std::vector<int>{1, 2, 2, 3, 3}));
    EXPECT_FALSE(loader->Enabled());
}

// A scene keeps the gesture handling only when it asks for it.
TEST_F(Shell, ControllersKeepThePointerHandlingTheyAskFor) {
    for (bool gestures : {false, true}) {
        // The scene starts with both input modules and the camera's gesture layer, so the
        // controller has to remove whatever it did not ask for.
        scenes["City"] = [&](engine::World& w) {
            Object* events = w.CreateUnbuilt("SceneEvents");
            events->AddComponent<engine::EventSystem>();
            events->AddComponent<StandardInputModule>();
            events->AddComponent<GestureInputModule>();
            w.FinishBuilding(events);
            Object* cam = w.CreateUnbuilt("Main Camera");
            cam->AddComponent<engine::Camera>();
            cam->AddComponent<GestureLayer>();
            w.FinishBuilding(cam);
            Object* canvas = Stage(w);
            auto* c = w.CreateUnbuilt("Controller", canvas)->AddComponent<BaseController>();
            // The wish is set before the build is finished, so it is in place when the controller
            // starts.
            c->useGestureInput = gestures;
            w.FinishBuilding(canvas);
        };
        Load("City", 1);
        Object* events = world->Find("SceneEvents");
        ASSERT_TRUE(events);
        EXPECT_TRUE(events->GetComponent<GestureInputModule>()) << "nothing changes in the first frames";
        Frames(4);
        // Exactly one module remains: the gesture module when asked for, otherwise the standard
        // one. The camera's layer goes or stays with the gesture module.
        EXPECT_EQ(events->GetComponent<StandardInputModule>() != nullptr, !gestures);
        EXPECT_EQ(events->GetComponent<GestureInputModule>() != nullptr, gestures);
        EXPECT_EQ(world->Find("Main Camera")->GetComponent<GestureLayer>() != nullptr, gestures);
    }
}

// A second after it starts the label shows the version and build; the
// server suffix and the player id follow once the data root is there.
TEST_F(Shell, TheVersionLabel) {
    auto build = std::make_unique<BuildVersion>();
    build->SetBundleVersionCode(42);
    engine::Resources::Add(std::move(build), BuildVersion::kAssetName);
    Load("City");
    DataManagement* dm = Make<DataManagement>(*world, "DataManagement");
    Object* label = world->CreateUnbuilt("Version");
    auto* version = label->AddComponent<engine::Text>();
    auto* rich = label->AddComponent<Qirv::UI::TextRichText>();
    rich->_template = "{0} {1}";
    // The second slot starts as a question mark so that the test can see it being emptied, not
    // just left alone.
    rich->_texts = {"", "?"};
    auto* id = world->CreateUnbuilt("PlayerId", label)->AddComponent<engine::Text>();
    id->SetText("stale");
    auto* versions = label->AddComponent<Versions>();
    uiSet(versions, "_txtVersion", engine::Ref<Qirv::UI::TextRichText>(rich));
    uiSet(versions, "_txtPlayerId", engine::Ref<engine::Text>(id));
    world->FinishBuilding(label);
    // The label's one-second delay ends between the 20th and the 35th frame, so it is checked on
    // both sides.
    Frames(20);
    EXPECT_EQ(version->GetText(), "");
    Frames(15);
    // The trailing space comes from the template, whose second slot is still empty because no
    // server is selected.
    EXPECT_EQ(version->GetText(), std::string(VELLMARK_VERSION) + "_42 ");
    EXPECT_EQ(id->GetText(), Versions::kNoPlayerId);

    dm->SetSelectedServerId("Server.EU7");
    Player::Create("DefaultPlayer")->SetPlayerId("AB12");
    Frames(1);
    // The suffix U7 is the last two characters of Server.EU7.
    EXPECT_EQ(version->GetText(), std::string(VELLMARK_VERSION) + "_42 U7");
    EXPECT_EQ(id->GetText(), "AB12");
    dm->SetSelectedServerId("Server.X");
    Frames(1);
    EXPECT_EQ(version->GetText(), std::string(VELLMARK_VERSION) + "_42 U7") << "the suffix is taken once";
    // The default player is cleared so that its id does not carry over into later tests.
    Player::ClearDefaultData(true);
}

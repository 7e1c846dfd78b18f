// Sign-in on a scripted platform account, the desktop defaults, and the
// analytics logger's readiness.
#include <gtest/gtest.h>

#include "../../engine/util/TempDir.h"
#include "../ScriptedPlatform.h"
#include "data/catalogue/KEYS.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "services/analytics/AnalyticLog.h"
#include "services/signin/PlayGameServices.h"

namespace {

// Plays the platform's part by hand: a test starts a sign-in, decides when and how it finishes,
// and steps the world so that the waiting service notices.
struct SignInTest : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<servicetest::ScriptedSignIn> platform = std::make_shared<servicetest::ScriptedSignIn>();
    PlayGameServices* services = nullptr;
    std::vector<std::string> answers;

    void SetUp() override {
        engine::log::ResetFaults();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
        Services::Platform::SetSignIn(platform);
        world = std::make_unique<engine::World>();
        services = world->CreateObject("Play")->AddComponent<PlayGameServices>();
    }
    void TearDown() override {
        // The service goes while the platform account and the preferences are still installed. A
        // sign-in left waiting also ends here, before the list its callback writes to is
        // destroyed.
        world.reset();
        Services::Platform::SetSignIn(nullptr);
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    // The callback appends, so a second answer to the same request would show as an extra entry.
    // It holds the fixture's address and must not be called after the test.
    PlayGameServices::Callback Keep() {
        return [this](const std::string& id) { answers.push_back(id); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0 / 30);
    }
};

}  // namespace

TEST_F(SignInTest, ASuccessfulSignInGivesTheUserIdOnALaterFrame) {
    int logged = 0;
    services->SetLoginListener([&](const std::string&) { ++logged; });
    services->SignIn(Keep());
    platform->Finish(true, "user-7");
    // Finishing on the platform's side does not call back by itself; the service picks up the
    // result while frames run.
    EXPECT_TRUE(answers.empty());
    Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"user-7"}));
    EXPECT_EQ(logged, 0) << "the login event is not raised";
    // A success leaves this flag at 0; the next test shows that a failure sets it to 1.
    EXPECT_EQ(prefs->GetInt(KEYS::PREFS.ACCOUNT_LOGIN_SHOWED), 0);
}

TEST_F(SignInTest, AfterAFailedSignInThePlatformIsNotAskedAgain) {
    services->SignIn(Keep());
    Frames(3);
    EXPECT_TRUE(answers.empty()) << "still waiting for the platform";
    platform->Finish(false);
    Frames(2);
    // A failure is answered too, with an empty id, so the caller is not left waiting.
    EXPECT_EQ(answers, (std::vector<std::string>{""}));
    EXPECT_EQ(prefs->GetInt(KEYS::PREFS.ACCOUNT_LOGIN_SHOWED), 1);
    services->SignIn(Keep());
    // No frame has run since the call, so the refusal comes from within SignIn itself.
    EXPECT_EQ(answers, (std::vector<std::string>{"", ""})) << "at once";
    EXPECT_EQ(platform->asked, 1);
}

TEST_F(SignInTest, TheDesktopSignsNobodyIn) {
    // Withdrawing the scripted account brings back the desktop's own, which answers with an empty
    // id.
    Services::Platform::SetSignIn(nullptr);
    services->SignIn(Keep());
    Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{""}));
}

TEST(DesktopPlatform, ShowsNothingPingsNothingAndKnowsNoApplications) {
    Services::Platform::SetNotifications(nullptr);
    Services::Platform::SetPing(nullptr);
    Services::Platform::SetPackages(nullptr);
    auto& notes = Services::Platform::Notifications();
    const int a = notes.Schedule(60, "t", "m", {});
    const int b = notes.Schedule(60, "t", "m", {});
    // Both calls pass the same arguments, so the ids cannot be derived from the content.
    EXPECT_NE(a, b) << "ids stay distinct so that they can be cancelled";
    auto ping = Services::Platform::Ping().Ping("anywhere");
    EXPECT_TRUE(ping->isDone);
    // Finished at once with no positive time, which the connectivity monitor counts as a time-out.
    EXPECT_LE(ping->time, 0);
    EXPECT_TRUE(Services::Platform::Packages().List().empty());
}

TEST(AnalyticLogTest, BecomesReadyAtItsTimeAndStaysSo) {
    engine::log::ResetFaults();
    engine::World world;
    engine::Object* o = world.CreateUnbuilt("Analytics");
    auto* log = o->AddComponent<AnalyticLog>();
    // Set before building finishes, so that the wait starts with the two seconds.
    log->MAX_TIME = 2.0f;
    world.FinishBuilding(o);
    EXPECT_EQ(AnalyticLog::Instance(), log);
    // Stays at -1 if the log never becomes ready, which then fails the lower bound.
    int readyAt = -1;
    for (int frame = 1; frame <= 90; ++frame) {
        world.Step(1.0 / 30);
        if (log->Ready() && readyAt < 0) readyAt = frame;
        // From the first ready frame to the ninetieth, falling back to not ready fails the test.
        if (readyAt > 0) {
            EXPECT_TRUE(log->Ready());
        }
    }
    // Started on the first frame; two seconds of real time later.
    EXPECT_GE(readyAt, 60);
    // Two seconds are 60 frames of 1/30 s; two more leave room for the starting frame and for
    // rounding in the summed time.
    EXPECT_LE(readyAt, 62);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

// The connectivity monitor on a scripted ping: the running average, the
// announcements when the line goes down and comes back, and the pauses.
#include "services/servers/NetworkController.h"

#include <gtest/gtest.h>

#include "../../engine/util/TempDir.h"
#include "../ScriptedPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/text/Text.h"
#include "services/platform/OnlineSettings.h"

namespace {

// Keeps both announcements in one list, so a test can check their order and number as well as
// their kind.
struct Listener : INetworkListener {
    std::vector<std::string> heard;
    void OnNetworkConnected() override { heard.push_back("up"); }
    void OnNetworkDisconnected() override { heard.push_back("down"); }
};

// The fixture keeps its own shared pointer to the scripted ping after handing it to the platform,
// so a test can answer requests and read them back while the monitor runs.
struct ConnectivityTest : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<servicetest::ScriptedPing> ping = std::make_shared<servicetest::ScriptedPing>();
    NetworkController* monitor = nullptr;
    engine::Object* indicator = nullptr;
    engine::Text* label = nullptr;
    Listener listener;

    void SetUp() override {
        engine::log::ResetFaults();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
        // The space before a2 must not reach the ping: the first test expects the address as plain
        // "a2".
        prefs->SetString(Services::OnlineSettings::Key("PING_ADDRESSES"), "a1, a2,a3,a4,a5,a6");
        Services::Platform::SetPing(ping);
        world = std::make_unique<engine::World>();
        // The object stays unbuilt until the indicator and the label are assigned, so both are in
        // place when building finishes.
        engine::Object* o = world->CreateUnbuilt("Network");
        indicator = world->CreateObject("NoWifi");
        label = world->CreateObject("Ping")->AddComponent<engine::Text>();
        monitor = o->AddComponent<NetworkController>();
        monitor->_noWifiIndicator = indicator;
        monitor->_txtPing = label;
        world->FinishBuilding(o);
        monitor->RegisterListener(&listener);
        monitor->RegisterListener(&listener);  // once only
        world->Step(1.0 / 30);
    }
    // The world goes first, while the ping and the preferences its components use are still
    // installed. The fault count then fails a test that logged a fault even if its own
    // expectations held.
    void TearDown() override {
        world.reset();
        Services::Platform::SetPing(nullptr);
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0 / 30);
    }
    /// Answers the ping under way and runs until the next one starts.
    void Answer(int ms) {
        const size_t before = ping->requests.size();
        ping->Answer(ms);
        // The cap of 200 frames, about 6.7 s, lets a monitor that never pings again fail at the
        // assertion below instead of hanging the test.
        for (int i = 0; i < 200 && ping->requests.size() == before; ++i) world->Step(1.0 / 30);
        // A fatal assertion leaves just this helper, so the calling test carries on after a
        // failure here.
        ASSERT_EQ(ping->requests.size(), before + 1);
    }
};

}  // namespace

TEST_F(ConnectivityTest, TheFirstGoodPingAnnouncesTheConnectionOnce) {
    EXPECT_FALSE(label->GetObject()->ActiveSelf()) << "the ping label starts hidden";
    monitor->StartRoutine(monitor->CheckPing());
    EXPECT_EQ(ping->addresses, (std::vector<std::string>{"a1"}));
    std::vector<int> averages;
    for (int i = 0; i < 3; ++i) {
        Answer(50);
        averages.push_back(monitor->AveragePing());
    }
    // Each ping weighs 15 % and the result is cut to a whole number every time: 0.15 * 50 = 7.5
    // gives 7, 0.85 * 7 + 7.5 = 13.45 gives 13, and 0.85 * 13 + 7.5 = 18.55 gives 18. Keeping the
    // fractions would end at 19.
    EXPECT_EQ(averages, (std::vector<int>{7, 13, 18}));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"up"}));
    EXPECT_EQ(label->GetText(), "18ms");
    EXPECT_FALSE(indicator->ActiveSelf());
    // Three answers but four addresses, because Answer returns once the following ping has
    // started.
    EXPECT_EQ(ping->addresses, (std::vector<std::string>{"a1", "a2", "a3", "a4"}));
}

TEST_F(ConnectivityTest, SevenFailedPingsTakeTheLineDownAndGoodOnesBringItBack) {
    monitor->StartRoutine(monitor->CheckPing());
    Answer(40);
    ASSERT_EQ(listener.heard, (std::vector<std::string>{"up"}));
    // Failed pings count as time-outs; the average crosses 20 s on the seventh.
    for (int i = 0; i < 6; ++i) Answer(0);
    EXPECT_TRUE(monitor->Connected());
    // The 40 ms ping left an average of 6. With 30000 ms for each failure it climbs through 4505,
    // 8329, 11579, 14342 and 16690 to 18686, still connected; this one makes it 20383. A negative
    // time counts as a failure just as zero does.
    Answer(-1);
    EXPECT_FALSE(monitor->Connected());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"up", "down"}));
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_EQ(monitor->LastPause(), 0.0) << "a time-out leaves no pause";
    for (int i = 0; i < 20 && !monitor->Connected(); ++i) Answer(30);
    EXPECT_TRUE(monitor->Connected());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"up", "down", "up"}));
    EXPECT_FALSE(indicator->ActiveSelf());
    // The addresses come round again after the sixth.
    EXPECT_EQ(ping->addresses[6], "a1");
}

TEST_F(ConnectivityTest, APingThatNeverAnswersTimesOutAfterThirtySeconds) {
    monitor->StartRoutine(monitor->CheckPing());
    // 870 frames make 29 s, just short of the limit; the 60 frames after them reach 31 s, past it.
    Frames(29 * 30);
    EXPECT_EQ(ping->requests.size(), 1u);
    EXPECT_EQ(monitor->AveragePing(), 0);
    Frames(2 * 30);
    // 15 % of 30000 ms on an average of 0.
    EXPECT_EQ(monitor->AveragePing(), 4500);
    EXPECT_EQ(ping->requests.size(), 2u);
    // The monitor starts out disconnected and a single time-out leaves the
    // average under the threshold, so even this first cycle says "connected".
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"up"}));
}

TEST_F(ConnectivityTest, APingOf120MillisecondsWaitsFortyEightHundredthsOfASecond) {
    monitor->StartRoutine(monitor->CheckPing());
    ping->Answer(120);
    Frames(2);
    // The pause is four times the ping: 120 ms * 4 = 0.48 s.
    EXPECT_NEAR(monitor->LastPause(), 0.48, 1e-6);
    Frames(12);
    EXPECT_EQ(ping->requests.size(), 1u) << "0.4 s in";
    // By now 14 frames, about 0.47 s, have passed since the answer; these six bring it to 0.67 s,
    // past the pause.
    Frames(6);
    EXPECT_EQ(ping->requests.size(), 2u);
}

TEST_F(ConnectivityTest, AnUnregisteredListenerHearsNothing) {
    monitor->UnregisterListener(&listener);
    monitor->StartRoutine(monitor->CheckPing());
    Answer(10);
    // Shows that the line did come up, so the silence checked next is due to the unregistering.
    EXPECT_TRUE(monitor->Connected());
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(ConnectivityTest, WithoutAddressesNothingIsPingedAndEachCycleCountsAsATimeOut) {
    // SetUp has already stored six addresses and stepped the world, so the monitor has to read
    // this setting afterwards.
    prefs->SetString(Services::OnlineSettings::Key("PING_ADDRESSES"), "");
    monitor->StartRoutine(monitor->CheckPing());
    Frames(3);
    EXPECT_TRUE(ping->requests.empty());
    // A lower bound, since three frames may hold more than one cycle: one gives 4500, a second
    // 0.85 * 4500 + 4500 = 8325.
    EXPECT_GE(monitor->AveragePing(), 4500);
}

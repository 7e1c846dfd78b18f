// The back end's request sender against a real server on 127.0.0.1: what it
// posts, and how every kind of failure reaches the listener.
#include "services/backend/FbNetwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "../../engine/net/Loopback.h"
#include "../../engine/util/TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/json/JsonReader.h"
#include "services/platform/OnlineSettings.h"

using namespace std::chrono_literals;

namespace {

// /execute_dev answers "ok:" + the body; /fail/execute_dev is a 500.
class BackendServer {
public:
    // Guards the recorded fields below: the handlers write them on the server's threads while the
    // test reads them on its own.
    std::mutex mutex;
    std::string path, contentType, body, method;
    httplib::Headers headers;
    int requests = 0;
    // Declared last so that it is destroyed first, while the mutex and the fields its handlers
    // write still exist.
    testing_support::LoopbackServer loopback;

    BackendServer() {
        // Each handler takes its own copy of this lambda, since the handlers outlive the
        // constructor. The copies hold this, so the object must stay where it was built.
        auto record = [this](const httplib::Request& req) {
            std::lock_guard lock(mutex);
            ++requests;
            path = req.path;
            method = req.method;
            body = req.body;
            headers = req.headers;
            contentType = req.get_header_value("Content-Type");
        };
        auto& server = loopback.server;
        server.Post("/execute_dev", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("ok:" + req.body, "application/json");
        });
        server.Post("/fail/execute_dev", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.status = 500;
            res.set_content("{\"error\":\"boom\"}", "application/json");
        });
        // Each connection serves one request and is then closed, so no idle connection is left
        // open between requests.
        server.set_keep_alive_max_count(1);
        loopback.Start();
    }
    std::string Host(const std::string& prefix = "") const { return loopback.Url(prefix); }
};

struct FbNetworkTest : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::World> world;
    FbNetwork* sender = nullptr;
    // Each answer is paired with the frame on which it arrived, so a test can tell a later
    // delivery from one made inside the sending call.
    std::vector<std::pair<int64_t, FbNetwork::Response>> answers;

    void SetUp() override {
        engine::log::ResetFaults();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        // Comes before the world, since the host setting is read from these prefs through the
        // application.
        engine::Application::Install(prefs.get(), nullptr);
        world = std::make_unique<engine::World>();
        // Web answers are polled from the world's own step, so none is delivered unless frames
        // run. This is why the tests wait with FramesUntil rather than by sleeping.
        world->BeforeUpdate.Add([] { engine::Application::Web().Poll(); });
        sender = world->CreateObject("Backend")->AddComponent<FbNetwork>();
    }
    void TearDown() override {
        // The world goes first, while the installed prefs are still there for its components to
        // use. The fault count is read last so that faults logged during teardown fail the test
        // too.
        world.reset();
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    void SetHost(const std::string& host) { prefs->SetString(Services::OnlineSettings::Key("BACKEND_HOST"), host); }
    FbNetwork::Listener Keep() {
        return [this](const FbNetwork::Response& r) { answers.emplace_back(world->FrameCount(), r); };
    }
    void Frame() {
        world->Step(1.0 / 30);
        // Gives the server's threads real time to work; the step itself only advances the world's
        // clock.
        std::this_thread::sleep_for(1ms);
    }
    bool FramesUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // After 5000 frames, at least five seconds of sleeping, it is tested once more and the
        // result returned, so a lost answer fails the test instead of hanging it.
        for (int i = 0; i < 5000 && !done(); ++i) Frame();
        return done();
    }
};

}  // namespace

TEST_F(FbNetworkTest, PostsTheCommandAndArgumentsAsJsonAndHandsBackTheBody) {
    BackendServer server;
    SetHost(server.Host());
    EXPECT_EQ(FbNetwork::ExecuteCommand(), server.Host() + "/execute_dev");

    FbNetwork::Arguments data;
    data["Target"] = Qirv::Json::JsonNode::Of("Slot.Loot.2");
    data["Qty"] = Qirv::Json::JsonNode::Of(3);
    // Put in last and with another value, to show that Execute replaces the value but keeps the
    // key's place: the expected body still ends with Command.
    data["Command"] = Qirv::Json::JsonNode::Of("Old.Name");
    const int64_t sentOn = world->FrameCount();
    FbNetwork::Execute("Open.Chest", data, Keep());
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));

    const std::string expected = R"({"Target":"Slot.Loot.2","Qty":3,"Command":"Open.Chest"})";
    {
        std::lock_guard lock(server.mutex);
        EXPECT_EQ(server.method, "POST");
        EXPECT_EQ(server.path, "/execute_dev");
        EXPECT_EQ(server.contentType, "application/json");
        EXPECT_EQ(server.body, expected) << "an existing Command is overwritten in its place";
        // Only the transport's own headers besides the content type.
        for (const auto& [name, value] : server.headers) {
            // The REMOTE_ and LOCAL_ entries are added by the httplib server when it receives a
            // request; they are not sent by the client.
            const bool known = name == "Content-Type" || name == "Content-Length" || name == "Host" ||
                               name == "Accept" || name == "REMOTE_ADDR" || name == "REMOTE_PORT" ||
                               name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "Accept-Encoding";
            EXPECT_TRUE(known) << "unexpected header " << name << ": " << value;
        }
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_GT(answers[0].first, sentOn);
    EXPECT_EQ(answers[0].second, FbNetwork::Response("ok:" + expected));
    // The caller's arguments now hold the command.
    ASSERT_NE(data.find("Command"), nullptr);
    EXPECT_EQ((*data.find("Command"))->Text(), "Open.Chest");
}

TEST_F(FbNetworkTest, AnEmptyArgumentSetSendsOnlyTheCommandAndNoListenerIsFine) {
    BackendServer server;
    SetHost(server.Host() + "/");  // a trailing slash on the host is not doubled
    FbNetwork::Arguments data;
    sender->Send("Ping", data, nullptr);
    ASSERT_TRUE(FramesUntil([&] {
        // The lock lasts for this one check. Held across the frames, it would block the handler
        // that has to raise the count.
        std::lock_guard lock(server.mutex);
        return server.requests == 1;
    }));
    // The server counts the request before its reply has come back. These frames let the reply
    // reach the sender, where the null listener must do no harm.
    for (int i = 0; i < 10; ++i) Frame();
    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.path, "/execute_dev");
    EXPECT_EQ(server.body, R"({"Command":"Ping"})");
}

TEST_F(FbNetworkTest, EveryFailureReachesTheListenerAsNoAnswer) {
    BackendServer server;
    testing_support::DroppingPeer dropping;
    struct Case {
        const char* what;
        std::string host;
    };
    // One failure comes from the HTTP status and one from the transport. The 500 reply also
    // carries a JSON body, which must not reach the listener.
    const Case cases[] = {
        {"error status", server.Host("/fail")},
        {"dropped connection", dropping.Url()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the wait below would end at once on the previous case's answer.
        answers.clear();
        SetHost(c.host);
        FbNetwork::Arguments data;
        sender->Send("Claim", data, Keep());
        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers[0].second, std::nullopt);
    }
}

TEST_F(FbNetworkTest, WithoutAHostNothingIsSentAndTheFailureComesOnALaterFrame) {
    BackendServer server;
    SetHost("");
    EXPECT_EQ(FbNetwork::ExecuteCommand(), "");
    FbNetwork::Arguments data;
    const int64_t sentOn = world->FrameCount();
    sender->Send("Claim", data, Keep());
    EXPECT_TRUE(answers.empty());
    // The web queue is empty, so the failure that follows comes from the sender itself and not
    // from a request.
    EXPECT_EQ(engine::Application::Web().Pending(), 0u);
    Frame();
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_GT(answers[0].first, sentOn);
    EXPECT_EQ(answers[0].second, std::nullopt);
    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.requests, 0);
}

TEST_F(FbNetworkTest, ALaterSenderGivesWayToTheFirst) {
    EXPECT_EQ(FbNetwork::Instance(), sender);
    engine::Object* second = world->CreateObject("Backend 2");
    // The Ref is taken while the object is alive, because the raw pointer must not be used once
    // the frame has removed the object. The Ref then tests false.
    engine::Ref<engine::Object> secondRef(second);
    second->AddComponent<FbNetwork>();
    Frame();
    EXPECT_EQ(FbNetwork::Instance(), sender);
    EXPECT_FALSE(secondRef);
}

TEST(AccountInfo, WritesItsFourMembersWithTheLevelAsText) {
    AccountInfo info;
    info._level = 12;
    // Neither the editor account nor the display name shows up in the JSON: Account and Username
    // stay empty below. The integer level 12 is written as the string "12".
    info._editorAccount = "editor";
    info._displayName = "Shown";
    EXPECT_EQ(info.ToString(), R"({"Account":"","Username":"","Level":"12","ServerId":""})");
    info._googleAccount = "g-1";
    info._lastServerId = "S2";
    EXPECT_EQ(info.Account(), "g-1");
    EXPECT_EQ(Qirv::Json::JsonReader(info.ToString()).GetString("ServerId"), "S2");
}

/*
 * Drives the downloader frame by frame against a local HTTP server and checks its order, its limit
 * of five, its failures and a single task used without a queue. The server answers on other
 * threads while the test thread steps the world, and each step polls the web stack before the
 * updates. Since the time of an answer varies, tests run frames until a condition holds, within a
 * bound. Gates on the server hold answers back where a test needs downloads to stay unfinished.
 */
#include "foundation/download/Downloader.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "../../engine/net/Loopback.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/runtime/Application.h"

using namespace std::chrono_literals;
using Qirv::Download::Downloader;

namespace {

// /text/NAME answers "body of NAME"; /hold/I answers only once gate I is
// opened; /missing is a 404.
class FileServer {
public:
    // Atomic because the test thread opens gates while server threads wait on them. All start
    // closed. The number in a /hold path is used as the index, so it has to be below 16.
    std::array<std::atomic<bool>, 16> gates{};
    // Declared after the gates so that it is destroyed before them, since its handlers still read
    // them.
    testing_support::LoopbackServer loopback;

    FileServer() {
        auto& server = loopback.server;
        server.Get(R"(/text/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("body of " + req.matches[1].str(), "text/plain");
        });
        server.Get(R"(/hold/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            size_t i = std::stoul(req.matches[1].str());
            // The deadline ends the wait even if a test never opens the gate; the request is then
            // answered as usual.
            auto end = std::chrono::steady_clock::now() + 10s;
            while (!gates[i] && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
            res.set_content("held " + req.matches[1].str(), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            // The 404 carries a body on purpose, so a test can see that this text does not reach
            // the caller.
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        server.set_keep_alive_max_count(1);  // close after each answer, so stopping is quick
        loopback.Start();
    }
    // Runs before the members are destroyed, so handlers still waiting are let go first. Otherwise
    // stopping the server could have to wait for their deadline.
    ~FileServer() {
        for (auto& g : gates) g = true;
    }
    std::string Url(const std::string& path) const { return loopback.Url(path); }
};

// Records every hook and callback with the frame it came in.
class RecordingDownloader : public Downloader {
public:
    std::vector<std::string> log;

protected:
    void OnTaskBegin(const std::string& key, const std::string&) override { Note("begin " + key); }
    void OnTaskEnd(const std::string& key, const std::string&) override { Note("end " + key); }
    void OnDownloadCompleted() override { Note("completed"); }

private:
    // Gives entries such as "12 begin cards", from which a test can take the frame number and the
    // event apart at the first space.
    void Note(const std::string& what) {
        log.push_back(std::to_string(engine::World::Current().FrameCount()) + " " + what);
    }
};

struct DownloaderTest : ::testing::Test {
    // Declared before the world, so the server outlives the world and the downloader in it.
    FileServer server;
    engine::World world;
    RecordingDownloader* downloader = nullptr;
    std::map<std::string, std::optional<std::string>> received;
    int completions = 0;

    void SetUp() override {
        engine::log::ResetFaults();
        // The game's main loop polls the web stack before each frame's updates.
        world.BeforeUpdate.Add([] { engine::Application::Web().Poll(); });
        downloader = world.CreateObject("Downloader")->AddComponent<RecordingDownloader>();
        downloader->completedCallback = [this] { ++completions; };
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    // Stores an empty optional as well, so a failed download still leaves an entry and the size of
    // received is the number of keys that were answered.
    DownloaderTask::Callback Keep() {
        return [this](const std::string& key, const std::optional<std::string>& text) { received[key] = text; };
    }
    // The step advances game time without waiting, so the short sleep gives the server threads
    // real time to answer.
    void Frame() {
        world.Step(1.0 / 30);
        std::this_thread::sleep_for(1ms);
    }
    // Gives up after 5000 frames, so a download that hangs fails the test instead of blocking it.
    // The condition is called once more for the result and must still hold then.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) Frame();
        return done();
    }
};

}  // namespace

TEST_F(DownloaderTest, AnEmptyQueueCompletesAtOnce) {
    // With nothing queued, completion is reported inside this call, before any frame. The frames
    // after it show that it is not reported twice.
    downloader->StartDownload();
    EXPECT_EQ(completions, 1);
    Frame();
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(downloader->TotalCount(), 0);
    EXPECT_EQ(downloader->DownloadedCount(), 0);
    EXPECT_FALSE(downloader->IsDownloading());
}

TEST_F(DownloaderTest, ATaskReportsBeginProgressAndEndThenTheQueueCompletes) {
    int begins = 0, progress = 0, ends = 0;
    downloader->taskBeginCallback = [&] { ++begins; };
    downloader->taskDownloadingCallback = [&] { ++progress; };
    // The finished count has already gone up when this runs, so it matches ends: 1 of 2, then 2 of
    // 2. Both counts return to 0 once the queue has completed.
    downloader->taskEndCallback = [&] {
        ++ends;
        EXPECT_EQ(downloader->TotalCount(), 2);
        EXPECT_EQ(downloader->DownloadedCount(), ends);
    };
    downloader->AddUrl("cards", server.Url("/text/cards"), Keep());
    downloader->AddUrl("stages", server.Url("/text/stages"), Keep());
    EXPECT_EQ(downloader->TotalCount(), 2);
    downloader->StartDownload();
    downloader->StartDownload();  // already running: no second routine
    ASSERT_TRUE(FramesUntil([&] { return completions > 0; }));
    // Gives a wrongly started second routine time to report completion again.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(received["cards"], std::optional<std::string>("body of cards")) << "keyed by the caller's name";
    EXPECT_EQ(received["stages"], std::optional<std::string>("body of stages"));
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(ends, 2);
    EXPECT_GE(progress, 4) << "at least the first and last frame of each";
    EXPECT_EQ(downloader->TotalCount(), 0);
    EXPECT_EQ(downloader->DownloadedCount(), 0);
    EXPECT_TRUE(downloader->AllTasks().empty());

    // One task starts per frame, and ends in a later frame than it began.
    ASSERT_EQ(downloader->log.size(), 5u);
    // Number parsing stops at the space, so "12 begin cards" gives 12.
    auto frameOf = [&](size_t i) { return std::stoll(downloader->log[i]); };
    EXPECT_EQ(downloader->log[0].substr(downloader->log[0].find(' ')), " begin cards");
    EXPECT_EQ(downloader->log[1].substr(downloader->log[1].find(' ')), " begin stages");
    EXPECT_EQ(frameOf(1), frameOf(0) + 1);
    EXPECT_EQ(downloader->log.back().substr(downloader->log.back().find(' ')), " completed");
}

TEST_F(DownloaderTest, AtMostFiveRunAtOnce) {
    for (int i = 0; i < 10; ++i)
        downloader->AddUrl(std::to_string(i), server.Url("/hold/" + std::to_string(i)), Keep());
    downloader->StartDownload();
    // The first task starts within StartDownload and one more in each frame, so four frames bring
    // the running count to five.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(downloader->DownloadingTasks().size(), 5u);
    EXPECT_EQ(downloader->WaitingTasks().size(), 5u);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(downloader->DownloadingTasks().size(), 5u) << "none has finished, so none more starts";

    server.gates[2] = true;
    ASSERT_TRUE(FramesUntil([&] { return received.count("2") > 0; }));
    EXPECT_EQ(downloader->DownloadingTasks().size(), 4u);
    EXPECT_EQ(downloader->WaitingTasks().size(), 5u) << "the sixth starts in a later frame";
    Frame();
    EXPECT_EQ(downloader->DownloadingTasks().size(), 5u);
    // Tasks start in the order they were added: 0 to 4 ran first, the place freed by 2 went to 5,
    // and 6 is now next.
    EXPECT_EQ(downloader->WaitingTasks().front()->Key(), "6");

    for (auto& g : server.gates) g = true;
    ASSERT_TRUE(FramesUntil([&] { return completions > 0; }));
    EXPECT_EQ(received.size(), 10u);
    EXPECT_EQ(received["9"], std::optional<std::string>("held 9"));
}

TEST_F(DownloaderTest, FailedDownloadsEndWithoutText) {
    testing_support::DroppingPeer peer;
    std::vector<std::pair<std::string, bool>> ended;
    downloader->taskEndCallback = [&] {
        // A finished task is still in the running list when this callback comes, which is where
        // its outcome can be read.
        for (auto& t : downloader->DownloadingTasks())
            if (t->DownloadStatus() == DownloaderTask::Status::Done) ended.emplace_back(t->Key(), t->Failed());
    };
    downloader->AddUrl("missing", server.Url("/missing"), Keep());
    downloader->AddUrl("dropped", peer.Url("/file"), Keep());
    // Nothing is expected to listen on this port, so the connection itself fails, whereas /missing
    // does get an answer.
    downloader->AddUrl("refused", "http://127.0.0.1:1/none", Keep());
    downloader->AddUrl("good", server.Url("/text/good"), Keep());
    downloader->StartDownload();
    int totalAtEnd = -1, doneAtEnd = -1;
    // Replaces the fixture's callback, so it has to count completions itself or the wait below
    // would not end early. It takes the counts here because they are cleared once the queue has
    // completed.
    downloader->completedCallback = [&] {
        totalAtEnd = downloader->TotalCount();
        doneAtEnd = downloader->DownloadedCount();
        ++completions;
    };
    ASSERT_TRUE(FramesUntil([&] { return completions > 0; }));
    EXPECT_EQ(totalAtEnd, 4);
    EXPECT_EQ(doneAtEnd, 4) << "a failed task still counts as finished";
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received["missing"], std::nullopt) << "the error page is not handed over as data";
    EXPECT_EQ(received["dropped"], std::nullopt);
    EXPECT_EQ(received["refused"], std::nullopt);
    EXPECT_EQ(received["good"], std::optional<std::string>("body of good"));
    std::map<std::string, bool> failed(ended.begin(), ended.end());
    EXPECT_TRUE(failed["missing"]);
    EXPECT_TRUE(failed["dropped"]);
    EXPECT_FALSE(failed["good"]);
}

// Uses a task without a downloader, so the test does the downloader's part: it advances the task
// each frame and calls the callback when the task is done.
TEST_F(DownloaderTest, ARetargetedTaskFetchesItsNewAddressForItsNewCaller) {
    bool oldCalled = false;
    DownloaderTask task("old", server.Url("/text/old"),
                        [&](const std::string&, const std::optional<std::string>&) { oldCalled = true; });
    task.SetUrl("cards", server.Url("/text/cards"), Keep());
    EXPECT_EQ(task.Key(), "cards");
    EXPECT_EQ(task.Url(), server.Url("/text/cards"));
    // Calling Proccess is what moves the task along, so the condition does the work as well as the
    // check. It keeps returning Done after the end.
    ASSERT_TRUE(FramesUntil([&] { return task.Proccess() == DownloaderTask::Status::Done; }));
    ASSERT_TRUE(task.GetCallback());
    EXPECT_EQ(task.Text(), "body of cards");
    task.GetCallback()(task.Key(), task.Text());
    EXPECT_EQ(received["cards"], std::optional<std::string>("body of cards"));
    EXPECT_FALSE(oldCalled);
}

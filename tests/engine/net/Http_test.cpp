/*
 * Checks the HTTP client against a real server on the loopback address and against a bare socket
 * that the tests control by hand. Requests return at once, and their callbacks run from Poll on
 * the test thread, so each test keeps polling until its result is in. The routes of the fixture
 * give a success, an error status, slow and unannounced bodies, and good and bad redirects; the
 * bare socket covers dropped connections, timeouts, refused schemes and cancelling.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "Loopback.h"

using engine::Http;
using engine::HttpOptions;
using engine::HttpResponse;
using namespace std::chrono_literals;

namespace {

// Polls as the main loop would until `done` holds or time runs out.
bool pollUntil(Http& http, const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    // The steady clock is not moved by changes to the system time, so the limit holds.
    auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock and before polling, so one that already holds
    // returns true without a Poll.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        http.Poll();
        // Gives the server's threads time to run instead of spinning.
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Sends through `send` and polls until its result arrives.
HttpResponse await(Http& http, const std::function<void(Http::Done)>& send) {
    std::optional<HttpResponse> result;
    send([&](const HttpResponse& r) { result = r; });
    // A fatal assertion cannot be used in a function that returns a value, so a timeout is
    // recorded here and a default response is returned below.
    EXPECT_TRUE(pollUntil(http, [&] { return result.has_value(); }));
    return result.value_or(HttpResponse{});
}

// A bare listening socket: it never answers, and tells whether anyone
// connected to it.
class SilentPort {
public:
    // The port is filled in by the call. Non-blocking mode lets Accept return at once when nobody
    // has connected.
    SilentPort() { _fd = testing_support::ListenOnLoopback(port, SOCK_STREAM | SOCK_NONBLOCK); }
    ~SilentPort() {
        for (int c : _clients) ::close(c);
        ::close(_fd);
    }
    /// Takes a waiting connection, if there is one.
    int Accept() {
        // The system completes connections to a listening socket on its own, so a client can
        // connect and send before this call. A negative result means that none is waiting.
        int c = ::accept(_fd, nullptr, nullptr);
        // Kept so that the connection stays open, and silent, until the destructor closes it.
        if (c >= 0) _clients.push_back(c);
        return c;
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
    int port = 0;

private:
    int _fd = -1;
    std::vector<int> _clients;
};

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Post("/api/submit", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test reads the same request on its
            // own, so both sides take the lock.
            std::lock_guard lock(mutex);
            received = req;
            res.status = 201;
            res.set_header("X-Reply", "yes");
            res.set_content("stored", "text/plain");
        });
        server.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("it broke", "text/plain");
        });
        server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Sent in slices with pauses, so the download is seen in parts.
            res.set_content_provider(kBigSize, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // Slices of 65,536 bytes, the last one cut to what is
                                         // left: 15 full slices make 983,040 bytes and a 16th
                                         // brings the last 16,960.
                                         std::string slice(std::min<size_t>(64 * 1024, kBigSize - offset), 'v');
                                         std::this_thread::sleep_for(5ms);
                                         sink.write(slice.data(), slice.size());
                                         return true;
                                     });
        });
        server.server.Get("/streamed", [](const httplib::Request&, httplib::Response& res) {
            // No length announced: the limit must be enforced as bytes arrive.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // The offset counts the bytes sent so far, so ten slices of 10,000 go out before
                // the body is ended.
                if (offset >= 100'000) {
                    sink.done();
                    return true;
                }
                std::string slice(10'000, 's');
                sink.write(slice.data(), slice.size());
                return true;
            });
        });
        server.server.Get(
            "/old", [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(server.Url("/new")); });
        server.server.Get("/new", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Final", "1");
            res.set_content("moved here", "text/plain");
        });
        server.server.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
            // Redirects to itself without end, so only the client's own limit on redirects can
            // finish the request.
            res.set_redirect(server.Url("/loop"));
        });
        server.server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            // Leads from http to a local file, which the client must refuse even though the first
            // address was acceptable.
            res.set_redirect("file:///etc/hostname");
        });
        // Comes last, so the routes are in place before the first request can arrive.
        server.Start();
    }

    static constexpr size_t kBigSize = 1'000'000;
    testing_support::LoopbackServer server;
    std::mutex mutex;
    httplib::Request received;
    // Declared last and so destroyed first: the client goes before the server it talks to.
    Http http;
};

}  // namespace

TEST_F(HttpTest, PostDeliversPathHeadersAndBodyExactly) {
    // The length is given because the text holds a zero byte after its 13 bytes of JSON, where a
    // plain conversion would stop. The 24 bytes are 13 + 3 + 7 and the literal's closing zero.
    const std::string body("{\"score\": 12}\0\x01\xff binary", 24);
    HttpResponse r = await(http, [&](Http::Done done) {
        // The %20 must be sent as it stands; escaping its percent sign again would make the server
        // read "a%20b" and not "a b".
        http.Post(server.Url("/api/submit?season=2&name=a%20b"),
                  {{"Content-Type", "application/json"}, {"X-Token", "abc 123"}}, body, std::move(done));
    });
    EXPECT_TRUE(r.success) << r.error;
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, "stored");
    // The server sent "X-Reply", so the lookup must ignore case.
    EXPECT_EQ(r.Header("x-reply"), "yes");
    EXPECT_TRUE(r.error.empty());

    std::lock_guard lock(mutex);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/api/submit");
    EXPECT_EQ(received.get_param_value("season"), "2");
    EXPECT_EQ(received.get_param_value("name"), "a b");
    EXPECT_EQ(received.get_header_value("X-Token"), "abc 123");
    EXPECT_EQ(received.get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(received.body, body);
}

TEST_F(HttpTest, ErrorStatusIsAFailureWithItsStatusAndBody) {
    HttpResponse r = await(http, [&](Http::Done done) { http.Get(server.Url("/broken"), std::move(done)); });
    EXPECT_FALSE(r.success);
    // A failure by status keeps what the server said, so a caller can still read the code and the
    // body.
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, "it broke");
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, ProgressRisesToOne) {
    std::vector<float> seen;
    HttpResponse r = await(http, [&](Http::Done done) {
        http.Get(server.Url("/big"), std::move(done), [&](float p) { seen.push_back(p); });
    });
    ASSERT_TRUE(r.success) << r.error;
    EXPECT_EQ(r.body.size(), kBigSize);
    // Fatal, because front() and back() below need a vector that is not empty. Three reports also
    // show that progress came during the download.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_GT(seen.front(), 0.0f);
    EXPECT_LT(seen.front(), 1.0f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Being sorted still allows equal neighbours; with this check the values rise strictly.
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a share reported twice";
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(HttpTest, RedirectsAreFollowedWithinLimitsAndSchemes) {
    HttpResponse moved = await(http, [&](Http::Done done) { http.Get(server.Url("/old"), std::move(done)); });
    EXPECT_TRUE(moved.success) << moved.error;
    EXPECT_EQ(moved.body, "moved here");
    EXPECT_EQ(moved.Header("X-Final"), "1");
    EXPECT_EQ(moved.Header("Location"), "");  // only the final response's headers

    for (const char* path : {"/loop", "/to-file"}) {
        HttpResponse r = await(http, [&](Http::Done done) { http.Get(server.Url(path), std::move(done)); });
        EXPECT_FALSE(r.success) << path;
        EXPECT_FALSE(r.error.empty()) << path;
        // Unlike an error status, a redirect that cannot be followed leaves no body.
        EXPECT_TRUE(r.body.empty()) << path;
    }
}

TEST_F(HttpTest, OversizedResponseIsAborted) {
    HttpOptions small;
    // Below both bodies, 1,000,000 bytes with a known length and 100,000 without one, so the limit
    // is tested both ways.
    small.maxResponseBytes = 50'000;
    for (const char* path : {"/big", "/streamed"}) {
        HttpResponse r = await(http, [&](Http::Done done) { http.Get(server.Url(path), std::move(done), {}, small); });
        EXPECT_FALSE(r.success) << path;
        EXPECT_NE(r.error.find("larger"), std::string::npos) << path << ": " << r.error;
        EXPECT_TRUE(r.body.empty());
    }
}

TEST(Http, DroppedConnectionIsAFailure) {
    SilentPort peer;
    Http http;
    std::optional<HttpResponse> result;
    http.Get("http://" + peer.Address() + "/file", [&](const HttpResponse& r) { result = r; });
    // Once the request is in, answer with a promise of 100 bytes, send 5
    // and hang up. The socket is non-blocking: the test thread also polls.
    int client = -1;
    // Headers may arrive in several pieces, so they are gathered until the blank line that ends
    // them.
    std::string request;
    bool answered = false;
    ASSERT_TRUE(pollUntil(http, [&] {
        if (client < 0) client = peer.Accept();
        if (client >= 0 && !answered) {
            char buffer[4096];
            // The flag keeps this one call from blocking. A wait here would also stop the polling
            // that makes the client send.
            ssize_t n = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) request.append(buffer, size_t(n));
            if (request.find("\r\n\r\n") != std::string::npos) {
                const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort";
                // One less than the array's size leaves out the closing zero, so that exactly the
                // 5 bytes of "short" follow the headers.
                EXPECT_EQ(::send(client, reply, sizeof reply - 1, 0), ssize_t(sizeof reply - 1));
                ::shutdown(client, SHUT_RDWR);
                answered = true;
            }
        }
        return result.has_value();
    }));
    EXPECT_FALSE(result->success);
    // The status line did arrive, so 200 is reported, but it does not make the request a success,
    // and the 5 bytes received are not handed over.
    EXPECT_EQ(result->status, 200);
    EXPECT_FALSE(result->error.empty());
    EXPECT_TRUE(result->body.empty());
}

TEST(Http, SilentServerTimesOut) {
    SilentPort peer;
    Http http;
    HttpOptions quick;
    quick.totalTimeout = 300ms;
    auto start = std::chrono::steady_clock::now();
    HttpResponse r =
        await(http, [&](Http::Done done) { http.Get("http://" + peer.Address() + "/", std::move(done), {}, quick); });
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.status, 0);
    // Leaves out the first letter so that either case of it matches.
    EXPECT_NE(r.error.find("imed out"), std::string::npos) << r.error;
    // A little under the 300 ms asked for, to allow for timer rounding. The upper bound stays well
    // below the 10 s at which polling gives up, so the client's own timeout must have ended the
    // request.
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 5s);
}

TEST(Http, OtherSchemesAreRefusedWithoutConnecting) {
    SilentPort peer;
    Http http;
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/hostname", "ftp://" + peer.Address() + "/x",
                                  "gopher://" + peer.Address() + "/", "dict://" + peer.Address() + "/d",
                                  "telnet://" + peer.Address(), "http:/" + peer.Address(), std::string()}) {
        std::optional<HttpResponse> result;
        http.Get(url, [&](const HttpResponse& r) { result = r; });
        // A refusal known at once is still delivered only from Poll, so a caller's callback does
        // not run inside Get.
        EXPECT_FALSE(result.has_value()) << "delivered before a Poll: " << url;
        ASSERT_TRUE(pollUntil(http, [&] { return result.has_value(); })) << url;
        EXPECT_FALSE(result->success) << url;
        EXPECT_EQ(result->status, 0);
        EXPECT_TRUE(result->body.empty()) << url;
        EXPECT_FALSE(result->error.empty());
    }
    // Gives a connection that was begun late time to show up before the check that none exists.
    std::this_thread::sleep_for(50ms);
    EXPECT_LT(peer.Accept(), 0) << "something connected";
}

TEST(Http, CancelledRequestNeverReports) {
    SilentPort peer;
    Http http;
    bool called = false;
    Http::Id id = http.Get("http://" + peer.Address() + "/", [&](const HttpResponse&) { called = true; });
    Http::Id refused = http.Get("file:///x", [&](const HttpResponse&) { called = true; });
    for (int i = 0; i < 20; ++i) http.Poll();
    // The refused request has reported during these polls, so only the one to the silent server is
    // left.
    EXPECT_EQ(http.Pending(), 1u);
    EXPECT_TRUE(http.Cancel(id));
    // The first call removed the request, so a second finds nothing to cancel.
    EXPECT_FALSE(http.Cancel(id));
    EXPECT_FALSE(http.Cancel(refused));  // already delivered
    // The refused request set this when it reported; it is cleared so that the last check sees
    // only the cancelled ones.
    called = false;
    Http::Id again = http.Get("ftp://x/", [&](const HttpResponse&) { called = true; });
    // Cancelled before any Poll, so the failure waiting to be delivered must be dropped as well.
    EXPECT_TRUE(http.Cancel(again));
    for (int i = 0; i < 20; ++i) http.Poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(http.Pending(), 0u);
}

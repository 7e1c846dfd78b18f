#pragma once
// Web requests, driven from the main loop: no threads of the game's own.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Limits of one request. The defaults suit the game's small exchanges.
struct HttpOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    /// The whole exchange, connection included.
    std::chrono::milliseconds totalTimeout{60'000};
    /// A response body larger than this ends the request as a failure.
    size_t maxResponseBytes = 32u << 20u;
    int maxRedirects = 5;
};

/// The outcome of a request.
struct HttpResponse {
    /// True when the exchange completed and the status is 2xx. A complete
    /// exchange with another status is a failure with `status` set; a
    /// failure of the transfer itself leaves `status` at what arrived, or 0.
    bool success = false;
    int status = 0;
    /// The body as received; empty when the transfer failed.
    std::string body;
    /// The headers of the final response (after redirects), in order.
    HttpHeaders headers;
    /// Why it failed; empty on success.
    std::string error;

    /// The first header of that name (any case), or empty.
    std::string Header(std::string_view name) const;
};

/// Sends HTTP and HTTPS requests and delivers their results. The game keeps
/// one for its run; tests make their own. Nothing happens between calls to
/// Poll(), which the main loop makes once a frame: it moves every transfer
/// along and then calls the callbacks of those that ended, always on a
/// later Poll than the one that sent them. Only http:// and https:// are
/// spoken (also across redirects); certificates are verified. Destroying
/// it drops pending requests without calling their callbacks.
class Http {
public:
    using Id = uint64_t;
    using Done = std::function<void(const HttpResponse&)>;
    /// Receives the downloaded share, from 0 to 1, rising; 1 on success.
    using Progress = std::function<void(float)>;

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    Id Get(std::string url, Done done, Progress progress = {}, HttpOptions options = {});
    Id Post(std::string url, HttpHeaders headers, std::string body, Done done, HttpOptions options = {});

    /// Ends a request; its callbacks are not called. False when it had
    /// already ended or never existed.
    bool Cancel(Id id);

    /// Moves transfers along and delivers what ended.
    void Poll();

    /// Requests sent and not yet delivered.
    size_t Pending() const;

private:
    struct Request;

    Id Start(std::string method, std::string url, HttpHeaders headers, std::string body, Done done, Progress progress,
             HttpOptions options);
    void Finish(Request& request, int transferResult);

    void* _multi = nullptr;
    Id _nextId = 1;
    std::map<Id, std::unique_ptr<Request>> _requests;
};

}  // namespace engine

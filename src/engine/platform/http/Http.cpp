// The web requests of engine/net/Http.h, over libcurl's multi interface.
// This is the one place in the game that sees curl.

#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "http";

// Changes ASCII letters only, so the result does not vary with the locale as tolower's can.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The size test is strict, so a scheme with nothing after it is refused.
bool webScheme(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        return url.size() > scheme.size() && equalNoCase(url.substr(0, scheme.size()), scheme);
    };
    return starts("http://") || starts("https://");
}

// The result is a view into the caller's text and must be copied if it is to outlast it, as
// OnHeader does.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// Names match in any ASCII case. The first of several equal headers wins, and a missing header
// looks the same as one with an empty value.
std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalNoCase(key, name)) return value;
    }
    return {};
}

// One transfer, from Start until its result is delivered or it is cancelled. curl holds raw
// pointers to this object, its error buffer and its body, so it must stay at one address while a
// transfer is attached.
struct Http::Request {
    Id id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string url;
    std::string body;
    HttpOptions options;
    Done done;
    Progress progress;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    float received = 0;  // share downloaded, written by curl's callback
    float reported = 0;  // share last handed to `progress`
    bool tooLarge = false;
    bool ended = false;

    // Can be called again, as each pointer is nulled once freed. The easy handle leaves the multi
    // handle before it is cleaned up, and the header list goes last because the transfer refers to
    // it until then.
    void Release(CURLM* multi) {
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (headerList) {
            curl_slist_free_all(headerList);
            headerList = nullptr;
        }
    }

    // Called once per piece of the body. The size is checked before appending, so the body stays
    // within the limit: with 90 of 100 bytes held, a piece of 10 is kept and a piece of 11 is
    // refused whole.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* r = static_cast<Request*>(self);
        size_t n = size * count;
        if (r->response.body.size() + n > r->options.maxResponseBytes) {
            r->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        r->response.body.append(data, n);
        return n;
    }

    // curl passes one header line per call, line ending included and with no terminating null,
    // hence the view with an explicit length.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* r = static_cast<Request*>(self);
        size_t n = size * count;
        std::string_view line(data, n);
        if (line.starts_with("HTTP/")) {
            r->response.headers.clear();  // a new response: a redirect was followed
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // Only the first colon splits the line, so "Time: 10:30" gives "Time" and "10:30".
            r->response.headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                             std::string(trim(line.substr(colon + 1))));
        }
        return n;
    }

    // Only records the share. Poll passes it on later, so the caller's progress function does not
    // run inside curl.
    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* r = static_cast<Request*>(self);
        // The total is zero while the size is unknown; such a download shows no share until Poll's
        // final 1.
        if (total > 0) {
            float share = std::clamp(float(double(now) / double(total)), 0.0f, 1.0f);
            // Keeps the share from falling when curl starts counting again, as after a redirect.
            r->received = std::max(r->received, share);
        }
        return 0;
    }
};

Http::Http() {
    // curl's global setup serves the whole process, so it runs once however many Http objects are
    // made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
}

Http::~Http() {
    // The easy handles must be detached before the multi handle is cleaned up. Requests still
    // pending are dropped without their done callback.
    for (auto& [id, request] : _requests) request->Release(_multi);
    _requests.clear();
    curl_multi_cleanup(_multi);
}

Http::Id Http::Get(std::string url, Done done, Progress progress, HttpOptions options) {
    return Start("GET", std::move(url), {}, {}, std::move(done), std::move(progress), options);
}

Http::Id Http::Post(std::string url, HttpHeaders headers, std::string body, Done done, HttpOptions options) {
    return Start("POST", std::move(url), std::move(headers), std::move(body), std::move(done), {}, options);
}

// Files the request before any step that can fail. A failure is then just a request already marked
// ended, and its done callback runs from Poll, after the caller has been given the id.
Http::Id Http::Start(std::string method, std::string url, HttpHeaders headers, std::string body, Done done,
                     Progress progress, HttpOptions options) {
    auto request = std::make_unique<Request>();
    Request& r = *request;
    r.id = _nextId++;
    r.url = std::move(url);
    r.body = std::move(body);
    r.options = options;
    r.done = std::move(done);
    r.progress = std::move(progress);
    // The map takes over the pointer, not the object, so r remains valid below.
    _requests.emplace(r.id, std::move(request));

    // Refused before curl sees it, so no connection of any kind is made.
    if (!webScheme(r.url)) {
        r.response.error = "only http and https addresses are allowed";
        r.ended = true;
        return r.id;
    }
    r.easy = curl_easy_init();
    if (!r.easy) {
        r.response.error = "cannot start a transfer";
        r.ended = true;
        return r.id;
    }
    CURL* e = r.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Lets Poll get from a finished curl handle back to its request.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorText);
    // Stops curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // The scheme test above sees only the first address; this holds redirects to the same two
    // schemes.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(std::max(options.maxRedirects, 0)));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(options.totalTimeout.count()));
    // Stops a transfer whose announced size is too big; OnBody applies the same limit to the bytes
    // that really arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Request::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Request::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &r);
    // curl leaves the progress callback off unless this is set to zero.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Request::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &r);
    if (method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets the body contain null bytes. curl does not copy what POSTFIELDS
        // points to, so r.body must stay unchanged until Release.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        // Sends the body at once instead of waiting on a 100-continue.
        r.headerList = curl_slist_append(r.headerList, "Expect:");
    }
    for (const auto& [name, value] : headers) {
        std::string line = name + ": " + value;
        // The list keeps its own copy of the text, so the local line may go away.
        r.headerList = curl_slist_append(r.headerList, line.c_str());
    }
    if (r.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, r.headerList);

    if (curl_multi_add_handle(_multi, e) != CURLM_OK) {
        r.Release(_multi);
        r.response.error = "cannot start a transfer";
        r.ended = true;
    }
    return r.id;
}

// Turns curl's result into the response and frees the handles. The status is read first because it
// comes from the easy handle. No callback runs here; setting ended makes the later loop in Poll
// deliver the result.
void Http::Finish(Request& r, int transferResult) {
    auto result = static_cast<CURLcode>(transferResult);
    long status = 0;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
    r.response.status = int(status);
    if (result == CURLE_OK) {
        // curl reports OK for any completed exchange, so a 404 arrives here: success is false, the
        // error is "status 404" and the body is kept.
        r.response.success = status >= 200 && status < 300;
        if (!r.response.success) r.response.error = fmt::format("status {}", status);
    } else if (r.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        // When OnBody refuses a piece, curl reports only a write error; the tooLarge flag is what
        // identifies the real reason.
        r.response.error = fmt::format("the response is larger than {} bytes", r.options.maxResponseBytes);
    } else {
        // curl does not fill the error buffer for every failure, so its general text for the code
        // stands in.
        r.response.error = r.errorText[0] ? r.errorText : curl_easy_strerror(result);
    }
    // A cut-short body is not one the caller should ever act on.
    if (result != CURLE_OK) r.response.body.clear();
    r.Release(_multi);
    r.ended = true;
}

void Http::Poll() {
    int running = 0;
    // Does what can be done now without waiting, so transfers advance only as often as Poll is
    // called.
    curl_multi_perform(_multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(_multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Request* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
        // Finish frees the easy handle, which also invalidates msg, so msg must not be read after
        // this call.
        if (r) Finish(*r, msg->data.result);
    }

    // Callbacks may send or cancel requests; walk a snapshot of the ids so
    // that what they send waits for the next Poll.
    std::vector<Id> ids;
    ids.reserve(_requests.size());
    for (const auto& [id, request] : _requests) ids.push_back(id);
    for (Id id : ids) {
        // Looked up afresh by id, because a callback earlier in this loop may have cancelled the
        // request.
        auto it = _requests.find(id);
        if (it == _requests.end()) continue;
        Request& r = *it->second;
        if (!r.ended) {
            if (r.progress && r.received > r.reported) {
                r.reported = r.received;
                Guarded("http progress", [&] { r.progress(r.reported); });
            }
            continue;
        }
        // Taken out of the map before its callbacks run: Pending no longer counts it and Cancel
        // returns false for its id, while the request itself lives until both callbacks are done.
        std::unique_ptr<Request> owned = std::move(it->second);
        _requests.erase(it);
        // Gives a successful download a closing 1 if the last report was lower, say 0.8, or if the
        // size was never known.
        if (owned->response.success && owned->progress && owned->reported < 1) {
            Guarded("http progress", [&] { owned->progress(1.0f); });
        }
        if (owned->done) Guarded("http", [&] { owned->done(owned->response); });
    }
}

// Neither callback runs for a cancelled request. The result is false for an id that is unknown,
// already delivered or being delivered now.
bool Http::Cancel(Id id) {
    auto it = _requests.find(id);
    if (it == _requests.end()) return false;
    it->second->Release(_multi);
    _requests.erase(it);
    return true;
}

size_t Http::Pending() const { return _requests.size(); }

}  // namespace engine

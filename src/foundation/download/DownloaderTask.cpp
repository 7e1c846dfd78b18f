/*
 * Drives one web request by polling: the web stack's callbacks write into a shared Exchange, and
 * Proccess copies from it into the task's own fields. The status, text and error therefore change
 * only inside a Proccess call.
 */
#include "foundation/download/DownloaderTask.h"

#include "engine/runtime/Application.h"

DownloaderTask::DownloaderTask(std::string key, std::string url, Callback callback)
    : _key(std::move(key)), _url(std::move(url)), _callback(std::move(callback)) {}

DownloaderTask::~DownloaderTask() {
    // Only a request that was sent and has not finished is cancelled.
    if (_www && _exchange && !_exchange->finished) engine::Application::Web().Cancel(*_www);
}

// Once the request has been sent, a new url is not fetched, though the new key and callback are
// the ones reported.
void DownloaderTask::SetUrl(std::string key, std::string url, Callback callback) {
    _key = std::move(key);
    _url = std::move(url);
    _callback = std::move(callback);
}

DownloaderTask::Status DownloaderTask::Proccess() {
    if (!_www) {
        _exchange = std::make_shared<Exchange>();
        // The callbacks hold a weak pointer, so a report that comes after the task has gone finds
        // nothing and is dropped.
        std::weak_ptr<Exchange> weak = _exchange;
        _www = engine::Application::Web().Get(
            _url,
            [weak](const engine::HttpResponse& r) {
                if (auto x = weak.lock()) {
                    x->response = r;
                    x->finished = true;
                }
            },
            [weak](float p) {
                if (auto x = weak.lock()) x->progress = p;
            });
        _status = Status::Start;
        return _status;
    }
    if (_exchange->finished) {
        _progress = 1;
        const engine::HttpResponse& r = _exchange->response;
        _failed = !r.success;
        _result = _failed ? std::string() : r.body;
        // Without an error text from the transfer, the code is used, such as "status 404".
        _error = _failed ? (r.error.empty() ? "status " + std::to_string(r.status) : r.error) : std::string();
        _status = Status::Done;
        return _status;
    }
    _progress = _exchange->progress;
    _status = Status::Running;
    return _status;
}

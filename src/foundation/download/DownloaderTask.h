#pragma once
// DownloaderTask: one URL to fetch as text, advanced a step at a time by
// its downloader. A request that fails still ends the task (Done), but the
// task is marked failed and its callback is handed no text.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/Http.h"

class DownloaderTask {
public:
    enum class Status { None = 0, Start = 1, Running = 2, Done = 3 };
    /// Receives the caller's key and the downloaded text; no text when the download failed.
    using Callback = std::function<void(const std::string& key, const std::optional<std::string>& text)>;

    DownloaderTask() = default;
    DownloaderTask(std::string key, std::string url, Callback callback);
    ~DownloaderTask();
    DownloaderTask(const DownloaderTask&) = delete;
    DownloaderTask& operator=(const DownloaderTask&) = delete;

    void SetUrl(std::string key, std::string url, Callback callback);

    /// Sends the request on the first call, then follows it; returns the new status.
    Status Proccess();

    const std::string& Key() const { return _key; }
    const std::string& Url() const { return _url; }
    const Callback& GetCallback() const { return _callback; }
    float Progress() const { return _progress; }
    Status DownloadStatus() const { return _status; }
    /// The downloaded text; "" until done, and "" for a failed download.
    const std::string& Text() const { return _result; }
    /// Done, but without a usable response (an error status or a broken transfer).
    bool Failed() const { return _failed; }
    /// Why it failed; empty otherwise.
    const std::string& Error() const { return _error; }

private:
    // What the web stack reports; shared so that a late report finds it
    // even if the task has gone.
    struct Exchange {
        bool finished = false;
        float progress = 0;
        engine::HttpResponse response;
    };

    std::string _key;
    std::string _url;
    Callback _callback;
    float _progress = 0;
    std::optional<engine::Http::Id> _www;
    std::shared_ptr<Exchange> _exchange;
    std::string _result;
    Status _status = Status::None;
    bool _failed = false;
    std::string _error;
};

#pragma once
// Downloader: fetches a queue of URLs as text, a few at a time (at most
// limitDownload at once, one more started each frame), and reports each
// task's start, progress and end through overridable hooks and plain
// callbacks, then the end of the whole queue. Subclasses (the master-data
// update) override the hooks. The routine stops with the component.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/download/DownloaderTask.h"

namespace Qirv::Download {

class Downloader : public engine::Component {
public:
    static void Describe(engine::Fields<Downloader>& f);

    std::function<void()> taskBeginCallback;
    std::function<void()> taskDownloadingCallback;
    std::function<void()> taskEndCallback;
    std::function<void()> completedCallback;

    /// Tasks queued since the last completion.
    int TotalCount() const { return _totalCount; }
    int DownloadedCount() const { return _downloadedCount; }
    bool IsDownloading() const { return _downloading; }
    int LimitDownload() const { return _limitDownload; }
    void SetLimitDownload(int limit) { _limitDownload = limit; }

    void AddUrl(std::string key, std::string url, DownloaderTask::Callback callback);
    /// Starts working through the queue; while it runs, this does nothing
    /// (tasks added meanwhile are picked up).
    void StartDownload();

    const std::vector<std::shared_ptr<DownloaderTask>>& WaitingTasks() const { return _waitingTasks; }
    const std::vector<std::shared_ptr<DownloaderTask>>& DownloadingTasks() const { return _downloadingTasks; }
    const std::vector<std::shared_ptr<DownloaderTask>>& AllTasks() const { return _allTasks; }

protected:
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnTaskBegin(const std::string& /*key*/, const std::string& /*url*/) {}
    virtual void OnTaskDownloading(float /*progress*/) {}
    virtual void OnTaskEnd(const std::string& /*key*/, const std::string& /*url*/) {}
    virtual void OnDownloadCompleted() {}
    /// The routine that works through the queue.
    virtual engine::Routine DoDownload();

private:
    std::vector<std::shared_ptr<DownloaderTask>> _waitingTasks;
    std::vector<std::shared_ptr<DownloaderTask>> _downloadingTasks;
    std::vector<std::shared_ptr<DownloaderTask>> _allTasks;
    int _totalCount = 0;
    int _downloadedCount = 0;
    int _limitDownload = 5;
    bool _downloading = false;
};

}  // namespace Qirv::Download

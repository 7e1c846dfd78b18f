/*
 * Works through a queue of tasks in one routine that makes a pass over the running tasks each
 * frame. A task goes from the waiting list to the downloading list and is dropped from there when
 * done, while _allTasks keeps it until the whole queue has ended. In each pass the overridable
 * hook runs before the matching plain callback.
 */
#include "foundation/download/Downloader.h"

#include <algorithm>

namespace Qirv::Download {

void Downloader::Describe(engine::Fields<Downloader>& f) {
    f.Base<engine::Component>();
    f.Add("limitDownload", &Downloader::_limitDownload);
}

void Downloader::AddUrl(std::string key, std::string url, DownloaderTask::Callback callback) {
    auto task = std::make_shared<DownloaderTask>(std::move(key), std::move(url), std::move(callback));
    // Both lists share the one task, so it outlives its removal from the working lists.
    _waitingTasks.push_back(task);
    _allTasks.push_back(task);
    _totalCount = int(_allTasks.size());
}

void Downloader::StartDownload() {
    if (_downloading) return;
    StartRoutine(DoDownload());
}

engine::Routine Downloader::DoDownload() {
    using Status = DownloaderTask::Status;
    // With an empty queue the loop is skipped and completion is still reported.
    while (!_downloadingTasks.empty() || !_waitingTasks.empty()) {
        _downloading = true;
        // One task moves per frame, so with a limit of 5 and seven waiting, the fifth starts in
        // the fifth pass if none has ended. The limit must be at least 1 for anything to move.
        if (!_waitingTasks.empty() && int(_downloadingTasks.size()) < _limitDownload) {
            _downloadingTasks.push_back(_waitingTasks.front());
            _waitingTasks.erase(_waitingTasks.begin());
        }
        const size_t n = _downloadingTasks.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<DownloaderTask> task = _downloadingTasks[i];
            if (task->DownloadStatus() == Status::Done) continue;
            Status s = task->Proccess();
            if (s == Status::Start) {
                OnTaskBegin(task->Key(), task->Url());
                if (taskBeginCallback) taskBeginCallback();
            }
            // Reported in the starting and the final pass as well, so a finished task shows
            // progress 1 before its end is reported.
            OnTaskDownloading(task->Progress());
            if (taskDownloadingCallback) taskDownloadingCallback();
            if (s == Status::Done) {
                ++_downloadedCount;
                OnTaskEnd(task->Key(), task->Url());
                if (const auto& cb = task->GetCallback()) {
                    if (task->Failed())
                        cb(task->Key(), std::nullopt);
                    else
                        cb(task->Key(), task->Text());
                }
                if (taskEndCallback) taskEndCallback();
            }
        }
        // Done tasks are removed only after the pass, so the indexes above stay valid.
        std::erase_if(_downloadingTasks,
                      [](const std::shared_ptr<DownloaderTask>& t) { return t->DownloadStatus() == Status::Done; });
        co_await engine::NextFrame();
    }
    // Completion is reported before the reset, so its hook and callback can still read the counts
    // and AllTasks.
    OnDownloadCompleted();
    if (completedCallback) completedCallback();
    _allTasks.clear();
    _downloading = false;
    _totalCount = 0;
    _downloadedCount = 0;
    co_await engine::NextFrame();
}

}  // namespace Qirv::Download

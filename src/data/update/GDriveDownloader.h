#pragma once
// The master-data update's downloaders. GDriveDownloader fetches the
// version catalogue, then every data file that is new, newer or missing on
// the device, and stores each as it arrives. A download that fails stores
// nothing: a failed catalogue leaves everything as it was, and a failed
// data file keeps the good copy on the device and is fetched again by the
// next update. SingleGoogleDownloader fetches one file (a battle test file)
// and hands its text on; FileDownloader is a bare queue. Nothing in the
// game's flow starts them; they run when a scene or a developer tool
// places them.

#include <functional>
#include <string>

#include "data/update/MasterdataLoader.h"
#include "engine/core/Event.h"
#include "foundation/download/Downloader.h"

class GDriveDownloader : public Qirv::Download::Downloader {
public:
    /// A new object "GDriveDownloader" holding a downloader for that catalogue.
    static GDriveDownloader* Create(std::function<void()> completedCallback, std::string fileId,
                                    std::string catalogName = MasterdataLoader::DEFAULT_CATALOG);

    bool DestroyOnComplete() const { return _destroyOnComplete; }
    void SetDestroyOnComplete(bool on) { _destroyOnComplete = on; }
    /// Raised when the last download has ended, before the completion callback.
    engine::Event<> onCompleted;
    /// Files stored by the last run, and files that failed.
    int StoredCount() const { return _stored; }
    int FailedCount() const { return _failed; }

    std::string _versionFileId;
    std::string _catalogName = MasterdataLoader::DEFAULT_CATALOG;

    static void Describe(engine::Fields<GDriveDownloader>& f);

protected:
    void OnStart() override;
    void OnDownloadCompleted() override;

private:
    void CatalogueArrived(const std::optional<std::string>& text);

    bool _destroyOnComplete = false;
    int _stored = 0;
    int _failed = 0;
};

/// An event that hands on one downloaded text.
using TextLoadedEvent = engine::Event<const std::string&>;

class SingleGoogleDownloader : public Qirv::Download::Downloader {
public:
    std::string _gdFileId;
    bool DestroyOnComplete() const { return _destroyOnComplete; }
    void SetDestroyOnComplete(bool on) { _destroyOnComplete = on; }
    /// The file's text; "" when the download failed.
    TextLoadedEvent onCompleted;

    static void Describe(engine::Fields<SingleGoogleDownloader>& f);

protected:
    void OnStart() override;

private:
    bool _destroyOnComplete = false;
};

/// A plain queue of files: none of the per-file hooks does anything.
class FileDownloader : public Qirv::Download::Downloader {
public:
    static void Describe(engine::Fields<FileDownloader>& f) {
        f.Base<Qirv::Download::Downloader>().Name("FileDownloader");
    }
};

/// The battle test file's downloader.
class BattleTestDownloader : public SingleGoogleDownloader {
public:
    static void Describe(engine::Fields<BattleTestDownloader>& f) {
        f.Base<SingleGoogleDownloader>().Name("BattleTestDownloader");
    }
};

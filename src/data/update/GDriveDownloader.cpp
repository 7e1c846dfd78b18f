/*
 * Downloads master data in two forms. GDriveDownloader fetches a version catalogue, queues a
 * download for each file the catalogue shows as changed, and stores each one as it arrives.
 * SingleGoogleDownloader fetches one file and hands its text to its listeners. Both start from
 * OnStart, and their download callbacks use the component itself, so it has to live until they
 * have run.
 */
#include "data/update/GDriveDownloader.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void GDriveDownloader::Describe(engine::Fields<GDriveDownloader>& f) {
    f.Base<Qirv::Download::Downloader>().Name("GDriveDownloader");
    f.Add("_versionFileId", &GDriveDownloader::_versionFileId);
    f.Add("_catalogName", &GDriveDownloader::_catalogName);
    f.Add("_destroyOnComplete", &GDriveDownloader::_destroyOnComplete);
}

// The new object belongs to the current world. The fields are filled in after AddComponent, and
// OnStart reads the file id, so it must not run before they are set.
GDriveDownloader* GDriveDownloader::Create(std::function<void()> completedCallback, std::string fileId,
                                           std::string catalogName) {
    engine::Object* o = engine::World::Current().CreateObject("GDriveDownloader");
    auto* d = o->AddComponent<GDriveDownloader>();
    d->completedCallback = std::move(completedCallback);
    d->_versionFileId = std::move(fileId);
    d->_catalogName = std::move(catalogName);
    return d;
}

void GDriveDownloader::OnStart() {
    _stored = _failed = 0;
    // The catalogue is queued under an empty key and is the only download at first; the others are
    // known once it has arrived.
    AddUrl("", MasterdataLoader::DownloadUrl(_versionFileId),
           [this](const std::string&, const std::optional<std::string>& text) { CatalogueArrived(text); });
    StartDownload();
}

void GDriveDownloader::CatalogueArrived(const std::optional<std::string>& text) {
    // Without a catalogue no file is queued, and the failure is counted once.
    if (!text) {
        ++_failed;
        engine::log::Error("masterdata", "the version catalogue '{}' could not be downloaded", _catalogName);
        return;
    }
    MasterdataLoader::Catalogue changed;
    MasterdataLoader::CheckVersions(*text, changed, _catalogName);
    // These downloads are added from within the catalogue's own callback, while the downloader is
    // already at work.
    for (const auto& [key, info] : changed) {
        std::string catalogName = _catalogName;
        AddUrl(key, MasterdataLoader::DownloadUrl(info.Id),
               [this, catalogName](const std::string& file, const std::optional<std::string>& body) {
                   // A file counts as stored only when it both arrived and was saved. Otherwise
                   // its version is forgotten, and a failed save is counted without a log line
                   // here.
                   if (body && MasterdataLoader::SaveDataFile(file, *body, false)) {
                       ++_stored;
                       return;
                   }
                   ++_failed;
                   if (!body) engine::log::Error("masterdata", "'{}' could not be downloaded", file);
                   MasterdataLoader::ForgetVersion(file, catalogName);
               });
    }
}

void GDriveDownloader::OnDownloadCompleted() {
    if (_destroyOnComplete) engine::Object::Destroy(GetObject());
    onCompleted.Invoke();
}

void SingleGoogleDownloader::Describe(engine::Fields<SingleGoogleDownloader>& f) {
    f.Base<Qirv::Download::Downloader>().Name("SingleGoogleDownloader");
    f.Add("_gdFileId", &SingleGoogleDownloader::_gdFileId);
    f.Add("_destroyOnComplete", &SingleGoogleDownloader::_destroyOnComplete);
}

void SingleGoogleDownloader::OnStart() {
    AddUrl("", MasterdataLoader::DownloadUrl(_gdFileId),
           [this](const std::string&, const std::optional<std::string>& text) {
               if (!text) engine::log::Error("masterdata", "the file '{}' could not be downloaded", _gdFileId);
               if (_destroyOnComplete) engine::Object::Destroy(GetObject());
               // Listeners are called on failure too, with an empty string in place of the text.
               onCompleted.Invoke(text ? *text : std::string());
           });
    StartDownload();
}

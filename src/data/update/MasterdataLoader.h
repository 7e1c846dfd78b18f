#pragma once
// MasterdataLoader: the device side of the master-data update. It compares
// a downloaded version catalogue with the one stored from the last run,
// lists the data files to fetch and keeps each file in the data folder.
//
// Stored files hold one string in a small checked form: the magic "VMS1",
// the length as eight bytes (little end first), then the bytes; a file
// whose length does not match is refused as damaged. Catalogue keys become
// file names, so a key must be a plain name (letters, digits, '.', '_',
// '-', not starting with '.' and not one of the loader's own files);
// other keys are logged and never fetched.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/update/MasterdataInfo.h"
#include "engine/core/OrderedMap.h"

class MasterdataLoader {
public:
    static constexpr const char* DEFAULT_CATALOG = "Default";
    static constexpr const char* VERSIONS_PREFIX = "_versions";
    /// Path and query of the service's direct-download link; the file id follows.
    static constexpr const char* GOOGLE_DOWNLOAD_FORMAT = "/uc?export=download&id=";

    using Catalogue = engine::OrderedMap<std::string, MasterdataInfo>;

    /// The data folder + "/".
    static std::string DEFAULT_PATH();
    /// The service's address (preference "MasterData.Host"), before the link's path.
    static std::string Host();
    static std::string DownloadUrl(const std::string& fileId);

    /// Fills `changedFiles` with the entries to download and stores the
    /// catalogue text as it came. Unusable keys are left out.
    static void CheckVersions(const std::string& serverData, Catalogue& changedFiles,
                              const std::string& catalogName = DEFAULT_CATALOG);
    /// The stored string (decoded when asked); nothing when the file is
    /// missing, damaged or cannot be decoded.
    static std::optional<std::string> LoadDataFile(const std::string& fileName, bool decoding);
    /// False (and a log line) when the name is refused or the write fails.
    static bool SaveDataFile(const std::string& fileName, const std::string& content, bool encoding);
    static Catalogue LoadVersionData(const std::string& catalogName = DEFAULT_CATALOG);
    /// Takes one key out of the stored catalogue, so the next check fetches it again.
    static void ForgetVersion(const std::string& key, const std::string& catalogName = DEFAULT_CATALOG);

    /// Whether a catalogue key may name a stored file.
    static bool IsPlainFileName(const std::string& key);
    static bool DataFileExists(const std::string& fileName);

    /// The checked form of one string, and back (nothing when damaged).
    static std::string PackString(const std::string& s);
    static std::optional<std::string> UnpackString(const std::string& bytes);

private:
    static Catalogue ParseCatalogue(const std::string& json);
};

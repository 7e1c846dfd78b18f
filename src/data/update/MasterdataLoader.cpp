/*
 * Keeps downloaded data files and version catalogues on the device and works out which files are
 * out of date. CheckVersions reads the stored catalogue, decodes the new one, compares them entry
 * by entry and then stores the new one in place of the old. Reads and writes go through
 * LoadDataFile and SaveDataFile, which check the name, wrap or unwrap the bytes and turn
 * exceptions into a log line and an empty or false result. There is no state in memory: what one
 * run leaves for the next is in the files.
 */
#include "data/update/MasterdataLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/utility/Encoder.h"

namespace fs = std::filesystem;
using Qirv::Utility::Encoder;

namespace {
constexpr char kMagic[4] = {'V', 'M', 'S', '1'};
constexpr const char* kDefaultHost = "https://drive.google.com";

fs::path FilePath(const std::string& fileName) { return engine::Application::PersistentDataPath() / fileName; }

// A catalogue's name starts with '_', which IsPlainFileName refuses, so that character is dropped
// before the test: "_versionsDefault" is checked as "versionsDefault". The catalogue name after
// the prefix has to meet the same character rules.
bool IsStoredName(const std::string& name) {
    return MasterdataLoader::IsPlainFileName(name) ||
           (name.rfind(MasterdataLoader::VERSIONS_PREFIX, 0) == 0 &&
            MasterdataLoader::IsPlainFileName(name.substr(1)));
}
}  // namespace

std::string MasterdataLoader::DEFAULT_PATH() { return engine::Application::PersistentDataPath().string() + "/"; }

std::string MasterdataLoader::Host() {
    return engine::Application::Preferences().GetString("MasterData.Host", kDefaultHost);
}

std::string MasterdataLoader::DownloadUrl(const std::string& fileId) {
    std::string escaped;
    // The loop variable is unsigned because isalnum must not be given a negative value. A space
    // becomes "%20" and '&' becomes "%26", so the id stays one query value.
    for (unsigned char c : fileId) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += char(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return Host() + GOOGLE_DOWNLOAD_FORMAT + escaped;
}

// No separator is accepted, so the name stays directly inside the data folder. Refusing a leading
// '_' keeps a catalogue key from overwriting a stored catalogue.
bool MasterdataLoader::IsPlainFileName(const std::string& key) {
    if (key.empty() || key.size() > 128 || key[0] == '.' || key[0] == '_') return false;
    for (unsigned char c : key)
        if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) return false;
    return true;
}

bool MasterdataLoader::DataFileExists(const std::string& fileName) {
    // With an error code the check does not throw; a file that cannot be examined counts as
    // missing.
    std::error_code ec;
    return IsStoredName(fileName) && fs::is_regular_file(FilePath(fileName), ec);
}

// "abc" becomes 15 bytes: the magic, a byte 3 and seven zero bytes, then the text. Shifting gives
// the same byte order on every machine.
std::string MasterdataLoader::PackString(const std::string& s) {
    std::string out(kMagic, 4);
    uint64_t n = s.size();
    for (int i = 0; i < 8; ++i) out += char((n >> (8 * i)) & 0xFF);
    return out + s;
}

std::optional<std::string> MasterdataLoader::UnpackString(const std::string& bytes) {
    // The 12 bytes are the magic and the length; this test must come before bytes 4 to 11 are
    // read.
    if (bytes.size() < 12 || bytes.compare(0, 4, kMagic, 4) != 0) return std::nullopt;
    uint64_t n = 0;
    // Without the unsigned cast, a byte of 0x80 or more could widen as a negative number and set
    // all the higher bits.
    for (int i = 0; i < 8; ++i) n |= uint64_t(static_cast<unsigned char>(bytes[4 + i])) << (8 * i);
    if (n != bytes.size() - 12) return std::nullopt;
    return bytes.substr(12);
}

std::optional<std::string> MasterdataLoader::LoadDataFile(const std::string& fileName, bool decoding) {
    if (!IsStoredName(fileName)) {
        engine::log::Error("masterdata", "Error: LoadDataFile: {}", fileName);
        return std::nullopt;
    }
    std::error_code ec;
    // A missing file is an ordinary case and returns without a log line; a damaged one is logged
    // below.
    if (!fs::exists(FilePath(fileName), ec)) return std::nullopt;
    try {
        std::ifstream in(FilePath(fileName), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // This catches a file that could not be opened or read. An empty file gets past it and is
        // refused by UnpackString for being under 12 bytes.
        if (!in) throw std::runtime_error("unreadable");
        std::optional<std::string> text = UnpackString(buffer.str());
        if (!text) throw std::runtime_error("damaged");
        return decoding ? Encoder::Read(*text) : *text;
    } catch (const std::exception&) {
        engine::log::Error("masterdata", "Error: LoadDataFile: {}", fileName);
        return std::nullopt;
    }
}

bool MasterdataLoader::SaveDataFile(const std::string& fileName, const std::string& content, bool encoding) {
    if (!IsStoredName(fileName)) {
        engine::log::Error("masterdata", "Error: SaveDataFile: {}", fileName);
        return false;
    }
    try {
        fs::path path = FilePath(fileName);
        // The new content goes to a ".part" file first, so a failed write leaves the previous copy
        // untouched.
        fs::path temp = path;
        temp += ".part";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << PackString(encoding ? Encoder::Write(content) : content);
            // Flushing brings out errors still held in the buffer before the test below; the
            // enclosing block then closes the file ahead of the rename.
            out.flush();
            if (!out) throw std::runtime_error("write failed");
        }
        fs::rename(temp, path);
        return true;
    } catch (const std::exception&) {
        engine::log::Error("masterdata", "Error: SaveDataFile: {}", fileName);
        return false;
    }
}

MasterdataLoader::Catalogue MasterdataLoader::ParseCatalogue(const std::string& json) {
    Catalogue out;
    if (json.empty()) return out;
    try {
        Qirv::Json::JsonReader reader(json);
        for (const std::string& key : reader.Keys())
            if (auto entry = reader.Get(key)) out.set(key, MasterdataInfo::Read(*entry));
    } catch (const std::exception& e) {
        engine::log::Error("masterdata", "unreadable version catalogue: {}", e.what());
        // An error halfway drops the entries already read, so callers get the whole catalogue or
        // an empty one.
        return {};
    }
    return out;
}

// With no readable stored catalogue the result is empty, which makes every usable key count as new
// in CheckVersions.
MasterdataLoader::Catalogue MasterdataLoader::LoadVersionData(const std::string& catalogName) {
    std::optional<std::string> text = LoadDataFile(VERSIONS_PREFIX + catalogName, true);
    return text ? ParseCatalogue(*text) : Catalogue();
}

void MasterdataLoader::CheckVersions(const std::string& serverData, Catalogue& changedFiles,
                                     const std::string& catalogName) {
    // The old catalogue has to be read before the save at the end replaces it.
    Catalogue local = LoadVersionData(catalogName);
    std::string decoded;
    try {
        decoded = Encoder::Read(serverData);
    } catch (const std::exception& e) {
        // Not a catalogue at all: keep the one we have.
        engine::log::Error("masterdata", "the downloaded version catalogue cannot be decoded: {}", e.what());
        return;
    }
    Catalogue fresh = ParseCatalogue(decoded);
    for (const auto& [key, info] : fresh) {
        if (!IsPlainFileName(key)) {
            engine::log::Warn("masterdata", "version catalogue key '{}' is not a plain file name; skipped", key);
            continue;
        }
        const MasterdataInfo* old = local.find(key);
        // With a stored date of 5, a server date of 7 is fetched, while 5 or 4 is fetched only if
        // the data file is missing.
        bool changed = !old || old->LastModifiedDate < info.LastModifiedDate || !DataFileExists(key);
        if (changed) changedFiles.set(key, info);
    }
    // The text is still encoded as it arrived, so it is saved without encoding again. The new
    // dates are on disk before any data file is fetched; a file that then fails needs
    // ForgetVersion, or the next check would find equal dates and skip it while an old copy
    // exists.
    SaveDataFile(VERSIONS_PREFIX + catalogName, serverData, false);
}

void MasterdataLoader::ForgetVersion(const std::string& key, const std::string& catalogName) {
    std::optional<std::string> text = LoadDataFile(VERSIONS_PREFIX + catalogName, true);
    if (!text) return;
    try {
        Qirv::Json::JsonReader reader(*text);
        // The other entries are copied as JSON nodes rather than through MasterdataInfo, so keys
        // that struct does not read are kept.
        auto kept = Qirv::Json::JsonNode::MakeObject();
        if (const Qirv::Json::JsonNode* all = reader.Object())
            for (const auto& [k, v] : all->Members())
                if (k != key) kept->Set(k, v);
        std::string json = Qirv::Json::JsonWriter::ToJson(Qirv::Json::JsonValue(kept));
        SaveDataFile(VERSIONS_PREFIX + catalogName, json, true);
    } catch (const std::exception&) {
        engine::log::Error("masterdata", "Error: SaveDataFile: {}{}", VERSIONS_PREFIX, catalogName);
    }
}

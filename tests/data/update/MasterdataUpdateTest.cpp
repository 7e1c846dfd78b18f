/*
 * Runs the master data update end to end against a small HTTP server in the same process.
 * FileService publishes files by id and records the requests; Update creates a GDriveDownloader,
 * steps the world until it reports completion and returns the ids it asked for. The downloader
 * gets the catalogue first, compares it with the copy stored on the device and then fetches the
 * files that are newer or lost. Cases therefore check which ids were requested and what
 * MasterdataLoader reads back from disk. The last cases cover the stored form and the simpler
 * downloaders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "../../engine/net/Loopback.h"
#include "../../engine/util/TempDir.h"
#include "data/DataTypes.h"
#include "data/update/GDriveDownloader.h"
#include "data/update/MasterdataLoader.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/util/Paths.h"
#include "foundation/utility/Encoder.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Qirv::Utility::Encoder;

namespace {

// A stand-in for the file-sharing service on 127.0.0.1: /uc?export=download&id=ID
// answers the file of that id, or 500 for an id listed as broken.
class FileService {
public:
    FileService() {
        auto& server = loopback.server;
        // The handler runs on the server's thread while a case publishes files and takes requests
        // from its own, hence the lock.
        server.Get("/uc", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            std::string id = req.get_param_value("id");
            requested.push_back(id);
            if (broken.count(id) || !files.count(id)) {
                res.status = 500;
                res.set_content("down", "text/plain");
                return;
            }
            res.set_content(files[id], "application/octet-stream");
        });
        server.set_keep_alive_max_count(1);
        loopback.Start();
    }
    void Publish(const std::string& id, const std::string& body) {
        std::lock_guard lock(mutex);
        files[id] = body;
    }
    std::vector<std::string> TakeRequests() {
        std::lock_guard lock(mutex);
        // Emptied on reading, so each Update returns only its own requests.
        return std::exchange(requested, {});
    }
    std::string Host() const { return loopback.Url(); }

    std::set<std::string> broken;

private:
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::vector<std::string> requested;
    // Declared last and so destroyed first, before the mutex and the containers that its handler
    // uses.
    testing_support::LoopbackServer loopback;
};

class MasterdataUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = tmp.path();
        fs::create_directories(home / "data");
        engine::Paths::SetDataDir(home / "data");
        prefs = std::make_unique<engine::Prefs>(home);
        engine::Application::Install(prefs.get(), nullptr);
        prefs->SetString("MasterData.Host", service.Host());
        // Web answers are handed over by Poll, so without this hook stepping the world would not
        // complete a download.
        world.BeforeUpdate.Add([] { engine::Application::Web().Poll(); });
    }
    void TearDown() override {
        // The application must let go of the preferences before the member that owns them is
        // destroyed.
        engine::Application::Install(nullptr, nullptr);
        engine::Paths::SetDataDir({});
    }

    // The catalogue travels in the Encoder's form, unlike the plain data files.
    void PublishCatalogue(const std::string& json) { service.Publish("catalogue", Encoder::Write(json)); }

    /// Runs one update to its end; the ids fetched, catalogue first.
    std::vector<std::string> Update() {
        bool done = false;
        int events = 0;
        GDriveDownloader* d = GDriveDownloader::Create([&] { done = true; }, "catalogue");
        // Completion is reported both to the callback given to Create and to this event; the count
        // shows that the event comes exactly once.
        d->onCompleted.Add([&] { ++events; });
        d->SetDestroyOnComplete(true);
        // A busy machine can be slow to answer: wait on the wall clock, not a frame count.
        auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done && std::chrono::steady_clock::now() < deadline) {
            world.Step(1.0 / 30);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(events, 1);
        // One more step lets the finished downloader be removed before the lookup.
        world.Step(1.0 / 30);
        EXPECT_EQ(world.Find("GDriveDownloader"), nullptr);
        return service.TakeRequests();
    }

    std::optional<std::string> Stored(const std::string& name) { return MasterdataLoader::LoadDataFile(name, false); }

    testing_support::TempDir tmp;
    fs::path home;
    FileService service;
    std::unique_ptr<engine::Prefs> prefs;
    engine::World world;
};

// Each key is the name a file is stored under, and Id is what it is fetched by. Date decides
// whether a stored file is out of date.
const char* kCatalogue = R"({"Cards": {"Id": "f-cards", "Req": true, "Date": 100, "Type": "json"},
                             "Stages": {"Id": "f-stages", "Req": false, "Date": 100, "Type": "json"}})";

TEST_F(MasterdataUpdateTest, AFreshDeviceFetchesEverythingThenOnlyWhatChanged) {
    PublishCatalogue(kCatalogue);
    service.Publish("f-cards", "cards v1");
    service.Publish("f-stages", "stages v1");
    EXPECT_EQ(Update(), (std::vector<std::string>{"catalogue", "f-cards", "f-stages"}));
    EXPECT_EQ(Stored("Cards"), "cards v1");
    EXPECT_EQ(Stored("Stages"), "stages v1");
    // The received catalogue is kept as the local version record that the next update compares
    // with.
    MasterdataLoader::Catalogue local = MasterdataLoader::LoadVersionData("Default");
    ASSERT_EQ(local.size(), 2u);
    EXPECT_EQ(local.find("Cards")->Id, "f-cards");
    EXPECT_TRUE(local.find("Cards")->Required);
    EXPECT_EQ(local.find("Stages")->LastModifiedDate, 100);

    // Unchanged: only the catalogue is fetched.
    EXPECT_EQ(Update(), std::vector<std::string>{"catalogue"});

    // One newer, one older: only the newer is fetched.
    PublishCatalogue(R"({"Cards": {"Id": "f-cards", "Date": 200}, "Stages": {"Id": "f-stages", "Date": 50}})");
    service.Publish("f-cards", "cards v2");
    // Cards went from 100 to 200 and is fetched; Stages went from 100 to 50 and is left alone.
    EXPECT_EQ(Update(), (std::vector<std::string>{"catalogue", "f-cards"}));
    EXPECT_EQ(Stored("Cards"), "cards v2");

    // A file lost on the device is fetched again though its date is unchanged.
    fs::remove(home / "data" / "Stages");
    EXPECT_EQ(Update(), (std::vector<std::string>{"catalogue", "f-stages"}));
}

TEST_F(MasterdataUpdateTest, AFailedDownloadKeepsTheGoodFileAndIsFetchedAgain) {
    PublishCatalogue(kCatalogue);
    service.Publish("f-cards", "cards v1");
    service.Publish("f-stages", "stages v1");
    // Leaves good files and a local record dated 100 behind for the failures below.
    Update();

    PublishCatalogue(R"({"Cards": {"Id": "f-cards", "Date": 200}, "Stages": {"Id": "f-stages", "Date": 200}})");
    service.Publish("f-cards", "cards v2");
    service.broken = {"f-stages"};
    EXPECT_EQ(Update(), (std::vector<std::string>{"catalogue", "f-cards", "f-stages"}));
    EXPECT_EQ(Stored("Cards"), "cards v2");
    EXPECT_EQ(Stored("Stages"), "stages v1") << "the failure's error page must not replace the good file";

    service.broken.clear();
    service.Publish("f-stages", "stages v2");
    // The catalogue still says 200 for both. Stages is fetched again because its failed download
    // was not recorded as done, while Cards is already up to date.
    EXPECT_EQ(Update(), (std::vector<std::string>{"catalogue", "f-stages"}));
    EXPECT_EQ(Stored("Stages"), "stages v2");
    EXPECT_EQ(Update(), std::vector<std::string>{"catalogue"});
}

TEST_F(MasterdataUpdateTest, AFailedCatalogueChangesNothing) {
    PublishCatalogue(kCatalogue);
    service.Publish("f-cards", "cards v1");
    service.Publish("f-stages", "stages v1");
    Update();
    // "_versionsDefault" is the file behind LoadVersionData("Default"). An update that cannot read
    // a catalogue must leave it unchanged, or later comparisons would start from wrong dates.
    std::optional<std::string> before = Stored("_versionsDefault");

    service.broken = {"catalogue"};
    EXPECT_EQ(Update(), std::vector<std::string>{"catalogue"});
    EXPECT_EQ(Stored("_versionsDefault"), before);

    service.broken.clear();
    // Published without the Encoder, so the request succeeds but the content cannot be read as a
    // catalogue.
    service.Publish("catalogue", "not the cache form");
    EXPECT_EQ(Update(), std::vector<std::string>{"catalogue"});
    EXPECT_EQ(Stored("_versionsDefault"), before);
    EXPECT_EQ(Stored("Cards"), "cards v1");
}

TEST_F(MasterdataUpdateTest, HostileKeysAreNeverFetchedOrStored) {
    // Two keys contain a path and one is the name of the local version file, which a download
    // would overwrite.
    PublishCatalogue(R"({"../../escape": {"Id": "f-evil", "Date": 1},
                         "_versionsDefault": {"Id": "f-evil", "Date": 1},
                         "sub/dir": {"Id": "f-evil", "Date": 1},
                         "Cards": {"Id": "f-cards", "Date": 1}})");
    service.Publish("f-evil", "owned");
    service.Publish("f-cards", "cards v1");
    // f-evil is published and would be served, so its absence here shows that those keys are
    // refused before a request is made.
    EXPECT_EQ(Update(), (std::vector<std::string>{"catalogue", "f-cards"}));
    EXPECT_FALSE(fs::exists(home / "escape"));
    EXPECT_FALSE(fs::exists(home / "data" / "sub"));
    EXPECT_EQ(MasterdataLoader::LoadVersionData("Default").size(), 4u);  // still the catalogue as published
    EXPECT_EQ(Stored("Cards"), "cards v1");
}

TEST_F(MasterdataUpdateTest, StoredStringsAreLengthChecked) {
    EXPECT_EQ(MasterdataLoader::LoadDataFile("Nothing", false), std::nullopt);
    ASSERT_TRUE(MasterdataLoader::SaveDataFile("Table", "héllo", true));
    EXPECT_EQ(MasterdataLoader::LoadDataFile("Table", true), "héllo");
    std::string packed = MasterdataLoader::PackString("abc");
    EXPECT_EQ(MasterdataLoader::UnpackString(packed), "abc");
    // One byte more or one byte less than the packed length is refused, as is the bare "VMS1".
    EXPECT_EQ(MasterdataLoader::UnpackString(packed + "x"), std::nullopt);
    EXPECT_EQ(MasterdataLoader::UnpackString(packed.substr(0, packed.size() - 1)), std::nullopt);
    EXPECT_EQ(MasterdataLoader::UnpackString("VMS1"), std::nullopt);
    // Written without MasterdataLoader, so the file exists but lacks the packed form; it reads as
    // nothing instead of as text.
    std::ofstream(home / "data" / "Table", std::ios::binary | std::ios::trunc) << "garbage";
    EXPECT_EQ(MasterdataLoader::LoadDataFile("Table", false), std::nullopt);
    EXPECT_FALSE(MasterdataLoader::SaveDataFile("../outside", "x", false));
    EXPECT_FALSE(MasterdataLoader::IsPlainFileName(".hidden"));
    EXPECT_TRUE(MasterdataLoader::IsPlainFileName("Card_Table-2.json"));
}

TEST_F(MasterdataUpdateTest, OneFileIsHandedOn) {
    service.Publish("battle-test", "{\"battles\": []}");
    std::vector<std::string> texts;
    auto* d = world.CreateObject("Single")->AddComponent<BattleTestDownloader>();
    // Set after AddComponent, so the download must not start before the first world step.
    d->_gdFileId = "battle-test";
    d->onCompleted.Add([&](const std::string& t) { texts.push_back(t); });
    for (int i = 0; i < 3000 && texts.empty(); ++i) {
        world.Step(1.0 / 30);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(texts, std::vector<std::string>{"{\"battles\": []}"});
}

// Scenes place the downloaders by name; the bare queue fetches what it is given.
TEST_F(MasterdataUpdateTest, ScenesPlaceTheDownloadersByName) {
    RegisterDataTypes();
    for (const char* name : {"GDriveDownloader", "SingleGoogleDownloader", "BattleTestDownloader", "FileDownloader"})
        EXPECT_NE(engine::FindType(name), nullptr) << name;
    service.Publish("f-a", "alpha");
    auto* d = world.CreateObject("Files")->AddComponent<FileDownloader>();
    std::vector<std::string> texts;
    bool done = false;
    d->completedCallback = [&] { done = true; };
    d->AddUrl("a", MasterdataLoader::DownloadUrl("f-a"),
              [&](const std::string&, const std::optional<std::string>& t) { texts.push_back(t.value_or("-")); });
    // This id was never published, so the server answers 500 and the callback gets an empty
    // optional, noted as "-".
    d->AddUrl("b", MasterdataLoader::DownloadUrl("f-missing"),
              [&](const std::string&, const std::optional<std::string>& t) { texts.push_back(t.value_or("-")); });
    d->StartDownload();
    for (int i = 0; i < 3000 && !done; ++i) {
        world.Step(1.0 / 30);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(done);
    // The two downloads may finish in either order; sorting makes the comparison independent of
    // it.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"-", "alpha"}));
}

}  // namespace

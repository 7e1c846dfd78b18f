// Server profiles, the server list, the server's switches and the
// developer's account tools.
#include <gtest/gtest.h>

#include "../../engine/util/TempDir.h"
#include "data/catalogue/KEYS.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/time/ServerTime.h"
#include "services/platform/OnlineSettings.h"
#include "services/servers/DeveloperTools.h"
#include "services/servers/NetworkConfigs.h"
#include "services/servers/ServerConfigManager.h"

namespace {

// The chosen profile, the resources, the build reader and the installed preferences are shared by
// the whole process, so each test starts from a reset and leaves one behind. The preferences live
// in a temporary directory of the test's own.
struct ServerProfilesTest : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;

    void SetUp() override {
        engine::log::ResetFaults();
        engine::Resources::Reset();
        NetworkConfigs::Reset();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
    }
    void TearDown() override {
        NetworkConfigs::Reset();
        engine::Resources::Reset();
        // A test's reader may hold references to that test's local variables, so it must not stay
        // installed once the test body has returned.
        ServerConfigManager::SetBuildReader({});
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    // Files the profile under the folder and id by which NetworkConfigs looks it up. Ownership
    // moves to the resources; the pointer returned is borrowed, for tests that put the same
    // profile into a server list.
    NetworkConfigAsset* AddProfile(const std::string& id, const std::string& titleId) {
        auto a = std::make_unique<NetworkConfigAsset>();
        a->playFab.TitleId = titleId;
        return static_cast<NetworkConfigAsset*>(
            engine::Resources::Add(std::move(a), std::string(NetworkConfigs::kFolder) + id));
    }
};

}  // namespace

TEST_F(ServerProfilesTest, TheDefaultProfileIsTheFirstRealServerAndAChoiceKeysTheDataCache) {
    EXPECT_EQ(NetworkConfigs::ProfileId(), "Profile.Server.Real");
    // Asked a second time because the first call may settle the default, and the answer must not
    // change afterwards. No profile has been added yet, so the id does not depend on its settings
    // existing.
    EXPECT_EQ(NetworkConfigs::ProfileId(), "Profile.Server.Real");
    AddProfile("Profile.Server.Real", "REAL");
    AddProfile("Profile.Server.Mena", "MENA");
    AddProfile("Profile.Server.Dev", "DEV");
    ASSERT_NE(NetworkConfigs::PlayFab(), nullptr);
    EXPECT_EQ(NetworkConfigs::PlayFab()->TitleId, "REAL");

    // The choice is written to the preferences and takes effect at once: the next PlayFab call
    // gives the new profile's settings, not those already read for the first server.
    NetworkConfigs::LoadBundleId("Profile.Server.Mena");
    EXPECT_EQ(prefs->GetString(KEYS::PREFS.PROFILE_ID), "Profile.Server.Mena");
    EXPECT_EQ(NetworkConfigs::ProfileId(), "Profile.Server.Mena");
    EXPECT_EQ(NetworkConfigs::PlayFab()->TitleId, "MENA");

    // A profile without settings falls back to the dev profile's.
    NetworkConfigs::LoadBundleId("Profile.Server.China");
    EXPECT_EQ(NetworkConfigs::PlayFab()->TitleId, "DEV");
}

// Here the dev profile that normally stands in is absent too, so the fallback finds nothing and
// all three calls give null. Callers have to check before they read a member.
TEST_F(ServerProfilesTest, WithoutAnyProfileThereAreNoSettings) {
    EXPECT_EQ(NetworkConfigs::Asset(), nullptr);
    EXPECT_EQ(NetworkConfigs::PlayFab(), nullptr);
    EXPECT_EQ(NetworkConfigs::Firebase(), nullptr);
}

TEST_F(ServerProfilesTest, TheBackEndsIdsAndKeysAreSettingsEmptyUntilSupplied) {
    EXPECT_EQ(NetworkConfigs::TitleIdDev(), "");
    EXPECT_EQ(NetworkConfigs::SecretKeyTest(), "");
    EXPECT_EQ(NetworkConfigs::AdminIdTest(), "");
    prefs->SetString(Services::OnlineSettings::Key("PLAYFAB_SECRET_TEST"), "K");
    prefs->SetString(Services::OnlineSettings::Key("PLAYFAB_ADMIN_TEST"), "A");
    // The same getter answered with nothing a few lines above, so the setting is read at each call
    // and not kept from the first.
    EXPECT_EQ(NetworkConfigs::SecretKeyTest(), "K");
    EXPECT_EQ(NetworkConfigs::AdminIdTest(), "A");
}

TEST_F(ServerProfilesTest, EachBackEndIdAndKeyReadsItsOwnSetting) {
    // Pairs a setting's name with the static getter that should read it.
    struct Row {
        const char* setting;
        std::string (*read)();
    };
    const Row rows[] = {
        {"PLAYFAB_TITLE_DEV", &NetworkConfigs::TitleIdDev},    {"PLAYFAB_TITLE_TEST", &NetworkConfigs::TitleIdTest},
        {"PLAYFAB_SECRET_DEV", &NetworkConfigs::SecretKeyDev}, {"PLAYFAB_SECRET_TEST", &NetworkConfigs::SecretKeyTest},
        {"PLAYFAB_ADMIN_DEV", &NetworkConfigs::AdminIdDev},    {"PLAYFAB_ADMIN_TEST", &NetworkConfigs::AdminIdTest}};
    // All six settings are written before any is read, and each value contains its own setting's
    // name, so a getter that reads a neighbour's key gives a visibly wrong text.
    for (const Row& r : rows) prefs->SetString(Services::OnlineSettings::Key(r.setting), std::string("v-") + r.setting);
    for (const Row& r : rows) EXPECT_EQ(r.read(), std::string("v-") + r.setting) << r.setting;
}

TEST_F(ServerProfilesTest, TheServerListGivesItsTitleIdsInOrderAndKnowsOnlyTheFirstTwo) {
    // The list has two separate single servers beside its array. ServerTitleIds walks the array,
    // while IsContain compares with the two single ones, which is why T2 is found and TA is not.
    NetworkAssets list;
    list._server1 = AddProfile("One", "T1");
    list._server2 = AddProfile("Two", "T2");
    list._servers = {engine::Ref<NetworkConfigAsset>(AddProfile("A", "TA")),
                     engine::Ref<NetworkConfigAsset>(AddProfile("B", "TB")),
                     engine::Ref<NetworkConfigAsset>(AddProfile("C", "TC"))};
    EXPECT_EQ(list.ServerTitleIds(), (std::vector<std::string>{"TA", "TB", "TC"}));
    EXPECT_TRUE(list.IsContain("T2"));
    EXPECT_FALSE(list.IsContain("TA")) << "the list itself is not searched";
    // Of the profile id just the last part, Real2, goes into the asset name.
    EXPECT_EQ(NetworkAssets::EditorAssetName("Profile.Server.Real2"), "Services/NetworkAssets_Editor_Real2");
    EXPECT_EQ(NetworkAssets::LoadEditor("Profile.Server.Nowhere"), nullptr);
    // Five profiles are in the resources by now, but a list is an asset of its own and is not made
    // up from them.
    EXPECT_EQ(NetworkAssets::Load(), nullptr) << "no list in this content";
}

TEST_F(ServerProfilesTest, MaintenanceIsStrictlyInsideItsWindow) {
    ServerConfigManager config;
    EXPECT_EQ(ServerConfigManager::Instance(), &config);
    EXPECT_FLOAT_EQ(config.BattleSpeed, 1.25f);
    // One hour in milliseconds, the unit of ServerTime::Now as well.
    config.MaintenanceDuration = 3600000;
    struct Case {
        double openingFromNow;
        bool inside;
    };
    // The opening is a second-precise ISO date, so the edges are tested a
    // few seconds away rather than at the very millisecond.
    for (Case c : {Case{-5000, true}, Case{5000, false}, Case{-3600000 - 5000, false}, Case{-3600000 + 5000, true}}) {
        const double opening = Qirv::PlayFab::ServerTime::Now() + c.openingFromNow;
        // Dropping the fraction moves the opening up to a second earlier. The last case then still
        // has about 4 s left, so the rounding cannot turn a result.
        const std::time_t secs = std::time_t(opening / 1000);
        char text[32];
        // gmtime matches the Z at the end, which marks UTC; local time would shift the window by
        // the machine's offset. The text takes 20 characters and a terminator, well within the
        // buffer.
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&secs));
        config.MaintenanceDateString = text;
        EXPECT_EQ(config.ServerInMaintenance(), c.inside) << text;
    }
}

// The newest manager replaces the one before it as the instance.
TEST(ServerConfigInstance, IsTheLastOneMadeAndNoneOnceThatIsGone) {
    ServerConfigManager first;
    {
        ServerConfigManager second;
        EXPECT_EQ(ServerConfigManager::Instance(), &second);
    }
    // The first manager is still alive here, yet it does not become the instance again. A
    // short-lived second manager therefore leaves callers of Instance with null.
    EXPECT_EQ(ServerConfigManager::Instance(), nullptr);
    {
        FirebaseManager firebase;
        EXPECT_EQ(FirebaseManager::Instance(), &firebase);
    }
    EXPECT_EQ(FirebaseManager::Instance(), nullptr);
}

TEST_F(ServerProfilesTest, TheVersionCheckReadsThePlatformsMinimumAndTheClientsBuild) {
    ServerConfigManager config;
    // No reader is installed yet. An update is needed when the client's build is below the
    // minimum, and 0 is not below 0.
    EXPECT_FALSE(config.ClientUpdateNeeded()) << "both builds 0";
    std::vector<std::string> asked;
    ServerConfigManager::SetBuildReader([&](const std::string& resource) {
        asked.push_back(resource);
        return resource == "VERSION_ANDROID" ? 7 : 0;
    });
    const Qirv::Json::JsonReader json(R"({"CLIENT": {"ANDROID": {"MinAcceptedBuild": 9}, "IOS": {}}})");
    config.GetVersion_Android(json);
    EXPECT_EQ(config.MinAcceptedBuild, 9);
    EXPECT_EQ(config.ClientBuild, 7);
    // Build 7 is below the minimum of 9.
    EXPECT_TRUE(config.ClientUpdateNeeded());
    config.GetVersion_IOS(json);
    // The empty IOS member has to overwrite the 9 left by the Android call; otherwise the client's
    // build of 0 would seem out of date.
    EXPECT_EQ(config.MinAcceptedBuild, 0);
    EXPECT_FALSE(config.ClientUpdateNeeded());
    config.GetVersion_Standalone_Win(Qirv::Json::JsonReader("{}"));
    EXPECT_EQ(config.MinAcceptedBuild, 0) << "no CLIENT member reads as no minimum";
    // One entry for each call, so a reader asks for its own build once and for no other
    // platform's.
    EXPECT_EQ(asked, (std::vector<std::string>{"VERSION_ANDROID", "VERSION_IOS", "VERSION_WINDOWS"}));
}

TEST_F(ServerProfilesTest, TheAccountToolsStoreTheLoginTheServerAndTheTutorialFlag) {
    // Local to the test, so its components are gone before TearDown withdraws the preferences.
    engine::World world;
    AddProfile("Profile.Server.Dev", "DEVTITLE");
    NetworkConfigs::LoadBundleId("Profile.Server.Dev");
    auto* target = world.CreateObject("Target")->AddComponent<ServerTarget>();
    // A new target takes over the profile chosen just before, so LoadBundleId has to come first.
    EXPECT_EQ(target->profileId, "Profile.Server.Dev");
    prefs->SetString(KEYS::PREFS.PLAYFAB_PLAYER_ID, "P-1");
    target->OverrideLoginCode = "tester";
    // Stores the override as the user name and the profile's title id as the server, and clears
    // the stored player id, so that P-1 is not carried over to the new login.
    target->ResetAccount();
    EXPECT_EQ(ServerTarget::Username(), "tester");
    EXPECT_EQ(ServerTarget::ServerId(), "DEVTITLE");
    EXPECT_EQ(ServerTarget::PlayerId(), "");
    ASSERT_NE(ServerTarget::PlayFabConfigOf(), nullptr);
    EXPECT_EQ(ServerTarget::PlayFabConfigOf()->TitleId, "DEVTITLE");
    // Compares addresses: the target hands out the asset's own settings, not a copy.
    EXPECT_EQ(ServerTarget::FirebaseConfigOf(), &NetworkConfigs::Asset()->firebase);

    AccountEditor::SetSkipTutorial(true);
    EXPECT_TRUE(AccountEditor::SkipTutorial());
    // The flag is kept as a whole number, 1 for true.
    EXPECT_EQ(prefs->GetInt(KEYS::PREFS.PLAYFAB_SKIP_TUTORIAL), 1);
    auto* editor = world.CreateObject("Editor")->AddComponent<AccountEditor>();
    editor->OverrideLoginCode = "other";
    editor->ResetAccount();
    EXPECT_EQ(AccountEditor::LoginId(), "other");
}

TEST(BattleLogStubs, LoadNothingAndAnswerOnlyWhenAsked) {
    int calls = 0;
    BattleLogLoader::Logs logs;
    // The callback runs before the call returns, since the count is checked with no waiting. It
    // reports success although no logs were added, so true does not mean that there is data.
    BattleLogLoader::LoadDataAsync("inbox", logs, [&](bool ok) {
        ++calls;
        EXPECT_TRUE(ok);
    });
    // A null callback is accepted and leaves the count at 1.
    BattleLogLoader::LoadDataAsync("inbox", logs, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(logs.empty());
    BattleLogMetaLoader meta("P-1", "inbox");
    EXPECT_FALSE(meta.Initialized());
    EXPECT_TRUE(meta.AllMeta().empty());
}

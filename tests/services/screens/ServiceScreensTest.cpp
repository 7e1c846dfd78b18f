// The rating prompt and the developer's server list, made from their
// shipped templates.
#include "../../scenes/SceneFixture.h"

#include "../ScriptedPlatform.h"
#include "data/DataTypes.h"
#include "data/catalogue/KEYS.h"
#include "engine/text/Text.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ServiceTypes.h"
#include "services/screens/Popup_Rating.h"
#include "services/screens/Popup_SelectServer.h"
#include "services/screens/ServiceScreenTypes.h"
#include "services/servers/DeveloperTools.h"
#include "services/servers/NetworkConfigs.h"

using namespace scenetest;

namespace {

// Builds a small scene named Board and counts how often it is built, which is how the tests below
// notice a scene reload.
struct ServiceScreens : SceneFixture {
    int builds = 0;
    void SetUp() override {
        // The base must run first: the scene table, the prefs and Load used below come from it.
        SceneFixture::SetUp();
        RegisterDataTypes();
        Services::RegisterServiceTypes();
        RegisterHudTypes();
        RegisterWidgetTypes();
        Services::RegisterServiceScreenTypes();
        scenes["Board"] = [this](engine::World& w) {
            ++builds;
            w.FinishBuilding(Stage(w));
        };
        Load("Board");
    }
    void TearDown() override {
        // Takes back the package list a test may have set, so that it does not carry over into the
        // next test.
        Services::Platform::SetPackages(nullptr);
        SceneFixture::TearDown();
    }
    // Registers one config per title id and then the list that refers to them, under the name
    // NetworkAssets::Load looks for. The popup tests call it before Create.
    static void AddServers(const std::vector<std::string>& titleIds) {
        auto list = std::make_unique<NetworkAssets>();
        for (size_t i = 0; i < titleIds.size(); ++i) {
            auto server = std::make_unique<NetworkConfigAsset>();
            // Add takes over ownership and returns the stored asset. The cast back is valid
            // because the object was created as a NetworkConfigAsset just above.
            server->playFab.TitleId = titleIds[i];
            list->_servers.emplace_back(static_cast<NetworkConfigAsset*>(
                engine::Resources::Add(std::move(server), "Test/Server." + std::to_string(i))));
        }
        engine::Resources::Add(std::move(list), NetworkAssets::kAssetName);
    }
};

}  // namespace

TEST_F(ServiceScreens, TheRatingPromptGoesToTheStoreOnceAndForAll) {
    EXPECT_TRUE(Popup_Rating::CanShow());
    Popup_Rating* popup = Popup_Rating::Create();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    Frames(2);
    EXPECT_EQ(Popup::Top(), popup);
    ASSERT_NE(popup->CloseButton(), nullptr) << "a gated close control";
    EXPECT_EQ(popup->CloseButton()->GetObject()->Name(), "butClose");

    // The click does three things checked below: it closes the popup, stores 1 under RATING_SHOWED
    // and makes CanShow false.
    popup->OnRatingClick();
    Frames(2);
    EXPECT_EQ(Popup::Top(), nullptr);
    EXPECT_EQ(prefs->GetInt(KEYS::PREFS.RATING_SHOWED), 1);
    EXPECT_FALSE(Popup_Rating::CanShow());
    // A restart reads the stored answer.
    prefs->Save();
    // A second Prefs on the same directory has to read the file, so this checks what Save wrote
    // and not what the first object holds in memory.
    engine::Prefs again(dir.path());
    EXPECT_EQ(again.GetInt(KEYS::PREFS.RATING_SHOWED), 1);
}

TEST_F(ServiceScreens, ClosingTheRatingPromptOtherwiseKeepsItOnOffer) {
    Popup_Rating* popup = Popup_Rating::Create();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    Frames(2);
    // Going back closes the popup without storing the answer, so CanShow stays true.
    popup->BackPressed();
    Frames(2);
    EXPECT_EQ(Popup::Top(), nullptr);
    EXPECT_TRUE(Popup_Rating::CanShow());
}

TEST_F(ServiceScreens, AnInstalledApplicationIsFoundByItsPackageName) {
    auto packages = std::make_shared<servicetest::ScriptedPackages>();
    packages->installed = {"org.other.app", "com.vellmark.game"};
    Services::Platform::SetPackages(packages);
    EXPECT_TRUE(Popup_Rating::checkPackageAppIsPresent("com.vellmark.game"));
    // The start of an installed package's name is not enough; the whole name has to match.
    EXPECT_FALSE(Popup_Rating::checkPackageAppIsPresent("com.vellmark"));
}

TEST_F(ServiceScreens, TheServerListShowsOneRowPerServerInOrderWithItsEnterShut) {
    AddServers({"T1", "T2", "T3"});
    Popup_SelectServer* popup = Popup_SelectServer::Create();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    Frames(2);
    ASSERT_EQ(popup->Rows().size(), 3u);
    const char* ids[] = {"T1", "T2", "T3"};
    for (size_t i = 0; i < 3; ++i) {
        ServerItemUI* row = popup->Rows()[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->GetObject()->ActiveSelf());
        EXPECT_EQ(row->_txtServer->GetText(), std::string("ServerId: ") + ids[i]);
        // Only the title id is known for a row at this point, so name and level are blank and the
        // enter button is disabled.
        EXPECT_EQ(row->_txtPlayerName->GetText(), "");
        EXPECT_EQ(row->_txtPlayerLevel->GetText(), "");
        EXPECT_FALSE(row->_btnEnter->Interactable());
    }
    EXPECT_FALSE(popup->_itemRef->ActiveSelf()) << "the row template stays hidden";
    EXPECT_FALSE(popup->_emptyNote->ActiveSelf());
    // Called directly, since the disabled button would not take a click. Row 1 is the second
    // server, so the arguments carry T2.
    popup->Rows()[1]->OnEnterClick();
    EXPECT_EQ(popup->LastEnterArguments(), R"({"LastServerId":"T2"})");
}

TEST_F(ServiceScreens, WithoutAServerListTheListSaysSoInsteadOfFailing) {
    Popup_SelectServer* popup = Popup_SelectServer::Create();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    Frames(2);
    // No AddServers call here, so the popup opens without a list: it has no rows, shows its note,
    // logs the reason and can still be closed.
    EXPECT_TRUE(popup->Rows().empty());
    EXPECT_TRUE(popup->_emptyNote->ActiveSelf());
    EXPECT_TRUE(Logged("no server list"));
    popup->BackPressed();
    Frames(2);
    EXPECT_EQ(Popup::Top(), nullptr);
}

TEST_F(ServiceScreens, TheShippedProfilesAreListedOnceAndHoldNoValues) {
    const std::vector<std::string>& ids = ServerTarget::ProfileIds();
    for (const char* id :
         {NetworkConfigs::PROFILE_DEV, NetworkConfigs::PROFILE_REAL_01, NetworkConfigs::PROFILE_REAL_02,
          NetworkConfigs::PROFILE_REAL_03, NetworkConfigs::PROFILE_REAL_MENA, NetworkConfigs::PROFILE_REAL_CHINA}) {
        // A count of exactly 1 catches both a missing profile and one listed twice.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
        engine::Ref<NetworkConfigAsset> profile =
            engine::Resources::Load<NetworkConfigAsset>(std::string(NetworkConfigs::kFolder) + id);
        ASSERT_TRUE(profile) << id;
        EXPECT_EQ(profile->playFab.TitleId, "") << "a deployment fills it in";
        EXPECT_EQ(profile->firebase.ApiKey, "");
    }
    // Compares addresses: repeated calls must return the same vector, not an equal copy.
    EXPECT_EQ(&ServerTarget::ProfileIds(), &ids);
    EXPECT_FALSE(NetworkAssets::Load()) << "no server list is shipped";
}

TEST_F(ServiceScreens, TheAccountResetsClearTheLoginSetTheTutorialFlagAndReloadTheScene) {
    prefs->SetString(KEYS::PREFS.PLAYFAB_USERNAME, "someone");
    auto* editor = Make<AccountEditor>(*world, "Editor");
    // SetUp has already built the scene once, so the reloads are counted from here.
    const int before = builds;
    editor->ResetWithoutTutorial();
    // The reload takes place while these frames run, not inside the reset call.
    Frames(2);
    EXPECT_EQ(builds, before + 1);
    EXPECT_TRUE(AccountEditor::SkipTutorial());
    EXPECT_EQ(AccountEditor::LoginId(), "");

    // Made in the current world: the reload has rebuilt the scene, so the earlier editor pointer
    // must not be used again.
    auto* target = Make<ServerTarget>(*world, "Target");
    target->ResetWithTutorial();
    Frames(2);
    EXPECT_EQ(builds, before + 2);
    EXPECT_FALSE(AccountEditor::SkipTutorial());
    EXPECT_EQ(prefs->GetInt(KEYS::PREFS.PLAYFAB_SKIP_TUTORIAL), 0);

    // A plain reload keeps the login and the tutorial flag.
    prefs->SetString(KEYS::PREFS.PLAYFAB_USERNAME, "kept");
    // The login was stored anew just above because the first reset cleared it. Both kinds of plain
    // reload run before the checks, so the value has to survive two rebuilds.
    Make<AccountEditor>(*world, "Editor")->ResetScene();
    Frames(2);
    EXPECT_EQ(builds, before + 3);
    Make<ServerTarget>(*world, "Target")->ResetScene();
    Frames(2);
    EXPECT_EQ(builds, before + 4);
    EXPECT_EQ(AccountEditor::LoginId(), "kept");
    EXPECT_FALSE(AccountEditor::SkipTutorial());
}

/*
 * Lets a developer change the stored login, the tutorial flag and the server details, then start
 * the running scene again. Both account components work on the same preferences, and ServerTarget
 * forwards its tutorial flag to AccountEditor, so a change made through one is seen by the other.
 * The reset actions that reload write their values first, so the reloaded scene finds them in
 * place.
 */
#include "services/servers/DeveloperTools.h"

#include <algorithm>

#include "data/catalogue/KEYS.h"
#include "data/player/Player.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "services/servers/NetworkConfigs.h"

namespace {
engine::Prefs& Prefs() { return engine::Application::Preferences(); }
}  // namespace

void ReloadActiveScene() {
    engine::World& world = engine::World::Current();
    world.LoadScene(world.ActiveScene().name);
}

void AccountEditor::Describe(engine::Fields<AccountEditor>& f) {
    f.Base<engine::Component>();
    f.Add("OverrideLoginCode", &AccountEditor::OverrideLoginCode);
    f.Action("ResetAccount", &AccountEditor::ResetAccount);
    f.Action("ResetWithoutTutorial", &AccountEditor::ResetWithoutTutorial);
    f.Action("ResetWithTutorial", &AccountEditor::ResetWithTutorial);
    f.Action("ResetScene", &AccountEditor::ResetScene);
}

std::string AccountEditor::LoginId() { return Prefs().GetString(KEYS::PREFS.PLAYFAB_USERNAME); }
// Values above zero mean skip; SetSkipTutorial writes 1 or 0.
bool AccountEditor::SkipTutorial() { return Prefs().GetInt(KEYS::PREFS.PLAYFAB_SKIP_TUTORIAL) > 0; }
void AccountEditor::SetSkipTutorial(bool skip) { Prefs().SetInt(KEYS::PREFS.PLAYFAB_SKIP_TUTORIAL, skip ? 1 : 0); }
// Stores the override code as it stands, even when empty, and does not reload; ResetScene is the
// separate step for that.
void AccountEditor::ResetAccount() { Prefs().SetString(KEYS::PREFS.PLAYFAB_USERNAME, OverrideLoginCode); }

void AccountEditor::ResetWithoutTutorial() {
    SetSkipTutorial(true);
    Prefs().SetString(KEYS::PREFS.PLAYFAB_USERNAME, "");
    ReloadActiveScene();
}

void AccountEditor::ResetWithTutorial() {
    SetSkipTutorial(false);
    Prefs().SetString(KEYS::PREFS.PLAYFAB_USERNAME, "");
    ReloadActiveScene();
}

void AccountEditor::ResetScene() { ReloadActiveScene(); }

void ServerTarget::Describe(engine::Fields<ServerTarget>& f) {
    f.Base<engine::Component>();
    f.Add("profileId", &ServerTarget::profileId);
    f.Add("OverrideLoginCode", &ServerTarget::OverrideLoginCode);
    f.Action("ResetAccount", &ServerTarget::ResetAccount);
    f.Action("ResetWithoutTutorial", &ServerTarget::ResetWithoutTutorial);
    f.Action("ResetWithTutorial", &ServerTarget::ResetWithTutorial);
    f.Action("ResetScene", &ServerTarget::ResetScene);
    f.Action("Copy_LoginData", &ServerTarget::Copy_LoginData);
}

// This is a copy taken once: choosing another profile later does not update it, and editing it
// does not change the chosen profile.
void ServerTarget::Awake() { profileId = NetworkConfigs::ProfileId(); }

const PlayFabConfig* ServerTarget::PlayFabConfigOf() { return NetworkConfigs::PlayFab(); }
const FirebaseConfig* ServerTarget::FirebaseConfigOf() { return NetworkConfigs::Firebase(); }
std::string ServerTarget::ServerId() { return Prefs().GetString(KEYS::PREFS.PLAYFAB_SERVER_ID); }
std::string ServerTarget::PlayerId() { return Prefs().GetString(KEYS::PREFS.PLAYFAB_PLAYER_ID); }
std::string ServerTarget::Username() { return Prefs().GetString(KEYS::PREFS.PLAYFAB_USERNAME); }

// Writes the login, server id and player id together, so that the old player id is not left beside
// a new login. The server id is the chosen profile's title id, or empty when no settings could be
// loaded.
void ServerTarget::ResetAccount() {
    Prefs().SetString(KEYS::PREFS.PLAYFAB_USERNAME, OverrideLoginCode);
    const PlayFabConfig* config = NetworkConfigs::PlayFab();
    Prefs().SetString(KEYS::PREFS.PLAYFAB_SERVER_ID, config ? config->TitleId : std::string());
    Prefs().SetString(KEYS::PREFS.PLAYFAB_PLAYER_ID, "");
}

// Unlike the AccountEditor action of the same name, this leaves the clearing to Player instead of
// blanking the username itself.
void ServerTarget::ResetWithoutTutorial() {
    SetSkipTutorial(true);
    Player::ClearDefaultData(true);
    ReloadActiveScene();
}

void ServerTarget::ResetWithTutorial() {
    SetSkipTutorial(false);
    Player::ClearDefaultData(true);
    ReloadActiveScene();
}

void ServerTarget::ResetScene() { ReloadActiveScene(); }

const std::vector<std::string>& ServerTarget::ProfileIds() {
    // The lambda runs on the first call and its result is kept for the rest of the run, so
    // profiles added to the resources afterwards do not appear.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const std::string& file : engine::Resources::List(NetworkConfigs::kFolder)) {
            // Turns "Services/NetworkConfigs/Profile.Server.Dev.yaml" into "Profile.Server.Dev",
            // the form LoadBundleId takes. The listed paths must begin with the folder, because
            // the prefix is cut by length and not compared.
            std::string name = file.substr(std::string(NetworkConfigs::kFolder).size());
            const size_t dot = name.rfind(".yaml");
            if (dot != std::string::npos) name.resize(dot);
            // Cutting at ".yaml" also drops what follows it, so "Profile.Server.Dev.yaml" and
            // "Profile.Server.Dev.yaml.meta" give the same name, which is kept once.
            if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
        }
        return out;
    }();
    return ids;
}

void TestServerController::Describe(engine::Fields<TestServerController>& f) {
    f.Base<engine::Component>();
    f.Action("Login", &TestServerController::Login);
}

// The callback runs before this returns, so the caller's state must be ready beforehand; the map
// is left as it was.
void BattleLogLoader::LoadDataAsync(const std::string&, Logs&, const std::function<void(bool)>& callBack) {
    if (callBack) callBack(true);
}

void BattleLogLoader::LoadAsync(const BattleLogMeta&, const std::function<void(BattleLogData*)>&) {}

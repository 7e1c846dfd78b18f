#pragma once
// Developer tools of the back-end side, components a developer puts on a
// scene object and drives by their actions: switching the login, the server
// profile and the tutorial flag, then reloading the scene; an empty
// test-server controller; and the battle-log inbox loaders, which load
// nothing in this build.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/records/BattleLogMeta.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

struct PlayFabConfig;
struct FirebaseConfig;
class BattleLogData;

class AccountEditor : public engine::Component {
public:
    static void Describe(engine::Fields<AccountEditor>& f);

    std::string OverrideLoginCode;

    static std::string LoginId();
    static bool SkipTutorial();
    static void SetSkipTutorial(bool skip);
    void ResetAccount();
    void ResetWithoutTutorial();
    void ResetWithTutorial();
    void ResetScene();
};

class ServerTarget : public engine::Component {
public:
    static void Describe(engine::Fields<ServerTarget>& f);

    std::string profileId;
    std::string OverrideLoginCode;

    static const PlayFabConfig* PlayFabConfigOf();
    static const FirebaseConfig* FirebaseConfigOf();
    static std::string ServerId();
    static std::string PlayerId();
    static std::string Username();
    static bool SkipTutorial() { return AccountEditor::SkipTutorial(); }
    static void SetSkipTutorial(bool skip) { AccountEditor::SetSkipTutorial(skip); }
    void ResetAccount();
    void ResetWithoutTutorial();
    void ResetWithTutorial();
    void ResetScene();
    void Copy_LoginData() {}
    /// The names of the shipped profile assets, listed once.
    static const std::vector<std::string>& ProfileIds();

protected:
    void Awake() override;
};

class TestServerController : public engine::Component {
public:
    static void Describe(engine::Fields<TestServerController>& f);
    void Login() {}
};

/// Reloads the scene that is running.
void ReloadActiveScene();

class BattleLogLoader {
public:
    BattleLogLoader() = delete;
    using Logs = std::map<std::string, std::map<std::string, BattleLogData*>>;
    /// Loads nothing; answers true at once.
    static void LoadDataAsync(const std::string& catalog, Logs& dict, const std::function<void(bool)>& callBack);
    static void LoadAsync(const BattleLogMeta& meta, const std::function<void(BattleLogData*)>& callBack);
};

class BattleLogMetaLoader {
public:
    using LogAddedEvent = engine::Event<const BattleLogMeta&>;

    BattleLogMetaLoader(std::string playerId, std::string catalog)
        : _playerId(std::move(playerId)), _catalog(std::move(catalog)) {}

    bool Initialized() const { return _initialized; }
    const std::map<std::string, BattleLogMeta>& AllMeta() const { return _metaDict; }
    void AddLogAddedListener(std::function<void(const BattleLogMeta&)> callback) {
        OnLogAddedEvent.Add(std::move(callback));
    }
    const std::string& PlayerId() const { return _playerId; }
    const std::string& Catalog() const { return _catalog; }

private:
    std::string _playerId;
    std::string _catalog;
    bool _ignoreFirstLog = false;
    bool _initialized = false;
    std::map<std::string, BattleLogMeta> _metaDict;
    LogAddedEvent OnLogAddedEvent;
};

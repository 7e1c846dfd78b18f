#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/models/ModelLookups.h"
#include "data/root/ManagerRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class BattleDataManager;
class DatabaseManager;
class ResearchManager;
class ServerDataManager;
class ShopManager;

/// The root of the game's data services. It sits on an object of the
/// loading scene, survives every later scene load and owns the managers the
/// rest of the game reaches through Instance(). A second copy (the loading
/// scene opened again) destroys its own object, so the managers are made
/// exactly once a run. Once started it deactivates its object: it has no
/// work a frame, and nothing else may sit on or under that object. It also
/// keeps the view models that outlive a scene (the last stage result and
/// the hero models by character and level).
class DataManagement : public engine::Component, public ModelLookups {
public:
    DataManagement();
    ~DataManagement() override;

    static void Describe(engine::Fields<DataManagement>& f) { f.Base<engine::Component>().Name("DataManagement"); }

    /// The root, or null before the first one woke.
    static DataManagement* Instance();
    /// Runs for the root that is kept, as it wakes, after its managers are
    /// made: the higher layers connect their services to it here.
    static void SetOnWake(std::function<void(DataManagement&)> hook);

    const std::shared_ptr<::ServerDataManager>& GetServerDataManager() const { return _serverDataManager; }
    const std::shared_ptr<::BattleDataManager>& GetBattleDataManager() const { return _battleDataManager; }
    const std::shared_ptr<::DatabaseManager>& GetDatabaseManager() const { return _databaseManager; }
    const std::shared_ptr<::ShopManager>& GetShopManager() const { return _shopManager; }
    const std::shared_ptr<::ResearchManager>& GetResearchManager() const { return _researchManager; }
    /// The manager of a registered slot as a T, or null.
    template <class T>
    std::shared_ptr<T> GetManager(ManagerSlot slot) const {
        return std::dynamic_pointer_cast<T>(_managers[size_t(slot)]);
    }
    const std::shared_ptr<IManager>& GetManager(ManagerSlot slot) const { return _managers[size_t(slot)]; }
    void SetQuestManager(std::shared_ptr<IManager> manager) {
        _managers[size_t(ManagerSlot::QuestManager)] = std::move(manager);
    }
    /// The server's own configuration manager is never made here.
    std::shared_ptr<IManager> GetServerConfigManager() const { return nullptr; }

    const std::string& CurrentChapter() const { return _currentChapter; }
    void SetCurrentChapter(std::string chapter) { _currentChapter = std::move(chapter); }
    const std::string& SelectedServerId() const { return _selectedServer; }
    void SetSelectedServerId(std::string id) { _selectedServer = std::move(id); }
    int LastNormalChapterCompleted() const { return _lastNormalChapterCompleted; }
    /// Raises the last completed chapter to the number in a chapter id's
    /// second part ("Campaign.3" gives 3); never lowers it.
    void SetNormalChapterCompleted(std::string_view chapterId);

    /// The manager shown by a display component of type D on or under this
    /// object (null when the display has none), else a new M.
    template <class M, class D>
    std::shared_ptr<M> Check() const {
        if (engine::Object* o = GetObject())
            if (D* display = o->GetComponentInChildren<D>(true)) return display->GetManager();
        return std::make_shared<M>();
    }

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Ref<DataManagement>& InstanceRef();

    std::shared_ptr<::ServerDataManager> _serverDataManager;
    std::shared_ptr<::DatabaseManager> _databaseManager;
    std::shared_ptr<::BattleDataManager> _battleDataManager;
    std::shared_ptr<::ShopManager> _shopManager;
    std::shared_ptr<::ResearchManager> _researchManager;
    std::array<std::shared_ptr<IManager>, ManagerRegistry::SlotCount> _managers;
    std::string _currentChapter;
    int _lastNormalChapterCompleted = 0;
    std::string _selectedServer;
    std::map<std::string, int> _bossLevelById;
    bool _breakFlow = false;
};

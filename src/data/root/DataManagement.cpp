/*
 * Makes the data managers once a run and publishes their owner through a static reference. Awake
 * decides whether this copy is the one kept, builds the managers in a fixed order and then calls
 * the wake hook; Start afterwards switches the kept object off. The hook and the registry's
 * factories therefore have to be set before Awake runs.
 */
#include "data/root/DataManagement.h"

#include <charconv>

#include "data/battle/BattleDataManager.h"
#include "data/economy/ResearchManager.h"
#include "data/economy/ShopManager.h"
#include "data/master/DatabaseManager.h"
#include "data/server/ServerDataManager.h"

DataManagement::DataManagement() = default;
DataManagement::~DataManagement() {
    // Members are destroyed after this body, so the global pointer is cleared while the database
    // still exists. A discarded copy has no database and leaves the current one alone.
    if (_databaseManager && &::DatabaseManager::Current() == _databaseManager.get())
        ::DatabaseManager::SetCurrent(nullptr);
}

engine::Ref<DataManagement>& DataManagement::InstanceRef() {
    static engine::Ref<DataManagement> instance;
    return instance;
}

DataManagement* DataManagement::Instance() { return InstanceRef().Get(); }

namespace {
std::function<void(DataManagement&)>& WakeHook() {
    static std::function<void(DataManagement&)> hook;
    return hook;
}
}  // namespace

void DataManagement::SetOnWake(std::function<void(DataManagement&)> hook) { WakeHook() = std::move(hook); }

void DataManagement::Awake() {
    // The test comes before anything is made, so a second copy leaves the first one's managers and
    // current database untouched.
    if (Instance()) {
        engine::Object::Destroy(GetObject());
        return;
    }
    // Set ahead of the managers, so that code run while they are built already finds this root
    // through Instance().
    InstanceRef() = engine::Ref<DataManagement>(this);
    engine::Object::DontDestroyOnLoad(GetObject());
    _serverDataManager = std::make_shared<::ServerDataManager>();
    _managers[size_t(ManagerSlot::BattleTestData)] = ManagerRegistry::Make(ManagerSlot::BattleTestData);
    _databaseManager = std::make_shared<::DatabaseManager>();
    ::DatabaseManager::SetCurrent(_databaseManager.get());
    _battleDataManager = std::make_shared<::BattleDataManager>();
    _shopManager = std::make_shared<::ShopManager>();  // becomes the shop's instance
    _managers[size_t(ManagerSlot::ConquerManager)] = ManagerRegistry::Make(ManagerSlot::ConquerManager);
    _researchManager = std::make_shared<::ResearchManager>();
    _managers[size_t(ManagerSlot::QuestManager)] = ManagerRegistry::Make(ManagerSlot::QuestManager);
    // Called last, so the hook sees every manager that was made; a slot without a factory is null.
    if (WakeHook()) WakeHook()(*this);
}

void DataManagement::Start() {
    if (Instance() == this) GetObject()->SetActive(false);
}

// "Campaign.3.Stage.2" is cut to "3" and raises the stored number to 3 if it was lower.
void DataManagement::SetNormalChapterCompleted(std::string_view chapterId) {
    if (chapterId.empty()) return;
    size_t dot = chapterId.find('.');
    // An id without a second part names no chapter number.
    if (dot == std::string_view::npos) return;
    std::string_view second = chapterId.substr(dot + 1);
    second = second.substr(0, second.find('.'));
    int n = 0;
    auto [end, ec] = std::from_chars(second.data(), second.data() + second.size(), n);
    // Text that is empty, too large or not wholly a number, such as "3a", counts as 0, which never
    // exceeds the stored value.
    if (ec != std::errc() || end != second.data() + second.size()) n = 0;
    if (n > _lastNormalChapterCompleted) _lastNormalChapterCompleted = n;
}

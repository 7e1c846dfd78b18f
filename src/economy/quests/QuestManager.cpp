/*
 * Keeps the one live manager in `_instance` across scene loads and reads quests from the player's
 * records, so no quest state is cached here.
 */
#include "economy/quests/QuestManager.h"

#include "data/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

engine::Ref<QuestManager> QuestManager::_instance;

void QuestManager::Describe(engine::Fields<QuestManager>& f) { f.Base<engine::Component>().Name("QuestManager"); }

void QuestManager::Awake() {
    // A copy leaves before it can take over `_instance`.
    if (QuestManager* live = _instance.Get(); live && live != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
}

void QuestManager::OnDestroy() {
    // A destroyed copy also comes through here and must not clear the live manager's entry.
    if (_instance.Get() == this) _instance = engine::Ref<QuestManager>();
}

std::shared_ptr<QuestData> QuestManager::GetQuest(const std::string& questId) {
    return Player::GetData<QuestData>(questId);
}

// The key check matters for an empty slot: 0 of 0 would otherwise count as `Done`.
QuestModel::QuestModel(const QuestData& data)
    : id(data.Id),
      key(data.Key),
      curvalue(data.Value),
      oldValue(data.Value),
      reqValue(data.TargetValue),
      questPoint(data.QuestPoint),
      status(!data.Key.empty() && data.Value >= data.TargetValue ? QuestModelStatus::Done
                                                                 : QuestModelStatus::Inprogress) {}

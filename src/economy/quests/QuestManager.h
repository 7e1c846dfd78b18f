#pragma once
// The daily quests: three player records under fixed ids, written only by
// the player-data update from a back end, which then tells this manager.
// The manager passes the change on to every screen that shows quests. One
// manager lives for the whole run; a later copy removes itself.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/records/QuestData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class QuestManager : public engine::Component {
public:
    using QuestChangedEvent = engine::Event<const std::string&>;
    static inline const std::array<std::string, 3> QUEST_IDS = {"Quest.Daily.1", "Quest.Daily.2", "Quest.Daily.3"};

    static void Describe(engine::Fields<QuestManager>& f);
    static QuestManager* Instance() { return _instance.Get(); }

    /// The default player's quest under `questId`, or null.
    static std::shared_ptr<QuestData> GetQuest(const std::string& questId);
    static bool IsEmpty(const QuestData* quest) { return !quest || quest->Key.empty(); }
    static bool Completed(const QuestData* quest) { return !IsEmpty(quest) && quest->Value >= quest->TargetValue; }

    void NotifyQuestChanged(const std::string& questId) { onQuestChange.Invoke(questId); }
    engine::ListenerId AddOnQuestChangedListener(const engine::Handle* owner,
                                                 std::function<void(const std::string&)> listener) {
        return onQuestChange.Add(owner, std::move(listener));
    }
    engine::ListenerId AddOnQuestCompletedListener(const engine::Handle* owner,
                                                   std::function<void(const std::string&)> listener) {
        return onQuestChange.Add(owner, std::move(listener));
    }
    void RemoveListener(engine::ListenerId id) { onQuestChange.Remove(id); }
    void RefreshQuest() { refreshingQuest = true; }
    /// Quests are counted by the back end; there is nothing to start here.
    void StartCheckQuest() {}
    bool RefreshingQuest() const { return refreshingQuest; }
    int TotalDone() const { return _totalDone; }

    QuestChangedEvent onQuestChange;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<QuestManager> _instance;
    bool refreshingQuest = false;
    int _totalDone = 0;
};

/// A view model of one quest (nothing in the game makes one yet).
class QuestModel {
public:
    enum class QuestModelStatus { Inprogress = 0, Done = 1, Claimed = 2 };
    explicit QuestModel(const QuestData& data);

    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    int CurValue() const { return curvalue; }
    void SetCurValue(int value) { curvalue = value; }
    int OldValue() const { return oldValue; }
    void SetOldValue(int value) { oldValue = value; }
    int ReqValue() const { return reqValue; }
    void SetReqValue(int value) { reqValue = value; }
    QuestModelStatus Status() const { return status; }
    void SetStatus(QuestModelStatus value) { status = value; }
    const std::string& ID() const { return id; }
    int QuestPoint() const { return questPoint; }
    engine::Event<> onRefresh;

private:
    std::string id, key;
    int curvalue = 0, oldValue = 0, reqValue = 0, questPoint = 0;
    QuestModelStatus status = QuestModelStatus::Inprogress;
};

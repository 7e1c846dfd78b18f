/*
 * Stores the quest under the action's id and then calls the QuestChanged hook.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/QuestData.h"
#include "data/server/ServerActionHooks.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a quest and tells the quests it changed.
class UpdateQuestAction : public RecordAction<QuestData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        if (!Payload) return;
        Payload->Id = Id;
        Store(Id, Payload);
        // Comes after Store so that a listener looking up the quest finds the new record.
        if (ServerActionHooks::QuestChanged) ServerActionHooks::QuestChanged(Id);
    }
};

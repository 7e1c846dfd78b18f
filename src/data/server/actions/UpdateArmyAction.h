#pragma once

#include <memory>
#include <string>

#include "data/army/ArmyData_Server.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a stored army.
class UpdateArmyAction : public RecordAction<ArmyData_Server> {
public:
    using RecordAction::RecordAction;

    void Run() override { Store(Id, Payload); }
    /// Equal when every slot has the same character, level and quantity.
    bool Equals(const Qirv::PlayFab::ServerAction& action) const override {
        auto* other = dynamic_cast<const UpdateArmyAction*>(&action);
        if (!ServerAction::Equals(action) || !other) return false;
        if (!Payload || !other->Payload) return Payload == other->Payload;
        return Payload->Equals(*other->Payload, CharDataCompareType::Exactly);
    }
};

#pragma once

#include <limits>
#include <memory>
#include <string>

#include "data/server/ResourceChangeData.h"
#include "data/server/actions/RecordAction.h"

/// Gold gained or spent; other resources are kept by the back end alone.
class UpdateResourceAction : public RecordAction<ResourceChangeData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        if (Id != "Resource.Gold" || !Payload) return;
        auto profile = ProfileOf();
        if (!profile) return;
        if (Payload->Delta > 0) {
            profile->AddGold(Payload->Delta, Payload->Purpose);
            return;
        }
        // The smallest int has no positive twin: a spend that large is more
        // than any purse, so it changes nothing, as any spend beyond the gold held.
        if (Payload->Delta == std::numeric_limits<int>::min()) return;
        profile->SpendGold(-Payload->Delta, Payload->Purpose);  // too little gold: nothing
    }
    /// Equal only when both carry the very same change.
    bool Equals(const Qirv::PlayFab::ServerAction& action) const override {
        auto* other = dynamic_cast<const UpdateResourceAction*>(&action);
        return ServerAction::Equals(action) && other && other->Payload == Payload;
    }
};

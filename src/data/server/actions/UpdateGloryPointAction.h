/*
 * Passes the value to the default player's profile, or does nothing when there is none.
 */
#pragma once

#include <memory>
#include <string>

#include "data/server/actions/RecordAction.h"

/// Glory set.
class UpdateGloryPointAction : public ValueAction<int> {
public:
    using ValueAction::ValueAction;

    void Run() override {
        if (auto profile = ProfileOf()) profile->SetGlory(Value);
    }
};

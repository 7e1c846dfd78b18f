/*
 * Adds the value to the default player's profile, so running it twice adds it twice.
 */
#pragma once

#include <memory>
#include <string>

#include "data/server/actions/RecordAction.h"

/// Experience gained.
class UpdateExpAction : public ValueAction<int> {
public:
    using ValueAction::ValueAction;

    void Run() override {
        if (auto profile = ProfileOf()) profile->AddExp(Value);
    }
};

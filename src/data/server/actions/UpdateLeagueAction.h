#pragma once

#include <memory>
#include <string>

#include "data/server/actions/RecordAction.h"

/// The league is the back end's: nothing changes.
class UpdateLeagueAction : public ValueAction<int> {
public:
    using ValueAction::ValueAction;

    void Run() override {
        // Nothing to keep.
    }
};

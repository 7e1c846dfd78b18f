#pragma once

#include <memory>
#include <string>

#include "data/server/actions/RecordAction.h"

/// The clan is the back end's: nothing changes.
class UpdateClanIdAction : public ValueAction<std::string> {
public:
    using ValueAction::ValueAction;

    void Run() override {
        // Nothing to keep.
    }
};

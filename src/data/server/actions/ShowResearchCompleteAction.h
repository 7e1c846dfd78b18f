#pragma once

#include <memory>
#include <string>

#include "data/server/ServerActionHooks.h"
#include "data/server/actions/RecordAction.h"

/// Shows a finished research on the research screen, when it is open. The value is the research slot's id.
class ShowResearchCompleteAction : public ValueAction<std::string> {
public:
    using ValueAction::ValueAction;

    void Run() override {
        if (ServerActionHooks::ShowTechUpgrade) ServerActionHooks::ShowTechUpgrade(Id, Value);
    }
};

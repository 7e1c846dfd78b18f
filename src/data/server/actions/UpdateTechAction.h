/*
 * Stores the whole payload under the id, so no field of the old record survives.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/TechProgressData.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a technology's level.
class UpdateTechAction : public RecordAction<TechProgressData> {
public:
    using RecordAction::RecordAction;

    void Run() override { Store(Id, Payload); }
};

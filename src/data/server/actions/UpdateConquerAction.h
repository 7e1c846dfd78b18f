/*
 * Puts the payload in place of the entry under its id, without merging fields from the old one.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/ConquerProgressData.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a conquest stage.
class UpdateConquerAction : public RecordAction<ConquerProgressData> {
public:
    using RecordAction::RecordAction;

    void Run() override { Store(Id, Payload); }
};

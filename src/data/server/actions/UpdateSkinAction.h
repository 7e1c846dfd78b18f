#pragma once

#include <memory>
#include <string>

#include "data/records/SkinData.h"
#include "data/server/actions/RecordAction.h"

/// Skins are not kept on the device: nothing changes.
class UpdateSkinAction : public RecordAction<SkinData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        // Nothing to keep.
    }
};

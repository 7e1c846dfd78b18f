#pragma once

#include "engine/core/Fields.h"

/// An amount of one resource.
class ResourceData {
public:
    int Qty = 0;

    static void Describe(engine::Fields<ResourceData>& f) { f.Add("Qty", &ResourceData::Qty); }
};

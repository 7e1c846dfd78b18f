#pragma once

#include <string>

#include "engine/core/Fields.h"

/// A change of one resource and why.
class ResourceChangeData {
public:
    int Delta = 0;
    std::string Purpose;

    static void Describe(engine::Fields<ResourceChangeData>& f) {
        f.Add("Delta", &ResourceChangeData::Delta);
        f.Add("Purpose", &ResourceChangeData::Purpose);
    }
};

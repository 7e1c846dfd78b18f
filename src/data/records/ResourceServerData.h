#pragma once

#include "data/records/BaseServerData.h"

/// Resources at stake in a raid.
class ResourceServerData : public BaseServerData {
public:
    int Gold = 0;

    static void Describe(engine::Fields<ResourceServerData>& f) {
        f.Base<BaseServerData>();
        f.Add("Gold", &ResourceServerData::Gold);
    }
};

#pragma once

#include <string>

#include "data/records/BaseServerData.h"

/// A loot slot: the chest it holds and the keys that open it.
class LootSlotData : public BaseServerData {
public:
    std::string ChestId;
    int KeyReq = 0;

    static void Describe(engine::Fields<LootSlotData>& f) {
        f.Base<BaseServerData>();
        f.Add("ChestId", &LootSlotData::ChestId);
        f.Add("KeyReq", &LootSlotData::KeyReq);
    }
};

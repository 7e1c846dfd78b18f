#pragma once

#include "data/records/BaseServerData.h"
#include "foundation/json/JsonHeaderAttribute.h"

/// The level the player reached in one technology, kept under the
/// technology's name. Written under "Level", read from "Lvl" (the form
/// server data uses) and, by the local save, from "Level" as well.
class TechProgressData : public BaseServerData {
public:
    int Level = 0;

    static void Describe(engine::Fields<TechProgressData>& f) {
        f.Base<BaseServerData>();
        f.Add("Level", &TechProgressData::Level).Mark<Qirv::Json::JsonHeaderAttribute>("Lvl");
    }
};

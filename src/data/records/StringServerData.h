#pragma once

#include <string>

#include "data/records/BaseServerData.h"

/// One stored text of the player, kept under "String." + its name.
class StringServerData : public BaseServerData {
public:
    StringServerData() = default;
    explicit StringServerData(std::string v) : value(std::move(v)) {}

    std::string value;

    static void Describe(engine::Fields<StringServerData>& f) {
        f.Base<BaseServerData>();
        f.Add("value", &StringServerData::value);
    }
};

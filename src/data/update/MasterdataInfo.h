#pragma once
// One entry of the master-data version catalogue: where the file lives on
// the file-sharing service and when it last changed.

#include <string>

#include "foundation/json/JsonReader.h"

struct MasterdataInfo {
    std::string Id;
    bool Required = false;
    double LastModifiedDate = 0;
    std::string DataType;

    /// Reads the catalogue's keys "Id", "Req", "Date" and "Type".
    static MasterdataInfo Read(const Qirv::Json::JsonReader& entry);
};

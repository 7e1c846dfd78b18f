/*
 * Copies one catalogue entry field by field; LastModifiedDate is the number CheckVersions later
 * compares to spot newer files.
 */
#include "data/update/MasterdataInfo.h"

MasterdataInfo MasterdataInfo::Read(const Qirv::Json::JsonReader& entry) {
    MasterdataInfo info;
    info.Id = entry.GetString("Id");
    info.Required = entry.GetBool("Req");
    info.LastModifiedDate = entry.GetDouble("Date");
    info.DataType = entry.GetString("Type");
    return info;
}

/*
 * Writes the entries as one JSON object by hand, joining each id to its record's JSON; the type
 * stored in the entry drives the writing, because the record itself is a bare void pointer.
 */
#include "data/player/PlayerData.h"

#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonWriter.h"

using Qirv::Json::JsonNode;
using Qirv::Json::JsonWriter;

std::string PlayerData::ToJson() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [id, e] : _entries) {
        if (!first) out += ",";
        first = false;
        out += JsonWriter::ToJson(JsonNode::Of(id));
        out += ":";
        out += e.record ? JsonWriter::ToJson(e.record.get(), e.type, nullptr) : std::string("null");
    }
    out += "}";
    return out;
}

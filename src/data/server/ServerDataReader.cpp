/*
 * Holds the program-wide formats and uses them to turn server text into typed records. LoadFormat
 * has to come before LoadToDict, which picks the format by data key, asks it for the type of each
 * id and parses the value into that type.
 */
#include "data/server/ServerDataReader.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/json/JsonParser.h"
#include "foundation/json/JsonReader.h"

namespace {
// The optional tells "not loaded yet" from "loaded but empty"; LoadToDict throws only for the
// first.
std::optional<engine::OrderedMap<std::string, ServerDataFormat>>& Formats() {
    static std::optional<engine::OrderedMap<std::string, ServerDataFormat>> formats;
    return formats;
}
}  // namespace

const std::optional<engine::OrderedMap<std::string, ServerDataFormat>>& ServerDataReader::FormatMap() {
    return Formats();
}

void ServerDataReader::ResetFormat() { Formats().reset(); }

void ServerDataReader::LoadFormat(std::string_view data) {
    // The old formats go before the text is read, so text that is no object leaves an empty but
    // initialised map.
    Formats().emplace();
    Qirv::Json::JsonReader reader(data);
    if (!reader.Data() || !reader.Data()->IsObject()) return;
    for (const auto& [key, value] : reader.Data()->Members()) Formats()->set(key, ServerDataFormat(value));
}

std::optional<engine::OrderedMap<std::string, ServerRecord>> ServerDataReader::LoadToDict(std::string_view dataKey,
                                                                                          std::string_view stringData) {
    if (!Formats()) throw std::logic_error("Format Map not init");
    const ServerDataFormat* format = Formats()->find(std::string(dataKey));
    if (!format) {
        engine::log::Warn("ServerData", "Do not contains format for key: {}", dataKey);
        return std::nullopt;
    }
    engine::OrderedMap<std::string, ServerRecord> out;
    Qirv::Json::JsonReader reader(stringData);
    // A known key with unusable text gives an empty map, whereas an unknown key gives no map at
    // all.
    if (!reader.Data() || !reader.Data()->IsObject()) return out;
    for (const auto& [id, value] : reader.Data()->Members()) {
        const engine::TypeInfo* type = format->GetTypeFromId(id);
        if (!type) {
            engine::log::Warn("ServerData", "can't parse data id = {}", id);
            continue;
        }
        std::shared_ptr<void> record = Qirv::Json::JsonParser::Parse(value, type, true);
        // The type is kept beside the untyped pointer because ServerRecord::As checks it before
        // casting. A value that parses to null is left out.
        if (record) out.set(id, ServerRecord{record, type});
    }
    return out;
}

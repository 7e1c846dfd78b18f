#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/core/TypeInfo.h"
#include "foundation/json/JsonNode.h"

/// Which record kind the ids of one kind of server data stand for: a map
/// from an id fragment ("Card.") to a record class name, with "Default"
/// naming the kind for ids no fragment matches.
class ServerDataFormat {
public:
    ServerDataFormat() = default;
    /// From a parsed object of fragment to class name.
    explicit ServerDataFormat(const Qirv::Json::JsonValue& formatJson);

    engine::OrderedMap<std::string, std::string> TypeMap;

    /// The kind named under "Default", or null.
    const engine::TypeInfo* DefaultType() const;
    /// The kind of the first fragment found in the id, else the default. A
    /// map of one entry always gives the default.
    const engine::TypeInfo* GetTypeFromId(std::string_view id) const;

    /// The record kind of a class name, or null for a name that is none.
    static const engine::TypeInfo* RecordType(std::string_view className);
};

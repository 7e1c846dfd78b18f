#pragma once
// The base of the player's records. A record is kept under a dotted id whose
// first part names its class ("Card") and its second its type ("Caldor");
// the id lives in the dictionary that holds the record, never inside the
// record's stored JSON.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "foundation/json/JsonIgnoreAttribute.h"

class BaseServerData {
public:
    virtual ~BaseServerData() = default;

    /// The record's id when a producer set it; never written.
    std::string Id;

    /// The first dotted part of Id; nothing when Id is empty.
    virtual std::optional<std::string> Class() const { return GetClass(Id); }
    /// The second dotted part of Id; nothing when Id is empty.
    virtual std::optional<std::string> Type() const { return GetType(Id); }

    /// The first dotted part of any id; nothing for an empty id.
    static std::optional<std::string> GetClass(std::string_view id);
    /// The second dotted part of any id; "" when it has none, nothing for an empty id.
    static std::optional<std::string> GetType(std::string_view id);
    /// The part at `index` of a dotted id, "" when the id has fewer parts.
    static std::string Part(std::string_view id, size_t index);

    static void Describe(engine::Fields<BaseServerData>& f) {
        f.Add("Id", &BaseServerData::Id).Mark<Qirv::Json::JsonIgnoreAttribute>();
    }
};

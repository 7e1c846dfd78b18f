#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/server/ServerDataFormat.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

/// A record read from server data, with its kind.
struct ServerRecord {
    std::shared_ptr<void> record;
    const engine::TypeInfo* type = nullptr;

    template <class T>
    std::shared_ptr<T> As() const {
        return type == engine::TypeOf<T>() ? std::static_pointer_cast<T>(record) : nullptr;
    }
};

/// Turns server data (an object of record id to record) into typed records
/// by the format of its data key.
class ServerDataReader {
public:
    /// Replaces the formats with those of a format map text.
    static void LoadFormat(std::string_view data);
    static bool FormatInitialized() { return FormatMap().has_value(); }
    static const std::optional<engine::OrderedMap<std::string, ServerDataFormat>>& FormatMap();
    /// Forgets the formats (as before the first LoadFormat).
    static void ResetFormat();

    /// The records of a data text by id. std::logic_error "Format Map not
    /// init" before LoadFormat; nothing (and a warning) for a data key
    /// without a format; ids of no kind are logged and skipped.
    static std::optional<engine::OrderedMap<std::string, ServerRecord>> LoadToDict(std::string_view dataKey,
                                                                                   std::string_view stringData);
};

/*
 * Builds and caches, for each type, the table of its non-private fields, where the base class
 * version admits public ones.
 */
#include "foundation/json/JsonSerializerStrategy.h"

namespace Qirv::Json {

const std::vector<JsonMember>& JsonSerializerStrategy::GetterValueFactory(const engine::TypeInfo* type) const {
    auto it = _tables.find(type);
    if (it != _tables.end()) return it->second;
    return _tables.emplace(type, BuildTable(type, [](const engine::FieldInfo& f) { return !f.isPrivate; }))
        .first->second;
}

}  // namespace Qirv::Json

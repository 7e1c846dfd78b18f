/*
 * Chooses which fields of a record are written and how each is reached. BuildTable lists a type's
 * own fields, then those of its bases, skipping what the predicate or Ignored rejects.
 * GetterValueFactory stores the table under its type, so the filters run on the first request.
 */
#include "foundation/json/QirvJsonSerializerStrategy.h"

#include <algorithm>

#include "foundation/json/JsonIgnoreAttribute.h"

namespace Qirv::Json {

bool QirvJsonSerializerStrategy::Ignored(const engine::FieldInfo& field) const {
    const auto* mark = field.FindMark<JsonIgnoreAttribute>();
    if (!mark) return false;
    // A mark without a tag hides the field whatever IgnoreTags holds; a tagged one needs its tag
    // listed there.
    if (mark->Tag.empty()) return true;
    const auto& tags = IgnoreTags();
    return std::find(tags.begin(), tags.end(), mark->Tag) != tags.end();
}

std::vector<JsonMember> QirvJsonSerializerStrategy::BuildTable(
    const engine::TypeInfo* type, const std::function<bool(const engine::FieldInfo&)>& sees) const {
    std::vector<JsonMember> table;
    // The conversions from the record to each declaring base, composed in order.
    std::function<void*(void*)> toDeclaring = [](void* p) { return p; };
    for (const engine::TypeInfo* t = type; t; t = t->base) {
        for (const engine::FieldInfo& f : t->fields) {
            if (!sees(f) || Ignored(f)) continue;
            auto at = f.at;
            // Both are captured by value, so later steps up the chain leave stored getters
            // unchanged.
            table.push_back({f.name, f.type, [toDeclaring, at](const void* record) -> const void* {
                                 return at(toDeclaring(const_cast<void*>(record)));
                             }});
        }
        if (!t->base) break;
        auto step = t->toBase;
        // For C derived from B derived from A, a field of A gets the record converted from C to B,
        // then from B to A.
        if (step) toDeclaring = [toDeclaring, step](void* p) { return step(toDeclaring(p)); };
    }
    return table;
}

const std::vector<JsonMember>& QirvJsonSerializerStrategy::GetterValueFactory(const engine::TypeInfo* type) const {
    auto it = _tables.find(type);
    if (it != _tables.end()) return it->second;
    return _tables.emplace(type, BuildTable(type, [](const engine::FieldInfo& f) { return f.IsPublic(); }))
        .first->second;
}

}  // namespace Qirv::Json

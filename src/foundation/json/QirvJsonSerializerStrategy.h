#pragma once
// Which fields of a record the writer emits, and how each is reached.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace Qirv::Json {

/// One member of a record's written form.
struct JsonMember {
    std::string name;
    const engine::TypeInfo* type = nullptr;
    /// The field's value inside a record of the table's type.
    std::function<const void*(const void* record)> get;
};

/// Writes the public fields only: the type's own, then those of its bases,
/// minus those whose ignore mark has the tag "" or a listed tag. Each
/// strategy object builds a type's table once and reuses it.
class QirvJsonSerializerStrategy {
public:
    QirvJsonSerializerStrategy() = default;
    virtual ~QirvJsonSerializerStrategy() = default;

    virtual const std::vector<std::string>& IgnoreTags() const { return _ignoreTags; }
    virtual const std::vector<JsonMember>& GetterValueFactory(const engine::TypeInfo* type) const;

protected:
    /// Builds the table from the fields for which `sees` holds.
    std::vector<JsonMember> BuildTable(const engine::TypeInfo* type,
                                       const std::function<bool(const engine::FieldInfo&)>& sees) const;
    bool Ignored(const engine::FieldInfo& field) const;

    mutable std::unordered_map<const engine::TypeInfo*, std::vector<JsonMember>> _tables;

private:
    std::vector<std::string> _ignoreTags;
};

}  // namespace Qirv::Json

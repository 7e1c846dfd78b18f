#pragma once
// Maps a parsed JSON object onto a new record, field by field, through the
// record type's field table. Records need a constructor without arguments.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "foundation/json/JsonNode.h"

namespace Qirv::Json {

class JsonParser {
public:
    /// A new record of `type` filled from `obj`, or null when either is
    /// null. The fields seen are the type's own, whatever their access, then
    /// the non-private fields of its bases; a key missing from the object
    /// leaves its field as constructed. With `readIgnore` false, fields with
    /// an ignore mark are skipped. Throws JsonTypeError when `obj` is no
    /// object, and the conversion errors of the fields.
    static std::shared_ptr<void> Parse(const JsonValue& obj, const engine::TypeInfo* type, bool readIgnore);
    /// Parses `str` first (JsonParseError is not caught); JSON null gives null.
    static std::shared_ptr<void> Parse(std::string_view str, const engine::TypeInfo* type);
    /// The record type found by its dotted class name; null when none.
    static std::shared_ptr<void> Parse(const JsonValue& obj, std::string_view typeName);

    template <class T>
    static std::shared_ptr<T> Parse(const JsonValue& obj) {
        return std::static_pointer_cast<T>(Parse(obj, engine::TypeOf<T>(), true));
    }
    template <class T>
    static std::shared_ptr<T> Parse(std::string_view str) {
        return std::static_pointer_cast<T>(Parse(str, engine::TypeOf<T>()));
    }

    /// Whether the field converts as a plain value: string, 32-bit int,
    /// double, float or bool.
    static bool IsPrimitiveType(const engine::FieldInfo& field);

    /// Fills an existing record; the mapping behind Parse.
    static void Fill(const JsonValue& obj, void* record, const engine::TypeInfo* type, bool readIgnore);
};

}  // namespace Qirv::Json

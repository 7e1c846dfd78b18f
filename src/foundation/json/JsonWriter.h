#pragma once
// Writes records, maps, lists and trees as JSON: compact, with no white
// space, or indented. A record is an object of the members its strategy
// chooses, each under its field's own name; a type with a JsonWriteRule is
// written by that rule.

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "foundation/json/JsonNode.h"
#include "foundation/json/QirvJsonSerializerStrategy.h"

namespace Qirv::Json {

class JsonWriter {
public:
    /// Compact JSON of `obj` through `strategy`, or the default strategy
    /// (every non-private field) when it is null. JsonWriteError when two
    /// members of a record share a name.
    template <class T>
    static std::string ToJson(const T& obj, const QirvJsonSerializerStrategy* strategy = nullptr) {
        return ToJson(static_cast<const void*>(&obj), engine::TypeOf<T>(), strategy);
    }
    template <class T>
    static std::string Serialize(const T& obj, const QirvJsonSerializerStrategy* strategy = nullptr) {
        return ToJson(obj, strategy);
    }
    template <class T>
    static std::string ToPrettyJson(const T& obj, const QirvJsonSerializerStrategy* strategy = nullptr) {
        return ConvertToPretty(ToJson(obj, strategy));
    }

    static std::string ToJson(const void* obj, const engine::TypeInfo* type,
                              const QirvJsonSerializerStrategy* strategy);
    static std::string ToJson(const JsonValue& tree);

    /// Indents compact JSON by four spaces a level, a line after each
    /// comma and bracket. The text is not checked; std::out_of_range when
    /// it closes more brackets than it opens.
    static std::string ConvertToPretty(std::string_view str);

    /// The default strategy, made once.
    static const QirvJsonSerializerStrategy& DefaultStrategy();
};

}  // namespace Qirv::Json

#pragma once
// The read-only view through which the game reads JSON text. A missing key
// gives a default, unreadable text reads as an empty object; a present value
// of the wrong kind, or one that does not parse as the asked type, throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/json/JsonErrors.h"
#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonParser.h"

namespace Qirv::Json {

/// Wraps one value of a parsed tree (any kind, or nothing). Readers made by
/// Get share the subtree with their parent; a reader never changes. Every
/// accessor looks its key up and parses the value's text anew.
class JsonReader {
public:
    /// Wraps nothing: the reader of absent text.
    JsonReader() = default;
    /// Parses `content`. Text the parser rejects logs one line
    /// "Error deserialize json: " + content and reads as an empty object.
    explicit JsonReader(std::string_view content);
    explicit JsonReader(const char* content) : JsonReader(std::string_view(content)) {}
    explicit JsonReader(const std::string& content) : JsonReader(std::string_view(content)) {}
    /// Wraps `obj` as it is, nothing included.
    explicit JsonReader(JsonValue obj) : _data(std::move(obj)) {}

    const JsonValue& Data() const { return _data; }
    /// The wrapped object; null when the reader wraps nothing; JsonTypeError for other kinds.
    const JsonNode* Object() const;
    const JsonNode* Array() const;
    /// The object's keys in order; empty when the reader wraps nothing.
    std::vector<std::string> Keys() const;
    /// The array's length; JsonTypeError for anything else, nothing included.
    int Count() const;

    std::string GetString(std::string_view key) const;
    int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    /// Nothing when the key is absent; a reader around its value otherwise.
    std::optional<JsonReader> Get(std::string_view key) const;
    /// The raw value; null when absent.
    JsonValue GetObject(std::string_view key) const;
    bool ContainsKey(std::string_view key) const;

    std::string GetString(int index) const;
    int32_t GetInt(int index) const;
    float GetFloat(int index) const;
    double GetDouble(int index) const;
    bool GetBool(int index) const;
    JsonReader Get(int index) const;

    /// The record under `key`; JsonMissingKeyError when absent, null for a null value.
    template <class T>
    std::shared_ptr<T> Deserialize(std::string_view key) const {
        const JsonValue* v = Slot(key);
        if (!v) throw JsonMissingKeyError("missing key: " + std::string(key));
        return JsonParser::Parse<T>(*v);
    }
    template <class T>
    std::shared_ptr<T> Deserialize(int index) const {
        return JsonParser::Parse<T>(Element(index));
    }

    /// Sets dict[key] to the record under each key, in object order.
    template <class T>
    void ExtractToDict(engine::OrderedMap<std::string, std::shared_ptr<T>>& dict) const {
        for (const std::string& key : RequireObject().MembersKeys()) dict.set(key, Deserialize<T>(key));
    }
    /// Appends the record of every element, after what `list` holds.
    template <class T>
    void ConvertToList(std::vector<std::shared_ptr<T>>& list) const {
        int n = Count();
        for (int i = 0; i < n; ++i) list.push_back(Deserialize<T>(i));
    }

    /// The compact JSON of the wrapped object; JsonTypeError for other kinds.
    std::string ToString() const;

private:
    struct ObjectView {
        const JsonNode& node;
        std::vector<std::string> MembersKeys() const;
    };
    ObjectView RequireObject() const;
    /// The slot of `key` in the wrapped object (which must be one), or null.
    const JsonValue* Slot(std::string_view key) const;
    const JsonValue& Element(int index) const;

    JsonValue _data;
};

}  // namespace Qirv::Json

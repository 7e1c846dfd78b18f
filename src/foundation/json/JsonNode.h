#pragma once
// The parsed JSON tree. A value is shared and never changed once built, so
// readers over a subtree share it with their parent. A JSON null is no
// node at all: an empty JsonValue.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Qirv::Json {

class JsonNode;
using JsonValue = std::shared_ptr<const JsonNode>;

enum class NodeKind { Object, Array, String, Integer, Unsigned, Floating, Boolean };

/// One value of the tree. Objects keep their keys in the order in which they
/// first occur; a key set again keeps its place and takes the new value.
/// Integers are signed when their text held a minus sign, else unsigned.
class JsonNode {
public:
    JsonNode() = default;
    explicit JsonNode(NodeKind kind) : _kind(kind) {}

    static std::shared_ptr<JsonNode> MakeObject() { return std::make_shared<JsonNode>(NodeKind::Object); }
    static std::shared_ptr<JsonNode> MakeArray() { return std::make_shared<JsonNode>(NodeKind::Array); }
    static JsonValue Of(std::string text);
    static JsonValue Of(const char* text) { return Of(std::string(text)); }
    static JsonValue Of(int64_t value);
    static JsonValue Of(int value) { return Of(int64_t(value)); }
    static JsonValue OfUnsigned(uint64_t value);
    static JsonValue OfSigned(int64_t value);
    static JsonValue Of(double value);
    static JsonValue Of(bool value);

    NodeKind Kind() const { return _kind; }
    bool IsObject() const { return _kind == NodeKind::Object; }
    bool IsArray() const { return _kind == NodeKind::Array; }

    bool Bool() const { return _bool; }
    int64_t Signed() const { return _signed; }
    uint64_t Unsigned() const { return _unsigned; }
    double Floating() const { return _floating; }
    const std::string& Text() const { return _text; }

    // Objects
    const std::vector<std::pair<std::string, JsonValue>>& Members() const { return _members; }
    /// The slot of `key`, or null when absent (a present null is an empty value).
    const JsonValue* Find(std::string_view key) const;
    void Set(std::string key, JsonValue value);

    // Arrays
    const std::vector<JsonValue>& Items() const { return _items; }
    void Add(JsonValue value) { _items.push_back(std::move(value)); }

private:
    NodeKind _kind = NodeKind::Object;
    bool _bool = false;
    int64_t _signed = 0;
    uint64_t _unsigned = 0;
    double _floating = 0;
    std::string _text;
    std::vector<std::pair<std::string, JsonValue>> _members;
    std::unordered_map<std::string, size_t> _index;
    std::vector<JsonValue> _items;
};

}  // namespace Qirv::Json

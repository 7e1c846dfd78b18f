/*
 * Builds the nodes of the JSON tree and stores object members twice over: a vector in order of
 * first insertion, and an index from key to vector position. Find and Set both go through the
 * index, so neither scans the members.
 */
#include "foundation/json/JsonNode.h"

namespace Qirv::Json {

JsonValue JsonNode::Of(std::string text) {
    auto n = std::make_shared<JsonNode>(NodeKind::String);
    n->_text = std::move(text);
    return n;
}

// Chooses the node kind by sign, as for parsed text: 5 becomes Unsigned, -5 becomes Integer.
JsonValue JsonNode::Of(int64_t value) {
    if (value >= 0) return OfUnsigned(uint64_t(value));
    return OfSigned(value);
}

JsonValue JsonNode::OfSigned(int64_t value) {
    auto n = std::make_shared<JsonNode>(NodeKind::Integer);
    n->_signed = value;
    return n;
}

JsonValue JsonNode::OfUnsigned(uint64_t value) {
    auto n = std::make_shared<JsonNode>(NodeKind::Unsigned);
    n->_unsigned = value;
    return n;
}

JsonValue JsonNode::Of(double value) {
    auto n = std::make_shared<JsonNode>(NodeKind::Floating);
    n->_floating = value;
    return n;
}

JsonValue JsonNode::Of(bool value) {
    auto n = std::make_shared<JsonNode>(NodeKind::Boolean);
    n->_bool = value;
    return n;
}

// The result points into the member vector, so a later Set of a new key can invalidate it.
const JsonValue* JsonNode::Find(std::string_view key) const {
    auto it = _index.find(std::string(key));
    return it == _index.end() ? nullptr : &_members[it->second].second;
}

void JsonNode::Set(std::string key, JsonValue value) {
    auto it = _index.find(key);
    if (it != _index.end()) {
        _members[it->second].second = std::move(value);
        return;
    }
    // The index must copy the key before the next line moves it away.
    _index.emplace(key, _members.size());
    _members.emplace_back(std::move(key), std::move(value));
}

}  // namespace Qirv::Json

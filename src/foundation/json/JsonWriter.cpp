/*
 * Renders typed records and JSON trees as compact text, appending to one string. A typed value
 * enters Walker::Value, which dispatches on the kind in its TypeInfo and recurses through lists,
 * maps, shared pointers and records. Record takes its members from the strategy, except for
 * readers, tree nodes and types with a JsonWriteRule, which go to WriteNode, a separate recursion
 * over JsonNode. ConvertToPretty works afterwards on the finished text and knows nothing of types.
 */
#include "foundation/json/JsonWriter.h"

#include <stdexcept>
#include <unordered_set>

#include "foundation/json/JsonErrors.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonSerializerStrategy.h"
#include "foundation/json/JsonText.h"
#include "foundation/json/JsonWriteRule.h"

using engine::Kind;
using engine::TypeInfo;

namespace Qirv::Json {
namespace {

// Escapes the quote, the backslash and five control characters, and copies other bytes unchanged.
// The bytes of multi-byte UTF-8 characters never match these cases, so such text stays intact.
void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    out += '"';
}

/// JSON has no text for numbers that are not finite: they are written as null.
void WriteNumber(std::string& out, std::string text) {
    // Depends on the exact words FormatDouble and FormatFloat return; if they changed there, a
    // bare NaN or Infinity would reach the output.
    if (text == "NaN" || text == "Infinity" || text == "-Infinity")
        out += "null";
    else
        out += text;
}

void WriteNode(std::string& out, const JsonNode* n) {
    // Null members and elements arrive here as null pointers, since the loops below pass them on
    // untested.
    if (!n) {
        out += "null";
        return;
    }
    switch (n->Kind()) {
        case NodeKind::Object: {
            out += '{';
            bool first = true;
            for (auto& [k, v] : n->Members()) {
                if (!first) out += ',';
                first = false;
                WriteString(out, k);
                out += ':';
                WriteNode(out, v.get());
            }
            out += '}';
            return;
        }
        case NodeKind::Array: {
            out += '[';
            bool first = true;
            for (auto& v : n->Items()) {
                if (!first) out += ',';
                first = false;
                WriteNode(out, v.get());
            }
            out += ']';
            return;
        }
        case NodeKind::String:
            WriteString(out, n->Text());
            return;
        case NodeKind::Integer:
            out += std::to_string(n->Signed());
            return;
        case NodeKind::Unsigned:
            out += std::to_string(n->Unsigned());
            return;
        case NodeKind::Floating:
            WriteNumber(out, FormatDouble(n->Floating()));
            return;
        case NodeKind::Boolean:
            out += n->Bool() ? "true" : "false";
            return;
    }
}

const JsonWriteRule* RuleOf(const TypeInfo* t) {
    // Climbs from the type to its bases and stops at the first mark, so a subclass's own rule wins
    // over an inherited one.
    for (; t; t = t->base)
        if (const auto* rule = t->FindMark<JsonWriteRule>()) return rule;
    return nullptr;
}

// Writes a value by its type description. The output string and the strategy are held by reference
// and must outlive the walker; nested values append to the same string, so the text follows
// visiting order.
class Walker {
public:
    Walker(std::string& out, const QirvJsonSerializerStrategy& strategy) : _out(out), _strategy(strategy) {}

    void Value(const void* p, const TypeInfo* t) {
        switch (t->kind) {
            case Kind::Bool:
                _out += *static_cast<const bool*>(p) ? "true" : "false";
                return;
            case Kind::Int:
            case Kind::Enum:
                // Unsigned 64-bit values are read directly because the upper half of their range,
                // such as 18446744073709551615, has no signed 64-bit form.
                if (t->size == 8 && !t->isSigned)
                    _out += std::to_string(*static_cast<const uint64_t*>(p));
                else
                    _out += std::to_string(t->GetInt(p));
                return;
            case Kind::Float:
                WriteNumber(_out, t->size == sizeof(float) ? FormatFloat(*static_cast<const float*>(p))
                                                           : FormatDouble(*static_cast<const double*>(p)));
                return;
            case Kind::String:
                WriteString(_out, *static_cast<const std::string*>(p));
                return;
            case Kind::Vec2: {
                auto& v = *static_cast<const glm::vec2*>(p);
                Floats({{"x", v.x}, {"y", v.y}});
                return;
            }
            case Kind::Vec3: {
                auto& v = *static_cast<const glm::vec3*>(p);
                Floats({{"x", v.x}, {"y", v.y}, {"z", v.z}});
                return;
            }
            case Kind::Color: {
                auto& c = *static_cast<const engine::Color*>(p);
                Floats({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
                return;
            }
            case Kind::List: {
                _out += '[';
                size_t n = t->list->size(p);
                for (size_t i = 0; i < n; ++i) {
                    if (i) _out += ',';
                    Value(t->list->at(const_cast<void*>(p), i), t->element);
                }
                _out += ']';
                return;
            }
            case Kind::Map: {
                _out += '{';
                size_t n = t->map->size(p);
                for (size_t i = 0; i < n; ++i) {
                    if (i) _out += ',';
                    void* m = const_cast<void*>(p);
                    Key(t->map->keyAt(m, i), t->key);
                    _out += ':';
                    Value(t->map->valueAt(m, i), t->element);
                }
                _out += '}';
                return;
            }
            case Kind::Shared: {
                if (t->element == engine::TypeOf<JsonNode>()) {
                    WriteNode(_out, static_cast<const std::shared_ptr<const JsonNode>*>(p)->get());
                    return;
                }
                // The object is written with the type that get returns beside it, not with the
                // declared element type, so the two must be used together.
                auto [obj, dynamicType] = t->shared->get(p);
                if (!obj) {
                    _out += "null";
                    return;
                }
                Value(obj, dynamicType);
                return;
            }
            case Kind::Struct:
            case Kind::Class:
                Record(p, t);
                return;
            // Kinds without a JSON form still write null, because a comma or a member name may
            // already stand before them.
            case Kind::Ref:
            case Kind::None:
            default:
                _out += "null";
                return;
        }
    }

private:
    void Floats(std::initializer_list<std::pair<const char*, float>> parts) {
        _out += '{';
        bool first = true;
        for (auto& [k, v] : parts) {
            if (!first) _out += ',';
            first = false;
            WriteString(_out, k);
            _out += ':';
            WriteNumber(_out, FormatFloat(v));
        }
        _out += '}';
    }

    void Key(const void* k, const TypeInfo* t) {
        if (t->kind == Kind::String) {
            WriteString(_out, *static_cast<const std::string*>(k));
        } else {
            // JSON names must be strings, so another kind of key is first rendered on its own. An
            // integer key 7 gives the text 7 and is quoted below; text that already starts with a
            // quote, such as a string written by a rule, goes out without a second quoting.
            std::string text;
            Walker inner(text, _strategy);
            inner.Value(k, t);
            if (!text.empty() && text.front() == '"')
                _out += text;
            else
                WriteString(_out, text);
        }
    }

    void Record(const void* p, const TypeInfo* t) {
        // Readers and nodes carry a tree, so that tree is written instead of their fields; a rule,
        // tested next, replaces the member table entirely.
        if (t == engine::TypeOf<JsonReader>()) {
            WriteNode(_out, static_cast<const JsonReader*>(p)->Data().get());
            return;
        }
        if (t == engine::TypeOf<JsonNode>()) {
            WriteNode(_out, static_cast<const JsonNode*>(p));
            return;
        }
        if (const JsonWriteRule* rule = RuleOf(t)) {
            // The local keeps the tree's nodes alive while WriteNode works on the raw pointer.
            JsonValue tree = rule->Write(p);
            WriteNode(_out, tree.get());
            return;
        }
        // This reference and the name views below stay in use while nested Value calls may request
        // tables for further types, so the strategy's store must keep earlier tables in place as
        // it grows.
        const auto& members = _strategy.GetterValueFactory(t);
        std::unordered_set<std::string_view> names;
        _out += '{';
        bool first = true;
        for (const JsonMember& m : members) {
            // Two fields of one name, for example one in a type and one in its base, throw here
            // instead of giving an object with a repeated key.
            if (!names.insert(m.name).second)
                throw JsonWriteError("record " + t->name + " has two members named " + m.name);
            if (!first) _out += ',';
            first = false;
            WriteString(_out, m.name);
            _out += ':';
            Value(m.get(p), m.type);
        }
        _out += '}';
    }

    std::string& _out;
    const QirvJsonSerializerStrategy& _strategy;
};

}  // namespace

const QirvJsonSerializerStrategy& JsonWriter::DefaultStrategy() {
    // Built on the first call and kept, so calls without a strategy share its cached tables. It
    // has no ignore tags, so a field whose ignore mark carries a tag is still written.
    static const JsonSerializerStrategy strategy;
    return strategy;
}

std::string JsonWriter::ToJson(const void* obj, const TypeInfo* type, const QirvJsonSerializerStrategy* strategy) {
    std::string out;
    Walker(out, strategy ? *strategy : DefaultStrategy()).Value(obj, type);
    return out;
}

std::string JsonWriter::ToJson(const JsonValue& tree) {
    std::string out;
    WriteNode(out, tree.get());
    return out;
}

std::string JsonWriter::ConvertToPretty(std::string_view str) {
    std::string out;
    out.reserve(str.size() * 2);
    bool inString = false;
    int depth = 0;
    auto lineBreak = [&] {
        out += '\n';
        // Reads depth at the moment of the call, so the bracket cases below change it first.
        out.append(size_t(depth) * 4, ' ');
    };
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        if (c == '"') {
            out += c;
            size_t slashes = 0;
            // An odd run of backslashes means the quote itself is escaped. One backslash before it
            // leaves the string open; two are an escaped backslash, and the quote ends the string.
            for (size_t j = i; j > 0 && str[j - 1] == '\\'; --j) ++slashes;
            if (slashes % 2 == 0) inString = !inString;
            continue;
        }
        if (inString) {
            out += c;
            continue;
        }
        switch (c) {
            case ',':
                out += c;
                lineBreak();
                break;
            case ':':
                out += ": ";
                break;
            case '{':
            case '[':
                out += c;
                ++depth;
                lineBreak();
                break;
            case '}':
            case ']':
                // Keeps depth from going negative, which the unsigned cast in lineBreak would turn
                // into a huge indent.
                if (depth == 0) throw std::out_of_range("more closing brackets than opening ones");
                --depth;
                // With depth already lowered, the bracket lines up with the line that opened it:
                // {"a":1} becomes three lines, the middle one indented by four spaces.
                lineBreak();
                out += c;
                break;
            default:
                // Blanks outside strings are kept too, so text that is already indented gains
                // further breaks.
                out += c;
        }
    }
    return out;
}

}  // namespace Qirv::Json

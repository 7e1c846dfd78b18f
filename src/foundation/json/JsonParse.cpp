// The only file that sees the platform's JSON parser: it is slow to compile.
#include "foundation/json/JsonParse.h"

#include <nlohmann/json.hpp>

#include "engine/text/Utf8.h"
#include "foundation/json/JsonErrors.h"

namespace Qirv::Json {
namespace {

/// Builds our tree from the parser's events, so that duplicate keys keep
/// their first place and take the last value.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(JsonNode::Of(v)); }
    bool number_integer(number_integer_t v) override { return Put(JsonNode::OfSigned(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Put(JsonNode::OfUnsigned(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Put(JsonNode::Of(double(v))); }
    bool string(string_t& v) override { return Put(JsonNode::Of(std::move(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonNode::MakeObject()); }
    bool key(string_t& k) override {
        _keys.back() = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonNode::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        _error = e.what();
        return false;
    }

    JsonValue root;
    bool done = false;
    std::string _error;

private:
    bool Put(JsonValue v) {
        if (_stack.empty()) {
            root = std::move(v);
            done = true;
            return true;
        }
        JsonNode& top = *_stack.back();
        if (top.IsObject())
            top.Set(_keys.back(), std::move(v));
        else
            top.Add(std::move(v));
        return true;
    }
    bool Open(std::shared_ptr<JsonNode> n) {
        if (int(_stack.size()) >= kMaxJsonDepth) {
            _error = "nested too deeply";
            return false;
        }
        _stack.push_back(std::move(n));
        _keys.emplace_back();
        return true;
    }
    bool Close() {
        std::shared_ptr<JsonNode> n = std::move(_stack.back());
        _stack.pop_back();
        _keys.pop_back();
        return Put(std::move(n));
    }

    std::vector<std::shared_ptr<JsonNode>> _stack;
    std::vector<std::string> _keys;
};

/// The text with raw control characters inside strings written as \u
/// escapes, which the parser demands, and each broken UTF-8 sequence inside
/// strings as U+FFFD: the writer copies text byte for byte, and a save that
/// holds one such byte must still read.
std::string EscapeRawControls(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (inString && c == '\\' && i + 1 < text.size()) {
            out += text[i];
            out += text[++i];
            continue;
        }
        if (c == '"') inString = !inString;
        if (inString && c >= 0x80) {
            size_t next = i;
            engine::utf8::Append(out, engine::utf8::Next(text, next));
            i = next - 1;
        } else if (inString && c < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

}  // namespace

JsonValue ParseJsonText(std::string_view text) {
    std::string clean = EscapeRawControls(text);
    TreeBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(clean.begin(), clean.end(), &builder, nlohmann::json::input_format_t::json,
                                       /*strict=*/false);
    } catch (const nlohmann::json::exception& e) {
        throw JsonParseError(e.what());
    }
    if (!ok || !builder.done) throw JsonParseError(builder._error.empty() ? "no JSON value" : builder._error);
    return builder.root;
}

}  // namespace Qirv::Json

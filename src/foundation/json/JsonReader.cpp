/*
 * Turns JSON text into a shared tree and answers typed lookups on it by key or index. Keyed access
 * runs through Slot, which requires an object, and indexed access through Element, which requires
 * an array and an index inside it. Numbers and booleans are rendered with TextForm and parsed
 * again, so a number stored as a string and one stored as a number take the same path.
 */
#include "foundation/json/JsonReader.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/json/JsonParse.h"
#include "foundation/json/JsonText.h"
#include "foundation/json/JsonWriter.h"

namespace Qirv::Json {

JsonReader::JsonReader(std::string_view content) {
    try {
        _data = ParseJsonText(content);
    } catch (const JsonParseError&) {
        // The empty object put in place of rejected text makes later key lookups give their
        // defaults; exceptions other than JsonParseError leave the constructor.
        engine::log::Info("Json", "Error deserialize json: {}", content);
        _data = ParseJsonText("{}");
    }
}

const JsonNode* JsonReader::Object() const {
    if (!_data) return nullptr;
    if (!_data->IsObject()) throw JsonTypeError("the value is not an object");
    return _data.get();
}

const JsonNode* JsonReader::Array() const {
    if (!_data) return nullptr;
    if (!_data->IsArray()) throw JsonTypeError("the value is not an array");
    return _data.get();
}

std::vector<std::string> JsonReader::Keys() const {
    const JsonNode* o = Object();
    if (!o) return {};
    return ObjectView{*o}.MembersKeys();
}

int JsonReader::Count() const {
    if (!_data || !_data->IsArray()) throw JsonTypeError("the value is not an array");
    return int(_data->Items().size());
}

std::vector<std::string> JsonReader::ObjectView::MembersKeys() const {
    std::vector<std::string> keys;
    keys.reserve(node.Members().size());
    for (auto& [k, v] : node.Members()) keys.push_back(k);
    return keys;
}

JsonReader::ObjectView JsonReader::RequireObject() const {
    const JsonNode* o = Object();
    // Object reports a reader that wraps nothing as null; here that throws, so the keyed getters
    // fail on such a reader instead of giving a default.
    if (!o) throw JsonTypeError("the reader wraps nothing");
    return ObjectView{*o};
}

const JsonValue* JsonReader::Slot(std::string_view key) const { return RequireObject().node.Find(key); }

const JsonValue& JsonReader::Element(int index) const {
    if (!_data || !_data->IsArray()) throw JsonTypeError("the value is not an array");
    const auto& items = _data->Items();
    if (index < 0 || size_t(index) >= items.size()) throw std::out_of_range("index outside the array");
    return items[size_t(index)];
}

std::string JsonReader::GetString(std::string_view key) const {
    const JsonValue* v = Slot(key);
    // An absent key and a present null share this default, while the numeric and boolean getters
    // pass a present null to TextForm, which throws.
    if (!v || !*v) return "";
    return TextForm(*v);
}

int32_t JsonReader::GetInt(std::string_view key) const {
    const JsonValue* v = Slot(key);
    // A stored 2.0 becomes the text 2 and reads as 2; a stored 1.5 keeps its point and throws
    // JsonFormatError.
    return v ? ParseInt32(TextForm(*v)) : 0;
}

float JsonReader::GetFloat(std::string_view key) const {
    const JsonValue* v = Slot(key);
    return v ? ParseFloat(TextForm(*v)) : 0.f;
}

double JsonReader::GetDouble(std::string_view key) const {
    const JsonValue* v = Slot(key);
    return v ? ParseDouble(TextForm(*v)) : 0.0;
}

bool JsonReader::GetBool(std::string_view key) const {
    const JsonValue* v = Slot(key);
    return v ? ParseBool(TextForm(*v)) : false;
}

std::optional<JsonReader> JsonReader::Get(std::string_view key) const {
    const JsonValue* v = Slot(key);
    if (!v) return std::nullopt;
    // A present null yields a reader that wraps nothing, distinct from the nullopt of an absent
    // key.
    return JsonReader(*v);
}

JsonValue JsonReader::GetObject(std::string_view key) const {
    const JsonValue* v = Slot(key);
    return v ? *v : nullptr;
}

bool JsonReader::ContainsKey(std::string_view key) const {
    // Tested first because Slot would throw; a key that holds null counts as contained.
    if (!_data) return false;
    return Slot(key) != nullptr;
}

// The indexed text, number and boolean getters have no defaults: a null element throws
// JsonTypeError.
std::string JsonReader::GetString(int index) const { return TextForm(Element(index)); }
int32_t JsonReader::GetInt(int index) const { return ParseInt32(TextForm(Element(index))); }
float JsonReader::GetFloat(int index) const { return ParseFloat(TextForm(Element(index))); }
double JsonReader::GetDouble(int index) const { return ParseDouble(TextForm(Element(index))); }
bool JsonReader::GetBool(int index) const { return ParseBool(TextForm(Element(index))); }
JsonReader JsonReader::Get(int index) const { return JsonReader(Element(index)); }

std::string JsonReader::ToString() const {
    if (!_data || !_data->IsObject()) throw JsonTypeError("the value is not an object");
    return JsonWriter::ToJson(_data);
}

}  // namespace Qirv::Json

/*
 * Turns the text of a cell into a typed field and back. A caller asks TypeConverterFactory for the
 * converter of a field's TypeInfo, then passes that same TypeInfo with an untyped field pointer,
 * so the two must match. Text that doesn't parse in full ends in Fail, which throws before the
 * field is written. The converters hold no state, which is why one object can serve many fields.
 */
#include "foundation/csv/loader/TypeConverter.h"

#include <cctype>
#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace Qirv::Csv::Loader {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The whole text has to be the number: "12" gives 12, while "12x", " 12" and "" are refused, as is
// a value beyond 64 bits. The caller's text is left as it was, because t is a copy of the view.
bool ParseInteger(std::string_view t, int64_t& out) {
    // from_chars takes a leading minus but no plus, so "+5" is cut to "5" first.
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && !t.empty();
}

[[noreturn]] void Fail(std::string_view text, const engine::TypeInfo* type) {
    throw CsvConversionError(fmt::format("\"{}\" is no {}", text, type->name));
}

}  // namespace

bool BooleanConverter::ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const {
    // Case is folded before comparing, so the "True" and "False" written by ConvertToString read
    // back.
    std::string l = Lower(text);
    if (l == "true" || l == "1")
        *static_cast<bool*>(field) = true;
    else if (l == "false" || l == "0")
        *static_cast<bool*>(field) = false;
    else
        Fail(text, type);
    return true;
}
std::string BooleanConverter::ConvertToString(const void* field, const engine::TypeInfo*) const {
    return *static_cast<const bool*>(field) ? "True" : "False";
}

bool DoubleConverter::ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const {
    std::string_view t = text;
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    double v = 0;
    // from_chars ignores the locale, so the decimal sign is a point on every machine. Exponents
    // work too: "1e3" gives 1000.
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) Fail(text, type);
    type->SetFloat(field, v);
    return true;
}
std::string DoubleConverter::ConvertToString(const void* field, const engine::TypeInfo* type) const {
    return fmt::format("{}", type->GetFloat(field));
}

bool Int32Converter::ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const {
    int64_t v = 0;
    if (!ParseInteger(text, v)) Fail(text, type);
    // Parsing is done in 64 bits, so a 4-byte field needs its own range check: 2147483648 parses
    // but is refused here instead of wrapping to a negative number.
    if (type->size == 4 && (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()))
        Fail(text, type);
    type->SetInt(field, v);
    return true;
}
std::string Int32Converter::ConvertToString(const void* field, const engine::TypeInfo* type) const {
    return std::to_string(type->GetInt(field));
}

bool StringConverter::ConvertFromString(std::string_view text, void* field, const engine::TypeInfo*) const {
    *static_cast<std::string*>(field) = std::string(text);
    return true;
}
std::string StringConverter::ConvertToString(const void* field, const engine::TypeInfo*) const {
    return *static_cast<const std::string*>(field);
}

bool EnumConverter::ConvertFromString(std::string_view text, void* field, const engine::TypeInfo* type) const {
    int64_t v = 0;
    // Numbers are tried before names and are stored without a look at enumValues, so a number that
    // has no member name is accepted.
    if (ParseInteger(text, v)) {
        type->SetInt(field, v);
        return true;
    }
    std::string l = Lower(text);
    // Both sides are lowered for the comparison; if two names differ only in case, the first in
    // enumValues wins.
    for (auto& [name, value] : type->enumValues)
        if (Lower(name) == l) {
            type->SetInt(field, value);
            return true;
        }
    Fail(text, type);
}
std::string EnumConverter::ConvertToString(const void* field, const engine::TypeInfo* type) const {
    std::string_view name = type->EnumName(type->GetInt(field));
    // A value without a name is written as its number, which ConvertFromString accepts again.
    return name.empty() ? std::to_string(type->GetInt(field)) : std::string(name);
}

void TypeConverterFactory::AddConverter(const engine::TypeInfo* type, std::shared_ptr<const TypeConverter> converter) {
    // The key is the address of the TypeInfo, not its name. A second call for the same type
    // replaces the first converter.
    _byType[type] = std::move(converter);
}

const std::shared_ptr<const TypeConverter>& TypeConverterFactory::StandardEnum() {
    static const std::shared_ptr<const TypeConverter> standard = std::make_shared<EnumConverter>();
    return standard;
}

std::shared_ptr<const TypeConverter> TypeConverterFactory::GetConverter(const engine::TypeInfo* type) const {
    // An added converter goes before the standard one of its kind, even if the added pointer is
    // null.
    auto it = _byType.find(type);
    if (it != _byType.end()) return it->second;
    using engine::Kind;
    switch (type->kind) {
        case Kind::Bool:
            return std::make_shared<BooleanConverter>();
        case Kind::Int:
            return std::make_shared<Int32Converter>();
        case Kind::Float:
            return std::make_shared<DoubleConverter>();
        case Kind::String:
            return std::make_shared<StringConverter>();
        case Kind::Enum:
            // Enumerations get the same object at each call, unlike the kinds above, which get a
            // new one.
            return StandardEnum();
        default:
            return nullptr;
    }
}

TypeConverterFactory& TypeConverterFactory::Shared() {
    static TypeConverterFactory factory;
    return factory;
}

}  // namespace Qirv::Csv::Loader

/*
 * Converts between tree values and text. Formatting takes the shortest digits in scientific form
 * from std::to_chars, and FromScientific lays them out in plain or exponent notation. Decimal
 * parsing goes the other way: CleanDecimal checks and normalises the text, then ParseDecimal hands
 * it to std::from_chars and turns failures into JSON errors. TextForm chooses by node kind and
 * leaves objects and arrays to JsonWriter, which in turn formats its numbers here.
 */
#include "foundation/json/JsonText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/json/JsonErrors.h"
#include "foundation/json/JsonWriter.h"

namespace Qirv::Json {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

/// Shortest digits from the scientific form ("1.5e+20") rewritten.
std::string FromScientific(const char* begin, const char* end) {
    std::string sci(begin, end);
    bool negative = !sci.empty() && sci[0] == '-';
    if (negative) sci.erase(0, 1);
    size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    // std::stoi accepts the sign, so e+20 gives 20 and e-07 gives -7.
    int exponent = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    std::string out = negative ? "-" : "";
    // The exponent belongs to the first digit: 1e+15 has 15 and prints as 1E+15, while 1e-05 has
    // -5 and still prints as 0.00001.
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        int a = std::abs(exponent);
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    if (exponent < 0) {
        // Digits 15 with exponent -3 get two zeros after the point: 0.0015.
        out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
        return out;
    }
    // Number of digits before the point. Exponent 3 gives 4, so digits 12345 become 1234.5 and
    // digits 15 are padded to 1500.
    size_t whole = size_t(exponent) + 1;
    if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
    } else {
        out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return out;
}

template <class F>
std::string FormatShortest(F value) {
    // Non-finite values must leave before FromScientific, which expects a mantissa, an e and an
    // exponent.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buf[64];
    // The type of value decides the digits: 0.1f gives 0.1, where the same number widened to
    // double would give 0.10000000149011612.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(buf, r.ptr);
}

/// The cleaned number text for from_chars: sign kept, blanks and group
/// separators gone. Empty when the text is not a decimal number.
std::string CleanDecimal(std::string_view text) {
    text = Trim(text);
    std::string out;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // std::from_chars takes a leading minus but no leading plus, so a plus is dropped.
        if (text[i] == '-') out += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            out += c;
            digits = true;
        } else if (c == ',' && !point && digits) {
            // Commas are skipped once a digit has been seen and before the point, whatever the
            // group sizes: 1,234.5 becomes 1234.5.
            continue;
        } else if (c == '.' && !point) {
            out += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return {};  // a point alone, or nothing at all
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        bool expDigits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            out += text[i];
            expDigits = true;
        }
        if (!expDigits) return {};
    }
    // Leftover characters, such as a unit or a second point, reject the whole text.
    if (i != text.size()) return {};
    return out;
}

template <class F>
F ParseDecimal(std::string_view text) {
    std::string clean = CleanDecimal(text);
    if (clean.empty()) throw JsonFormatError("not a number: " + std::string(text));
    F value{};
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small underflows to zero; too large is out of range.
        size_t e = clean.find('e');
        // For a double, 1e-400 returns 0 and 1e400 throws.
        if (e != std::string::npos && clean[e + 1] == '-') return F(0);
        throw JsonOverflowError("number out of range: " + std::string(text));
    }
    if (r.ec != std::errc() || r.ptr != clean.data() + clean.size())
        throw JsonFormatError("not a number: " + std::string(text));
    return value;
}

}  // namespace

std::string FormatDouble(double value) { return FormatShortest(value); }
std::string FormatFloat(float value) { return FormatShortest(value); }

std::string TextForm(const JsonValue& value) {
    if (!value) throw JsonTypeError("a null value has no text");
    switch (value->Kind()) {
        case NodeKind::String:
            return value->Text();
        case NodeKind::Integer:
            return std::to_string(value->Signed());
        case NodeKind::Unsigned:
            return std::to_string(value->Unsigned());
        case NodeKind::Floating:
            return FormatDouble(value->Floating());
        case NodeKind::Boolean:
            // Capitalised, unlike the true and false of JSON output; ParseBool ignores case and
            // reads both.
            return value->Bool() ? "True" : "False";
        case NodeKind::Object:
        case NodeKind::Array:
            return JsonWriter::ToJson(value);
    }
    return {};
}

int32_t ParseInt32(std::string_view text) {
    std::string_view t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) throw JsonFormatError("not an integer: " + std::string(text));
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') throw JsonFormatError("not an integer: " + std::string(text));
        // Accumulation stops once v passes 2^32, so a long run of digits cannot overflow int64_t.
        // By then v is already outside 32 bits and fails the range check below, while the
        // remaining characters are still tested as digits.
        if (v <= int64_t(1) << 32) v = v * 10 + (c - '0');
    }
    if (negative) v = -v;
    // Checked in 64 bits and after negation, so -2147483648 is accepted and 2147483648 is not.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw JsonOverflowError("integer out of range: " + std::string(text));
    return int32_t(v);
}

double ParseDouble(std::string_view text) { return ParseDecimal<double>(text); }
float ParseFloat(std::string_view text) { return ParseDecimal<float>(text); }

bool ParseBool(std::string_view text) {
    std::string_view t = Trim(text);
    auto same = [&](std::string_view word) {
        if (t.size() != word.size()) return false;
        // The cast keeps std::tolower defined for bytes above 127; the words compared must be
        // given in lower case.
        for (size_t i = 0; i < t.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    throw JsonFormatError("not a boolean: " + std::string(text));
}

int32_t RoundToInt32(double value) {
    double r = std::nearbyint(value);  // the default rounding mode sends halves to even
    // The negated range also catches NaN, which fails both comparisons. It is applied after
    // rounding: 2147483647.4 passes, 2147483647.5 rounds to 2147483648 and throws.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw JsonOverflowError("number out of 32-bit range");
    return int32_t(r);
}

}  // namespace Qirv::Json

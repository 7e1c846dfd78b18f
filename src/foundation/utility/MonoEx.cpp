/*
 * Converts text to numbers, booleans and enum values, tests and rewrites strings and addresses,
 * and copies objects in depth by their type descriptions. The integer and enum readers share Trim
 * and ParseInteger. ToInt, ToUint and ToFloat answer unreadable text with the caller's default,
 * while ParseEnumValue returns false and leaves its output untouched. MakeRelative and CloneInto
 * report input they cannot handle by throwing std::invalid_argument. Strings are UTF-8, so lengths
 * and positions need care: some functions count bytes, others decoded characters.
 */
#include "foundation/utility/MonoEx.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/utility/Utf8.h"

namespace Utf8 = Qirv::Utility::Utf8;
using engine::Kind;
using engine::TypeInfo;

namespace MonoEx {
namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

/// Optional sign and decimal digits, with surrounding blanks.
bool ParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    std::string_view t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return false;
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Tested after every digit, so the multiplication cannot overflow however long the text
        // is. The bound, 8589934592, lies above the int32 and uint32 ranges, so it rejects nothing
        // that ToInt or ToUint would accept.
        if (v > (int64_t(1) << 33)) return false;
    }
    if (negative) v = -v;
    if (v < min || v > max) return false;
    // Written on success alone; callers may rely on out being unchanged after false.
    out = v;
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Uri {
    std::string scheme, authority;
    std::vector<std::string> segments;  // the path cut at "/"
};

Uri ParseUri(std::string_view text) {
    size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0) throw std::invalid_argument("not an absolute address");
    Uri u;
    u.scheme = Lower(text.substr(0, colon));
    for (char c : u.scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            throw std::invalid_argument("not an absolute address");
    std::string_view rest = text.substr(colon + 3);
    size_t slash = rest.find('/');
    u.authority = Lower(rest.substr(0, slash));
    // An address without a path counts as "/", which gives one empty segment, so segments is never
    // empty.
    std::string_view path = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    size_t start = 1;
    while (true) {
        size_t next = path.find('/', start);
        if (next == std::string_view::npos) {
            // The last segment is the file name, and is empty when the path ends in "/".
            u.segments.emplace_back(path.substr(start));
            break;
        }
        u.segments.emplace_back(path.substr(start, next - start));
        start = next + 1;
    }
    return u;
}

}  // namespace

bool Between(float x, float x1, float x2) { return x1 <= x && x <= x2; }
bool Between(int x, int x1, int x2) { return x1 <= x && x <= x2; }
// Rounds by the current floating-point mode, by default to the nearest whole number with halves
// going to the even one: 2.5 gives 2 and 3.5 gives 4. The result must fit in an int.
int ToInt(float f) { return int(std::nearbyint(f)); }
int ToInt(char32_t c) {
    int d = Utf8::DigitValue(c);
    // A character that is no digit counts as 0, so this result cannot tell it from a real zero.
    return d < 0 ? 0 : d;
}

bool HasContent(std::string_view text, int minLength) {
    // Empty text has no content even if minLength is 0 or less.
    if (text.empty()) return false;
    // Length counted as a 16-bit text counts it.
    int length = 0;
    // Next moves i past one character. Those from 0x10000 up take two units in UTF-16, so a single
    // emoji such as U+1F600 meets a minLength of 2.
    for (size_t i = 0; i < text.size();) length += Utf8::Next(text, i) >= 0x10000 ? 2 : 1;
    return length >= minLength;
}

std::vector<uint8_t> GetBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string EscapeURL(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a character beyond ASCII becomes several escapes: "é", the bytes C3
    // A9, gives "%C3%A9".
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += char(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string BuildPath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string MakeRelative(std::string_view path, std::string_view referencePath) {
    Uri to = ParseUri(path), from = ParseUri(referencePath);
    if (to.scheme != from.scheme || to.authority != from.authority) return std::string(path);
    // Folders of the reference: every segment but its last.
    size_t common = 0;
    // The last segment on either side is left out of the comparison, so the target's file name is
    // written even when both addresses are the same.
    while (common + 1 < from.segments.size() && common + 1 < to.segments.size() &&
           from.segments[common] == to.segments[common])
        ++common;
    std::string out;
    for (size_t i = common; i + 1 < from.segments.size(); ++i) out += "../";
    for (size_t i = common; i < to.segments.size(); ++i) {
        out += to.segments[i];
        if (i + 1 < to.segments.size()) out += '/';
    }
    return out;
}

std::string ExcludeFileExtention(std::string_view path) {
    size_t dot = path.rfind('.');
    // A dot at the very start belongs to the name, so ".config" stays whole; "a.tar.gz" loses just
    // its last part.
    if (dot == std::string_view::npos || dot == 0) return std::string(path);
    return std::string(path.substr(0, dot));
}

// Case is ignored but blanks are not: "TRUE" is true, while " true" and "1" are false.
bool ToBoolean(std::string_view text) { return Lower(text) == "true"; }

int ToInt(std::string_view text, int defaultValue) {
    int64_t v;
    if (text.empty() ||
        !ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v))
        return defaultValue;
    return int(v);
}

uint32_t ToUint(std::string_view text, uint32_t defaultValue) {
    int64_t v;
    if (text.empty() || !ParseInteger(text, 0, std::numeric_limits<uint32_t>::max(), v)) return defaultValue;
    return uint32_t(v);
}

float ToFloat(std::string_view text, float defaultValue) {
    std::string_view t = Trim(text);
    if (t.empty()) return defaultValue;
    const bool plus = t[0] == '+';
    // std::from_chars accepts a minus sign but no plus, so the plus is removed by hand. After it
    // no second sign may follow: "+-5" gives the default.
    if (plus) t.remove_prefix(1);
    // One sign, then digits: the words for infinity and not-a-number are no number.
    std::string_view body = t.substr(!plus && !t.empty() && t[0] == '-' ? 1 : 0);
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.')) return defaultValue;
    float v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    // The whole text must be used up, so "1.5x" gives the default, as does a value too large for a
    // float.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return defaultValue;
    return v;
}

int FindDigit(std::string_view text, int startIndex) {
    size_t i = startIndex > 0 ? size_t(startIndex) : 0;
    while (i < text.size()) {
        // Next moves i on, so the start of the character is saved first. The result is a byte
        // offset, and startIndex should likewise fall on the start of a character.
        size_t at = i;
        if (Utf8::DigitValue(Utf8::Next(text, i)) >= 0) return int(at);
    }
    return -1;
}

bool ContainsAny(std::string_view text, const std::vector<std::string>& items) {
    if (text.empty() || items.empty()) return false;
    for (auto& item : items)
        if (text.find(item) != std::string_view::npos) return true;
    return false;
}

bool ContainsAll(std::string_view text, const std::vector<std::string>& items) {
    // An empty list gives false here too, although nothing would be missing from the text.
    if (text.empty() || items.empty()) return false;
    for (auto& item : items)
        if (text.find(item) == std::string_view::npos) return false;
    return true;
}

std::string GetWithoutBOM(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return std::string(text);
}

std::string ComputeMD5(std::string_view text, std::string_view salt) {
    // The salt goes behind the text, and the hash depends on that order.
    return Utf8::Md5Hex(Utf8::AsciiForm(std::string(text) + std::string(salt)));
}

int GetBreakCount(std::string_view text) {
    // Starting at 1 makes this the number of lines: "" gives 1 and "a\nb" gives 2.
    int n = 1;
    for (char c : text)
        if (c == '\n') ++n;
    return n;
}

std::string CleanFromCode(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '"') c = '\'';
    return out;
}

// Fills dst, an existing object of type t, with a deep copy of src. The two must be different
// objects, since lists and maps in dst are emptied before src's elements are read. Shared objects
// are followed wherever they lead, so they must not form a cycle.
void CloneInto(void* dst, const void* src, const TypeInfo* t) {
    switch (t->kind) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::Float:
        case Kind::String:
        case Kind::Enum:
        case Kind::Vec2:
        case Kind::Vec3:
        case Kind::Color:
        case Kind::Ref:
            // Plain values and references use the type's own copy; what a Ref points to is not
            // walked.
            t->copy(dst, src);
            return;
        case Kind::List: {
            size_t n = t->list->size(src);
            // Shrinking to nothing first drops the old elements, so none of their contents can
            // linger in the new ones.
            t->list->resize(dst, 0);
            t->list->resize(dst, n);
            for (size_t i = 0; i < n; ++i)
                CloneInto(t->list->at(dst, i), t->list->at(const_cast<void*>(src), i), t->element);
            return;
        }
        case Kind::Map: {
            t->map->clear(dst);
            // The accessors take a non-const pointer; the source is just read through it.
            void* s = const_cast<void*>(src);
            for (size_t i = 0, n = t->map->size(src); i < n; ++i)
                CloneInto(t->map->insert(dst, t->map->keyAt(s, i)), t->map->valueAt(s, i), t->element);
            return;
        }
        case Kind::Shared: {
            // The copy is made with the object's actual type, so a derived object keeps its own
            // fields. Two pointers to one object end up with a copy each.
            auto [obj, dynamicType] = t->shared->get(src);
            if (!obj) {
                t->shared->reset(dst);
                return;
            }
            void* made = t->shared->emplace(dst, dynamicType);
            if (!made) throw std::invalid_argument(dynamicType->name + " cannot be copied");
            CloneInto(made, obj, dynamicType);
            return;
        }
        case Kind::Struct: {
            void* d = dst;
            const void* s = src;
            // Goes from the type itself up through its bases, copying the fields described at each
            // level; a field missing from the descriptions is not copied.
            for (const TypeInfo* ty = t; ty; ty = ty->base) {
                for (const auto& f : ty->fields) CloneInto(f.at(d), f.at(const_cast<void*>(s)), f.type);
                if (!ty->base) break;
                if (ty->toBase) {
                    // A base part may lie at another address within the object, and its fields are
                    // located from there, so both pointers move together.
                    d = ty->toBase(d);
                    s = ty->toBase(const_cast<void*>(s));
                }
            }
            return;
        }
        default:
            throw std::invalid_argument(t->name + " cannot be copied");
    }
}

// Callers share one named stream, so every draw shifts the numbers that later users of "utility"
// get.
engine::Random& RandomStream() { return engine::RandomSource::Default().Stream("utility"); }

// Accepts member names in any case, and numbers, separated by commas and joined with a bitwise or.
// With members A = 1, B = 2 and AB = 3, "a, 2" gives 3.
bool ParseEnumValue(const TypeInfo* type, std::string_view text, int64_t& out) {
    int64_t value = 0;
    std::string_view rest = text;
    bool any = false;
    while (true) {
        size_t comma = rest.find(',');
        std::string_view part = Trim(rest.substr(0, comma));
        // An empty part spoils the whole text, so "", "A," and "A,,B" are refused.
        if (part.empty()) return false;
        int64_t v;
        if (ParseInteger(part, std::numeric_limits<int64_t>::min() / 4, std::numeric_limits<int64_t>::max() / 4, v)) {
            value |= v;
        } else {
            bool found = false;
            std::string lower = Lower(part);
            for (auto& [name, member] : type->enumValues)
                if (Lower(name) == lower) {
                    value |= member;
                    found = true;
                    break;
                }
            if (!found) return false;
        }
        any = true;
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    if (!any) return false;
    // The joined value must itself be a declared member: without a member of value 3, "A, B" is
    // refused though both names are known.
    for (auto& [name, member] : type->enumValues)
        if (member == value) {
            out = value;
            return true;
        }
    return false;
}

}  // namespace MonoEx

#pragma once
// Small helpers on numbers, enumeration flags, strings, lists and records,
// shared by every part of the game. Texts are UTF-8; where a helper speaks
// of characters it means code points.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/util/RandomSource.h"

namespace MonoEx {

// Numbers and flags

bool Between(float x, float x1, float x2);
bool Between(int x, int x1, int x2);
/// Rounds to the nearest integer, halves to the even neighbour.
int ToInt(float f);
/// The value of a decimal digit of any script, else 0.
int ToInt(char32_t c);

template <class E>
bool IsFlagOn(E value, E flag) {
    static_assert(std::is_enum_v<E> && sizeof(E) == 4, "flags are 32-bit enumerations");
    return (int32_t(value) & int32_t(flag)) != 0;
}
template <class E>
int32_t AddFlag(E value, E flag) {
    static_assert(std::is_enum_v<E> && sizeof(E) == 4, "flags are 32-bit enumerations");
    return int32_t(value) | int32_t(flag);
}
/// How many declared members share a bit with `value` (a member 0 never counts).
template <class E>
int GetFlagsCount(E value) {
    static_assert(std::is_enum_v<E> && sizeof(E) == 4, "flags are 32-bit enumerations");
    int n = 0;
    for (auto& [name, member] : engine::TypeOf<E>()->enumValues)
        if ((int32_t(value) & int32_t(member)) != 0) ++n;
    return n;
}

// Strings

inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
inline bool HasContent(std::string_view text) { return !text.empty(); }
/// Has at least `minLength` characters.
bool HasContent(std::string_view text, int minLength);
std::vector<uint8_t> GetBytes(std::string_view text);
/// Form-style URL escaping of the UTF-8 text, with blanks as "%20".
std::string EscapeURL(std::string_view text);
/// Backslashes become "/".
std::string BuildPath(std::string_view path);
/// The relative address that leads from the absolute `referencePath` to the
/// absolute `path`; std::invalid_argument when either is malformed.
std::string MakeRelative(std::string_view path, std::string_view referencePath);
/// Without the part from the last "." on, when that "." is not the first character.
std::string ExcludeFileExtention(std::string_view path);
bool ToBoolean(std::string_view text);
int ToInt(std::string_view text, int defaultValue);
uint32_t ToUint(std::string_view text, uint32_t defaultValue);
float ToFloat(std::string_view text, float defaultValue);
/// Byte index of the first decimal digit of any script at or after
/// `startIndex`; -1 when none.
int FindDigit(std::string_view text, int startIndex = 0);
bool ContainsAny(std::string_view text, const std::vector<std::string>& items);
bool ContainsAll(std::string_view text, const std::vector<std::string>& items);
/// Without a leading byte-order mark.
std::string GetWithoutBOM(std::string_view text);
/// MD5 of the ASCII form of text + salt (other characters count as "?"),
/// as 32 upper-case hexadecimal digits.
std::string ComputeMD5(std::string_view text, std::string_view salt);
/// Lines when cut at "\n": line breaks plus one.
int GetBreakCount(std::string_view text);
/// Double quotes become apostrophes.
std::string CleanFromCode(std::string_view text);

// Lists and arrays: "nothing" is a null pointer.

template <class T>
bool IsNullOrEmpty(const std::vector<T>* array) {
    return !array || array->empty();
}
template <class T>
bool HasOneItem(const std::vector<T>* array) {
    return array && array->size() == 1;
}
template <class T>
bool HasItem(const std::vector<T>* array) {
    return array && !array->empty();
}
template <class T>
bool Contains(const std::vector<T>* array, const T* item) {
    if (IsNullOrEmpty(array) || !item) return false;
    for (const T& e : *array)
        if (*item == e) return true;
    return false;
}

// Any object

template <class T, class U>
T* As(U* obj) {
    return dynamic_cast<T*>(obj);
}
template <class T, class U>
bool IsTypeOf(U* obj) {
    return obj && dynamic_cast<T*>(obj) != nullptr;
}

/// A deep copy through the type's field table: shared records are copied
/// as their own type, lists and maps element by element. Throws
/// std::invalid_argument for what cannot be copied (scene objects).
void CloneInto(void* dst, const void* src, const engine::TypeInfo* type);
template <class T>
std::shared_ptr<T> CloneSerialized(const T& obj) {
    auto copy = std::make_shared<T>();
    CloneInto(copy.get(), &obj, engine::TypeOf<T>());
    return copy;
}

template <class T>
using ReturnValue = std::function<float(const T&)>;

template <class T>
T FindMax(const std::vector<T>* list, const ReturnValue<T>& value) {
    if (IsNullOrEmpty(list)) return T{};
    const T* best = &list->front();
    for (const T& e : *list)
        if (value(e) > value(*best)) best = &e;
    return *best;
}
template <class T>
T FindMin(const std::vector<T>* list, const ReturnValue<T>& value) {
    if (IsNullOrEmpty(list)) return T{};
    const T* best = &list->front();
    for (const T& e : *list)
        if (value(e) < value(*best)) best = &e;
    return *best;
}

/// The random stream these helpers draw from.
engine::Random& RandomStream();
template <class T>
T RandomOne(const std::vector<T>* list) {
    if (IsNullOrEmpty(list)) return T{};
    int r = RandomStream().Range(0, 2147483647);
    return (*list)[size_t(r) % list->size()];
}

/// Parses a member name (letter case ignored), a number or a comma-separated
/// list of names; the result when it is a declared member, else the default.
bool ParseEnumValue(const engine::TypeInfo* type, std::string_view text, int64_t& out);
template <class E>
E ToEnum(std::string_view text, E defaultValue) {
    static_assert(std::is_enum_v<E>);
    int64_t v = 0;
    if (text.empty() || !ParseEnumValue(engine::TypeOf<E>(), text, v)) return defaultValue;
    return E(v);
}

}  // namespace MonoEx

/*
 * Finds described types by name or C++ type, searches their fields and actions up the chain of
 * bases, and reads or writes numbers of varying width through untyped pointers. The registry keeps
 * bare pointers, so a registered TypeInfo must stay alive and in place as long as lookups may
 * return it. Where a walk climbs to a base, the object pointer has to be converted along with the
 * type.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& registry() {
    // Built on the first call, so types can register during static initialisation whatever order
    // the source files start in.
    static Registry r;
    return r;
}

}  // namespace

// A type counts as its own kind. Infos are compared by address, so a second TypeInfo for the same
// type would not match.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

void TypeInfo::ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& fn) const {
    for (const TypeInfo* t = this; t && self; t = t->base) {
        for (const FieldInfo& f : t->fields) fn(f, f.at(self));
        if (!t->base) break;
        // A field's `at` expects a pointer to the type that declares it, and a base may sit at
        // another address inside the object. Without a `toBase` the pointer is passed on
        // unchanged.
        self = t->toBase ? t->toBase(self) : self;
    }
}

// The search starts at the most derived type, so its field hides a base's field of the same name.
// Convert the object with ToDeclaring before using the result's `at`.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const ActionInfo& a : t->actions)
            if (a.name == actionName) return &a;
    return nullptr;
}

// Gives null when `self` is null or `declaring` is not in the chain.
void* TypeInfo::ToDeclaring(void* self, const TypeInfo* declaring) const {
    for (const TypeInfo* t = this; t && self; t = t->base) {
        if (t == declaring) return self;
        if (!t->base) break;
        self = t->toBase ? t->toBase(self) : self;
    }
    return nullptr;
}

// The sign matters when widening: a byte of 0xFF reads as -1 when signed and 255 when not.
// Eight-byte values keep their bits, so an unsigned one above the int64_t maximum comes out
// negative. Other sizes read as 0.
int64_t TypeInfo::GetInt(const void* p) const {
    switch (size) {
        case 1:
            return isSigned ? int64_t(*static_cast<const int8_t*>(p)) : int64_t(*static_cast<const uint8_t*>(p));
        case 2:
            return isSigned ? int64_t(*static_cast<const int16_t*>(p)) : int64_t(*static_cast<const uint16_t*>(p));
        case 4:
            return isSigned ? int64_t(*static_cast<const int32_t*>(p)) : int64_t(*static_cast<const uint32_t*>(p));
        case 8:
            return *static_cast<const int64_t*>(p);
    }
    return 0;
}

// Keeps the low bits without a range check: 300 stored in one byte becomes 44. Signedness needs no
// case here, as the stored bits are the same. Other sizes write nothing.
void TypeInfo::SetInt(void* p, int64_t v) const {
    switch (size) {
        case 1:
            *static_cast<int8_t*>(p) = int8_t(v);
            break;
        case 2:
            *static_cast<int16_t*>(p) = int16_t(v);
            break;
        case 4:
            *static_cast<int32_t*>(p) = int32_t(v);
            break;
        case 8:
            *static_cast<int64_t*>(p) = v;
            break;
    }
}

double TypeInfo::GetFloat(const void* p) const {
    return size == sizeof(float) ? double(*static_cast<const float*>(p)) : *static_cast<const double*>(p);
}

void TypeInfo::SetFloat(void* p, double v) const {
    if (size == sizeof(float))
        *static_cast<float*>(p) = float(v);
    else
        *static_cast<double*>(p) = v;
}

// Matches whole values only, so flags combined as 1 | 2 find a name only if 3 is listed. The view
// points into `enumValues`.
std::string_view TypeInfo::EnumName(int64_t value) const {
    for (auto& [n, v] : enumValues)
        if (v == value) return n;
    return {};
}

// `out` is left untouched when no name matches; case counts.
bool TypeInfo::EnumValue(std::string_view n, int64_t& out) const {
    for (auto& [name, v] : enumValues)
        if (name == n) {
            out = v;
            return true;
        }
    return false;
}

void RegisterTypeInfo(const TypeInfo* info) {
    Registry& r = registry();
    if (r.byType.count(info->cpp)) return;
    r.byType[info->cpp] = info;
    // emplace keeps the first holder of a name, so a later type with the same name can be found
    // only by its C++ type.
    r.byName.emplace(info->name, info);
}

const TypeInfo* FindType(std::string_view name) {
    Registry& r = registry();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* FindType(std::type_index type) {
    Registry& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::string DottedTypeName(const std::type_info& t) {
    int status = 0;
    char* raw = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : t.name();
    // The demangler allocates with malloc, so the result is released with free, after the copy
    // above. On failure `raw` is null, which free accepts, and the undecoded name is used.
    std::free(raw);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            // Skips the second colon, so a pair yields one dot.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace engine

#pragma once
// Field tables. Each described type has one TypeInfo that lists its fields
// and actions; content loading, cloning, animated properties, JSON and CSV
// all read and write values through it. A class describes itself with
//
//   static void Describe(engine::Fields<Banner>& f) {
//       f.Base<engine::Component>();
//       f.Add("label", &Banner::_label).Required();
//       f.Action("Dismiss", &Banner::Dismiss);
//   }
//
// and an enumeration with a free function found by lookup:
//
//   void DescribeEnum(engine::EnumFields<Team>& e) { e("Player", Team::Player)("Enemy", Team::Enemy); }

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Object;
struct TypeInfo;

enum class Kind : uint8_t {
    None,
    Bool,
    Int,     // any integer; `size` tells the width, `isSigned` the sign
    Float,   // float or double; `size` tells which
    String,  // std::string, UTF-8
    Enum,
    Vec2,
    Vec3,
    Color,   // engine::Color
    Struct,  // a described value type held inline
    Class,   // a described type derived from Handle, never held by value
    List,    // std::vector<E>
    Map,     // engine::OrderedMap<K, V>
    Shared,  // std::shared_ptr<E>: may be null, may hold a subclass
    Ref,     // engine::Ref<E>: an object, a component or an asset
};

/// An RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color Hex(uint32_t rgba) {
        return {float((rgba >> 24) & 255) / 255.f, float((rgba >> 16) & 255) / 255.f, float((rgba >> 8) & 255) / 255.f,
                float(rgba & 255) / 255.f};
    }
};

/// The argument an action may take from content ("onClick: Shop.Open(3)").
using ActionArg = std::variant<std::monostate, bool, int64_t, double, std::string, Handle*>;

/// A note attached to a field or a whole type in its table, read only by the
/// module it concerns (a JSON key, a CSV column, a type's own write rule).
/// Modules derive their own marks and find them with dynamic_cast.
struct FieldMark {
    virtual ~FieldMark() = default;
};

struct FieldInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    std::function<void*(void* self)> at;  // self is the declaring type
    bool required = false;
    bool isPrivate = false;    // not written by the record writer
    bool isProtected = false;  // neither public nor private: writers that want public fields skip it
    std::vector<std::shared_ptr<const FieldMark>> marks;

    bool IsPublic() const { return !isPrivate && !isProtected; }
    /// The first mark of kind M, or null.
    template <class M>
    const M* FindMark() const {
        for (auto& m : marks)
            if (auto* found = dynamic_cast<const M*>(m.get())) return found;
        return nullptr;
    }
};

struct ActionInfo {
    std::string name;
    Kind argKind = Kind::None;  // None, Bool, Int, Float, String or Ref
    const TypeInfo* argType = nullptr;
    std::function<void(void* self, const ActionArg&)> call;
};

/// Operations on a std::vector<E>.
struct ListOps {
    std::function<size_t(const void*)> size;
    std::function<void(void*, size_t)> resize;
    std::function<void*(void*, size_t)> at;
};

/// Operations on an insertion-ordered map.
struct MapOps {
    std::function<size_t(const void*)> size;
    std::function<void(void*)> clear;
    std::function<void*(void*, size_t)> keyAt;            // pointer to the i-th key
    std::function<void*(void*, size_t)> valueAt;          // pointer to the i-th value
    std::function<void*(void*, const void* key)> insert;  // value slot for key (existing or new)
};

/// Operations on a std::shared_ptr<E>.
struct SharedOps {
    /// The held object as its most-derived type, with that type's info (both null when empty).
    std::function<std::pair<void*, const TypeInfo*>(const void*)> get;
    std::function<void(void*)> reset;
    /// Makes a new object of `dynamicType` (which must be E or derived from it) and returns it.
    std::function<void*(void*, const TypeInfo* dynamicType)> emplace;
};

/// Operations on a Ref<E>.
struct RefOps {
    std::function<Handle*(const void*)> get;
    /// Sets from a handle; false (and left unchanged) when it is not an E.
    std::function<bool(void*, Handle*)> set;
};

struct TypeInfo {
    std::string name;  // dotted: "Qirv.Toast.Toast"
    Kind kind = Kind::None;
    std::type_index cpp = typeid(void);
    size_t size = 0;
    bool isSigned = true;

    // Struct and Class
    const TypeInfo* base = nullptr;
    std::function<void*(void*)> toBase;                   // this type's pointer to its base's
    std::vector<FieldInfo> fields;                        // own fields only
    std::vector<ActionInfo> actions;                      // own actions only
    std::function<void*()> create;                        // new T (null when abstract)
    std::function<void(void*)> destroy;                   // delete T
    std::function<void*(Handle*)> fromHandle;             // dynamic_cast for Handle types
    std::function<void*(void*)> mostDerived;              // dynamic_cast<void*> for polymorphic types
    int executionOrder = 0;                               // lower runs earlier in each frame pass
    std::vector<std::shared_ptr<const FieldMark>> marks;  // marks of the type itself
    bool isAsset = false;                                 // a Ref to it names a resource, not a scene object

    // Enum
    std::vector<std::pair<std::string, int64_t>> enumValues;
    bool enumFlags = false;

    // List, Map, Shared, Ref
    const TypeInfo* element = nullptr;
    const TypeInfo* key = nullptr;
    const ListOps* list = nullptr;
    const MapOps* map = nullptr;
    const SharedOps* shared = nullptr;
    const RefOps* ref = nullptr;

    // value operations for scalars and structs
    std::function<void(void* dst, const void* src)> copy;
    std::function<bool(const void* a, const void* b)> equal;

    bool IsA(const TypeInfo* other) const;
    /// The first mark of kind M on this type itself (bases are not asked), or null.
    template <class M>
    const M* FindMark() const {
        for (auto& m : marks)
            if (auto* found = dynamic_cast<const M*>(m.get())) return found;
        return nullptr;
    }
    /// Every field with the pointer to reach it from `self` (of this type):
    /// own fields first, then the base's, and so on.
    void ForEachField(void* self, const std::function<void(const FieldInfo&, void* value)>& fn) const;
    const FieldInfo* FindField(std::string_view name) const;
    const ActionInfo* FindAction(std::string_view name) const;
    /// `self` converted to the type that declares field/action lookups up the chain.
    void* ToDeclaring(void* self, const TypeInfo* declaring) const;

    // Integers and enums as 64 bits
    int64_t GetInt(const void* p) const;
    void SetInt(void* p, int64_t v) const;
    double GetFloat(const void* p) const;
    void SetFloat(void* p, double v) const;
    /// Enum name of `value`, or "" when none matches.
    std::string_view EnumName(int64_t value) const;
    bool EnumValue(std::string_view name, int64_t& out) const;
};

/// Registers `info` under its name, so that it can be found by class name.
void RegisterTypeInfo(const TypeInfo* info);
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(std::type_index type);
/// The dotted form of a C++ type's name ("Qirv::Toast::Toast" -> "Qirv.Toast.Toast").
std::string DottedTypeName(const std::type_info& t);

}  // namespace engine

/*
 * Builds, once per C++ type, the TypeInfo record that lets untyped code read, write, create and
 * compare values through void pointers. TypeOf is the entry: its first call publishes the static
 * record's address, then BuildType picks a branch by the type's category and fills in kind, size
 * and operations. For a class that has a Describe, BuildType hands it a Fields, which appends
 * fields and actions and calls TypeOf again for the field types, so one call can build a whole
 * graph. A pointer obtained during such recursion may lead to a record still being filled.
 */
#pragma once
// Building field tables: TypeOf<T>() gives the TypeInfo of any type the
// game stores, describing classes through their static Describe.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// A forward declaration is enough here, since is_base_of needs only the derived type to be
// complete.
class Asset;
template <class T>
const TypeInfo* TypeOf();

template <class E>
class EnumFields {
public:
    explicit EnumFields(TypeInfo& info) : _info(info) {}
    // Returns itself so that calls chain, as in e("Low", E::Low)("High", E::High); values are
    // widened to int64_t whatever the enum's underlying type.
    EnumFields& operator()(const char* name, E value) {
        _info.enumValues.emplace_back(name, int64_t(value));
        return *this;
    }
    /// The values combine as bits (written as a number, read by name or number).
    EnumFields& Flags() {
        _info.enumFlags = true;
        return *this;
    }

private:
    TypeInfo& _info;
};

// Refines the field just added. It keeps an index rather than a reference because a later Add may
// reallocate the fields vector.
class FieldBuilder {
public:
    explicit FieldBuilder(TypeInfo& info, size_t index) : _info(info), _index(index) {}
    FieldBuilder& Required() {
        _info.fields[_index].required = true;
        return *this;
    }
    FieldBuilder& Private() {
        _info.fields[_index].isPrivate = true;
        return *this;
    }
    /// Hidden from writers of public fields only; other readers and writers see it.
    FieldBuilder& Protected() {
        _info.fields[_index].isProtected = true;
        return *this;
    }
    /// Attaches a mark of kind M made from `args`.
    template <class M, class... A>
    FieldBuilder& Mark(A&&... args) {
        _info.fields[_index].marks.push_back(std::make_shared<const M>(std::forward<A>(args)...));
        return *this;
    }

private:
    TypeInfo& _info;
    size_t _index;
};

namespace detail {

// Picks the kind of argument an action expects, ignoring const and references: const std::string&
// gives String. Bool is tested first because it also counts as integral. What matches nothing,
// such as object pointers and Ref, falls to Ref, and ConvertArg rejects at compile time what it
// cannot produce.
template <class A>
Kind ArgKind() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return Kind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return Kind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return Kind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return Kind::String;
    else
        return Kind::Ref;
}

template <class A>
std::decay_t<A> ConvertArg(const ActionArg& arg);

}  // namespace detail

template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : _info(info) {}

    /// Declares the described base class; its fields and actions follow this type's own.
    template <class B>
    Fields& Base() {
        static_assert(std::is_base_of_v<B, T>);
        _info.base = TypeOf<B>();
        // The cast may shift the address when B is not T's first base, so base fields must be
        // reached through this function and not through the original pointer.
        _info.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    /// Attaches a mark of kind M, made from `args`, to the type itself.
    template <class M, class... A>
    Fields& Mark(A&&... args) {
        _info.marks.push_back(std::make_shared<const M>(std::forward<A>(args)...));
        return *this;
    }

    // Replaces the default name, which BuildType sets before it calls Describe.
    Fields& Name(std::string name) {
        _info.name = std::move(name);
        return *this;
    }
    /// Components of this type run before (negative) or after (positive) others each frame.
    Fields& ExecutionOrder(int order) {
        _info.executionOrder = order;
        return *this;
    }

    // C is deduced separately from T because a pointer to an inherited member has the base class
    // in its type. The result is a FieldBuilder, which has no Add, so the next field starts again
    // from the Fields object.
    template <class M, class C>
    FieldBuilder Add(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.type = TypeOf<M>();
        // `self` must be the address of a T, not of some derived or base object at another
        // address, because void* carries no type to adjust by.
        f.at = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
        _info.fields.push_back(std::move(f));
        return FieldBuilder(_info, _info.fields.size() - 1);
    }

    // Handles methods without a parameter: whatever argument the caller passes is ignored, and the
    // method's result is dropped.
    template <class C, class R>
    Fields& Action(const char* name, R (C::*method)()) {
        ActionInfo a;
        a.name = name;
        a.call = [method](void* self, const ActionArg&) { (static_cast<T*>(self)->*method)(); };
        _info.actions.push_back(std::move(a));
        return *this;
    }

    template <class C, class R, class A>
    Fields& Action(const char* name, R (C::*method)(A)) {
        ActionInfo a;
        a.name = name;
        // Recorded so that a caller can see which argument to supply; the call itself converts
        // through ConvertArg.
        a.argKind = detail::ArgKind<A>();
        if constexpr (std::is_pointer_v<std::decay_t<A>>)
            a.argType = TypeOf<std::remove_cv_t<std::remove_pointer_t<std::decay_t<A>>>>();
        // ConvertArg returns by value and the temporary lives until the call ends, so a method
        // taking const std::string& can bind to it.
        a.call = [method](void* self, const ActionArg& arg) {
            (static_cast<T*>(self)->*method)(detail::ConvertArg<A>(arg));
        };
        _info.actions.push_back(std::move(a));
        return *this;
    }

private:
    TypeInfo& _info;
};

namespace detail {

template <class T, class = void>
struct HasDescribe : std::false_type {};
// Matches only when T::Describe accepts Fields<T>&. A Describe inherited from a base that takes
// the base's Fields does not match, so a derived class is not filled with fields built for another
// type.
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::Describe(std::declval<Fields<T>&>()))>> : std::true_type {};

template <class E, class = void>
struct HasDescribeEnum : std::false_type {};
// DescribeEnum is a free function found through the enum's own namespace, since an enum cannot
// have static members.
template <class E>
struct HasDescribeEnum<E, std::void_t<decltype(DescribeEnum(std::declval<EnumFields<E>&>()))>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsRef : std::false_type {};
template <class E>
struct IsRef<Ref<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {
    using Key = K;
    using Value = V;
};

// Sets only the operations T supports, leaving the others unset, so callers have to test them
// before use. For a Ref, equality compares slot and generation, so two Refs to the same destroyed
// object are still equal.
template <class T>
void FillValueOps(TypeInfo& info) {
    if constexpr (std::is_copy_assignable_v<T>) {
        info.copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    }
    if constexpr (requires(const T& a, const T& b) { a == b; }) {
        info.equal = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    }
}

// The order of the branches matters: bool comes before the integers, and the known class types
// such as std::string, vectors and Ref come before the general class branch, which would otherwise
// take them.
template <class T>
void BuildType(TypeInfo& info) {
    info.cpp = typeid(T);
    info.size = sizeof(T);
    info.name = DottedTypeName(typeid(T));
    if constexpr (std::is_same_v<T, bool>) {
        info.kind = Kind::Bool;
        FillValueOps<T>(info);
    } else if constexpr (std::is_integral_v<T>) {
        info.kind = Kind::Int;
        // Untyped readers need the sign to widen the stored bytes: the byte 0xFF is 255 in an
        // unsigned type and -1 in a signed one.
        info.isSigned = std::is_signed_v<T>;
        FillValueOps<T>(info);
    } else if constexpr (std::is_floating_point_v<T>) {
        info.kind = Kind::Float;
        FillValueOps<T>(info);
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.kind = Kind::String;
        FillValueOps<T>(info);
    } else if constexpr (std::is_enum_v<T>) {
        info.kind = Kind::Enum;
        info.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        FillValueOps<T>(info);
        if constexpr (HasDescribeEnum<T>::value) {
            EnumFields<T> e(info);
            DescribeEnum(e);
        }
        // Registered after DescribeEnum has run, so the values are already in the record.
        RegisterTypeInfo(&info);
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        info.kind = Kind::Vec2;
        FillValueOps<T>(info);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        info.kind = Kind::Vec3;
        FillValueOps<T>(info);
    } else if constexpr (std::is_same_v<T, Color>) {
        info.kind = Kind::Color;
        FillValueOps<T>(info);
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        info.kind = Kind::List;
        info.element = TypeOf<E>();
        // One static table for each vector type, so the stored pointer stays valid. The element
        // accessor does not check the index, and an address it returns can go stale at the next
        // resize.
        static const ListOps ops{
            [](const void* v) { return static_cast<const T*>(v)->size(); },
            [](void* v, size_t n) { static_cast<T*>(v)->resize(n); },
            [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; },
        };
        info.list = &ops;
        FillValueOps<T>(info);
    } else if constexpr (IsOrderedMap<T>::value) {
        using K = typename IsOrderedMap<T>::Key;
        using V = typename IsOrderedMap<T>::Value;
        info.kind = Kind::Map;
        info.key = TypeOf<K>();
        info.element = TypeOf<V>();
        static const MapOps ops{
            [](const void* m) { return static_cast<const T*>(m)->size(); },
            [](void* m) { static_cast<T*>(m)->clear(); },
            [](void* m, size_t i) -> void* { return &static_cast<T*>(m)->entry(i).first; },
            [](void* m, size_t i) -> void* { return &static_cast<T*>(m)->entry(i).second; },
            [](void* m, const void* k) -> void* { return &(*static_cast<T*>(m))[*static_cast<const K*>(k)]; },
        };
        // Maps skip FillValueOps, so this branch sets neither copy nor equal; contents are handled
        // through the table above.
        info.map = &ops;
    } else if constexpr (IsShared<T>::value) {
        using E = typename IsShared<T>::Element;
        info.kind = Kind::Shared;
        info.element = TypeOf<E>();
        static const SharedOps ops{
            [](const void* s) -> std::pair<void*, const TypeInfo*> {
                E* p = static_cast<const T*>(s)->get();
                if (!p) return {nullptr, nullptr};
                if constexpr (std::is_polymorphic_v<E>) {
                    // The pointer and the type must agree: with the dynamic type known, the
                    // address is that of the whole object. If that type is not registered, both
                    // fall back to E.
                    if (const TypeInfo* d = FindType(std::type_index(typeid(*p)))) return {dynamic_cast<void*>(p), d};
                }
                return {static_cast<void*>(p), TypeOf<E>()};
            },
            [](void* s) { static_cast<T*>(s)->reset(); },
            [](void* s, const TypeInfo* dynamicType) -> void* {
                const TypeInfo* want = dynamicType ? dynamicType : TypeOf<E>();
                // Refuses a type not derived from E, or one without a creator (abstract or not
                // default constructible), and leaves the old pointer in place.
                if (!want->IsA(TypeOf<E>()) || !want->create) return nullptr;
                void* raw = want->create();
                // Walk from the dynamic type up to E to get the right pointer.
                void* asE = want->ToDeclaring(raw, TypeOf<E>());
                // The deleter frees the object through its real type at its original address, so E
                // needs no virtual destructor.
                auto destroy = want->destroy;
                *static_cast<T*>(s) = std::shared_ptr<E>(static_cast<E*>(asE), [raw, destroy](E*) { destroy(raw); });
                // Returns the address as the dynamic type, not as E, so that the caller can fill
                // that type's fields directly.
                return raw;
            },
        };
        info.shared = &ops;
        FillValueOps<T>(info);
    } else if constexpr (IsRef<T>::value) {
        using E = typename IsRef<T>::Element;
        info.kind = Kind::Ref;
        info.element = TypeOf<std::remove_cv_t<E>>();
        static const RefOps ops{
            [](const void* r) -> Handle* {
                // The const is cast away because E itself may be const while the table deals in
                // plain Handle pointers.
                return const_cast<Handle*>(static_cast<const Handle*>(static_cast<const T*>(r)->Get()));
            },
            [](void* r, Handle* h) {
                if (!h) {
                    *static_cast<T*>(r) = nullptr;
                    return true;
                }
                // A handle of the wrong type yields false and leaves the Ref as it was, whereas a
                // null handle clears it and counts as success.
                E* e = dynamic_cast<E*>(h);
                if (!e) return false;
                *static_cast<T*>(r) = T(e);
                return true;
            },
        };
        info.ref = &ops;
        FillValueOps<T>(info);
    } else if constexpr (std::is_class_v<T>) {
        info.kind = std::is_base_of_v<Handle, T> ? Kind::Class : Kind::Struct;
        info.isAsset = std::is_base_of_v<Asset, T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            // Stays unset for classes that cannot be made without arguments; Object::AddComponent
            // and the shared-pointer creator both check for this.
            info.create = []() -> void* { return new T(); };
        }
        // Expects the address create returned, that is, of a T and not of one of its bases.
        info.destroy = [](void* p) { delete static_cast<T*>(p); };
        // Handle objects have identity and cannot be copied, so they get a checked cast from
        // Handle in place of copy and equality.
        if constexpr (std::is_base_of_v<Handle, T>) {
            info.fromHandle = [](Handle* h) -> void* { return dynamic_cast<T*>(h); };
        } else {
            FillValueOps<T>(info);
        }
        if constexpr (std::is_polymorphic_v<T>) {
            info.mostDerived = [](void* p) -> void* { return dynamic_cast<void*>(static_cast<T*>(p)); };
        }
        if constexpr (HasDescribe<T>::value) {
            Fields<T> f(info);
            T::Describe(f);
        }
        // Comes after Describe, so a name set there is already in the record when it is
        // registered.
        RegisterTypeInfo(&info);
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be described");
    }
}

template <class A>
std::decay_t<A> ConvertArg(const ActionArg& arg) {
    using D = std::decay_t<A>;
    // Numbers convert to bool by comparison with zero, so 2 gives true; any other held type gives
    // false.
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        if (auto* i = std::get_if<int64_t>(&arg)) return *i != 0;
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int64_t>(&arg)) return D(*i);
        // Goes through int64_t and so drops the fraction: 3.9 becomes 3 and -3.9 becomes -3.
        if (auto* f = std::get_if<double>(&arg)) return D(int64_t(*f));
        return D{};
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<double>(&arg)) return D(*f);
        if (auto* i = std::get_if<int64_t>(&arg)) return D(*i);
        return D{};
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        // Views the argument's own text, which outlives the call.
        if (auto* s = std::get_if<std::string>(&arg)) return std::string_view(*s);
        return {};
    } else if constexpr (std::is_pointer_v<D>) {
        using E = std::remove_cv_t<std::remove_pointer_t<D>>;
        // An object of another class arrives as null, so a method with a pointer parameter must be
        // ready for null even when an object was passed.
        if (auto* h = std::get_if<Handle*>(&arg)) return dynamic_cast<E*>(*h);
        return nullptr;
    } else if constexpr (IsRef<D>::value) {
        using E = typename IsRef<D>::Element;
        if (auto* h = std::get_if<Handle*>(&arg)) return D(dynamic_cast<E*>(*h));
        return D{};
    } else {
        static_assert(sizeof(D) == 0, "unsupported action argument");
    }
}

}  // namespace detail

template <class T>
const TypeInfo* TypeOf() {
    using U = std::remove_cv_t<T>;
    // const T shares the record of plain T, so type pointers can be compared directly.
    if constexpr (!std::is_same_v<U, T>) return TypeOf<U>();
    static TypeInfo* info = nullptr;
    if (info) return info;
    static TypeInfo storage;
    // Must be set before BuildType. A Node whose field is a vector of Node asks for TypeOf<Node>
    // again while being built; it then gets this address instead of recursing without end.
    info = &storage;
    detail::BuildType<U>(storage);
    return info;
}

/// Makes the type known by its name before content asks for it.
template <class T>
const TypeInfo* Register() {
    return TypeOf<T>();
}

}  // namespace engine

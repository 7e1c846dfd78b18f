/*
 * Turns content nodes into closures that write a typed slot later, in two phases. Compile picks a
 * branch by the type's kind and recurses through CompileFields, CompileWhole and the helpers for
 * lists, maps and records, so format and range mistakes surface before a slot is touched. The
 * closures copy the values they need but keep TypeInfo pointers, which must outlive them. Checks
 * that need the rest of a template are queued in scope.checks, and object names are resolved only
 * when a closure runs with its ApplyContext. One failed part makes the whole container's setter
 * empty.
 */
#include "engine/content/ValueCompiler.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {

const char* Shape(const ContentNode& n) {
    switch (n.type) {
        case ContentNode::Type::Null:
            return "nothing";
        case ContentNode::Type::Scalar:
            return "a single value";
        case ContentNode::Type::Sequence:
            return "a list";
        case ContentNode::Type::Mapping:
            return "a mapping";
    }
    // Reached only if the type holds a value outside the enum.
    return "?";
}

// The empty setter tests false, so a caller can report and give up in one return statement.
ValueSetter Fail(const ContentNode& at, const std::string& message) {
    ContentErrors::Report(at, message);
    return {};
}

// Accepts base 10 only, and the whole text must be consumed: "12abc" stops at 'a' and is refused.
// Empty text is refused first, since strtoll would return 0 with end on the terminator, which
// looks like success.
bool ReadInt(const ContentNode& n, int64_t& out) {
    if (!n.IsScalar() || n.text.empty()) return false;
    char* end = nullptr;
    // strtoll signals overflow only through errno and does not reset it on success, so an old
    // error would otherwise refuse a good number.
    errno = 0;
    long long v = std::strtoll(n.text.c_str(), &end, 10);
    if (*end || errno) return false;
    out = v;
    return true;
}

// Leaves `out` untouched on failure. In the list form the alpha may be omitted and stays 1.
bool ReadColor(const ContentNode& n, Color& out) {
    if (n.IsScalar()) {
        const std::string& s = n.text;
        // The lengths count the '#': 7 for RRGGBB, 9 for RRGGBBAA.
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        // Digits are checked by hand because strtoul would quietly stop at a bad character and
        // accept a sign or leading space.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        uint32_t v = uint32_t(std::strtoul(s.c_str() + 1, nullptr, 16));
        // Six digits get an opaque alpha in the low byte: "#FF8000" reads as 0xFF8000 and becomes
        // 0xFF8000FF.
        if (s.size() == 7) v = (v << 8) | 0xFF;
        out = Color::Hex(v);
        return true;
    }
    float c[4] = {1, 1, 1, 1};
    if (!ValueCompiler::ReadNumbers(n, 3, 4, c)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// A map key written as text, held in storage of the key's own type.
struct KeyValue {
    std::string text;
    // Raw room for an integer or enum key of up to 8 bytes, written through the key type's SetInt
    // so that the bytes have that type's width.
    alignas(8) unsigned char number[8] = {};
};

// Assets are looked up by file now and loaded when the setter runs. Objects do not exist yet at
// this point, so their names are checked against the plan, if checks are collected, and resolved
// against the live tree on applying.
ValueSetter CompileRef(const ContentNode& n, const TypeInfo* type, CompileScope& scope) {
    const TypeInfo* element = type->element;
    const RefOps* ops = type->ref;
    if (n.IsNull()) return [ops](void* slot, const ApplyContext&) { ops->set(slot, nullptr); };
    if (!n.IsScalar()) return Fail(n, fmt::format("a reference is written as a name, not {}", Shape(n)));
    std::string name = n.text;
    if (element->isAsset) {
        if (!Resources::IsSafeName(name)) return Fail(n, fmt::format("'{}' is not a resource name", name));
        // Looking for the file here reports a missing asset at its line in the content, without
        // loading it.
        if (Resources::FindFile(element, name).empty())
            return Fail(n, fmt::format("no {} called '{}'", element->name, name));
        return
            [ops, element, name](void* slot, const ApplyContext&) { ops->set(slot, Resources::Load(element, name)); };
    }
    if (!scope.objectReferences)
        return Fail(n, fmt::format("'{}': only assets can be referred to here, not objects", name));
    const TypeInfo* objectType = TypeOf<Object>();
    const TypeInfo* componentType = TypeOf<Component>();
    if (scope.checks) {
        // The node and name are captured by value, because the check runs after this call has
        // returned.
        scope.checks->push_back([n, name, element, objectType, componentType](const PlanLookup& plan) {
            bool checkable = true;
            const PlanObject* o = plan.Find(name, checkable);
            // The plan cannot decide this name, so nothing is reported and the lookup in the
            // setter has the final word.
            if (!checkable) return;
            if (!o) {
                ContentErrors::Report(n, fmt::format("no object '{}'", name));
                return;
            }
            // A reference to Object itself needs no component, so the search is only for kinds of
            // Component.
            if (element != objectType && element->IsA(componentType) && !o->FindComponentOfKind(element))
                ContentErrors::Report(n, fmt::format("object '{}' has no {}", name, element->name));
        });
    }
    return [ops, element, name](void* slot, const ApplyContext& ctx) {
        Object* o = ctx.Resolve(name);
        if (!o) {
            log::Fault("content", fmt::format("no object '{}' below '{}'", name, ctx.root ? ctx.root->Path() : "?"));
            return;
        }
        // The object itself is offered first, then its components in order; the first one that
        // `set` accepts wins. With two matching components on the object, the reference therefore
        // goes to the earlier one.
        if (ops->set(slot, o)) return;
        for (auto& c : o->Components())
            if (ops->set(slot, c.get())) return;
        log::Fault("content", fmt::format("object '{}' has no {}", o->Path(), element->name));
    };
}

// Makes a fresh record each time the setter runs. The optional "type" key picks a class derived
// from the declared element; without it the element type itself is made.
ValueSetter CompileShared(const ContentNode& n, const TypeInfo* type, CompileScope& scope) {
    const SharedOps* ops = type->shared;
    if (n.IsNull()) return [ops](void* slot, const ApplyContext&) { ops->reset(slot); };
    if (!n.IsMapping())
        return Fail(n, fmt::format("a {} record is written as a mapping, not {}", type->element->name, Shape(n)));
    const TypeInfo* dynamic = type->element;
    if (const ContentNode* t = n.Get("type")) {
        // A "type" that is not a scalar ends as null too and gets the same unknown type error.
        dynamic = t->IsScalar() ? FindType(t->text) : nullptr;
        if (!dynamic) return Fail(*t, fmt::format("unknown type '{}'", t->text));
        if (!dynamic->IsA(type->element))
            return Fail(*t, fmt::format("'{}' is not a kind of {}", t->text, type->element->name));
    }
    if (!dynamic->create) return Fail(n, fmt::format("{} cannot be made (it is abstract)", dynamic->name));
    // The record is built from nothing, so its required fields must be written here; they are
    // checked against the chosen class, not the declared one.
    if (!ValueCompiler::CheckRequired(n, dynamic)) return {};
    // "type" is skipped because it names the class and would otherwise be looked up as a field.
    ValueSetter fields = ValueCompiler::CompileFields(n, dynamic, scope, {"type"});
    if (!fields) return {};
    return [ops, dynamic, fields](void* slot, const ApplyContext& ctx) {
        void* raw = ops->emplace(slot, dynamic);
        if (raw) fields(raw, ctx);
    };
}

// Bad entries are reported one by one and the loop goes on, so one pass shows them together; a
// single failure still discards the whole map.
ValueSetter CompileMap(const ContentNode& n, const TypeInfo* type, CompileScope& scope) {
    const MapOps* ops = type->map;
    const TypeInfo* keyType = type->key;
    if (n.IsNull()) return [ops](void* slot, const ApplyContext&) { ops->clear(slot); };
    if (!n.IsMapping()) return Fail(n, fmt::format("a map is written as a mapping, not {}", Shape(n)));
    struct Entry {
        // Shared so that copies of the setter use the same key storage instead of duplicating it.
        std::shared_ptr<KeyValue> key;
        ValueSetter value;
    };
    std::vector<Entry> entries;
    bool ok = true;
    for (size_t i = 0; i < n.keys.size(); ++i) {
        // The key becomes a node of its own so that errors point at the key's line, not at the
        // line where the map begins.
        ContentNode keyNode = ContentNode::Scalar(n.keys[i], n);
        keyNode.line = n.keyLines[i];
        auto key = std::make_shared<KeyValue>();
        if (keyType->kind == Kind::String) {
            key->text = n.keys[i];
        } else if (keyType->kind == Kind::Int || keyType->kind == Kind::Enum) {
            int64_t v = 0;
            if (keyType->kind == Kind::Enum ? !keyType->EnumValue(n.keys[i], v) : !ReadInt(keyNode, v)) {
                // Called only for its report; the empty setter it returns is dropped.
                Fail(keyNode, fmt::format("'{}' is not a {} key", n.keys[i], keyType->name));
                ok = false;
                continue;
            }
            keyType->SetInt(key->number, v);
        } else {
            // Returns at once, since the key type is wrong for every entry alike. An empty mapping
            // never gets here and compiles to a setter that just clears.
            return Fail(n, fmt::format("maps keyed by {} cannot be written in content", keyType->name));
        }
        ValueSetter value = ValueCompiler::CompileWhole(n.items[i], type->element, scope);
        if (!value) {
            ok = false;
            continue;
        }
        entries.push_back({key, value});
    }
    if (!ok) return {};
    bool textKey = keyType->kind == Kind::String;
    return [ops, entries, textKey](void* slot, const ApplyContext& ctx) {
        // Written entries replace the map's earlier contents rather than merge with them.
        ops->clear(slot);
        for (const Entry& e : entries) {
            // Only one half of KeyValue was filled, and the key's kind tells which; `insert` takes
            // it untyped and gives back the slot for the value.
            const void* k = textKey ? static_cast<const void*>(&e.key->text) : static_cast<const void*>(e.key->number);
            e.value(ops->insert(slot, k), ctx);
        }
    };
}

}  // namespace

// Like ReadInt, refuses empty text and trailing characters, so "1.5x" fails; `out` is written only
// on success.
bool ValueCompiler::ReadNumber(const ContentNode& n, double& out) {
    if (!n.IsScalar() || n.text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(n.text.c_str(), &end);
    if (*end) return false;
    out = v;
    return true;
}

// `out` needs room for maxCount floats. Entries beyond those written keep the caller's values,
// which is how defaults such as alpha 1 or z 0 survive. On a bad item the earlier ones have
// already been stored.
bool ValueCompiler::ReadNumbers(const ContentNode& n, size_t minCount, size_t maxCount, float* out) {
    if (!n.IsSequence() || n.size() < minCount || n.size() > maxCount) return false;
    for (size_t i = 0; i < n.size(); ++i) {
        double d = 0;
        if (!ReadNumber(n.items[i], d)) return false;
        out[i] = float(d);
    }
    return true;
}

// Searches from the derived type towards its bases, so a field in a derived type hides a base
// field of the same name. Both outputs stay unset when nothing is found.
bool ValueCompiler::FindField(const TypeInfo* type, std::string_view name, const TypeInfo*& declaring,
                              const FieldInfo*& field) {
    for (const TypeInfo* t = type; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == name) {
                declaring = t;
                field = &f;
                return true;
            }
    return false;
}

ValueSetter ValueCompiler::CompileField(const ContentNode& written, const TypeInfo* owner, std::string_view name,
                                        const ContentNode& keyAt, CompileScope& scope, const TypeInfo*& declaring,
                                        const FieldInfo*& field) {
    if (!FindField(owner, name, declaring, field))
        return Fail(keyAt, fmt::format("{} has no field '{}'", owner->name, name));
    // String checks get the owner type, not the declaring base. They run on the written scalar,
    // and their outcome does not affect the setter returned.
    if (field->type->kind == Kind::String && written.IsScalar()) ContentHooks::RunStringChecks(*owner, *field, written);
    return Compile(written, field->type, scope);
}

ValueSetter ValueCompiler::CompileFields(const ContentNode& written, const TypeInfo* type, CompileScope& scope,
                                         const std::vector<std::string_view>& skip) {
    // Null passes as a mapping without keys: the setter is valid and writes no fields.
    if (!written.IsMapping() && !written.IsNull())
        return Fail(written,
                    fmt::format("{} is written as a mapping of its fields, not {}", type->name, Shape(written)));
    struct Write {
        const TypeInfo* declaring;
        const FieldInfo* field;
        ValueSetter setter;
    };
    std::vector<Write> writes;
    bool ok = true;
    for (size_t i = 0; i < written.keys.size(); ++i) {
        const std::string& key = written.keys[i];
        bool skipped = false;
        for (std::string_view s : skip) skipped |= s == key;
        if (skipped) continue;
        ContentNode keyAt = ContentNode::Scalar(key, written);
        keyAt.line = written.keyLines[i];
        const TypeInfo* declaring = nullptr;
        const FieldInfo* field = nullptr;
        ValueSetter s = CompileField(written.items[i], type, key, keyAt, scope, declaring, field);
        // Goes on after a failure so that the remaining fields are checked and reported too.
        if (!s) {
            ok = false;
            continue;
        }
        writes.push_back({declaring, field, std::move(s)});
    }
    if (!ok) return {};
    return [type, writes](void* self, const ApplyContext& ctx) {
        // `self` points at a `type`, but a field's offset is relative to the type declaring it, so
        // the pointer is converted to that base before `at` is applied.
        for (const Write& w : writes) w.setter(w.field->at(type->ToDeclaring(self, w.declaring)), ctx);
    };
}

// Walks the base chain as well, and names the outer type in the message even when a base requires
// the field.
bool ValueCompiler::CheckRequired(const ContentNode& written, const TypeInfo* type) {
    bool ok = true;
    for (const TypeInfo* t = type; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.required && !written.Get(f.name)) {
                ContentErrors::Report(written, fmt::format("{} needs '{}'", type->name, f.name));
                ok = false;
            }
    return ok;
}

ValueSetter ValueCompiler::CompileWhole(const ContentNode& n, const TypeInfo* type, CompileScope& scope) {
    // Only a mapping is checked: a struct given as text or null goes straight to Compile.
    if (type->kind == Kind::Struct && n.IsMapping() && !CheckRequired(n, type)) return {};
    return Compile(n, type, scope);
}

// Setters expect `slot` to point at live storage of exactly this type, as the casts below are
// unchecked.
ValueSetter ValueCompiler::Compile(const ContentNode& n, const TypeInfo* type, CompileScope& scope) {
    switch (type->kind) {
        case Kind::Bool: {
            if (!n.IsScalar() || (n.text != "true" && n.text != "false"))
                return Fail(n, fmt::format("'{}' is not true or false", n.text));
            bool v = n.text == "true";
            return [v](void* slot, const ApplyContext&) { *static_cast<bool*>(slot) = v; };
        }
        case Kind::Int: {
            int64_t v = 0;
            if (!ReadInt(n, v)) return Fail(n, fmt::format("'{}' is not a whole number", n.text));
            if (!type->isSigned && v < 0) return Fail(n, fmt::format("'{}' must not be negative", n.text));
            // Eight-byte types skip this, as their limits cannot be formed by this shift in
            // int64_t. For one signed byte, bits is 7 and the range -128 to 127; for one unsigned
            // byte, bits is 8 and the range 0 to 255.
            if (type->size < 8) {
                int bits = int(type->size * 8) - (type->isSigned ? 1 : 0);
                int64_t max = (int64_t(1) << bits) - 1, min = type->isSigned ? -max - 1 : 0;
                if (v < min || v > max) return Fail(n, fmt::format("{} does not fit ({} to {})", n.text, min, max));
            }
            return [type, v](void* slot, const ApplyContext&) { type->SetInt(slot, v); };
        }
        case Kind::Float: {
            double v = 0;
            if (!ReadNumber(n, v)) return Fail(n, fmt::format("'{}' is not a number", n.text));
            return [type, v](void* slot, const ApplyContext&) { type->SetFloat(slot, v); };
        }
        case Kind::String: {
            if (!n.IsScalar() && !n.IsNull()) return Fail(n, fmt::format("text is expected, not {}", Shape(n)));
            std::string v = n.text;
            return [v](void* slot, const ApplyContext&) { *static_cast<std::string*>(slot) = v; };
        }
        case Kind::Enum: {
            int64_t v = 0;
            // Names are tried first; a plain number is accepted only for flag enums, where a
            // combination may have no name of its own.
            if (!n.IsScalar() || !(type->EnumValue(n.text, v) || (type->enumFlags && ReadInt(n, v))))
                return Fail(n, fmt::format("{} has no value '{}'", type->name, n.text));
            return [type, v](void* slot, const ApplyContext&) { type->SetInt(slot, v); };
        }
        case Kind::Vec2: {
            float c[2] = {0, 0};
            if (!ValueCompiler::ReadNumbers(n, 2, 2, c)) return Fail(n, "a vector is written as [x, y]");
            glm::vec2 v(c[0], c[1]);
            return [v](void* slot, const ApplyContext&) { *static_cast<glm::vec2*>(slot) = v; };
        }
        case Kind::Vec3: {
            float c[3] = {0, 0, 0};
            // Two numbers are enough: [4, 5] gives (4, 5, 0).
            if (!ValueCompiler::ReadNumbers(n, 2, 3, c)) return Fail(n, "a vector is written as [x, y, z]");
            glm::vec3 v(c[0], c[1], c[2]);
            return [v](void* slot, const ApplyContext&) { *static_cast<glm::vec3*>(slot) = v; };
        }
        case Kind::Color: {
            Color v;
            if (!ReadColor(n, v))
                return Fail(n,
                            fmt::format("'{}' is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", n.text));
            return [v](void* slot, const ApplyContext&) { *static_cast<Color*>(slot) = v; };
        }
        case Kind::Struct: {
            if (!n.IsMapping() && !n.IsNull()) {
                // A struct may register a shorthand. The form rewrites the node as a mapping,
                // which is compiled again from the top; it must yield a mapping or null, or the
                // call would come back to this branch.
                if (const TextForm* form = ContentHooks::FindTextForm(type)) {
                    ContentNode mapping;
                    std::string error;
                    if (!(*form)(n, mapping, error)) return Fail(n, error);
                    return Compile(mapping, type, scope);
                }
            }
            ValueSetter fields = CompileFields(n, type, scope);
            if (fields && scope.checks && ContentHooks::HasValueChecks(type))
                scope.checks->push_back(
                    [n, type](const PlanLookup& plan) { ContentHooks::RunValueChecks(type, n, plan); });
            return fields;
        }
        case Kind::List: {
            // Writing null empties the list, whereas leaving the key out keeps the default.
            if (n.IsNull()) return [type](void* slot, const ApplyContext&) { type->list->resize(slot, 0); };
            if (!n.IsSequence()) return Fail(n, fmt::format("a list is expected, not {}", Shape(n)));
            std::vector<ValueSetter> items;
            bool ok = true;
            for (const ContentNode& item : n.items) {
                ValueSetter s = CompileWhole(item, type->element, scope);
                // Failed items are pushed as well, but harmlessly: `ok` is then false and the
                // vector is dropped below.
                ok &= bool(s);
                items.push_back(std::move(s));
            }
            if (!ok) return {};
            return [type, items](void* slot, const ApplyContext& ctx) {
                // Shrinking to zero first makes the items anew, so fields not written hold their
                // defaults instead of values from earlier items.
                type->list->resize(slot, 0);
                type->list->resize(slot, items.size());
                for (size_t i = 0; i < items.size(); ++i) items[i](type->list->at(slot, i), ctx);
            };
        }
        case Kind::Map:
            return CompileMap(n, type, scope);
        case Kind::Shared:
            return CompileShared(n, type, scope);
        case Kind::Ref:
            return CompileRef(n, type, scope);
        case Kind::Class:
        case Kind::None:
            break;
    }
    return Fail(n, fmt::format("a {} cannot be written in content", type->name));
}

}  // namespace engine

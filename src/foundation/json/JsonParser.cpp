/*
 * Fills records from JSON objects by walking the field tables of a type and its bases. Parse
 * creates the record and Fill looks up the key of each field; StoreField then picks a converter
 * from the field's kind and its header mark, and the converters for nested records call Fill
 * again. Conversion errors pass straight through, so a record handed directly to Fill may be left
 * partly filled.
 */
#include "foundation/json/JsonParser.h"

#include <cstring>

#include "foundation/json/JsonErrors.h"
#include "foundation/json/JsonHeaderAttribute.h"
#include "foundation/json/JsonIgnoreAttribute.h"
#include "foundation/json/JsonParse.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonText.h"
#include "foundation/time/TimeConverter.h"

using engine::FieldInfo;
using engine::Kind;
using engine::TypeInfo;

namespace Qirv::Json {
namespace {

// The record is held as void, so the pointer carries the type's own destroy function as its
// deleter; without it the record could not be destroyed properly.
std::shared_ptr<void> Create(const TypeInfo* type) {
    if (!type->create) throw JsonTypeError(type->name + " cannot be made without arguments");
    void* raw = type->create();
    auto destroy = type->destroy;
    return std::shared_ptr<void>(raw, [destroy](void* p) { destroy(p); });
}

[[noreturn]] void TypeFail(const FieldInfo& f, const char* what) {
    throw JsonTypeError("field " + f.name + ": " + what);
}

// Tries the value's text as a number first, then as a member name, and last falls back to a
// default. A number is stored without checking that a member has that value.
void StoreEnum(const FieldInfo& f, void* at, const JsonValue& v) {
    const TypeInfo* t = f.type;
    std::string text = TextForm(v);
    try {
        t->SetInt(at, ParseInt32(text));
        return;
    } catch (const JsonError&) {}
    // A number that fails to parse or is out of range is no error here; the text goes on to the
    // name lookup.
    int64_t value = 0;
    if (t->EnumValue(text, value)) {
        t->SetInt(at, value);
        return;
    }
    // An unknown name takes the member with the lowest value, compared as unsigned. Members -1, 3
    // and 5 give 3, because -1 turns into the largest unsigned number. An enum without members
    // gets 0.
    bool any = false;
    uint64_t lowest = 0;
    for (auto& [name, val] : t->enumValues) {
        if (!any || uint64_t(val) < lowest) lowest = uint64_t(val);
        any = true;
    }
    t->SetInt(at, int64_t(lowest));
}

// Null empties a string field but is an error for a number or a bool. Objects and arrays are
// refused for all of them.
void StorePrimitive(const FieldInfo& f, void* at, const JsonValue& v) {
    const TypeInfo* t = f.type;
    if (t->kind == Kind::String) {
        auto& s = *static_cast<std::string*>(at);
        if (!v) {
            s.clear();
            return;
        }
        if (v->IsObject() || v->IsArray()) TypeFail(f, "an object or array is no text");
        s = TextForm(v);
        return;
    }
    if (!v) TypeFail(f, "null has no value");
    if (v->IsObject() || v->IsArray()) TypeFail(f, "an object or array is no plain value");
    switch (t->kind) {
        case Kind::Int: {
            int32_t n = 0;
            switch (v->Kind()) {
                case NodeKind::String:
                    n = ParseInt32(v->Text());
                    break;
                case NodeKind::Integer:
                    // Parsed Integer nodes come from text with a minus sign, so only the lower
                    // bound needs a test.
                    if (v->Signed() < INT32_MIN) throw JsonOverflowError("field " + f.name + ": out of range");
                    n = int32_t(v->Signed());
                    break;
                case NodeKind::Unsigned:
                    // 2147483647 is still accepted; 2147483648 throws. Testing before the cast
                    // keeps the value from wrapping round to a negative number.
                    if (v->Unsigned() > uint64_t(INT32_MAX))
                        throw JsonOverflowError("field " + f.name + ": out of range");
                    n = int32_t(v->Unsigned());
                    break;
                case NodeKind::Floating:
                    n = RoundToInt32(v->Floating());
                    break;
                case NodeKind::Boolean:
                    n = v->Bool() ? 1 : 0;
                    break;
                default:
                    break;
            }
            t->SetInt(at, n);
            return;
        }
        case Kind::Float: {
            double d = 0;
            switch (v->Kind()) {
                case NodeKind::String:
                    d = t->size == sizeof(float) ? double(ParseFloat(v->Text())) : ParseDouble(v->Text());
                    break;
                case NodeKind::Integer:
                    d = double(v->Signed());
                    break;
                case NodeKind::Unsigned:
                    d = double(v->Unsigned());
                    break;
                case NodeKind::Floating:
                    d = v->Floating();
                    break;
                case NodeKind::Boolean:
                    d = v->Bool() ? 1 : 0;
                    break;
                default:
                    break;
            }
            t->SetFloat(at, d);
            return;
        }
        // Any number other than zero counts as true, 0.5 and -1 included; strings are left to
        // ParseBool.
        case Kind::Bool: {
            bool b = false;
            switch (v->Kind()) {
                case NodeKind::String:
                    b = ParseBool(v->Text());
                    break;
                case NodeKind::Integer:
                    b = v->Signed() != 0;
                    break;
                case NodeKind::Unsigned:
                    b = v->Unsigned() != 0;
                    break;
                case NodeKind::Floating:
                    b = v->Floating() != 0;
                    break;
                case NodeKind::Boolean:
                    b = v->Bool();
                    break;
                default:
                    break;
            }
            *static_cast<bool*>(at) = b;
            return;
        }
        default:
            TypeFail(f, "not a plain value");
    }
}

/// A nested record, or any other value that is not plain: the value must be
/// an object (or null, which leaves nothing).
void StoreNested(const FieldInfo& f, void* at, const JsonValue& v) {
    const TypeInfo* t = f.type;
    if (v && !v->IsObject()) TypeFail(f, "a record needs an object");
    switch (t->kind) {
        case Kind::Shared:
            if (!v) {
                t->shared->reset(at);
                return;
            }
            {
                void* made = t->shared->emplace(at, t->element);
                if (!made) TypeFail(f, "the record cannot be made");
                JsonParser::Fill(v, made, t->element, true);
            }
            return;
        case Kind::Struct: {
            // The object is read into a fresh record that is then copied over the field. Keys
            // missing from the object therefore end up with constructed defaults, not the field's
            // earlier values, and a throw inside Fill leaves the field untouched. Null stores a
            // record just as constructed.
            std::shared_ptr<void> fresh = Create(t);
            if (v) JsonParser::Fill(v, fresh.get(), t, true);
            if (!t->copy) TypeFail(f, "the record cannot be copied");
            t->copy(at, fresh.get());
            return;
        }
        case Kind::List:
            if (v)
                t->list->resize(at, 0);
            else
                TypeFail(f, "a list cannot be nothing");
            return;
        case Kind::Map:
            if (v)
                t->map->clear(at);
            else
                TypeFail(f, "a map cannot be nothing");
            return;
        // An int gets here only after IsPrimitiveType turned it down for being unsigned or not 4
        // bytes wide. A JSON number has already failed the object check above.
        case Kind::Int:
        case Kind::Enum:
            if (!v) TypeFail(f, "a number cannot be nothing");
            t->SetInt(at, 0);
            return;
        default:
            TypeFail(f, "this kind of field cannot be read");
    }
}

void StoreListString(const FieldInfo& f, void* at, const JsonValue& v) {
    const TypeInfo* t = f.type;
    if (!v || !v->IsArray()) TypeFail(f, "a string list needs an array");
    if (t->kind != Kind::List || t->element->kind != Kind::String) TypeFail(f, "not a list of strings");
    // Collected aside and moved in at the end, so an error while converting an element leaves the
    // field's old list in place.
    std::vector<std::string> texts;
    for (const JsonValue& e : v->Items()) texts.push_back(TextForm(e));
    *static_cast<std::vector<std::string>*>(at) = std::move(texts);
}

void StoreListObject(const FieldInfo& f, const JsonHeaderAttribute& h, void* at, const JsonValue& v) {
    const TypeInfo* t = f.type;
    if (!v || !v->IsArray()) TypeFail(f, "an object list needs an array");
    if (t->kind != Kind::List) TypeFail(f, "not a list");
    const TypeInfo* element = t->element;
    // The record type comes from the mark if it names one, else from what the shared pointer
    // points to, else it is the element type itself. Only shared elements use it; struct elements
    // are filled as their declared type.
    const TypeInfo* parseType = h.ParseType ? h.ParseType : element->kind == Kind::Shared ? element->element : element;
    // Shrinking to nothing first makes every slot new, so no old element shows through where the
    // JSON has null or lacks a key.
    t->list->resize(at, 0);
    t->list->resize(at, v->Items().size());
    size_t i = 0;
    for (const JsonValue& e : v->Items()) {
        void* slot = t->list->at(at, i++);
        if (e && !e->IsObject()) TypeFail(f, "every element must be an object");
        if (element->kind == Kind::Shared) {
            // A null keeps its place as an empty pointer: [{}, null] gives two slots, the second
            // one empty.
            if (!e) continue;
            void* made = element->shared->emplace(slot, parseType);
            if (!made) TypeFail(f, "the element cannot be made");
            JsonParser::Fill(e, made, parseType, true);
        } else if (element->kind == Kind::Struct) {
            if (e) JsonParser::Fill(e, slot, element, true);
        } else {
            TypeFail(f, "the elements are no records");
        }
    }
}

// Enum fields are handled before the conversion type is looked at, so a header mark can rename
// their key but not change how they convert. The mark h may be null: it is dereferenced only for
// ListObject, which can come only from a mark.
void StoreField(const FieldInfo& f, void* at, const JsonValue& v, JsType kind, const JsonHeaderAttribute* h) {
    if (f.type->kind == Kind::Enum) {
        StoreEnum(f, at, v);
        return;
    }
    switch (kind) {
        case JsType::DateTime:
            if (f.type->kind != Kind::Float) TypeFail(f, "a date is held in a double");
            f.type->SetFloat(at, Utility::TimeConverter::IsoDateToDouble(TextForm(v)));
            return;
        case JsType::ListString:
            StoreListString(f, at, v);
            return;
        case JsType::ListObject:
            StoreListObject(f, *h, at, v);
            return;
        case JsType::Reader:
            // The cast below checks nothing itself, so the field's exact type has to be confirmed
            // first.
            if (f.type != engine::TypeOf<JsonReader>()) TypeFail(f, "not a reader field");
            *static_cast<JsonReader*>(at) = JsonReader(v);
            return;
        case JsType::AutoDetect:
        default:
            if (JsonParser::IsPrimitiveType(f))
                StorePrimitive(f, at, v);
            else
                StoreNested(f, at, v);
    }
}

}  // namespace

bool JsonParser::IsPrimitiveType(const FieldInfo& field) {
    const TypeInfo* t = field.type;
    switch (t->kind) {
        case Kind::String:
        case Kind::Bool:
            return true;
        case Kind::Int:
            // StorePrimitive limits ints to the int32 range, so other widths and unsigned ints
            // must not count as plain here.
            return t->size == 4 && t->isSigned;
        case Kind::Float:
            return true;
        default:
            return false;
    }
}

void JsonParser::Fill(const JsonValue& obj, void* record, const TypeInfo* type, bool readIgnore) {
    if (!obj || !obj->IsObject()) throw JsonTypeError(type->name + " needs an object");
    void* self = record;
    // Goes from the type itself up through its bases, with self always pointing at the part that
    // belongs to t.
    for (const TypeInfo* t = type; t && self; t = t->base) {
        for (const FieldInfo& f : t->fields) {
            // Private fields are filled only for the type asked for, not for its bases.
            if (t != type && f.isPrivate) continue;
            // The flag covers this record and its bases only; nested records are filled with true,
            // so their marked fields are read.
            if (!readIgnore && f.FindMark<JsonIgnoreAttribute>()) continue;
            const auto* h = f.FindMark<JsonHeaderAttribute>();
            // A marked field is looked up under the mark's name alone; its own name is not tried
            // as well.
            std::string_view key = h ? std::string_view(h->Name) : std::string_view(f.name);
            const JsonValue* v = obj->Find(key);
            // A null pointer means the key is absent, and the field keeps its value. A key present
            // with null goes on to StoreField, which may clear the field or throw.
            if (!v) continue;
            StoreField(f, f.at(self), *v, h ? h->Type : JsType::AutoDetect, h);
        }
        if (!t->base) break;
        // A base part may lie at another address than the whole record, so the pointer is
        // converted before the base's fields are located.
        self = t->toBase ? t->toBase(self) : self;
    }
}

std::shared_ptr<void> JsonParser::Parse(const JsonValue& obj, const TypeInfo* type, bool readIgnore) {
    if (!type || !obj) return nullptr;
    if (!obj->IsObject()) throw JsonTypeError(type->name + " needs an object");
    std::shared_ptr<void> record = Create(type);
    Fill(obj, record.get(), type, readIgnore);
    return record;
}

std::shared_ptr<void> JsonParser::Parse(std::string_view str, const TypeInfo* type) {
    JsonValue v = ParseJsonText(str);
    // Tested here so that text holding, say, an array throws even when type is null; the call
    // below would return null before looking at the kind.
    if (v && !v->IsObject()) throw JsonTypeError("the text holds no object");
    return Parse(v, type, true);
}

std::shared_ptr<void> JsonParser::Parse(const JsonValue& obj, std::string_view typeName) {
    const TypeInfo* type = engine::FindType(typeName);
    // A name that belongs to an enum, a list or another kind without a field mapping is treated
    // like an unknown name.
    if (!type || (type->kind != Kind::Struct && type->kind != Kind::Class)) return nullptr;
    return Parse(obj, type, true);
}

}  // namespace Qirv::Json

/*
 * Resolves a dotted path once, in the constructor, to an address inside the component and that
 * address's type, so that later reads and writes need no name lookup. The constructor walks the
 * field tables through classes and structs, and last into a channel of a vector or colour. Get and
 * Set share Read, which switches on the kind found then. The address is valid only while the
 * component lives, so each public access tests the Ref first. Set does not tell the component of
 * plain writes; Notify does that once after a batch.
 */
#include "engine/anim/AnimatedField.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The pointer to `field`'s declaring part of an object of type `type` at `self`.
void* FieldPointer(const TypeInfo* type, void* self, std::string_view name, const TypeInfo*& fieldType) {
    // Each table's accessors expect a pointer to the class that declares them, so self is
    // converted with toBase before the base's fields are tried. The derived class is searched
    // first, so its field wins over a base field of the same name.
    for (const TypeInfo* t = type; t && self; t = t->base) {
        for (const FieldInfo& f : t->fields)
            if (f.name == name) {
                fieldType = f.type;
                return f.at(self);
            }
        if (!t->base) break;
        self = t->toBase ? t->toBase(self) : self;
    }
    return nullptr;
}

// Channels of the vector and colour kinds, named as content writes them.
int Channel(Kind kind, std::string_view name) {
    if (kind == Kind::Color) {
        if (name == "r") return 0;
        if (name == "g") return 1;
        if (name == "b") return 2;
        if (name == "a") return 3;
        return -1;
    }
    int count = kind == Kind::Vec2 ? 2 : kind == Kind::Vec3 ? 3 : 0;
    int c = name == "x" ? 0 : name == "y" ? 1 : name == "z" ? 2 : -1;
    // The count refuses channels the kind lacks: "z" on a Vec2 gives 2, which is not below 2, so
    // -1. Other kinds have a count of 0 and refuse every name.
    return c < count ? c : -1;
}

}  // namespace

Component* FindComponentByTypeName(const Object* object, std::string_view typeName) {
    if (!object) return nullptr;
    (void)TypeOf<Transform>();  // every object has one, so it is known before anything asks
    const TypeInfo* wanted = FindType(typeName);
    if (!wanted) return nullptr;
    // The first match in component order wins, so a derived component placed earlier is returned
    // before an exact match.
    for (auto& c : object->Components()) {
        if (!c) continue;
        const TypeInfo* t = c->Type();
        if (t && t->IsA(wanted)) return c.get();
    }
    return nullptr;
}

AnimatedField::AnimatedField(Component* component, std::string_view path) {
    if (!component) {
        _error = "no component";
        return;
    }
    (void)TypeOf<Transform>();
    const TypeInfo* type = component->Type();
    if (!type || !type->fromHandle) {
        _error = "the component's type is not described";
        return;
    }
    void* self = type->fromHandle(component);
    std::string_view rest = path;
    // For "color.a" the first pass steps into the field "color" and leaves "a", which the second
    // pass takes as channel 3. An empty path skips the loop and is refused by the switch below,
    // since the type is still the component's own.
    while (!rest.empty()) {
        size_t dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
        if (type->kind == Kind::Class || type->kind == Kind::Struct) {
            const TypeInfo* fieldType = nullptr;
            self = FieldPointer(type, self, part, fieldType);
            if (!self) {
                _error = fmt::format("{} has no field '{}'", type->name, part);
                return;
            }
            type = fieldType;
            continue;
        }
        // A channel has to end the path: "color.a.x" fails because "x" is still left.
        int channel = Channel(type->kind, part);
        if (channel < 0 || !rest.empty()) {
            _error = fmt::format("'{}' is not a part of a {}", part, type->name);
            return;
        }
        // The channels are addressed as consecutive floats, so "y" lies one float past the
        // vector's start.
        self = static_cast<float*>(self) + channel;
        type = TypeOf<float>();
    }
    // A whole vector is refused because it has no single number; a whole colour is accepted, and
    // its number is its alpha.
    switch (type->kind) {
        case Kind::Float:
        case Kind::Int:
        case Kind::Enum:
        case Kind::Bool:
        case Kind::Color:
            break;
        default:
            _error = fmt::format("'{}' is a {}, not a number", path, type->name);
            return;
    }
    // These are set only after every check has passed, so a failed binding keeps a null _value and
    // reads as unbound.
    _component = component;
    _enabledFlag = path == "enabled";
    _value = self;
    _type = type;
    _kind = type->kind;
}

float AnimatedField::Get() const {
    if (!Bound()) return 0;
    return Read();
}

float AnimatedField::Read() const {
    switch (_kind) {
        case Kind::Float:
            return float(_type->GetFloat(_value));
        case Kind::Int:
        case Kind::Enum:
            return float(_type->GetInt(_value));
        case Kind::Bool:
            return *static_cast<const bool*>(_value) ? 1.f : 0.f;
        case Kind::Color:
            return static_cast<const Color*>(_value)->a;
        default:
            return 0;
    }
}

bool AnimatedField::Set(float value) const {
    if (!_value) return false;
    Component* component = _component.Get();
    // _value points into the component and would dangle once it is gone, so nothing may touch it
    // before this test.
    if (!component) return false;
    // A component's own flag goes through its setter so that its enable hooks run.
    if (_enabledFlag) {
        bool was = component->Enabled();
        component->SetEnabled(value > 0.5f);
        return was != component->Enabled();
    }
    float before = Read();
    switch (_kind) {
        case Kind::Float:
            _type->SetFloat(_value, value);
            break;
        case Kind::Int:
        case Kind::Enum:
            // Halves round away from zero: 2.5 is stored as 3 and -2.5 as -3.
            _type->SetInt(_value, int64_t(std::lround(value)));
            break;
        case Kind::Bool:
            *static_cast<bool*>(_value) = value > 0.5f;
            break;
        case Kind::Color:
            // Only alpha is written; red, green and blue keep their values, and SetColor replaces
            // all four.
            static_cast<Color*>(_value)->a = value;
            break;
        default:
            return false;
    }
    // The stored value is compared, not the one asked for: 2.3 written to an integer holding 2
    // rounds to 2 and reports no change.
    return Read() != before;
}

Color AnimatedField::GetColor() const {
    if (!Bound() || _kind != Kind::Color) return {};
    return *static_cast<const Color*>(_value);
}

void AnimatedField::SetColor(Color c) const {
    if (!Bound() || _kind != Kind::Color) return;
    *static_cast<Color*>(_value) = c;
}

void AnimatedField::Notify() const {
    Component* c = _component.Get();
    if (!c) return;
    c->OnFieldsWritten();
    if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

}  // namespace engine

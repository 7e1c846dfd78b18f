#pragma once
// AnimatedField: one number inside a component, reached through the field
// tables by a dotted path ("position.x", "color.a", "alpha", "enabled").
// Clips and tweens write fields this way so that any described component can
// be animated without knowing its class. A binding holds a checked Ref to its
// component and reads as unbound once that component is gone.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class AnimatedField {
public:
    AnimatedField() = default;
    /// Binds `path` on `component`; check Bound() or read `error`.
    AnimatedField(Component* component, std::string_view path);

    /// True when the component is alive and the path led to a number, a
    /// flag, an enumeration or an integer.
    bool Bound() const { return _value && _component; }
    /// Why binding failed ("" when it did not).
    const std::string& Error() const { return _error; }
    Component* Target() const { return _component.Get(); }

    /// The value as a float (flags read 0 or 1).
    float Get() const;
    /// Writes the value (flags are set above one half; integers round).
    /// Does nothing once the component is gone. True when the value changed.
    bool Set(float value) const;

    /// A number that blends smoothly (not a flag, an integer or an enumeration).
    bool Continuous() const { return _kind == Kind::Float || _kind == Kind::Color; }

    /// Writes a whole colour field; false when the path is not a colour.
    bool IsColor() const { return _kind == Kind::Color; }
    Color GetColor() const;
    void SetColor(Color c) const;

    /// Tells the component its fields changed (call after a batch of Sets).
    void Notify() const;

private:
    // The value as a float, the component known to be alive.
    float Read() const;

    Ref<Component> _component;
    void* _value = nullptr;
    const TypeInfo* _type = nullptr;
    Kind _kind = Kind::None;
    bool _enabledFlag = false;
    std::string _error;
};

/// Finds a component on `object` whose described type is or derives from
/// the type called `typeName` (the short registered name, "Transform").
Component* FindComponentByTypeName(const Object* object, std::string_view typeName);

}  // namespace engine

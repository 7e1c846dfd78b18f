#pragma once
// Selectable: the base of every control the pointer can work (buttons,
// toggles, sliders, text fields, dropdowns). It tracks hover and press,
// answers whether it may be used (its own flag and the canvas groups above
// it), and shows its state on a target graphic: by tinting its colour or by
// swapping its sprite, for normal, highlighted, pressed, disabled and
// focused. A greyed control the keys stand on shows both: its greyed look,
// with the focused one over it. The focused look is set by game code (the D-pad focus system,
// through an action); at most one control in the whole game has it, and the
// event system never gives it.

#include "engine/core/Fields.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

enum class Transition : uint8_t { None, ColorTint, SpriteSwap };
void DescribeEnum(EnumFields<Transition>& e);

/// Tints by state, multiplied into the target graphic's own colour.
struct ColorBlock {
    static void Describe(Fields<ColorBlock>& f);
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    Color focused{1, 0.92f, 0.7f, 1};
    bool operator==(const ColorBlock&) const = default;
};

/// Sprites by state; an unset one shows the normal sprite.
struct SpriteState {
    static void Describe(Fields<SpriteState>& f);
    Ref<Sprite> highlighted;
    Ref<Sprite> pressed;
    Ref<Sprite> disabled;
    Ref<Sprite> focused;
    /// Greyed with the keys on it; unset, the disabled sprite.
    Ref<Sprite> disabledFocused;
    bool operator==(const SpriteState&) const = default;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State : uint8_t { Normal, Highlighted, Pressed, Disabled, Focused, DisabledFocused };

    static void Describe(Fields<Selectable>& f);

    /// Usable: its own flag and every canvas group above allows it.
    bool IsInteractable() const;
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);

    /// Gives this control the focused look, taking it from any other; false takes it away.
    void SetFocused(bool focused);
    bool IsFocused() const;
    /// The one control with the focused look, or null.
    static Selectable* Focused();

    State CurrentState() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g);

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState sprites;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Shows `state` on the target graphic; subclasses may add to it.
    virtual void ApplyState(State state);
    /// Re-reads the state now (after a change the control made itself).
    void RefreshState();
    bool IsPointerDown() const { return _pressed; }

    /// `screen` (window pixels) in `rect`'s local units; false when it is not under a canvas.
    bool ScreenToLocal(const Transform* rect, glm::vec2 screen, glm::vec2& local) const;

    Ref<Graphic> _targetGraphic;
    bool _interactable = true;

private:
    void RememberBase();

    bool _hovered = false;
    bool _pressed = false;
    bool _baseKnown = false;
    Color _baseColor;
    Ref<Sprite> _baseSprite;
    Color _appliedColor;
    Ref<Sprite> _appliedSprite;
    Ref<Graphic> _baseOf;
    State _shown = State::Normal;
    bool _shownOnce = false;
};

}  // namespace engine

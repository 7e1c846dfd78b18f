/*
 * Derives one visual state from interactability, press, focus and hover, and paints it onto a
 * target graphic. Events and setters change a flag and then call RefreshState, which calls
 * ApplyState when the state or the target has changed; Update does the same for changes nobody
 * reported. The graphic's own colour and sprite are remembered as a base, and each state is shown
 * from that base, not from the previous state. Focus is held in one reference shared by all
 * controls, so giving it to one takes it from another.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
Ref<Selectable> g_focused;

Color Tint(Color base, Color tint) { return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a}; }

Sprite* SpriteOf(Graphic* g) {
    // The cast gives null for a null graphic or one that is not an Image, so sprite swapping has
    // no effect on other graphics.
    auto* image = dynamic_cast<Image*>(g);
    return image ? image->GetSprite() : nullptr;
}
void SetSpriteOf(Graphic* g, Sprite* s) {
    if (auto* image = dynamic_cast<Image*>(g)) image->SetSprite(s);
}
}  // namespace

void DescribeEnum(EnumFields<Transition>& e) {
    e("None", Transition::None)("ColorTint", Transition::ColorTint)("SpriteSwap", Transition::SpriteSwap);
}

void ColorBlock::Describe(Fields<ColorBlock>& f) {
    f.Name("ColorBlock");
    f.Add("normal", &ColorBlock::normal);
    f.Add("highlighted", &ColorBlock::highlighted);
    f.Add("pressed", &ColorBlock::pressed);
    f.Add("disabled", &ColorBlock::disabled);
    f.Add("focused", &ColorBlock::focused);
}

void SpriteState::Describe(Fields<SpriteState>& f) {
    f.Name("SpriteState");
    f.Add("highlighted", &SpriteState::highlighted);
    f.Add("pressed", &SpriteState::pressed);
    f.Add("disabled", &SpriteState::disabled);
    f.Add("focused", &SpriteState::focused);
    f.Add("disabledFocused", &SpriteState::disabledFocused);
}

void Selectable::Describe(Fields<Selectable>& f) {
    f.Base<Component>().Name("Selectable");
    f.Add("interactable", &Selectable::_interactable);
    f.Add("transition", &Selectable::transition);
    f.Add("targetGraphic", &Selectable::_targetGraphic);
    f.Add("colors", &Selectable::colors);
    f.Add("sprites", &Selectable::sprites);
    f.Action("SetFocused", &Selectable::SetFocused);
    f.Action("SetInteractable", &Selectable::SetInteractable);
}

// Both the control's own flag and the groups must agree, so SetInteractable(true) can still leave
// it disabled.
bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetObject()); }

void Selectable::SetInteractable(bool on) {
    _interactable = on;
    RefreshState();
}

void Selectable::SetFocused(bool focused) {
    Selectable* old = g_focused.Get();
    if (focused) {
        if (old == this) return;
        // The reference moves before the old control refreshes, so that control already sees
        // itself as unfocused.
        g_focused = this;
        if (old) old->RefreshState();
    } else if (old == this) {
        g_focused = nullptr;
    }
    RefreshState();
}

bool Selectable::IsFocused() const { return g_focused.Get() == this; }
Selectable* Selectable::Focused() { return g_focused.Get(); }

Selectable::State Selectable::CurrentState() const {
    // The order of these tests is the priority: disabled beats pressed, pressed beats focused,
    // focused beats hovered. A focused control under the pointer therefore shows Focused, not
    // Highlighted.
    if (!IsInteractable()) return IsFocused() ? State::DisabledFocused : State::Disabled;
    if (_pressed) return State::Pressed;
    if (IsFocused()) return State::Focused;
    if (_hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    if (_baseKnown && _baseOf && _baseOf.Get() != g) {
        // Give the old graphic its own look back before letting go of it.
        _baseOf->SetColor(_baseColor);
        SetSpriteOf(_baseOf.Get(), _baseSprite.Get());
    }
    _targetGraphic = g;
    // Makes RememberBase read the new graphic's look afresh, so the old graphic's colour is not
    // carried over to it.
    _baseKnown = false;
    RefreshState();
}

void Selectable::Awake() {
    // A target assigned beforehand is kept; otherwise the graphic on the same object is used.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
    EventSystem::Current();  // pointer events flow once a control exists
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    // Cleared here so that a control disabled under the pointer does not come back highlighted or
    // pressed. Focus is not touched.
    _hovered = _pressed = false;
    RefreshState();
}

void Selectable::Update() {
    // Canvas groups above can change without telling the control.
    if (CurrentState() != _shown) RefreshState();
}

void Selectable::RememberBase() {
    Graphic* g = _targetGraphic.Get();
    if (!g) return;
    if (!_baseKnown || _baseOf.Get() != g) {
        _baseOf = g;
        _baseKnown = true;
        // Applied starts equal to base, since no state has been painted yet; later differences
        // then mean someone else changed the graphic.
        _appliedColor = _baseColor = g->GetColor();
        _appliedSprite = _baseSprite = SpriteOf(g);
        return;
    }
    // Game code that changed the look itself (a new icon, another colour)
    // has changed the base the states are shown from.
    if (g->GetColor() != _appliedColor) _baseColor = g->GetColor();
    if (SpriteOf(g) != _appliedSprite.Get()) _baseSprite = SpriteOf(g);
}

void Selectable::RefreshState() {
    State s = CurrentState();
    // The target is compared too, because a new graphic needs painting even in an unchanged state.
    // _shownOnce lets the first call through to ApplyState even with no target, which matters to
    // overrides. Edits to colors, sprites or transition are not tested here and show at the next
    // repaint.
    if (_shownOnce && s == _shown && _baseOf.Get() == _targetGraphic.Get()) return;
    _shown = s;
    _shownOnce = true;
    ApplyState(s);
}

void Selectable::ApplyState(State state) {
    Graphic* g = _targetGraphic.Get();
    if (!g) return;
    // Has to come before painting: afterwards, a colour or sprite set by game code would be
    // overwritten and lost.
    RememberBase();
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            const Color* tint = &colors.normal;
            // Declared outside the switch because `tint` may point to it after the switch ends.
            Color greyedFocus;
            switch (state) {
                case State::Normal:
                    break;
                case State::Highlighted:
                    tint = &colors.highlighted;
                    break;
                case State::Pressed:
                    tint = &colors.pressed;
                    break;
                case State::Disabled:
                    tint = &colors.disabled;
                    break;
                case State::Focused:
                    tint = &colors.focused;
                    break;
                case State::DisabledFocused:
                    // Multiplies both looks: with the default colours, (0.78, 0.78, 0.78, 0.5)
                    // times (1, 0.92, 0.7, 1) gives about (0.78, 0.72, 0.55, 0.5).
                    greyedFocus = Tint(colors.disabled, colors.focused);
                    tint = &greyedFocus;
                    break;
            }
            g->SetColor(Tint(_baseColor, *tint));
            // Read back from the graphic, so the later comparison is against what it really holds.
            _appliedColor = g->GetColor();
            break;
        }
        case Transition::SpriteSwap: {
            Sprite* s = nullptr;
            switch (state) {
                case State::Normal:
                    break;
                case State::Highlighted:
                    s = sprites.highlighted.Get();
                    break;
                case State::Pressed:
                    s = sprites.pressed.Get();
                    break;
                case State::Disabled:
                    s = sprites.disabled.Get();
                    break;
                case State::Focused:
                    s = sprites.focused.Get();
                    break;
                case State::DisabledFocused:
                    s = sprites.disabledFocused ? sprites.disabledFocused.Get() : sprites.disabled.Get();
                    break;
            }
            // Normal and any state without a sprite fall back to the base, which also undoes the
            // previous swap.
            SetSpriteOf(g, s ? s : _baseSprite.Get());
            _appliedSprite = SpriteOf(g);
            break;
        }
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Hover is recorded even while disabled, so a control enabled under the pointer highlights at
    // once.
    _hovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not guarded by IsInteractable, unlike the press: a control disabled while held down must
    // still be released.
    _pressed = false;
    RefreshState();
}

// Goes from window pixels through the canvas to world space, then into the rectangle's own space.
// `local` is written only on success, so callers must check the result first.
bool Selectable::ScreenToLocal(const Transform* rect, glm::vec2 screen, glm::vec2& local) const {
    if (!rect) return false;
    Canvas* canvas = rect->GetComponentInParent<Canvas>();
    if (!canvas) return false;
    glm::vec2 world = canvas->ScreenToWorld(screen);
    glm::vec3 p = rect->InverseTransformPoint({world.x, world.y, 0});
    local = {p.x, p.y};
    return true;
}

}  // namespace engine

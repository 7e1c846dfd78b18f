#pragma once
// ShowcaseBoard: the behaviour of the engine's showcase screen, where every
// control, rich text, an animator, a tween and particles can be seen and
// tried at once. Each control reports what it did on a label beside it, so
// a play script (or a person) can tell that it works; the emblem's animator
// beats through a clip event that lands here and bursts the sparks. It
// lives on the showcase canvas and goes with the scene.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Dropdown;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace vellmark::dev {

class ShowcaseBoard : public engine::Component {
public:
    static void Describe(engine::Fields<ShowcaseBoard>& f);

    /// The button: counts presses and bounces the emblem with a tween.
    void Press();
    void ShowToggle(bool on);
    /// The slider: fills the bar and names its share.
    void ShowSlider(float value);
    void ShowName(std::string name);
    void ShowChoice(int index);
    /// The clip event of the emblem's pulse.
    void Beat();

    int Presses() const { return _presses; }
    int Beats() const { return _beats; }

private:
    void Say(engine::Ref<engine::Text>& label, std::string text);

    engine::Ref<engine::Text> _pressLabel;
    engine::Ref<engine::Text> _toggleLabel;
    engine::Ref<engine::Text> _sliderLabel;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _choiceLabel;
    engine::Ref<engine::Text> _beatLabel;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Transform> _bounce;
    engine::Ref<engine::ParticleSystem> _sparks;
    engine::Ref<engine::Dropdown> _dropdown;
    int _presses = 0;
    int _beats = 0;
};

/// Makes the showcase's types known to content.
void RegisterShowcaseTypes();

}  // namespace vellmark::dev

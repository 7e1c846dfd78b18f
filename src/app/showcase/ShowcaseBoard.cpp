/*
 * Turns control events into visible feedback: content binds the labels and targets by name, and
 * the actions registered beside them write what happened through one shared helper. The press and
 * beat counts last as long as the component and drive their labels. A target that is not set is
 * skipped, so a partly wired board still works.
 */
#include "ShowcaseBoard.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"

namespace vellmark::dev {

using namespace engine;

void ShowcaseBoard::Describe(Fields<ShowcaseBoard>& f) {
    f.Base<Component>().Name("ShowcaseBoard");
    f.Add("pressLabel", &ShowcaseBoard::_pressLabel);
    f.Add("toggleLabel", &ShowcaseBoard::_toggleLabel);
    f.Add("sliderLabel", &ShowcaseBoard::_sliderLabel);
    f.Add("nameLabel", &ShowcaseBoard::_nameLabel);
    f.Add("choiceLabel", &ShowcaseBoard::_choiceLabel);
    f.Add("beatLabel", &ShowcaseBoard::_beatLabel);
    f.Add("fill", &ShowcaseBoard::_fill);
    f.Add("bounce", &ShowcaseBoard::_bounce);
    f.Add("sparks", &ShowcaseBoard::_sparks);
    f.Add("dropdown", &ShowcaseBoard::_dropdown);
    // Content calls these methods by the quoted names, so a renamed method keeps its string unless
    // the content changes too.
    f.Action("Press", &ShowcaseBoard::Press);
    f.Action("ShowToggle", &ShowcaseBoard::ShowToggle);
    f.Action("ShowSlider", &ShowcaseBoard::ShowSlider);
    f.Action("ShowName", &ShowcaseBoard::ShowName);
    f.Action("ShowChoice", &ShowcaseBoard::ShowChoice);
    f.Action("Beat", &ShowcaseBoard::Beat);
}

void ShowcaseBoard::Say(Ref<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->SetText(std::move(text));
}

void ShowcaseBoard::Press() {
    ++_presses;
    Say(_pressLabel, _presses == 1 ? "Pressed once" : fmt::format("Pressed {} times", _presses));
    if (Transform* t = _bounce.Get()) {
        // A fresh bounce replaces one still running, so quick presses never leave it enlarged.
        Tween::Kill("showcase.bounce", true);
        // One loop out and one back: 0.3 seconds up to 1.5, then 0.3 back. The id must match the
        // one killed above.
        Tween::Scale(t, 1.5f, 0.3f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo).SetId("showcase.bounce");
    }
}

void ShowcaseBoard::ShowToggle(bool on) { Say(_toggleLabel, on ? "Banners raised" : "Banners lowered"); }

void ShowcaseBoard::ShowSlider(float value) {
    // The bar and the label share the clamped value, so they agree: 0.456 reads 46%, and 1.7 reads
    // 100%.
    float share = std::clamp(value, 0.f, 1.f);
    if (Image* fill = _fill.Get()) fill->SetFillAmount(share);
    Say(_sliderLabel, fmt::format("Strength {}%", int(std::lround(share * 100))));
}

void ShowcaseBoard::ShowName(std::string name) {
    Say(_nameLabel, name.empty() ? "Nameless" : fmt::format("Hail, {}!", name));
}

void ShowcaseBoard::ShowChoice(int index) {
    Dropdown* d = _dropdown.Get();
    // An index outside the options, or a missing dropdown, falls back to the bare number, as in
    // "Marching with 7".
    std::string name =
        d && index >= 0 && size_t(index) < d->options.size() ? d->options[size_t(index)].text : std::to_string(index);
    Say(_choiceLabel, "Marching with " + name);
}

void ShowcaseBoard::Beat() {
    // The count and label advance even when no particle system is bound.
    ++_beats;
    Say(_beatLabel, fmt::format("Beats: {}", _beats));
    if (ParticleSystem* p = _sparks.Get()) p->Emit(12);
}

// Must run before a scene naming the board loads; StartGame registers types first.
void RegisterShowcaseTypes() { Register<ShowcaseBoard>(); }

}  // namespace vellmark::dev

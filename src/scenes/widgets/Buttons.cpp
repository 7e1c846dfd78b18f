/*
 * Keeps a button's look in step with its state, or passes its click on. The toggle listens from
 * Start for value changes and swaps phrase and sprite together, while the language button swaps
 * its look when other code selects it. The upgrade button keeps no state and finds its screen anew
 * on each press. The counter redraws its amount after each change. The components share nothing,
 * and an unset reference just drops its part of the effect.
 */
#include "scenes/widgets/Buttons.h"

void ToogleLocalizedButton::Describe(engine::Fields<ToogleLocalizedButton>& f) {
    f.Base<engine::Component>().Name("ToogleLocalizedButton");
    f.Add("Toggle", &ToogleLocalizedButton::Toggle);
    f.Add("TargetText", &ToogleLocalizedButton::TargetText);
    f.Add("PhraseOn", &ToogleLocalizedButton::PhraseOn);
    f.Add("PhraseOff", &ToogleLocalizedButton::PhraseOff);
    f.Add("TargetGraphic", &ToogleLocalizedButton::TargetGraphic);
    f.Add("SpriteOn", &ToogleLocalizedButton::SpriteOn);
    f.Add("SpriteOff", &ToogleLocalizedButton::SpriteOff);
}

void ToogleLocalizedButton::Start() {
    if (Toggle) Toggle->onValueChanged.AddListener(this, [this](bool on) { Apply(on); });
}

void ToogleLocalizedButton::Apply(bool on) {
    if (TargetText) TargetText->SetPhraseName(on ? PhraseOn : PhraseOff);
    if (TargetGraphic) TargetGraphic->SetSprite(on ? SpriteOn.Get() : SpriteOff.Get());
}

void Button_Language::Describe(engine::Fields<Button_Language>& f) {
    f.Base<engine::Component>().Name("Button_Language");
    f.Add("indicator", &Button_Language::indicator);
    f.Add("selectedSprite", &Button_Language::selectedSprite);
    f.Add("normalSprite", &Button_Language::normalSprite);
    f.Add("language", &Button_Language::language);
}

void Button_Language::SetSelected(bool selected) {
    // The flag starts false, so a first call with false stops here and leaves the indicator and
    // sprite as the scene set them.
    if (selected == _selected) return;
    _selected = selected;
    if (indicator) indicator->SetActive(selected);
    if (auto* image = GetComponent<engine::Image>())
        image->SetSprite(selected ? selectedSprite.Get() : normalSprite.Get());
}

void UpgardeButton::Describe(engine::Fields<UpgardeButton>& f) {
    f.Base<engine::Component>().Name("UpgardeButton");
    f.Add("manageCard", &UpgardeButton::manageCard);
    f.Action("Upgrade", &UpgardeButton::Upgrade);
    f.Action("Close", &UpgardeButton::Close);
}

// Looks for the interface, so the button need not know the concrete manager. Null, for an unset
// object or one without such a component, makes both actions do nothing.
IUpgradeCardScreen* UpgardeButton::Screen() const {
    return manageCard ? manageCard->GetComponent<IUpgradeCardScreen>() : nullptr;
}

void UpgardeButton::Upgrade() {
    if (auto* screen = Screen()) screen->UpgrageTheCard();
}

void UpgardeButton::Close() {
    if (auto* screen = Screen()) screen->Close();
}

void CharButton::Describe(engine::Fields<CharButton>& f) {
    f.Base<engine::Component>().Name("CharButton");
    f.Add("text", &CharButton::_text);
    f.Add("typeId", &CharButton::_typeId);
    f.Add("maxAmount", &CharButton::_maxAmount);
    f.Action("OnClick", &CharButton::OnClick);
}

void CharButton::Start() {
    _amount = 0;
    ShowAmount();
}

void CharButton::OnClick() {
    // A maximum of 0 or less has no room to count in.
    _amount = _maxAmount > 0 ? (_amount + 5) % _maxAmount : 0;
    ShowAmount();
}

void CharButton::ShowAmount() {
    if (_text) _text->SetText(std::to_string(_amount));
}

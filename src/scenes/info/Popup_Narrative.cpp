/*
 * Makes and fills the tutorial's pop-ups. The narrative turns two phrase names into localized
 * texts, the name pop-up picks an input field by language and hands an accepted name to its
 * callback, and the black screen is simply made and shown. The first two are parented to the
 * tutorial's overlay, with the game canvas as the fallback.
 */
#include "scenes/info/Popup_Narrative.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/text/Utf8.h"
#include "foundation/localization/Translator.h"
#include "foundation/tutorial/TutorialGate.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/Toast.h"

namespace {
/// Where the tutorial's pop-ups go: its overlay, or the game canvas when
/// the game runs without one.
engine::Object* OverlayParent() {
    if (engine::Object* overlay = Qirv::Tutorial::TutorialGate::Overlay()) return overlay;
    Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default();
    return canvas ? canvas->GetObject() : nullptr;
}
}  // namespace

// ---- the narrative

void Popup_Narrative::Describe(engine::Fields<Popup_Narrative>& f) {
    f.Base<Popup>().Name("Popup_Narrative");
    f.Add("txtContent", &Popup_Narrative::txtContent);
}

void Popup_Narrative::OnAwake() { SetHudFlag(MainHudDisplayFlag::None); }

Popup_Narrative* Popup_Narrative::Create(const std::string& header, const std::string& title) {
    engine::Object* made = engine::Instantiate(kTemplate, OverlayParent(), false);
    auto* popup = made ? made->GetComponent<Popup_Narrative>() : nullptr;
    // The phrases are set only after the object has its parent; null is returned when the template
    // lacks the component.
    if (popup) popup->Show(header, title);
    return popup;
}

// Both arguments are phrase names, not text to display. The title is set through a LocalBehaviour
// beside its text, and without one it stays as it was.
void Popup_Narrative::Show(const std::string& header, const std::string& title) {
    if (engine::Text* text = txtTitle.Get())
        if (auto* local = text->GetComponent<Qirv::Localization::LocalBehaviour>()) local->SetPhraseName(header);
    if (auto* content = txtContent.Get()) content->SetPhraseName(title);
}

// ---- the player's name

void Popup_Name::Describe(engine::Fields<Popup_Name>& f) {
    f.Base<Popup>().Name("Popup_Name");
    f.Add("_txtInputNormal", &Popup_Name::_txtInputNormal);
    f.Add("_txtInputIran", &Popup_Name::_txtInputIran);
    f.Add("_btnDone", &Popup_Name::_btnDone);
    f.Action("OnButtonDoneLick", &Popup_Name::OnButtonDoneLick);
}

void Popup_Name::Show(std::function<void(std::string)> callback) {
    // _txtName is the field the done button reads, so it must follow whichever input is visible:
    // the normal one by default, the other for Persian.
    _txtName = _txtInputNormal;
    if (Qirv::Localization::Translator::Default().CurrentLanguage() == Qirv::Localization::Translator::kPersian) {
        if (engine::InputField* normal = _txtInputNormal.Get()) normal->GetObject()->SetActive(false);
        if (engine::InputField* persian = _txtInputIran.Get()) persian->GetObject()->SetActive(true);
        _txtName = _txtInputIran;
    }
    _callback = std::move(callback);
    if (engine::Button* done = _btnDone.Get()) done->onClick.AddListener(this, [this] { OnButtonDoneLick(); });
    if (engine::Object* parent = OverlayParent()) GetObject()->SetParent(parent, false);
}

void Popup_Name::OnButtonDoneLick() {
    engine::InputField* input = _txtName.Get();
    const std::string text = input ? input->Text() : std::string();
    // Length is counted in decoded characters, not bytes, so a multi-byte Persian letter counts
    // once. Five characters are refused and six accepted. A missing input reads as empty and also
    // returns here, which is why input needs no test below.
    if (int(engine::utf8::Decode(text).size()) <= kMinLength) {
        Qirv::Toast::Toast::Warning("info.name");
        return;
    }
    // The field is locked before the callback runs, and the callback has the name before the
    // pop-up closes.
    input->SetInteractable(false);
    if (_callback) _callback(text);
    Close();
}

// ---- the black screen

Popup_BlackScene* Popup_BlackScene::ShowPopup() {
    // Unlike the other two, this one goes through the inherited Show and is given no parent here.
    engine::Object* made = engine::Instantiate(kTemplate);
    auto* popup = made ? made->GetComponent<Popup_BlackScene>() : nullptr;
    if (popup) popup->Show();
    return popup;
}

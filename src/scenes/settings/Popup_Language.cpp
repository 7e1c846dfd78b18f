/*
 * Builds the language list from its template, marks the current language and switches to the one
 * clicked. The Translator holds the only record of the current language: clicks change it there,
 * and Refresh then reads it back to mark the buttons. The order and the focus priorities are set
 * once, when the pop-up starts.
 */
#include "scenes/settings/Popup_Language.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/Toast.h"
#include "navigation/RequestFocus.h"

using Qirv::Localization::Translator;

void Popup_Language::Describe(engine::Fields<Popup_Language>& f) {
    f.Base<Popup>();
    f.Add("buttons", &Popup_Language::buttons);
}

Popup_Language* Popup_Language::Create() {
    engine::Object* object = engine::Instantiate(kTemplate);
    if (!object) return nullptr;
    auto* popup = object->GetComponent<Popup_Language>();
    if (!popup) {
        engine::log::Error("settings", "'{}' has no language pop-up on it", kTemplate);
        // The object was already made from the template, so it is destroyed here rather than left
        // behind without a usable pop-up.
        engine::Object::Destroy(object);
        return nullptr;
    }
    popup->Show();
    return popup;
}

void Popup_Language::OnStart() {
    Popup::OnStart();
    for (auto& ref : buttons) {
        Button_Language* language = ref.Get();
        engine::Button* button = language ? language->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The listener holds a Ref instead of the bare pointer and resolves it at the click;
        // OnButtonClicked ignores a null sender.
        engine::Ref<Button_Language> sender(language);
        button->onClick.AddListener(this, [this, sender] { OnButtonClicked(sender.Get()); });
    }
    Refresh(true);
}

void Popup_Language::OnButtonClicked(Button_Language* sender) {
    if (!sender) return;
    Translator& translator = Translator::Default();
    if (translator.LanguagePaths().contains(sender->language))
        translator.SetCurrentLanguage(sender->language);
    else
        Qirv::Toast::Toast::Message(kComingSoon);
    // Runs after either branch. For a language that is not shipped the current one has not
    // changed, so the mark stays where it was.
    Refresh(false);
}

void Popup_Language::Refresh(bool bringToTop) {
    std::string current = Translator::Default().CurrentLanguage();
    for (auto& ref : buttons) {
        Button_Language* button = ref.Get();
        if (!button) continue;
        bool selected = button->language == current;
        button->SetSelected(selected);
        if (!bringToTop) continue;
        // This moves the button among its siblings on screen; the buttons vector being walked
        // keeps its order.
        if (selected) button->GetObject()->GetTransform()->SetAsFirstSibling();
        // The remote starts on the current language, at the head of the list.
        if (auto* request = button->GetComponent<DpadInput::RequestFocus>()) request->SetPriority(selected ? 0 : 1);
    }
}

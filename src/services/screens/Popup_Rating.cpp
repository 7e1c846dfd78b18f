/*
 * Builds the rating pop-up from its template and handles the click that opens the store page. A
 * stored flag links the steps: OnRatingClick sets it and CanShow reads it. Create does not check
 * the flag, so a caller has to ask CanShow first.
 */
#include "services/screens/Popup_Rating.h"

#include "data/catalogue/Configs.h"
#include "data/catalogue/KEYS.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "services/platform/Platform.h"

void Popup_Rating::Describe(engine::Fields<Popup_Rating>& f) {
    f.Base<Popup>();
    f.Action("OnRatingClick", &Popup_Rating::OnRatingClick);
}

Popup_Rating* Popup_Rating::Create() {
    engine::Object* object = engine::Instantiate(kTemplate);
    if (!object) return nullptr;
    auto* popup = object->GetComponent<Popup_Rating>();
    if (!popup) {
        engine::log::Error("popup", "'{}' has no rating pop-up on it", kTemplate);
        // Without the component the new object is of no use, so it is removed and the caller gets
        // null.
        engine::Object::Destroy(object);
    }
    return popup;
}

bool Popup_Rating::CanShow() { return engine::Application::Preferences().GetInt(KEYS::PREFS.RATING_SHOWED) <= 0; }

void Popup_Rating::OnRatingClick() {
    const std::string& store = Configs::URL_STORE();
    if (store.empty())
        engine::log::Info("Rating", "This build has no store page to open.");
    else
        engine::Application::OpenURL(store);
    // The flag is set even when there was no page to open.
    engine::Application::Preferences().SetInt(KEYS::PREFS.RATING_SHOWED, 1);
    Close();
}

// Matches the full name exactly; an empty list, as on a desktop, gives false.
bool Popup_Rating::checkPackageAppIsPresent(const std::string& package) {
    const std::vector<std::string> installed = Services::Platform::Packages().List();
    for (size_t i = 0; i < installed.size(); ++i)
        if (installed[i] == package) return true;
    return false;
}

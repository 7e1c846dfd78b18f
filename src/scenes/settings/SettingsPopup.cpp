/*
 * Builds the settings pop-up from its registered template and, on the new-user button, clears the
 * player's default data and loads the loading scene directly. ShowPopup makes the object and shows
 * it; OnStart then ties the button to CreateNewUser.
 */
#include "scenes/settings/SettingsPopup.h"

#include "data/assets/ResourceCache.h"
#include "data/player/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "scenes/SceneStackManager.h"

void SettingsPopup::Describe(engine::Fields<SettingsPopup>& f) {
    f.Base<Popup>();
    f.Add("btnNewUser", &SettingsPopup::btnNewUser);
    f.Add("btnLogin", &SettingsPopup::btnLogin);
    f.Action("CreateNewUser", &SettingsPopup::CreateNewUser);
}

SettingsPopup* SettingsPopup::ShowPopup() {
    engine::Object* object = ResourceCache::Create(kTemplateName);
    auto* popup = object ? object->GetComponent<SettingsPopup>() : nullptr;
    if (!popup) {
        // An unregistered name gives an empty object, which is no pop-up.
        engine::log::Error("settings", "'{}' makes no settings pop-up", kTemplateName);
        // The object lacks this component. It is destroyed here because the caller gets only null
        // and could not remove it.
        if (object) engine::Object::Destroy(object);
        return nullptr;
    }
    popup->Show();
    return popup;
}

void SettingsPopup::OnStart() {
    Popup::OnStart();
    if (btnNewUser) btnNewUser->onClick.AddListener(this, [this] { CreateNewUser(); });
}

void SettingsPopup::CreateNewUser() {
    Player::ClearDefaultData(true);
    // Straight to the first scene, past the scene stack.
    const SceneResource* table = SceneStackManager::Instance().Table();
    // A missing table and a missing row both end as a null row, so the one test below covers both.
    auto row = table ? table->Find(SceneType::Loading) : nullptr;
    if (!row || row->Path().empty()) {
        engine::log::Error("settings", "no first scene to start over in");
        return;
    }
    engine::World::Current().LoadScene(row->Path());
}

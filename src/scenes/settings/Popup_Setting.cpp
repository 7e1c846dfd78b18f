/*
 * Fills the settings pop-up from the preferences, the default player and the sound manager, and
 * sends each control's change straight back to its owner. Create makes and shows the pop-up, and
 * OnStart then calls RefreshUI, the one place where the state is read. The static text helpers
 * build the masked account, the server label and the support link without touching the pop-up. A
 * missing player is allowed throughout and shows as empty texts.
 */
#include "scenes/settings/Popup_Setting.h"

#include "data/catalogue/Configs.h"
#include "data/catalogue/KEYS.h"
#include "data/player/Player.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Toast.h"
#include "scenes/AppController.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/settings/Popup_Language.h"
#include "services/signin/PlayGameServices.h"

using Qirv::Sound::SoundManager;

void Popup_Setting::Describe(engine::Fields<Popup_Setting>& f) {
    f.Base<Popup>();
    f.Add("_txtPlayerId", &Popup_Setting::_txtPlayerId);
    f.Add("_txtServerId", &Popup_Setting::_txtServerId);
    f.Add("_txtLinkAccount", &Popup_Setting::_txtLinkAccount);
    f.Add("_btnLink", &Popup_Setting::_btnLink);
    f.Add("_tglMusic", &Popup_Setting::_tglMusic);
    f.Add("_tglSoundFx", &Popup_Setting::_tglSoundFx);
    f.Add("_popupRedeemRef", &Popup_Setting::_popupRedeemRef);
    f.Action("OnMusicToggle", &Popup_Setting::OnMusicToggle);
    f.Action("OnSoundToggle", &Popup_Setting::OnSoundToggle);
    f.Action("OnLanguageClick", &Popup_Setting::OnLanguageClick);
    f.Action("OnLinkClick", &Popup_Setting::OnLinkClick);
    f.Action("OnUnlinkClick", &Popup_Setting::OnUnlinkClick);
    f.Action("OnSignOutTest_Click", &Popup_Setting::OnSignOutTest_Click);
    f.Action("OnContactClick", &Popup_Setting::OnContactClick);
    f.Action("OnRedeemClick", &Popup_Setting::OnRedeemClick);
    f.Action("OnCode1_Click", &Popup_Setting::OnCode1_Click);
    f.Action("OnCode2_Click", &Popup_Setting::OnCode2_Click);
}

Popup_Setting* Popup_Setting::Create() {
    engine::Object* object = engine::Instantiate(kTemplate);
    if (!object) return nullptr;
    auto* popup = object->GetComponent<Popup_Setting>();
    if (!popup) {
        engine::log::Error("settings", "'{}' has no settings pop-up on it", kTemplate);
        // Without the component nobody could show or close this new object, so it is removed
        // before null is returned.
        engine::Object::Destroy(object);
        return nullptr;
    }
    popup->Show();
    return popup;
}

std::string Popup_Setting::MaskAccount(const std::string& account) {
    if (account.size() <= 8) return account;
    // A masked account has 14 characters whatever the original length, so the stars do not tell
    // how many were replaced: "abcdefghijklmnop" becomes "abcd****klmnop".
    return account.substr(0, 4) + "****" + account.substr(account.size() - 6);
}

std::string Popup_Setting::ServerLabel(const std::string& serverId) {
    // The size test keeps substr from starting before the text: "1234" gives "XX34", "7" gives
    // "XX7", and an empty id gives just "XX".
    return "XX" + (serverId.size() < 2 ? serverId : serverId.substr(serverId.size() - 2));
}

std::string Popup_Setting::PercentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be read as unsigned: a signed char above 127 would be negative, and c >> 4
    // would then index before the start of hex.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second. A space is 32,
            // so 32 >> 4 is 2 and 32 & 15 is 0, which gives "%20". A character of several UTF-8
            // bytes becomes one such group for each byte.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Popup_Setting::SupportMailLink(const std::string& playerId) {
    // The subject is put together as plain text and encoded once as a whole, so its brackets
    // become "%5B" and "%5D". Encoding a part beforehand would turn its percent signs into "%25".
    std::string subject =
        std::string("[") + Configs::SUPPORT_MAIL_APP_TAG + "][" + playerId + "]" + Configs::SUPPORT_MAIL_SUBJECT_TITLE;
    return "mailto:" + Configs::SUPPORT_EMAIL() + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(playerId);
}

void Popup_Setting::OnStart() {
    Popup::OnStart();
    RefreshUI();
}

void Popup_Setting::RefreshUI() {
    engine::Prefs& prefs = engine::Application::Preferences();
    std::string serverId = prefs.GetString(KEYS::PREFS.PLAYFAB_SERVER_ID, "");
    Player* player = Player::Default();
    if (_txtPlayerId) _txtPlayerId->SetText(player ? player->PlayerId() : "");
    if (_txtServerId) _txtServerId->SetParams({ServerLabel(serverId)});
    // No player and a player without a linked account are treated alike. The masked account and
    // the link button exclude each other: an empty account hides the text and shows the button,
    // any other does the reverse.
    std::string account = player ? player->LinkAccount() : "";
    if (_txtLinkAccount) {
        _txtLinkAccount->GetObject()->SetActive(!account.empty());
        if (!account.empty()) _txtLinkAccount->SetText(MaskAccount(account));
    }
    // Restoring the switches must not write the settings back.
    if (_tglMusic) _tglMusic->SetIsOnWithoutNotify(!SoundManager::BGM_IsMute());
    // The switches say "on" where the sound manager says "muted", so the value is negated here and
    // again in the toggle handlers. Both places must keep the same sense, or a switch would show
    // the opposite of what it sets.
    if (_tglSoundFx) _tglSoundFx->SetIsOnWithoutNotify(!SoundManager::SFX_IsMute());
    if (_btnLink) _btnLink->GetObject()->SetActive(account.empty());
}

void Popup_Setting::OnMusicToggle(bool on) { SoundManager::BGM_SetMute(!on); }
void Popup_Setting::OnSoundToggle(bool on) { SoundManager::SFX_SetMute(!on); }

void Popup_Setting::OnLanguageClick() { Popup_Language::Create(); }

void Popup_Setting::OnLinkClick() {
    // The platform sign-in asks again the next time it looks.
    engine::Application::Preferences().SetInt(KEYS::PREFS.ACCOUNT_LOGIN_SHOWED, 0);
}

void Popup_Setting::OnUnlinkClick() {
    Player* player = Player::Default();
    // With no linked account there is nothing to ask about, so no confirmation appears.
    if (!player || player->LinkAccount().empty()) return;
    // Accounts are linked by the back end; neither answer changes anything here.
    Popup_Confirm::ShowRisky("confirm", "do you want to unlink?", "confirm", engine::Color{0, 0, 1, 1},
                             [](PopupResult) {});
}

void Popup_Setting::OnSignOutTest_Click() {
    // The platform sign-in keeps no session of its own, so this ends nothing yet.
    if (PlayGameServices* services = PlayGameServices::Instance()) services->SignOut();
}

void Popup_Setting::OnContactClick() {
    Player* player = Player::Default();
    // Without a player the link is still built, with an empty id: the subject then holds "[]" and
    // the body is empty.
    std::string link = SupportMailLink(player ? player->PlayerId() : "");
    if (!engine::Application::OpenURL(link)) {
        engine::log::Warn("settings", "no mail program took the support link");
        // The notice that no mail program was found comes first, and the address follows as the
        // parameter of a second phrase.
        Notice(kNoMailPhrase);
        // The address to write to by other means, where this build has one.
        if (!Configs::SUPPORT_EMAIL().empty()) Notice(kAddressPhrase, {Configs::SUPPORT_EMAIL()});
    }
    // Called whether or not a program took the link.
    if (AppController* app = AppController::Instance()) app->PreventReload();
}

void Popup_Setting::Notice(const char* phrase, const std::vector<std::string>& args) const {
    // The stack's own place, low in the middle, lies over the frame's last
    // row of buttons: the template keeps another place for it.
    Qirv::Toast::Toast::Message(phrase, args);
}

// This pop-up counts in its own DeveloperEntry, so taps made on the loading screen do not add to
// these. The opener is static and therefore shared by both.
void Popup_Setting::OnCode1_Click() { _entry.TapFirst(engine::Time::realtimeSinceStartup()); }
void Popup_Setting::OnCode2_Click() { _entry.TapSecond(engine::Time::realtimeSinceStartup()); }

// Ticking each frame clears an idle sequence without waiting for another tap, so the counts seen
// through Entry() do not stay stale while the pop-up updates.
void Popup_Setting::Update() { _entry.Tick(engine::Time::realtimeSinceStartup()); }

#pragma once
// Popup_Setting: the settings pop-up. It shows the player's id and server,
// the music and sound switches, the language choice, the linked account
// (masked) or a button to link one, and a button that writes to support.
// When no mail program takes the support mail, a notice says so and gives
// the address to write to. It reads its state once, before its first
// frame; the switches write through at once. Two invisible controls hide
// the developer entry.

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/Popup.h"
#include "scenes/loading/DeveloperEntry.h"
#include "scenes/widgets/TextDisplays.h"

class Popup_Setting : public Popup {
public:
    static void Describe(engine::Fields<Popup_Setting>& f);

    static constexpr const char* kTemplate = "Popup/Popup_Setting";
    /// The notices of Contact support when no program takes the mail: that
    /// none was found, and the address to write to.
    static constexpr const char* kNoMailPhrase = "settings.contact_no_mail";
    static constexpr const char* kAddressPhrase = "settings.contact_address";

    /// Makes the pop-up from its template and shows it; null when the template is missing.
    static Popup_Setting* Create();

    /// An account longer than 8 characters keeps its first 4 and last 6,
    /// with "****" between; a shorter one shows whole.
    static std::string MaskAccount(const std::string& account);
    /// "XX" and the server id's last two characters (all of a shorter id).
    static std::string ServerLabel(const std::string& serverId);
    /// The support mail's link for a player id; every value in it is
    /// percent-encoded, so no id can add fields or break the link.
    static std::string SupportMailLink(const std::string& playerId);
    /// Percent-encodes all but the unreserved characters of a URL.
    static std::string PercentEncode(const std::string& text);

    void RefreshUI();

    void OnMusicToggle(bool on);
    void OnSoundToggle(bool on);
    void OnLanguageClick();
    void OnLinkClick();
    void OnUnlinkClick();
    void OnSignOutTest_Click();
    void OnContactClick();
    void OnRedeemClick() {}
    void OnCode1_Click();
    void OnCode2_Click();

    engine::Toggle* MusicToggle() const { return _tglMusic.Get(); }
    engine::Toggle* SoundToggle() const { return _tglSoundFx.Get(); }
    engine::Button* LinkButton() const { return _btnLink.Get(); }
    TextUIText* PlayerIdText() const { return _txtPlayerId.Get(); }
    TextUIText* LinkAccountText() const { return _txtLinkAccount.Get(); }
    Qirv::Localization::LocalBehaviour* ServerText() const { return _txtServerId.Get(); }
    const DeveloperEntry& Entry() const { return _entry; }

protected:
    void OnStart() override;
    void Update() override;

private:
    void Notice(const char* phrase, const std::vector<std::string>& args = {}) const;

    engine::Ref<TextUIText> _txtPlayerId;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtServerId;
    engine::Ref<TextUIText> _txtLinkAccount;
    engine::Ref<engine::Button> _btnLink;
    engine::Ref<engine::Toggle> _tglMusic;
    engine::Ref<engine::Toggle> _tglSoundFx;
    engine::Ref<engine::Template> _popupRedeemRef;
    DeveloperEntry _entry;
};

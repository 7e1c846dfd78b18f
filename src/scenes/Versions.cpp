/*
 * Fills one two-part label from two sides: a delayed routine writes part 0 once, and the per-frame
 * update writes part 1 and the id line. The update stays idle until the routine has set _dm, so
 * the routine's clearing of part 1 comes before the suffix is written.
 */
#include "scenes/Versions.h"

#include "data/player/Player.h"
#include "engine/content/Resources.h"
#include "scenes/BuildVersion.h"

void Versions::Describe(engine::Fields<Versions>& f) {
    f.Base<engine::Component>();
    f.Add("_txtVersion", &Versions::_txtVersion);
    f.Add("_txtPlayerId", &Versions::_txtPlayerId);
}

void Versions::Start() { StartRoutine(ShowVersion()); }

engine::Routine Versions::ShowVersion() {
    co_await engine::WaitSeconds(1);
    _dm = DataManagement::Instance();
    if (!_txtVersion) co_return;
    _txtVersion->SetText("", 1);
    auto build = engine::Resources::Load<BuildVersion>(BuildVersion::kAssetName);
    std::string text = std::string(VELLMARK_VERSION) + "_";
    if (build) text += std::to_string(build->BundleVersionCode());
    _txtVersion->SetText(text, 0);
}

void Versions::Update() {
    if (!_dm) return;
    const std::string& server = _dm->SelectedServerId();
    if (!_hasServer && !server.empty()) {
        // Shows the last two characters: "s12" gives "12". A one-character id is used whole, since
        // size() - 2 would wrap around there.
        if (_txtVersion) _txtVersion->SetText(server.size() < 2 ? server : server.substr(server.size() - 2), 1);
        _hasServer = true;
    }
    if (_txtPlayerId) {
        Player* player = Player::Default();
        bool known = player && !player->PlayerId().empty();
        _txtPlayerId->SetText(known ? player->PlayerId() : std::string());
    }
}

/*
 * Ties each condition's phrase and level bound to content fields, and decides the level condition
 * from the default player's profile.
 */
#include "scenes/city/NcHandler_Check.h"

#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "engine/core/Fields.h"

void NcHandler_Check::Describe(engine::Fields<NcHandler_Check>& f) {
    f.Base<Qirv::Notification::NcHandler>();
    f.Add("_message", &NcHandler_Check::_message);
}

void NcHandler_CheckLevel::Describe(engine::Fields<NcHandler_CheckLevel>& f) {
    f.Base<NcHandler_Check>();
    f.Add("_levelRequired", &NcHandler_CheckLevel::_levelRequired);
}

bool NcHandler_CheckLevel::OnProcess() {
    Player* player = Player::Default();
    // The bound is inclusive: with _levelRequired at 3, level 2 fails and level 3 holds.
    return player && player->Profile() && player->Profile()->Level() >= _levelRequired;
}

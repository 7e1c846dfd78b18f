/*
 * Answers single yes-or-no questions about the player's level, a stored preference, a claimed
 * reward and the current scene. Each test reads its source afresh, and a missing player, profile
 * or scene gives false. The keyed checks split the work: the shared OnProcess handles the key and
 * the inversion, while IsTrue in the derived type looks up the fact.
 */
#include "economy/reddots/NcHandler_Check.h"

#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "data/records/RewardCacheData.h"
#include "engine/core/Fields.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "scenes/SceneResource.h"
#include "scenes/SceneStackManager.h"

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
    return player && player->Profile() && player->Profile()->Level() >= _levelRequired;
}

void NcHandler_CheckCaravanTutorial::Describe(engine::Fields<NcHandler_CheckCaravanTutorial>& f) {
    f.Base<NcHandler_Check>();
}

void NcHandlerCheckCompleteCampaign0::Describe(engine::Fields<NcHandlerCheckCompleteCampaign0>& f) {
    f.Base<NcHandler_Check>();
}

void NcHandler_CheckKeyed::Describe(engine::Fields<NcHandler_CheckKeyed>& f) {
    f.Base<NcHandler_Check>();
    f.Add("_key", &NcHandler_CheckKeyed::_key);
    f.Add("_falseCheck", &NcHandler_CheckKeyed::_falseCheck);
}

bool NcHandler_CheckKeyed::OnProcess() {
    if (_key.empty()) return false;
    // The inequality flips the fact when _falseCheck is set: a true fact gives true != false and
    // holds, but true != true and fails once inverted. The empty key is turned away first, so
    // inversion cannot make an unset check hold.
    return IsTrue(_key) != _falseCheck;
}

void NcHandler_CheckPreference::Describe(engine::Fields<NcHandler_CheckPreference>& f) {
    f.Base<NcHandler_CheckKeyed>();
}

bool NcHandler_CheckPreference::IsTrue(const std::string& key) const {
    // A key that was never stored reads as 0, so the inverted check holds for it.
    return engine::Application::Preferences().GetInt(key, 0) != 0;
}

void NcHandler_CheckServerReward::Describe(engine::Fields<NcHandler_CheckServerReward>& f) {
    f.Base<NcHandler_CheckKeyed>();
}

bool NcHandler_CheckServerReward::IsTrue(const std::string& key) const {
    auto reward = Player::GetData<RewardCacheData>(key);
    // A missing record counts as unclaimed, so the inverted check holds before any record exists.
    return reward && reward->Claimed;
}

void NcHandler_Check_Enter_Scene::Describe(engine::Fields<NcHandler_Check_Enter_Scene>& f) {
    f.Base<NcHandler_Check>();
    f.Add("_targetScene", &NcHandler_Check_Enter_Scene::_targetScene);
}

bool NcHandler_Check_Enter_Scene::OnProcess() {
    const auto& current = SceneStackManager::Instance().CurrentData();
    return current && current->Type() == _targetScene;
}

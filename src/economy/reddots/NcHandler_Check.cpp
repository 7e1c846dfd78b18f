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

void NcHandler_CheckPreference::Describe(engine::Fields<NcHandler_CheckPreference>& f) {
    f.Base<NcHandler_Check>();
    f.Add("_key", &NcHandler_CheckPreference::_key);
    f.Add("_falseCheck", &NcHandler_CheckPreference::_falseCheck);
}

bool NcHandler_CheckPreference::OnProcess() {
    if (_key.empty()) return false;
    bool set = engine::Application::Preferences().GetInt(_key, 0) != 0;
    return _falseCheck ? !set : set;
}

void NcHandler_CheckServerReward::Describe(engine::Fields<NcHandler_CheckServerReward>& f) {
    f.Base<NcHandler_Check>();
    f.Add("_key", &NcHandler_CheckServerReward::_key);
    f.Add("_falseCheck", &NcHandler_CheckServerReward::_falseCheck);
}

bool NcHandler_CheckServerReward::OnProcess() {
    if (_key.empty()) return false;
    auto reward = Player::GetData<RewardCacheData>(_key);
    bool claimed = reward && reward->Claimed;
    return _falseCheck ? !claimed : claimed;
}

void NcHandler_Check_Enter_Scene::Describe(engine::Fields<NcHandler_Check_Enter_Scene>& f) {
    f.Base<NcHandler_Check>();
    f.Add("_targetScene", &NcHandler_Check_Enter_Scene::_targetScene);
}

bool NcHandler_Check_Enter_Scene::OnProcess() {
    const auto& current = SceneStackManager::Instance().CurrentData();
    return current && current->Type() == _targetScene;
}

/*
 * Registers a conquest stage's fields and converts its raw reward list on demand. The "Reward" key
 * belongs to _rewardReader, from which Rewards() fills the _rewards cache; the cache itself is not
 * in the field list.
 */
#include "data/records/ConquerProgressData.h"

#include "foundation/json/JsonHeaderAttribute.h"

using Qirv::Json::JsonHeaderAttribute;
using Qirv::Json::JsType;

void ConquerProgressData::Describe(engine::Fields<ConquerProgressData>& f) {
    f.Base<BaseServerData>();
    f.Add("EnemyArmy", &ConquerProgressData::EnemyArmy);
    f.Add("_rewardReader", &ConquerProgressData::_rewardReader)
        .Private()
        .Mark<JsonHeaderAttribute>("Reward", JsType::Reader);
    f.Add("UsedTroops", &ConquerProgressData::UsedTroops).Mark<JsonHeaderAttribute>("UsedTroops", JsType::ListString);
    f.Add("WinScore", &ConquerProgressData::WinScore);
    f.Add("TimeScore", &ConquerProgressData::TimeScore);
    f.Add("CasualtiesScore", &ConquerProgressData::CasualtiesScore);
    f.Add("Score", &ConquerProgressData::Score);
    f.Add("TroopSize", &ConquerProgressData::TroopSize);
    f.Add("EnvironmentId", &ConquerProgressData::EnvironmentId);
}

std::vector<std::shared_ptr<RewardItemData>>& ConquerProgressData::Rewards() {
    // The optional tells "not converted yet" from "converted but empty", so an empty list is not
    // worked out again on each call.
    if (_rewards) return *_rewards;
    // Done before the array check, so a missing list is cached as empty too; a reader filled after
    // the first call no longer changes the result.
    _rewards.emplace();
    // A reward list that is absent or not an array gives no rewards.
    if (_rewardReader.Data() && _rewardReader.Data()->IsArray()) {
        int n = _rewardReader.Count();
        for (int i = 0; i < n; ++i) _rewards->push_back(_rewardReader.Deserialize<RewardItemData>(i));
    }
    return *_rewards;
}

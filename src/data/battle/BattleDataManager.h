#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/army/ArmyData_Battle.h"
#include "data/army/CharEnums.h"
#include "data/battle/BattleType.h"
#include "data/battle/TechData.h"
#include "data/records/ScoutData.h"
#include "data/root/IManager.h"
#include "engine/content/Template.h"
#include "engine/core/Handle.h"

class BattleEnvironment;
class StageData_Editor;

/// What the next battle is to be: both armies, both sides' technologies, the
/// kind of battle, its id and round limit, the battlefield and the stage
/// being played. The screens fill it before the battle scene loads and the
/// battle reads it then. The data root makes one for the whole run and
/// nothing clears it: each writer sets what it sets, and everything else
/// keeps the previous battle's value. The armies and technology lists are
/// made once and only their contents change, so a list fetched earlier
/// sees every later hand-over. Army entries are shared, not copied;
/// technologies are plain (id, level) values.
class BattleDataManager : public IManager {
public:
    BattleDataManager();

    /// The record made last.
    static BattleDataManager* Instance();

    BattleType GetBattleType() const { return _battleType; }
    void SetBattleType(BattleType type) { _battleType = type; }
    /// 0 or less: no limit.
    int LimitRound() const { return _limitRound; }
    void SetLimitRound(int rounds) { _limitRound = rounds; }
    const std::string& DefenderId() const { return _defenderId; }
    void SetDefenderId(std::string id) { _defenderId = std::move(id); }
    const std::shared_ptr<BattleEnvironment>& Enviroment() const { return _enviroment; }
    void SetEnviroment(std::shared_ptr<BattleEnvironment> environment) { _enviroment = std::move(environment); }
    const engine::Ref<engine::Template>& HintRef() const { return _hintRef; }
    void SetHintRef(engine::Ref<engine::Template> hint) { _hintRef = std::move(hint); }

    /// The stored army of a side: the player's for Team::Player, the enemy's otherwise.
    const std::shared_ptr<ArmyData_Battle>& GetArmyData(Team team) const;
    /// Replaces the side's characters with the army's and takes its advisor (which may be none).
    void SetArmyData(const ArmyData_Battle& army, Team team);
    std::vector<TechData>& GetTechData(Team team);
    void SetTechData(const std::vector<TechData>& techs, Team team);
    /// The level of the side's first technology of that id; 0 when none.
    int GetTechLevel(Team team, std::string_view techId) const;

    bool HideRetreat = false;

    const std::string& CampaignId() const { return _campaignId; }
    void SetCampaignId(std::string id) { _campaignId = std::move(id); }
    const std::string& StageId() const { return _stageId; }
    void SetStageId(std::string id) { _stageId = std::move(id); }
    const std::shared_ptr<ScoutData>& DefenderData() const { return _defenderData; }
    void SetDefenderData(std::shared_ptr<ScoutData> data) { _defenderData = std::move(data); }
    const std::string& BattleTag() const { return _battleTag; }
    void SetBattleTag(std::string tag) { _battleTag = std::move(tag); }

    std::shared_ptr<StageData_Editor> StageData;

private:
    BattleType _battleType = BattleType::Campaign;
    int _limitRound = 0;
    std::string _defenderId;
    std::shared_ptr<BattleEnvironment> _enviroment;
    engine::Ref<engine::Template> _hintRef;
    std::shared_ptr<ArmyData_Battle> _playerArmyData = std::make_shared<ArmyData_Battle>();
    std::shared_ptr<ArmyData_Battle> _enemyArmyData = std::make_shared<ArmyData_Battle>();
    std::vector<TechData> _playerTechData;
    std::vector<TechData> _enemyTechData;
    std::string _campaignId;
    std::string _stageId;
    std::shared_ptr<ScoutData> _defenderData;
    std::string _battleTag;
};

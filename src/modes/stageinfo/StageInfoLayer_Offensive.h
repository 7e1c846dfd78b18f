#pragma once
// StageInfoLayer_Offensive: a pre-battle screen on which the player fights
// with one of the attack decks: the only one at once, else the one picked
// in the deck selector. The enemy comes from the battle hand-over for the
// kinds of battle that have one. Fight needs the army to fill the limit of
// 12; an arena battle keeps the technology lists the record had.

#include <memory>
#include <vector>

#include "data/battle/BattleType.h"
#include "data/models/RecordModels.h"
#include "engine/core/Routine.h"
#include "foundation/ui/ProgressBarUI.h"
#include "modes/stageinfo/StageInfoLayer_Event.h"

#include "modes/army/DeckSelectionUI.h"

class StageInfoLayer_Offensive : public StageInfoLayer_Limited {
public:
    static void Describe(engine::Fields<StageInfoLayer_Offensive>& f);

    void NotifyUnitChanged() override;
    void OnPlayerArmySelected(std::shared_ptr<ArmyData_Server> armyData) override;
    void LoadEnemyArmy();
    void OnDeckSelected(const DeckModel& model);
    void SetDeckSelectionUI(DeckSelectionUI* ui);
    void OnStart_Click();
    void StartBattle(int limitRound);
    void OnRetreatClick();
    void OnShowEnemyInfoClick();
    void OnShowPlayerArmyClick();
    void OnLastPlayerArmyClick();
    void OnSelectPlayerArmyClick();

    const std::vector<DeckModel>& PlayerDeckModels() const { return _playerDeckModels; }
    BattleType GetBattleType() const { return _battleType; }

    engine::Ref<engine::Button> _btnSelectArmy;
    engine::Ref<engine::Button> _btnLastArmy;
    engine::Ref<engine::Object> _clanBossContent;
    engine::Ref<Qirv::ProgressBarUI> _pbBossUI;
    engine::Ref<DeckSelectionUI> _deckSelectionUI;

protected:
    void OnPostAwake() override;
    void OnStart() override;
    engine::Routine Delay_AddEnemy_Char(const std::vector<std::shared_ptr<CharData_Battle>>* charDatas);

private:
    BattleType _battleType = BattleType::Campaign;
    std::vector<DeckModel> _playerDeckModels;
};

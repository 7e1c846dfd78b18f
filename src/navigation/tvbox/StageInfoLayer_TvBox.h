#pragma once
// StageInfoLayer_TvBox: the pre-battle screen layer of the remote's
// edition. The player's army is the first attack deck that holds anyone:
// each of its cards is set up afresh, a troop card with the screen's
// starting army size divided by its character's size, and each card's
// change puts its units on the preview field. No troop kind is barred.
// Fight is enabled only while the army has units, the troop cards are
// marked once the army reaches its size limit, and Fight hands both armies
// to the battle without storing the army in the player's records. A player
// without such a deck gets an empty army.

#include <memory>
#include <string>
#include <vector>

#include "data/battle/BattleType.h"
#include "data/models/RecordModels.h"
#include "engine/core/Routine.h"
#include "modes/stageinfo/StageInfoLayer.h"

class TextUIText;

class StageInfoLayer_TvBox : public StageInfoLayer {
public:
    static void Describe(engine::Fields<StageInfoLayer_TvBox>& f);

    void NotifyUnitChanged() override;
    void SetInitCharSize(int initSize) override { _initCharSize = initSize; }
    int InitCharSize() const { return _initCharSize; }

    void LoadPlayerConquerCardBar(const std::shared_ptr<ArmyData_Server>& armyData);
    void LoadEnemyArmy();
    void OnStartClick();
    void OnRetreatClick();

    BattleType GetBattleType() const { return _battleType; }
    const std::shared_ptr<ArmyData_Server>& CurrentArmyData() const { return _currentArmyData; }
    const std::vector<DeckModel>& PlayerDeckModels() const { return _playerDeckModels; }

    engine::Ref<TextUIText> _txtPlayerUnit;
    engine::Ref<engine::Button> _btnFight;

protected:
    void OnStart() override;

    /// Puts the enemy's figures on the preview one every 0.2 s.
    engine::Routine Delay_AddEnemy_Char(const std::vector<std::shared_ptr<CharData_Battle>>* charDatas) {
        return Delay_AddPreviewChars(charDatas, Team::Enemy);
    }

private:
    BattleType _battleType = BattleType::Campaign;
    std::shared_ptr<ArmyData_Server> _currentArmyData;
    int _initCharSize = 4;
    std::vector<DeckModel> _playerDeckModels;
};

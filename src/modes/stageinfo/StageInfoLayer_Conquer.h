#pragma once
// StageInfoLayer_Conquer: the layer of the stage-info screen, for campaign
// and conquest stages alike. It shows the player's attack army against the
// enemy the map put into the battle hand-over, lets the player swap cards
// on the card bar, and its Fight button hands both armies and the player's
// technologies to the battle, saves the army and loads the battle scene.
// There is no size limit here: the label shows the size the troops take
// and Fight is always enabled.

#include <memory>
#include <string>
#include <vector>

#include "data/battle/BattleType.h"
#include "engine/core/Routine.h"
#include "modes/stageinfo/StageInfoLayer.h"

class TextUIText;

class StageInfoLayer_Conquer : public StageInfoLayer {
public:
    static void Describe(engine::Fields<StageInfoLayer_Conquer>& f);

    void NotifyUnitChanged() override;

    void SetInitCharSize(int size) override { _initCharSize = size; }
    int InitCharSize() const { return _initCharSize; }
    const std::string& FobbidenTroop() const { return _fobbidenTroop; }
    void SetFobbidenTroop(std::string code) override { _fobbidenTroop = std::move(code); }

    void LoadPlayerConquerCardBar(const std::shared_ptr<ArmyData_Server>& armyData);
    void LoadEnemyArmy();
    void OnStartClick();
    void OnRetreatClick();
    /// A card on the bar now shows another character (or the same at another level).

    const std::shared_ptr<ArmyData_Server>& CurrentArmyData() const { return _currentArmyData; }

    engine::Ref<TextUIText> _txtPlayerUnit;
    engine::Ref<engine::Button> _btnFight;

protected:
    void OnStart() override;

    /// Puts the entries on the team's preview one after another; the list is
    /// read afresh at each step, so it may change while the units arrive.
    engine::Routine Delay_Add_Char(const std::vector<std::shared_ptr<CharData_Battle>>* charDatas, Team team);

private:
    BattleType _battleType = BattleType::Campaign;
    std::shared_ptr<ArmyData_Server> _currentArmyData;
    int _initCharSize = 4;
    std::string _fobbidenTroop;
};

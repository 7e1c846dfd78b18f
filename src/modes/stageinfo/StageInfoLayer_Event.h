#pragma once
// StageInfoLayer_Event and StageInfoLayer_Training: pre-battle screens for
// an event or a training battle. Whoever opens them gives the player's army
// and the army-size limit; the enemy comes from the battle hand-over. Fight
// needs the player's troops to fill the limit exactly. The event screen
// also sets the battlefield of the hand-over when it wakes.

#include <memory>
#include <vector>

#include "data/army/ArmyData_Server.h"
#include "engine/core/Routine.h"
#include "modes/stageinfo/StageInfoLayer.h"

#include "data/assets/StageData_Editor.h"
#include "scenes/widgets/TextDisplays.h"

/// What the limited pre-battle screens share: the label, the Fight rule,
/// the size guard and the hand-over of both armies.
class StageInfoLayer_Limited : public StageInfoLayer {
public:
    static void Describe(engine::Fields<StageInfoLayer_Limited>& f);

    void NotifyUnitChanged() override;

    engine::Ref<TextUIText> _txtPlayerUnit;
    engine::Ref<engine::Button> _btnFight;

protected:
    /// False, with the warning toast, while the army is short of the limit.
    bool PassSizeGuard() const;
    /// The keys start on the plus of the troop card beside Fight, at the
    /// right end of the card row: the last troop card, or the first in a
    /// row that Persian runs from the right. Called once the
    /// player's cards are made, before their focus items join the page.
    void StartKeysBesideFight();
};

class StageInfoLayer_Training : public StageInfoLayer_Limited {
public:
    static void Describe(engine::Fields<StageInfoLayer_Training>& f);

    int OnGetPlayerArmyMaxSize(int lvl) override;
    void SetMaxPlayerCharSize(int maxCharSize) { _preferredMaxPlayerArmySize = maxCharSize; }
    void SetPlayerArmy(std::shared_ptr<ArmyData_Server> playerArmy) { _playerArmy = std::move(playerArmy); }
    void LoadEnemyArmy();
    void OnStartClick();
    void OnCloseClick();

    int MaxPlayerCharSize() const { return _preferredMaxPlayerArmySize; }

protected:
    void OnStart() override;
    engine::Routine Delay_Campaign_AddEnemy_Char(const std::vector<std::shared_ptr<CharData_Battle>>* charDatas);

    std::shared_ptr<ArmyData_Server> _playerArmy;
    int _preferredMaxPlayerArmySize = 0;
};

class StageInfoLayer_Event : public StageInfoLayer_Training {
public:
    static void Describe(engine::Fields<StageInfoLayer_Event>& f);

    engine::Ref<BattleEnvironment> _battleEnviroment;

protected:
    void OnAwake() override;
};

#pragma once
// StageInfoLayer: the base of every pre-battle screen layer. It holds the
// two battle armies under preparation, counts the army size the player's
// troops take, and adds and removes units on the battle army and on the
// preview battlefield at once. The battle army keeps one entry per
// character, in display order; an entry may stay at quantity 0. Nothing is
// handed to the battle here: the subclasses' Fight handlers do that.

#include <memory>
#include <string>

#include "data/army/ArmyData_Battle.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/CharEnums.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/tutorial/TriggerButton.h"
#include "scenes/Layer.h"

class BattleDataManager;
class BattlePreview;
class CardBattle;
class DataManagement;
class DatabaseManager;
class HintUI;
class RaidRewardHud;
class ResearchManager;
class StageInfoController;
class StageInfo_CardBar;

class StageInfoLayer : public Layer {
public:
    static void Describe(engine::Fields<StageInfoLayer>& f);

    /// After every change of the player's army; subclasses refresh their labels and call the base.
    virtual void NotifyUnitChanged();
    /// Loads a five-slot army into the player's side: troops at 0, the hero slots filled.
    virtual void OnPlayerArmySelected(std::shared_ptr<ArmyData_Server> armyData);
    /// The army-size limit for a player level.
    virtual int OnGetPlayerArmyMaxSize(int lvl);
    /// The size one troop card brings when swapped in, and the troop code
    /// kept off the card bar; set by the controller before the layer
    /// starts. Layers without card swaps ignore them.
    virtual void SetInitCharSize(int size) { (void)size; }
    virtual void SetFobbidenTroop(std::string code) { (void)code; }

    /// Puts a whole army onto the player's side, or takes it off: the
    /// advisor, then each filled troop and general slot at its quantity.
    void Add_Or_Remove_PlayerChar(const std::shared_ptr<ArmyData_Server>& armyData, bool isAdd);
    void LoadPlayerCardBar(const std::shared_ptr<ArmyData_Server>& armyData);
    void InitData_Troop(Team team, const std::string& charId, int level);
    void SetGeneral(Team team, const std::string& charId, int level);
    /// Clears the team's advisor for an empty id, else sets it at that level.
    void SetAdvisor(Team team, const std::string& charId, int level);
    void SetCardBar(StageInfo_CardBar* cardBar);
    /// The quantity change rule: adds or removes the difference and updates the army size.
    void ChangePlayerChar(const std::string& charId, int level, int oldAmount, int newAmount);
    /// Adds units of a troop or general; `team` picks the preview army, the
    /// battle army changed is always the player's.
    void AddChar(Team team, const std::string& charId, int level, int preferredQuantity, int& addedQuantity,
                 int& addedCharSize);
    /// Removes up to `amount` units; the results are 0 or negative.
    void RemoveChar(Team team, const std::string& charId, int level, int amount, int& addedQuantity,
                    int& addedCharSize);
    /// Takes figures off the team's preview only.
    void RemoveBattleChar(Team team, int groupId, int amount, const std::string& typeId);
    void OnCardAmountChanged(CardBattle* card, int oldAmount, int newAmount);
    /// A card swapped on a conquest-style card row: the old card's units
    /// leave, then the new card's join (an advisor takes the advisor's place).
    void OnCardChanged(const std::string& oldCharId, int oldAmount, CardBattle* cardBattle);
    void OnShowEnemyCardsClick();
    void OnShowPlayerCardsClick();
    /// Fills the opponent header from the hand-over (as the screen starts),
    /// or hides it.
    void ShowRaidHeader();

    const ArmyData_Battle& PlayerArmyData() const { return _playerArmyData; }
    const ArmyData_Battle& EnemyArmyData() const { return _enemyArmyData; }
    int CharSizeQuantity() const { return _charSizeQuantity; }
    int CharSizeTotal() const { return _charSizeTotal; }
    StageInfo_CardBar* CardBar() const;
    BattlePreview* Battle() const;

    engine::Ref<engine::Button> _troopToolTip;
    engine::Ref<engine::Transform> _troopToolTipPos;
    /// The opponent header: filled for an arena battle with a scouted
    /// defender, hidden for every other battle.
    engine::Ref<RaidRewardHud> _raidRewardHud;
    engine::Ref<Qirv::Tutorial::TriggerButton> _btnPlayerInfo;
    engine::Ref<Qirv::Tutorial::TriggerButton> _btnEnemyInfo;

protected:
    void OnAwake() override;
    void OnAttachController(BaseController* controller) override;
    void OnPostAwake() override;
    void OnStart() override;

    /// Moves the remote's focus to the tab when the row it was on has gone.
    void KeepFocusVisible(Qirv::Tutorial::TriggerButton* tab);
    /// Tells the player to fill the army before it marches, in the place
    /// the screen keeps for that notice: the rectangle tagged so.
    void WarnShortArmy() const;
    static constexpr const char* kShortArmyNotice = "ShortArmyNotice";
    /// The quantity change rule without the notice.
    int ApplyChange(const std::string& charId, int level, int oldAmount, int newAmount);
    /// The same add, two frames later, once the screen's widgets are up.
    engine::Routine Delay_AddPlayer_Char(std::shared_ptr<ArmyData_Server> armyData);
    /// Two frames on, puts the entries on the team's preview one after
    /// another, 0.2 s apart. The list is the layer's own, which outlives it.
    engine::Routine Delay_AddPreviewChars(const std::vector<std::shared_ptr<CharData_Battle>>* charDatas, Team team);
    /// Fills the enemy card row and army from the hand-over; the offensive
    /// screen sorts by sort value first and skips an empty advisor.
    void LoadEnemyFromRecord(bool bySortValue);
    /// Hands both armies to the battle and loads it; with `withTech` false
    /// the record keeps the technology lists it had.
    void HandOver(int limitRound, bool withTech);

    engine::Ref<StageInfo_CardBar> _cardBar;
    engine::Ref<BattlePreview> _battle;
    engine::Ref<StageInfoController> _controller;
    ArmyData_Battle _playerArmyData;
    ArmyData_Battle _enemyArmyData;
    int _charSizeQuantity = 0;
    int _charSizeTotal = 0;
    DataManagement* _dm = nullptr;
    std::shared_ptr<DatabaseManager> _dbMan;
    std::shared_ptr<BattleDataManager> _battleDataMan;
    std::shared_ptr<ResearchManager> _researchManager;
    engine::Ref<HintUI> _hint;
};

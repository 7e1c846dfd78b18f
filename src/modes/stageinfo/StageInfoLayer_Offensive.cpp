/*
 * Runs a pre-battle screen on which the player's army is one of the attack decks. OnStart finds
 * the kind of battle, starts the enemy preview where there is one and collects the decks. A lone
 * deck is taken at once; several leave the choice to the deck selector. Either way a copy of the
 * deck goes to OnPlayerArmySelected, which zeroes its troops, passes it to the base layer and
 * brings up Fight. Fight then goes through the size guard before StartBattle hands the armies
 * over.
 */
#include "modes/stageinfo/StageInfoLayer_Offensive.h"

#include "data/army/GameUtils_Armies.h"
#include "data/battle/BattleDataManager.h"
#include "data/player/Player.h"
#include "engine/core/Fields.h"
#include "modes/army/DeckSelectionUI.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfo_CardBar.h"

namespace {
void SetShown(engine::Component* c, bool on) {
    if (c) c->GetObject()->SetActive(on);
}

// The screen zeroes troop amounts of the army it loads; the deck in the
// player's records must keep its own.
std::shared_ptr<ArmyData_Server> CopyOf(const std::shared_ptr<ArmyData_Server>& army) {
    // The cast picks the constructor that reads an army through IArmyData, not the copy
    // constructor. A null army gives null.
    return army ? std::make_shared<ArmyData_Server>(static_cast<const IArmyData&>(*army)) : nullptr;
}
}  // namespace

void StageInfoLayer_Offensive::Describe(engine::Fields<StageInfoLayer_Offensive>& f) {
    f.Base<StageInfoLayer_Limited>();
    f.Add("_btnSelectArmy", &StageInfoLayer_Offensive::_btnSelectArmy);
    f.Add("_btnLastArmy", &StageInfoLayer_Offensive::_btnLastArmy);
    f.Add("_clanBossContent", &StageInfoLayer_Offensive::_clanBossContent);
    f.Add("_pbBossUI", &StageInfoLayer_Offensive::_pbBossUI);
    f.Add("_deckSelectionUI", &StageInfoLayer_Offensive::_deckSelectionUI);
    f.Action("OnStart_Click", &StageInfoLayer_Offensive::OnStart_Click);
    f.Action("OnRetreatClick", &StageInfoLayer_Offensive::OnRetreatClick);
    f.Action("OnShowEnemyInfoClick", &StageInfoLayer_Offensive::OnShowEnemyInfoClick);
    f.Action("OnShowPlayerArmyClick", &StageInfoLayer_Offensive::OnShowPlayerArmyClick);
    f.Action("OnLastPlayerArmyClick", &StageInfoLayer_Offensive::OnLastPlayerArmyClick);
    f.Action("OnSelectPlayerArmyClick", &StageInfoLayer_Offensive::OnSelectPlayerArmyClick);
}

void StageInfoLayer_Offensive::OnPostAwake() { StageInfoLayer::OnPostAwake(); }

void StageInfoLayer_Offensive::OnStart() {
    StageInfoLayer::OnStart();
    _playerDeckModels.reserve(3);
    // Without a battle manager the type stays at its initial Campaign, so the enemy is still
    // loaded below.
    if (_battleDataMan) _battleType = _battleDataMan->GetBattleType();
    switch (_battleType) {
        case BattleType::Campaign:
        case BattleType::Arena:
        case BattleType::Friendly:
        case BattleType::ClanBoss:
            LoadEnemyArmy();
            // The routine gets a pointer to the list, not a copy, so the list must be filled first
            // and outlive the routine.
            StartRoutine(Delay_AddEnemy_Char(&_enemyArmyData.charDatas));
            break;
        default:
            break;
    }
    if (Player* player = Player::Default()) GameUtils::Fill_DeckModels(*player, _playerDeckModels);
    const size_t decks = _playerDeckModels.size();
    if (decks == 1) OnPlayerArmySelected(CopyOf(_playerDeckModels.front()._armyData));
    // These lines settle the buttons after a possible automatic pick: with no deck all three are
    // hidden, with one deck info and Fight show, with three decks only the select button does.
    SetShown(_btnSelectArmy.Get(), decks > 1);
    SetShown(_btnPlayerInfo.Get(), decks == 1);
    SetShown(_btnFight.Get(), decks == 1);
    NotifyUnitChanged();
}

void StageInfoLayer_Offensive::NotifyUnitChanged() { StageInfoLayer_Limited::NotifyUnitChanged(); }

void StageInfoLayer_Offensive::OnPlayerArmySelected(std::shared_ptr<ArmyData_Server> armyData) {
    // Must precede the base call, so that the base layer loads the army with its troops already at
    // zero. It changes the army passed in, which is why the callers here pass a copy.
    GameUtils::ClearArmyTroopsQuantity(armyData.get());
    StageInfoLayer::OnPlayerArmySelected(armyData);
    if (auto* info = _btnPlayerInfo.Get()) {
        SetShown(info, true);
        if (auto* button = info->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
    SetShown(_btnLastArmy.Get(), false);
    SetShown(_btnSelectArmy.Get(), false);
    SetShown(_btnFight.Get(), true);
    NotifyUnitChanged();
    // The remote's focus may have been on a button that just went.
    if (engine::Button* fight = _btnFight.Get()) KeepFocusVisible(fight->GetComponent<Qirv::Tutorial::TriggerButton>());
}

void StageInfoLayer_Offensive::LoadEnemyArmy() { LoadEnemyFromRecord(true); }

engine::Routine StageInfoLayer_Offensive::Delay_AddEnemy_Char(
    const std::vector<std::shared_ptr<CharData_Battle>>* charDatas) {
    return Delay_AddPreviewChars(charDatas, Team::Enemy);
}

void StageInfoLayer_Offensive::OnDeckSelected(const DeckModel& model) { OnPlayerArmySelected(CopyOf(model._armyData)); }

void StageInfoLayer_Offensive::SetDeckSelectionUI(DeckSelectionUI* ui) {
    _deckSelectionUI = ui;
    // The listener keeps a Ref and resolves it at each pick, so a pick that arrives after the
    // layer is gone does nothing.
    if (ui)
        ui->SetDeckSelectedListener([self = engine::Ref<StageInfoLayer_Offensive>(this)](const DeckModel& model) {
            if (StageInfoLayer_Offensive* layer = self.Get()) layer->OnDeckSelected(model);
        });
}

void StageInfoLayer_Offensive::OnSelectPlayerArmyClick() {
    if (DeckSelectionUI* ui = _deckSelectionUI.Get()) {
        ui->GetObject()->SetActive(true);
        ui->SetArmyDatas(_playerDeckModels);
    }
    // Fight shows as soon as the selector opens, before a deck is picked; the size guard in
    // OnStart_Click decides whether a press starts a battle.
    SetShown(_btnFight.Get(), true);
}

void StageInfoLayer_Offensive::OnLastPlayerArmyClick() {
    // Takes the first deck of the list, whichever was picked before, and again starts from zero
    // troops.
    if (!_playerDeckModels.empty()) OnPlayerArmySelected(CopyOf(_playerDeckModels.front()._armyData));
}

void StageInfoLayer_Offensive::OnShowEnemyInfoClick() {
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->Enemy_ShowCards(true);
}

void StageInfoLayer_Offensive::OnShowPlayerArmyClick() {
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->Player_ShowCards(true);
}

void StageInfoLayer_Offensive::OnStart_Click() {
    if (!PassSizeGuard()) return;
    StartBattle(0);
}

void StageInfoLayer_Offensive::StartBattle(int limitRound) { HandOver(limitRound, _battleType != BattleType::Arena); }

void StageInfoLayer_Offensive::OnRetreatClick() {
    if (StageInfoController* controller = _controller.Get()) controller->BackScene();
}

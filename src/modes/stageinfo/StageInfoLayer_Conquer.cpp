/*
 * Prepares the player's stored attack army and the enemy for a conquest or campaign battle. At the
 * start it raises each filled slot to the level its card has reached, puts the units on the battle
 * army through the base's quantity rule, and then fills the card row and the enemy side. Card
 * swaps come back from the bar through a callback and change the same battle army. Fight works on
 * that army, not on the one loaded at the start: it brings the levels up to date, hands both sides
 * over, and then stores the result as the new attack army.
 */
#include "modes/stageinfo/StageInfoLayer_Conquer.h"

#include <algorithm>

#include "data/army/GameUtils_Armies.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/economy/CardDisplayModel.h"
#include "data/economy/ResearchManager.h"
#include "data/player/Player.h"
#include "economy/cards/CardBattle.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "scenes/widgets/TextDisplays.h"

namespace {
constexpr const char* kAttackArmy = "Army.Attack.1";
constexpr const char* kDefaultAdvisor = "Advisor.None.Vesperin";
constexpr const char* kDefaultGeneral = "General.Inf.Caldor";
// An advisor with this id stands for no advisor; OnStartClick clears it before anything is handed
// over or stored.
constexpr const char* kEmptyAdvisor = "Advisor.None.EmptyAdv";

std::shared_ptr<CharData_Server> MakeSlot(const std::string& id, int level, int quantity) {
    auto slot = std::make_shared<CharData_Server>();
    slot->SetCharId(id);
    slot->SetLevel(level);
    slot->SetQuantity(quantity);
    return slot;
}

// The level the player's card of that character has reached; the stored
// level when the player does not own it. An army keeps the level a card
// had when it was put in, so a card upgraded since would otherwise fight
// at its old level.
int OwnedLevel(const std::string& charId, int storedLevel) {
    // A character without an asset or a card id, or whose card is still locked, keeps the stored
    // level. A troop stored at level 3 whose unlocked card is now at level 5 comes back as 5.
    CharacterAsset* asset = CharacterAsset::LoadCharacter(charId);
    if (!asset || asset->_cardId.empty()) return storedLevel;
    auto model = CardDisplayModel::Create(asset->_cardId);
    return model && model->Unlocked() ? model->level : storedLevel;
}

// Slots that are not filled are left untouched, so the callers can pass all of an army's slots
// without sorting them first.
void RefreshLevel(ICharData* slot) {
    if (IsFilled(slot)) slot->SetLevel(OwnedLevel(slot->CharId(), slot->Level()));
}
}  // namespace

void StageInfoLayer_Conquer::Describe(engine::Fields<StageInfoLayer_Conquer>& f) {
    f.Base<StageInfoLayer>();
    f.Add("_txtPlayerUnit", &StageInfoLayer_Conquer::_txtPlayerUnit);
    f.Add("_btnFight", &StageInfoLayer_Conquer::_btnFight);
    f.Add("_initCharSize", &StageInfoLayer_Conquer::_initCharSize);
    f.Add("FobbidenTroop", &StageInfoLayer_Conquer::_fobbidenTroop);
    f.Action("OnStartClick", &StageInfoLayer_Conquer::OnStartClick);
    f.Action("OnRetreatClick", &StageInfoLayer_Conquer::OnRetreatClick);
}

void StageInfoLayer_Conquer::OnStart() {
    StageInfoLayer::OnStart();
    if (_battleDataMan) _battleType = _battleDataMan->GetBattleType();

    Player* player = Player::Default();
    // With no player or no stored army an empty one takes its place, so the reference taken below
    // always has an object behind it.
    _currentArmyData = player ? player->GetArmySetup(kAttackArmy) : std::make_shared<ArmyData_Server>();
    if (!_currentArmyData) _currentArmyData = std::make_shared<ArmyData_Server>();
    ArmyData_Server& army = *_currentArmyData;

    // The advisor goes through SetAdvisor and not through the unit entries further down. A player
    // who has an advisor but none in this army gets the default one, created at level 1 and then
    // raised to the owned level.
    if (player && player->HasAdvisor()) {
        if (!army.Adv) army.Adv = MakeSlot(kDefaultAdvisor, 1, 1);
        RefreshLevel(army.Adv.get());
        SetAdvisor(Team::Player, army.Adv->CharId(), army.Adv->Level());
    }
    // The default general must be in its slot before the loop below, or it would stay at level 1
    // even when the player's card is higher.
    if (player && player->HasGeneral() && !army.Gen) army.Gen = MakeSlot(kDefaultGeneral, 1, 1);
    for (ICharData* slot : {army.Infantry(), army.Skirmisher(), army.Cavalry(), army.General()}) RefreshLevel(slot);

    // This copy is taken after the defaults and levels are in place, so the entries carry both.
    // The loop walks the copy while ApplyChange alters the layer's own battle army.
    const ArmyData_Battle stored(army);
    for (const auto& entry : stored.charDatas) {
        // The old amount is 0, so the whole quantity counts as the difference: an entry of 3 adds
        // 3 units. ApplyChange gives no notice itself, hence the call after it.
        ApplyChange(entry->_charId, entry->_level, 0, entry->_quantity);
        NotifyUnitChanged();
    }

    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->SetFixedInitSize(_initCharSize);
    LoadPlayerConquerCardBar(_currentArmyData);
    LoadEnemyArmy();
    // The routine gets a pointer to the layer's own list and first reads it two frames later, so
    // the enemy has to be loaded into that list and not into a local one.
    StartRoutine(Delay_Add_Char(&_enemyArmyData.charDatas, Team::Enemy));
    if (engine::Button* fight = _btnFight.Get()) fight->SetInteractable(true);
    // The label shows a size even for an army without troops.
    if (stored.charDatas.empty()) NotifyUnitChanged();
}

void StageInfoLayer_Conquer::LoadPlayerConquerCardBar(const std::shared_ptr<ArmyData_Server>& armyData) {
    StageInfo_CardBar* bar = _cardBar.Get();
    if (!bar) return;
    bar->Player_LoadArmy_Conquer(
        armyData.get(),
        [this](const std::string& oldCharId, int oldAmount, CardBattle* card) {
            OnCardChanged(oldCharId, oldAmount, card);
        },
        _fobbidenTroop);
    bar->Player_ShowCards(true);
}

void StageInfoLayer_Conquer::LoadEnemyArmy() { LoadEnemyFromRecord(false); }

engine::Routine StageInfoLayer_Conquer::Delay_Add_Char(const std::vector<std::shared_ptr<CharData_Battle>>* charDatas,
                                                       Team team) {
    return Delay_AddPreviewChars(charDatas, team);
}

// The base runs first, then the label takes the current size. It shows the bare number, with no
// maximum beside it.
void StageInfoLayer_Conquer::NotifyUnitChanged() {
    StageInfoLayer::NotifyUnitChanged();
    if (TextUIText* label = _txtPlayerUnit.Get()) {
        label->SetText(std::to_string(_charSizeQuantity));
        if (auto* animator = label->GetComponent<engine::Animator>()) animator->SetTrigger("PopOut");
    }
}

void StageInfoLayer_Conquer::OnStartClick() {
    // This comes before the level update and the hand-over, so neither the battle nor the stored
    // army carries the placeholder.
    if (_playerArmyData.advisorData && _playerArmyData.advisorData->_charId == kEmptyAdvisor)
        _playerArmyData.advisorData = nullptr;

    // An owned card fights at the level the player has brought it to.
    for (auto& entry : _playerArmyData.charDatas)
        if (entry) entry->_level = OwnedLevel(entry->_charId, entry->_level);
    if (auto& adv = _playerArmyData.advisorData) adv->_level = OwnedLevel(adv->_charId, adv->_level);

    // Both the hand-over and the save below read the player's battle army, so the placeholder and
    // the levels must be dealt with before this call.
    HandOver(0, true);

    if (Player* player = Player::Default()) {
        // The stored army is built from the battle army, so swapped cards and raised levels are
        // there the next time this screen loads it.
        player->SetArmySetup(kAttackArmy, std::make_shared<ArmyData_Server>(_playerArmyData));
        player->SaveGame();
    }
}

void StageInfoLayer_Conquer::OnRetreatClick() {
    if (StageInfoController* controller = _controller.Get()) controller->BackScene();
}

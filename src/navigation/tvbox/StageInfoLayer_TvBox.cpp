/*
 * Sets up the pre-battle screen and keeps its unit count, limit mark and Fight button in step with
 * the player's army. OnStart runs the base class first, picks the army, loads it into the card
 * bar, then loads the enemy and starts placing its figures. Later card changes come back through
 * the callback given to the bar, and NotifyUnitChanged redraws the controls from the current
 * totals.
 */
#include "navigation/tvbox/StageInfoLayer_TvBox.h"

#include <algorithm>

#include "data/army/GameUtils_Armies.h"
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
// An advisor with this id stands for no advisor: OnStartClick clears it before the hand-over.
constexpr const char* kEmptyAdvisor = "Advisor.None.EmptyAdv";
}  // namespace

void StageInfoLayer_TvBox::Describe(engine::Fields<StageInfoLayer_TvBox>& f) {
    f.Base<StageInfoLayer>().Name("StageInfoLayer_TvBox");
    f.Add("_txtPlayerUnit", &StageInfoLayer_TvBox::_txtPlayerUnit);
    f.Add("_btnFight", &StageInfoLayer_TvBox::_btnFight);
    f.Add("_initCharSize", &StageInfoLayer_TvBox::_initCharSize);
    f.Action("OnStartClick", &StageInfoLayer_TvBox::OnStartClick);
    f.Action("OnRetreatClick", &StageInfoLayer_TvBox::OnRetreatClick);
}

void StageInfoLayer_TvBox::OnStart() {
    StageInfoLayer::OnStart();
    if (_battleDataMan) _battleType = _battleDataMan->GetBattleType();

    _playerDeckModels.clear();
    _playerDeckModels.reserve(3);
    if (Player* player = Player::Default()) GameUtils::Fill_DeckModels(*player, _playerDeckModels);
    // A player without an attack deck that holds anyone fields an empty army.
    _currentArmyData = !_playerDeckModels.empty() && _playerDeckModels.front()._armyData
                           ? _playerDeckModels.front()._armyData
                           : std::make_shared<ArmyData_Server>();

    // The starting size goes in before the army, because troop cards are set up from it: with 4, a
    // character of size 2 starts with 4 / 2 = 2 units.
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->SetFixedInitSize(_initCharSize);
    LoadPlayerConquerCardBar(_currentArmyData);
    LoadEnemyArmy();
    // The routine works through a pointer to this layer's own list, so the enemy is loaded before
    // it starts.
    StartRoutine(Delay_AddEnemy_Char(&_enemyArmyData.charDatas));
    // Without cards no change ever tells the screen: show the empty army now.
    if (_currentArmyData->IsEmpty()) NotifyUnitChanged();
}

void StageInfoLayer_TvBox::LoadPlayerConquerCardBar(const std::shared_ptr<ArmyData_Server>& armyData) {
    StageInfo_CardBar* bar = _cardBar.Get();
    if (!bar) return;
    // The callback holds a Ref and checks it on each call, so a card change that arrives after the
    // layer is gone does nothing.
    engine::Ref<StageInfoLayer_TvBox> self(this);
    bar->Player_LoadArmy_TvBox(armyData.get(), [self](const std::string& oldCharId, int oldAmount, CardBattle* card) {
        if (StageInfoLayer_TvBox* layer = self.Get()) layer->OnCardChanged(oldCharId, oldAmount, card);
    });
    bar->Player_ShowCards(true);
}

void StageInfoLayer_TvBox::LoadEnemyArmy() { LoadEnemyFromRecord(false); }

void StageInfoLayer_TvBox::NotifyUnitChanged() {
    StageInfoLayer::NotifyUnitChanged();
    // Reaching the limit is enough: with a total of 20, the cards are marked at 20 units but not
    // at 19.
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->SetCardOverSize(_charSizeQuantity >= _charSizeTotal);
    if (engine::Button* fight = _btnFight.Get()) fight->SetInteractable(_charSizeQuantity > 0);
    if (TextUIText* label = _txtPlayerUnit.Get()) {
        label->SetText(std::to_string(_charSizeQuantity));
        if (auto* animator = label->GetComponent<engine::Animator>()) animator->SetTrigger("PopOut");
    }
}

void StageInfoLayer_TvBox::OnStartClick() {
    if (_playerArmyData.advisorData && _playerArmyData.advisorData->_charId == kEmptyAdvisor)
        _playerArmyData.advisorData = nullptr;
    // The army fights as it is shown; the player's stored decks stay as they are.
    HandOver(0, true);
}

void StageInfoLayer_TvBox::OnRetreatClick() {
    if (StageInfoController* controller = _controller.Get()) controller->BackScene();
}

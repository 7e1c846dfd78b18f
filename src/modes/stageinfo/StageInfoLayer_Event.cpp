/*
 * Adds an army-size limit to the base layer and builds the training and event screens on it. Each
 * change of the army refreshes the card row, the Fight button and the size label from the same two
 * numbers. The training layer starts by loading its player army and then the enemy, and Fight
 * passes the size guard before both sides are handed over. The event layer keeps that flow and
 * only puts its own battle environment into the record as it awakes.
 */
#include "modes/stageinfo/StageInfoLayer_Event.h"

#include <algorithm>

#include "data/army/GameUtils_Armies.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/economy/ResearchManager.h"
#include "economy/cards/CardBattle.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/localization/RtlMirror.h"
#include "foundation/tutorial/TriggerButton.h"
#include "foundation/utility/StringUtils.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "navigation/RequestFocus.h"
#include "scenes/widgets/TextDisplays.h"

// ---- StageInfoLayer_Limited

void StageInfoLayer_Limited::Describe(engine::Fields<StageInfoLayer_Limited>& f) {
    f.Base<StageInfoLayer>();
    f.Add("_txtPlayerUnit", &StageInfoLayer_Limited::_txtPlayerUnit);
    f.Add("_btnFight", &StageInfoLayer_Limited::_btnFight);
}

void StageInfoLayer_Limited::NotifyUnitChanged() {
    StageInfoLayer::NotifyUnitChanged();
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->SetCardOverSize(_charSizeQuantity >= _charSizeTotal);
    // Fight is open from 1 up to the limit: with a limit of 12, sizes 1 to 12 enable it, while 0
    // and 13 disable it. A short army can thus still press it and gets the notice from
    // PassSizeGuard.
    if (engine::Button* fight = _btnFight.Get())
        fight->SetInteractable(_charSizeQuantity > 0 && _charSizeQuantity <= _charSizeTotal);
    if (TextUIText* label = _txtPlayerUnit.Get()) {
        label->SetText(Qirv::Utility::StringUtils::FormatAmount(_charSizeQuantity, _charSizeTotal));
        if (auto* animator = label->GetComponent<engine::Animator>()) animator->SetTrigger("PopOut");
    }
}

// True means the army fills the limit. On false the notice has already been given, so the caller
// only has to stop.
bool StageInfoLayer_Limited::PassSizeGuard() const {
    if (_charSizeQuantity >= _charSizeTotal) return true;
    WarnShortArmy();
    return false;
}

// Puts the first key focus on the plus button of the troop card at the row's Fight end. Without a
// card bar, a player row or a card with a plus button, nothing is focused.
void StageInfoLayer_Limited::StartKeysBesideFight() {
    StageInfo_CardBar* bar = _cardBar.Get();
    engine::Transform* row = bar ? bar->nodePlayer.Get() : nullptr;
    if (!row) return;
    const auto* mirror = row->GetObject()->GetComponent<Qirv::Localization::RtlMirror>();
    const bool fromRight = mirror && mirror->Mirrored();
    // The row lays its cards out in their order, from the other end in Persian.
    CardBattle* beside = nullptr;
    for (const auto& ref : bar->PlayerTroopCards()) {
        CardBattle* card = ref.Get();
        if (!card || !card->btnPlus) continue;
        const int place = card->GetTransform()->SiblingIndex();
        // The 0 is only a filler for the first card, which is taken through the null check before
        // the two places are compared.
        const int best = beside ? beside->GetTransform()->SiblingIndex() : 0;
        // With cards at places 0, 1 and 2, the normal layout ends on 2 and the mirrored one on 0.
        if (!beside || (fromRight ? place < best : place > best)) beside = card;
    }
    if (!beside) return;
    engine::Object* plus = beside->btnPlus->GetObject();
    // The check keeps a second call from adding the focus request twice.
    if (!plus->GetComponent<DpadInput::RequestFocus>()) plus->AddComponent<DpadInput::RequestFocus>();
}

// ---- StageInfoLayer_Training

void StageInfoLayer_Training::Describe(engine::Fields<StageInfoLayer_Training>& f) {
    f.Base<StageInfoLayer_Limited>();
    f.Add("_preferredMaxPlayerArmySize", &StageInfoLayer_Training::_preferredMaxPlayerArmySize);
    f.Action("OnStartClick", &StageInfoLayer_Training::OnStartClick);
    f.Action("OnCloseClick", &StageInfoLayer_Training::OnCloseClick);
}

// The player's level has no say here; the limit is the value set on the layer.
int StageInfoLayer_Training::OnGetPlayerArmyMaxSize(int) { return _preferredMaxPlayerArmySize; }

void StageInfoLayer_Training::OnStart() {
    StageInfoLayer::OnStart();
    // The army is selected before the key focus is placed, because StartKeysBesideFight searches
    // the troop cards on the bar.
    OnPlayerArmySelected(_playerArmy);
    StartKeysBesideFight();
    LoadEnemyArmy();
    // The routine reads the layer's own enemy list after its delay, so the list is loaded first.
    StartRoutine(Delay_Campaign_AddEnemy_Char(&_enemyArmyData.charDatas));
    // This last call gives Fight, the cards and the label their state before the player has
    // touched an amount.
    NotifyUnitChanged();
}

// False keeps the enemy in the record's order, without sorting by value.
void StageInfoLayer_Training::LoadEnemyArmy() { LoadEnemyFromRecord(false); }

engine::Routine StageInfoLayer_Training::Delay_Campaign_AddEnemy_Char(
    const std::vector<std::shared_ptr<CharData_Battle>>* charDatas) {
    return Delay_AddPreviewChars(charDatas, Team::Enemy);
}

void StageInfoLayer_Training::OnStartClick() {
    // The guard comes before the hand-over, since HandOver already loads the battle.
    if (!PassSizeGuard()) return;
    HandOver(0, true);
}

void StageInfoLayer_Training::OnCloseClick() {
    if (StageInfoController* controller = _controller.Get()) controller->BackScene();
}

// ---- StageInfoLayer_Event

void StageInfoLayer_Event::Describe(engine::Fields<StageInfoLayer_Event>& f) {
    f.Base<StageInfoLayer_Training>();
    f.Add("_battleEnviroment", &StageInfoLayer_Event::_battleEnviroment);
}

void StageInfoLayer_Event::OnAwake() {
    StageInfoLayer::OnAwake();
    if (!_battleDataMan) return;
    // The pointer made below has an empty owner, so it counts no references and never deletes the
    // environment. A layer without an environment passes null, which replaces whatever the record
    // held.
    BattleEnvironment* environment = _battleEnviroment.Get();
    // The record borrows the asset, which the content cache keeps.
    _battleDataMan->SetEnviroment(environment ? std::shared_ptr<BattleEnvironment>(std::shared_ptr<void>(), environment)
                                              : nullptr);
}

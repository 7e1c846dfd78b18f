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

    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->SetFixedInitSize(_initCharSize);
    LoadPlayerConquerCardBar(_currentArmyData);
    LoadEnemyArmy();
    StartRoutine(Delay_AddEnemy_Char(_enemyArmyData.charDatas));
    // Without cards no change ever tells the screen: show the empty army now.
    if (_currentArmyData->IsEmpty()) NotifyUnitChanged();
}

void StageInfoLayer_TvBox::LoadPlayerConquerCardBar(const std::shared_ptr<ArmyData_Server>& armyData) {
    StageInfo_CardBar* bar = _cardBar.Get();
    if (!bar) return;
    engine::Ref<StageInfoLayer_TvBox> self(this);
    bar->Player_LoadArmy_TvBox(armyData.get(), [self](const std::string& oldCharId, int oldAmount, CardBattle* card) {
        if (StageInfoLayer_TvBox* layer = self.Get()) layer->OnCardChanged(oldCharId, oldAmount, card);
    });
    bar->Player_ShowCards(true);
}

void StageInfoLayer_TvBox::LoadEnemyArmy() {
    std::shared_ptr<ArmyData_Battle> source = _battleDataMan ? _battleDataMan->GetArmyData(Team::Enemy) : nullptr;
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->Enemy_LoadArmy(source.get());
    if (!source) return;
    for (const auto& entry : source->charDatas) {
        if (!entry || (entry->_charType != CharType::Troop && entry->_charType != CharType::General)) continue;
        const int quantity = entry->_charType == CharType::General ? 1 : entry->_quantity;
        int added = 0;
        GameUtils::UpdateBattleHero(entry->_charId, entry->_charType, entry->_charClass, entry->_level, quantity,
                                    _enemyArmyData.charDatas, added);
    }
    if (source->advisorData && !source->advisorData->_charId.empty())
        SetAdvisor(Team::Enemy, source->advisorData->_charId, source->advisorData->_level);
    std::stable_sort(_enemyArmyData.charDatas.begin(), _enemyArmyData.charDatas.end(),
                     [](const auto& a, const auto& b) { return int(a->_charClass) < int(b->_charClass); });
}

engine::Routine StageInfoLayer_TvBox::Delay_AddEnemy_Char(std::vector<std::shared_ptr<CharData_Battle>> charDatas) {
    co_await engine::WaitSeconds(2 * engine::Time::deltaTime());
    for (const auto& entry : charDatas) {
        if (BattlePreview* preview = _battle.Get())
            if (ArmyPreview* army = preview->GetArmyByTeam(Team::Enemy))
                if (entry) GameUtils::AddBattlePreviewChar(*entry, *army);
        co_await engine::WaitSeconds(0.2);
    }
}

void StageInfoLayer_TvBox::OnCardChanged(const std::string& oldCharId, int oldAmount, CardBattle* cardBattle) {
    // The old card's units leave first.
    ApplyChange(oldCharId, 0, oldAmount, 0);
    NotifyUnitChanged();

    auto& list = _playerArmyData.charDatas;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->_charId == oldCharId; });
    if (it != list.end()) list.erase(it);

    if (cardBattle && cardBattle->Data()) {
        if (cardBattle->Data()->charType == CharType::Advisor) {
            if (cardBattle->Level() != 0)
                SetAdvisor(Team::Player, cardBattle->CharId(), cardBattle->Level());
            else
                SetAdvisor(Team::Player, "", 0);
            return;
        }
        ApplyChange(cardBattle->CharId(), cardBattle->Level(), 0, cardBattle->TroopCount());
        NotifyUnitChanged();
    }
    NotifyUnitChanged();
}

void StageInfoLayer_TvBox::NotifyUnitChanged() {
    StageInfoLayer::NotifyUnitChanged();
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
    if (_battleDataMan) {
        std::vector<TechData> valid;
        if (_researchManager) GameUtils::Fill_TechData_Valid(_researchManager->Player_GetAllTechData().ToList(), valid);
        _battleDataMan->SetTechData(valid, Team::Player);
        _battleDataMan->SetTechData({}, Team::Enemy);
        _battleDataMan->SetArmyData(_playerArmyData, Team::Player);
        _battleDataMan->SetArmyData(_enemyArmyData, Team::Enemy);
        _battleDataMan->SetLimitRound(0);
    }
    // The army fights as it is shown; the player's stored decks stay as they are.
    if (StageInfoController* controller = _controller.Get()) controller->StartBattle();
}

void StageInfoLayer_TvBox::OnRetreatClick() {
    if (StageInfoController* controller = _controller.Get()) controller->BackScene();
}

engine::Routine StageInfoLayer_TvBox::Delay_AddPlayer_Char(std::shared_ptr<ArmyData_Server> armyData) {
    co_await engine::WaitSeconds(2 * engine::Time::deltaTime());
    Add_Or_Remove_PlayerChar(armyData, true);
}

void StageInfoLayer_TvBox::Add_Or_Remove_PlayerChar(const std::shared_ptr<ArmyData_Server>& armyData, bool isAdd) {
    if (!armyData) return;
    if (const ICharData* adv = armyData->Advisor(); IsFilled(adv)) {
        if (isAdd)
            SetAdvisor(Team::Player, adv->CharId(), adv->Level());
        else
            SetAdvisor(Team::Player, "", 0);
    }
    for (const ICharData* slot :
         {armyData->General(), armyData->Infantry(), armyData->Skirmisher(), armyData->Cavalry()}) {
        if (!IsFilled(slot)) continue;
        // Adding applies the slot's quantity, removing the opposite.
        const int q = isAdd ? slot->Quantity() : -slot->Quantity();
        ApplyChange(slot->CharId(), slot->Level(), 0, q);
        NotifyUnitChanged();
    }
}

#include "modes/stageinfo/StageInfoLayer_Event.h"

#include <algorithm>

#include "data/army/GameUtils_Armies.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/economy/ResearchManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "foundation/ui/Toast.h"
#include "foundation/utility/StringUtils.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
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
    if (engine::Button* fight = _btnFight.Get())
        fight->SetInteractable(_charSizeQuantity > 0 && _charSizeQuantity <= _charSizeTotal);
    if (TextUIText* label = _txtPlayerUnit.Get()) {
        label->SetText(Qirv::Utility::StringUtils::FormatAmount(_charSizeQuantity, _charSizeTotal));
        if (auto* animator = label->GetComponent<engine::Animator>()) animator->SetTrigger("PopOut");
    }
}

bool StageInfoLayer_Limited::PassSizeGuard() const {
    if (_charSizeQuantity >= _charSizeTotal) return true;
    Qirv::Toast::Toast::Warning("defence.max_size_require");
    return false;
}

void StageInfoLayer_Limited::HandOver(int limitRound, bool withTech) {
    if (_battleDataMan) {
        if (withTech) {
            std::vector<TechData> valid;
            if (_researchManager)
                GameUtils::Fill_TechData_Valid(_researchManager->Player_GetAllTechData().ToList(), valid);
            _battleDataMan->SetTechData(valid, Team::Player);
            _battleDataMan->SetTechData({}, Team::Enemy);
        }
        _battleDataMan->SetArmyData(_playerArmyData, Team::Player);
        _battleDataMan->SetArmyData(_enemyArmyData, Team::Enemy);
        _battleDataMan->SetLimitRound(limitRound);
    }
    if (StageInfoController* controller = _controller.Get()) controller->StartBattle();
}

void StageInfoLayer_Limited::LoadEnemyFromRecord(bool bySortValue) {
    std::shared_ptr<ArmyData_Battle> source = _battleDataMan ? _battleDataMan->GetArmyData(Team::Enemy) : nullptr;
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->Enemy_LoadArmy(source.get());
    if (!source) return;
    for (const auto& entry : source->charDatas) {
        if (!entry || entry->_charType == CharType::Advisor) continue;
        const int quantity = entry->_charType == CharType::General ? 1 : entry->_quantity;
        int added = 0;
        GameUtils::UpdateBattleHero(entry->_charId, entry->_charType, entry->_charClass, entry->_level, quantity,
                                    _enemyArmyData.charDatas, added);
    }
    if (const auto& adv = source->advisorData) {
        if (!bySortValue || !adv->_charId.empty()) SetAdvisor(Team::Enemy, adv->_charId, adv->_level);
    }
    auto& list = _enemyArmyData.charDatas;
    if (bySortValue)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            if (a->_sortValue != b->_sortValue) return a->_sortValue < b->_sortValue;
            return int(a->_charClass) < int(b->_charClass);
        });
    else
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return int(a->_charClass) < int(b->_charClass); });
}

engine::Routine StageInfoLayer_Limited::Delay_AddEnemy(const std::vector<std::shared_ptr<CharData_Battle>>* charDatas) {
    co_await engine::WaitSeconds(2 * engine::Time::deltaTime());
    // The list belongs to this layer, which outlives its routines.
    for (size_t i = 0; charDatas && i < charDatas->size(); ++i) {
        if (BattlePreview* preview = _battle.Get())
            if (ArmyPreview* army = preview->GetArmyByTeam(Team::Enemy))
                if (const auto& entry = (*charDatas)[i]) GameUtils::AddBattlePreviewChar(*entry, *army);
        co_await engine::WaitSeconds(0.2);
    }
}

// ---- StageInfoLayer_Training

void StageInfoLayer_Training::Describe(engine::Fields<StageInfoLayer_Training>& f) {
    f.Base<StageInfoLayer_Limited>();
    f.Add("_preferredMaxPlayerArmySize", &StageInfoLayer_Training::_preferredMaxPlayerArmySize);
    f.Action("OnStartClick", &StageInfoLayer_Training::OnStartClick);
    f.Action("OnCloseClick", &StageInfoLayer_Training::OnCloseClick);
}

int StageInfoLayer_Training::OnGetPlayerArmyMaxSize(int) { return _preferredMaxPlayerArmySize; }

void StageInfoLayer_Training::OnStart() {
    StageInfoLayer::OnStart();
    OnPlayerArmySelected(_playerArmy);
    LoadEnemyArmy();
    StartRoutine(Delay_Campaign_AddEnemy_Char(&_enemyArmyData.charDatas));
    NotifyUnitChanged();
}

void StageInfoLayer_Training::LoadEnemyArmy() { LoadEnemyFromRecord(false); }

engine::Routine StageInfoLayer_Training::Delay_Campaign_AddEnemy_Char(
    const std::vector<std::shared_ptr<CharData_Battle>>* charDatas) {
    return Delay_AddEnemy(charDatas);
}

void StageInfoLayer_Training::OnStartClick() {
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
    BattleEnvironment* environment = _battleEnviroment.Get();
    // The record borrows the asset, which the content cache keeps.
    _battleDataMan->SetEnviroment(environment ? std::shared_ptr<BattleEnvironment>(std::shared_ptr<void>(), environment)
                                              : nullptr);
}

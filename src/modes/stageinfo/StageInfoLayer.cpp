/*
 * Keeps the armies of the pre-battle screen in step with the cards and hands them to the battle. A
 * changed card amount goes from OnCardAmountChanged through ApplyChange to AddChar or RemoveChar,
 * which update the unit list and the preview and report a size; _charSizeQuantity sums these
 * sizes, and NotifyUnitChanged shows or hides the hint by that sum. The enemy's list is read from
 * the battle data, where HandOver stores both armies before it starts the battle. The controller
 * must be attached before OnPostAwake, which takes the preview from it; without a preview only the
 * lists change.
 */
#include "modes/stageinfo/StageInfoLayer.h"

#include <algorithm>

#include "battle/formation/NodeManager.h"
#include "data/army/GameUtils_Armies.h"
#include "data/army/GameUtils_Ids.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/economy/CardDisplayModel.h"
#include "data/economy/ResearchManager.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "economy/cards/CardBattle.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/Toast.h"
#include "modes/inbox/RaidRewardHud.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "scenes/widgets/Controls.h"

void StageInfoLayer::Describe(engine::Fields<StageInfoLayer>& f) {
    f.Base<Layer>();
    f.Add("_troopToolTip", &StageInfoLayer::_troopToolTip);
    f.Add("_troopToolTipPos", &StageInfoLayer::_troopToolTipPos);
    f.Add("_raidRewardHud", &StageInfoLayer::_raidRewardHud);
    f.Add("_btnPlayerInfo", &StageInfoLayer::_btnPlayerInfo);
    f.Add("_btnEnemyInfo", &StageInfoLayer::_btnEnemyInfo);
    f.Action("OnShowPlayerCardsClick", &StageInfoLayer::OnShowPlayerCardsClick);
    f.Action("OnShowEnemyCardsClick", &StageInfoLayer::OnShowEnemyCardsClick);
}

void StageInfoLayer::WarnShortArmy() const {
    // Where the screen keeps a place for it, clear of the card row and the
    // buttons along the bottom, where every notice would otherwise stand.
    Qirv::Toast::Toast::Warning("defence.max_size_require", {}, kShortArmyNotice);
}

StageInfo_CardBar* StageInfoLayer::CardBar() const { return _cardBar.Get(); }
BattlePreview* StageInfoLayer::Battle() const { return _battle.Get(); }

// Without DataManagement the managers stay unset, which is why the methods below test them before
// use.
void StageInfoLayer::OnAwake() {
    _dm = DataManagement::Instance();
    if (!_dm) return;
    _dbMan = _dm->GetDatabaseManager();
    _battleDataMan = _dm->GetBattleDataManager();
    _researchManager = _dm->GetResearchManager();
}

// A controller of another type throws at once, while null simply detaches the layer.
void StageInfoLayer::OnAttachController(BaseController* controller) {
    if (!controller) {
        _controller = nullptr;
        return;
    }
    auto* own = dynamic_cast<StageInfoController*>(controller);
    if (!own) throw std::logic_error("a stage-info layer needs the stage-info controller");
    _controller = own;
}

void StageInfoLayer::OnPostAwake() {
    if (StageInfoController* c = _controller.Get()) _battle = c->Battle();
}

void StageInfoLayer::OnStart() {
    // The preview shares the battle's grid, which still holds the last battle.
    Formation::NodeManager::Instance().Clear();

    Player* player = Player::Default();
    // Without a player or a profile the level counts as 1.
    _charSizeTotal = OnGetPlayerArmyMaxSize(player && player->Profile() ? player->Profile()->Level() : 1);

    // The click is wired only when the scene has both the button and the place for the tooltip.
    // The place is read at the click, so it is right even if the layout has moved since.
    if (_troopToolTip && _troopToolTipPos) {
        _troopToolTip->onClick.AddListener(this, [this] {
            if (Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default())
                if (engine::Transform* at = _troopToolTipPos.Get())
                    canvas->ShowResourceInfo(at->Position(), "info.troopsize");
        });
    }

    // The hint exists only when the battle data names one; otherwise _hint stays empty and
    // NotifyUnitChanged does nothing.
    if (_battleDataMan && _battleDataMan->HintRef()) {
        if (engine::Object* made = engine::Instantiate(_battleDataMan->HintRef(), GetObject()))
            _hint = made->GetComponent<HintUI>();
    }

    ShowRaidHeader();

    if (auto* b = _btnPlayerInfo.Get()) b->OnButtonClicked.AddListener(this, [this] { OnShowPlayerCardsClick(); });
    if (auto* b = _btnEnemyInfo.Get()) b->OnButtonClicked.AddListener(this, [this] { OnShowEnemyCardsClick(); });
}

// Only an arena battle with a known defender fills the header; in any other case it is hidden, not
// left standing unfilled.
void StageInfoLayer::ShowRaidHeader() {
    RaidRewardHud* header = _raidRewardHud.Get();
    if (!header) return;
    const ScoutData* defender = _battleDataMan ? _battleDataMan->DefenderData().get() : nullptr;
    if (defender && _battleDataMan->GetBattleType() == BattleType::Arena)
        header->UpdateUI(*defender);
    else
        header->GetObject()->SetActive(false);
}

void StageInfoLayer::NotifyUnitChanged() {
    if (HintUI* hint = _hint.Get()) {
        // A general has size 0, so an army of a general alone still shows the hint.
        if (_charSizeQuantity <= 0)
            hint->Show();
        else
            hint->Hide();
    }
}

// Sets up a chosen army with its troops at zero: the old units are dropped, the card bar is
// filled, and each troop slot is added once and taken away once. The sizes reported on the way
// land in local variables and are thrown away, so _charSizeQuantity is not touched.
void StageInfoLayer::OnPlayerArmySelected(std::shared_ptr<ArmyData_Server> armyData) {
    GameUtils::ClearArmyTroopsQuantity(armyData.get());
    _playerArmyData.advisorData = nullptr;
    _playerArmyData.charDatas.clear();
    LoadPlayerCardBar(armyData);
    // The card bar has already been called with the null army; only the slots below need a real
    // one.
    if (!armyData) return;
    int q = 0, size = 0;
    for (const ICharData* slot : {armyData->Infantry(), armyData->Skirmisher(), armyData->Cavalry()}) {
        if (!IsFilled(slot)) continue;
        AddChar(Team::Player, slot->CharId(), slot->Level(), 1, q, size);
        RemoveChar(Team::Player, slot->CharId(), slot->Level(), 1, q, size);
    }
    // Unlike the troops, the general is added and stays.
    if (const ICharData* gen = armyData->General(); IsFilled(gen)) {
        AddChar(Team::Player, gen->CharId(), gen->Level(), 1, q, size);
        NotifyUnitChanged();
    }
    if (const ICharData* adv = armyData->Advisor(); IsFilled(adv))
        SetAdvisor(Team::Player, adv->CharId(), adv->Level());
}

// The level plays no part: the limit is 12 at every level.
int StageInfoLayer::OnGetPlayerArmyMaxSize(int) { return 12; }

void StageInfoLayer::LoadPlayerCardBar(const std::shared_ptr<ArmyData_Server>& armyData) {
    StageInfo_CardBar* bar = _cardBar.Get();
    if (!bar) return;
    // The callback holds a bare pointer to this layer, so the bar must not call it once the layer
    // is gone.
    bar->Player_LoadArmy(armyData.get(), [this](CardBattle* card, int oldAmount, int newAmount) {
        OnCardAmountChanged(card, oldAmount, newAmount);
    });
    bar->Player_ShowCards(true);
}

// Adds one unit and takes it away again, as OnPlayerArmySelected does for a troop slot, and drops
// the reported sizes.
void StageInfoLayer::InitData_Troop(Team team, const std::string& charId, int level) {
    int q = 0, size = 0;
    AddChar(team, charId, level, 1, q, size);
    RemoveChar(team, charId, level, 1, q, size);
}

// The reported size is dropped without loss, since SizeOf gives 0 for a general.
void StageInfoLayer::SetGeneral(Team team, const std::string& charId, int level) {
    int q = 0, size = 0;
    AddChar(team, charId, level, 1, q, size);
    NotifyUnitChanged();
}

// The advisor is kept apart from charDatas: it gets no figure here and adds nothing to the army's
// size. A new one replaces the old, and an empty id removes it.
void StageInfoLayer::SetAdvisor(Team team, const std::string& charId, int level) {
    ArmyData_Battle& army = team == Team::Enemy ? _enemyArmyData : _playerArmyData;
    if (charId.empty()) {
        army.advisorData = nullptr;
        return;
    }
    auto entry = std::make_shared<CharData_Battle>(charId, level, 1);
    entry->_sortValue = CharData_Battle::SORT_VALUE_ADVISOR;
    army.advisorData = std::move(entry);
}

void StageInfoLayer::SetCardBar(StageInfo_CardBar* cardBar) { _cardBar = cardBar; }

// Going from 3 to 5 adds 2 units, from 5 to 3 removes 2, and equal amounts change nothing.
int StageInfoLayer::ApplyChange(const std::string& charId, int level, int oldAmount, int newAmount) {
    const int d = newAmount - oldAmount;
    int q = 0, size = 0;
    if (d > 0)
        AddChar(Team::Player, charId, level, d, q, size);
    else if (d < 0)
        RemoveChar(Team::Player, charId, level, -d, q, size);
    // One sum serves both directions, so a removal has to report a negative size for the total to
    // fall.
    _charSizeQuantity += size;
    return size;
}

void StageInfoLayer::ChangePlayerChar(const std::string& charId, int level, int oldAmount, int newAmount) {
    ApplyChange(charId, level, oldAmount, newAmount);
    NotifyUnitChanged();
}

namespace {
struct CharInfo {
    CharacterAsset* asset = nullptr;
    CharType type = CharType::Troop;
    CharClass charClass = CharClass::None;
    int groupId = 3;
};

// Type and class come from the id and not from the asset, and the group follows from the class, so
// a missing asset does not stop them from being read.
CharInfo ReadChar(const std::string& charId) {
    CharInfo info;
    info.asset = CharacterAsset::LoadCharacter(charId);
    std::string name;
    GameUtils::ParseCharId(charId, info.type, info.charClass, name);
    info.groupId = GameUtils::GetGroupId(info.charClass);
    return info;
}

// Three units of size 2 take 6, a unit without character data counts as 1, and a general takes
// nothing. A negative quantity gives a negative size.
int SizeOf(const CharInfo& info, int quantity) {
    if (info.type == CharType::General) return 0;
    return quantity * (info.asset ? int(info.asset->_charSize) : 1);
}
}  // namespace

void StageInfoLayer::AddChar(Team team, const std::string& charId, int level, int preferredQuantity, int& addedQuantity,
                             int& addedCharSize) {
    // Cleared first, so that the early return below reports nothing added.
    addedQuantity = 0;
    addedCharSize = 0;
    const CharInfo info = ReadChar(charId);
    if (!info.asset) {
        // Without its data a character has neither a size nor a figure.
        engine::log::Warn("stageinfo", "no character data for '{}'", charId);
        return;
    }
    // The reported size is worked out from the addedQuantity set here, while the preview is given
    // preferredQuantity as asked: the size follows the list, not the figures.
    GameUtils::UpdateBattleHero(charId, info.type, info.charClass, level, preferredQuantity, _playerArmyData.charDatas,
                                addedQuantity);
    if (BattlePreview* preview = _battle.Get())
        if (ArmyPreview* army = preview->GetArmyByTeam(team))
            army->AddChar(info.groupId, preferredQuantity, int(info.asset->_formUnit), charId, info.asset);
    addedCharSize = SizeOf(info, addedQuantity);
}

// Runs the same update as AddChar with the amount negated: taking away 2 passes -2. Missing
// character data does not stop it, since neither the list nor the preview is handed the asset
// here.
void StageInfoLayer::RemoveChar(Team team, const std::string& charId, int level, int amount, int& addedQuantity,
                                int& addedCharSize) {
    addedQuantity = 0;
    addedCharSize = 0;
    const CharInfo info = ReadChar(charId);
    GameUtils::UpdateBattleHero(charId, info.type, info.charClass, level, -amount, _playerArmyData.charDatas,
                                addedQuantity);
    if (BattlePreview* preview = _battle.Get())
        if (ArmyPreview* army = preview->GetArmyByTeam(team)) army->RemoveChar(info.groupId, amount, charId);
    addedCharSize = SizeOf(info, addedQuantity);
}

// Touches only the figures; the unit list and _charSizeQuantity stay as they are.
void StageInfoLayer::RemoveBattleChar(Team team, int groupId, int amount, const std::string& typeId) {
    if (BattlePreview* preview = _battle.Get())
        if (ArmyPreview* army = preview->GetArmyByTeam(team)) army->RemoveChar(groupId, amount, typeId);
}

void StageInfoLayer::OnCardAmountChanged(CardBattle* card, int oldAmount, int newAmount) {
    if (!card) return;
    ChangePlayerChar(card->CharId(), card->Level(), oldAmount, newAmount);
}

void StageInfoLayer::OnShowEnemyCardsClick() {
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->Enemy_ShowCards(true);
    // Has to follow the switch of rows, because it asks whether the focused item is still visible.
    KeepFocusVisible(_btnEnemyInfo.Get());
}

void StageInfoLayer::OnShowPlayerCardsClick() {
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->Player_ShowCards(true);
    KeepFocusVisible(_btnPlayerInfo.Get());
}

void StageInfoLayer::KeepFocusVisible(Qirv::Tutorial::TriggerButton* tab) {
    // The row that was hidden may have held the remote's focus; it moves to
    // the tab that was pressed. A scene without a focus manager has none to move.
    DpadInput::DpadManager* manager = DpadInput::DpadManager::Instance();
    DpadInput::DpadLayer* root = manager ? manager->RootLayer() : nullptr;
    auto* item = tab ? tab->GetObject()->GetComponent<DpadInput::DpadItem>() : nullptr;
    if (!root || !item) return;
    DpadInput::DpadItem* current = root->CurrentItem();
    // An item that is still visible keeps the focus; a hidden one, or none at all, gives way to
    // the tab.
    if (current && current->GetObject()->ActiveInHierarchy()) return;
    root->FocusItem(item);
}

// The army is taken by value, so the routine keeps it alive over the wait, which lasts twice the
// current frame time: 0.04 seconds at 0.02 a frame.
engine::Routine StageInfoLayer::Delay_AddPlayer_Char(std::shared_ptr<ArmyData_Server> armyData) {
    co_await engine::WaitSeconds(2 * engine::Time::deltaTime());
    Add_Or_Remove_PlayerChar(armyData, true);
}

// Adding goes from 0 to the slot's quantity and removing from that quantity to 0, so a removal
// matches the earlier addition only if the quantities in armyData have not changed in between.
void StageInfoLayer::Add_Or_Remove_PlayerChar(const std::shared_ptr<ArmyData_Server>& armyData, bool isAdd) {
    if (!armyData) return;
    if (const ICharData* adv = armyData->Advisor(); IsFilled(adv))
        SetAdvisor(Team::Player, isAdd ? adv->CharId() : "", adv->Level());
    for (const ICharData* slot :
         {armyData->General(), armyData->Infantry(), armyData->Skirmisher(), armyData->Cavalry()}) {
        if (!IsFilled(slot)) continue;
        if (isAdd)
            ApplyChange(slot->CharId(), slot->Level(), 0, slot->Quantity());
        else
            ApplyChange(slot->CharId(), slot->Level(), slot->Quantity(), 0);
        NotifyUnitChanged();
    }
}

// Enters the recorded enemy units into _enemyArmyData and sorts them; it places no figures.
void StageInfoLayer::LoadEnemyFromRecord(bool bySortValue) {
    std::shared_ptr<ArmyData_Battle> source = _battleDataMan ? _battleDataMan->GetArmyData(Team::Enemy) : nullptr;
    // Called before the null test, so the bar has to cope with a missing record.
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->Enemy_LoadArmy(source.get());
    if (!source) return;
    for (const auto& entry : source->charDatas) {
        // The advisor is taken from advisorData further down, not from this list.
        if (!entry || entry->_charType == CharType::Advisor) continue;
        // A general counts once whatever the record says: one stored with quantity 0 or 3 is
        // entered as 1.
        const int quantity = entry->_charType == CharType::General ? 1 : entry->_quantity;
        int added = 0;
        GameUtils::UpdateBattleHero(entry->_charId, entry->_charType, entry->_charClass, entry->_level, quantity,
                                    _enemyArmyData.charDatas, added);
    }
    if (const auto& adv = source->advisorData) {
        // An empty advisor id clears the enemy's advisor when sorting by class alone, but leaves
        // it as it was when sorting by _sortValue.
        if (!bySortValue || !adv->_charId.empty()) SetAdvisor(Team::Enemy, adv->_charId, adv->_level);
    }
    auto& list = _enemyArmyData.charDatas;
    if (bySortValue)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            // As (sort value, class), the entries (2, 1), (1, 3), (1, 2) end up as (1, 2), (1, 3),
            // (2, 1). Full ties keep their order, because the sort is stable.
            if (a->_sortValue != b->_sortValue) return a->_sortValue < b->_sortValue;
            return int(a->_charClass) < int(b->_charClass);
        });
    else
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return int(a->_charClass) < int(b->_charClass); });
}

// The list is a bare pointer that is read again after each wait, so it must outlive the routine.
// Its size is tested on every pass, so units appended meanwhile get their turn too.
engine::Routine StageInfoLayer::Delay_AddPreviewChars(const std::vector<std::shared_ptr<CharData_Battle>>* charDatas,
                                                      Team team) {
    co_await engine::WaitSeconds(2 * engine::Time::deltaTime());
    for (size_t i = 0; charDatas && i < charDatas->size(); ++i) {
        if (BattlePreview* preview = _battle.Get())
            if (ArmyPreview* army = preview->GetArmyByTeam(team))
                if (const auto& entry = (*charDatas)[i]) GameUtils::AddBattlePreviewChar(*entry, *army);
        // An empty entry costs the same pause, so 5 entries take 1 second on top of the first
        // wait.
        co_await engine::WaitSeconds(0.2);
    }
}

void StageInfoLayer::OnCardChanged(const std::string& oldCharId, int oldAmount, CardBattle* cardBattle) {
    // The old card's units leave first.
    ApplyChange(oldCharId, 0, oldAmount, 0);
    NotifyUnitChanged();

    auto& list = _playerArmyData.charDatas;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->_charId == oldCharId; });
    // The entry goes altogether, even when oldAmount was 0 and ApplyChange had nothing to do.
    if (it != list.end()) list.erase(it);

    if (cardBattle && cardBattle->Data()) {
        CardDisplayModel* data = cardBattle->Data();
        // An advisor goes to its own slot, and level 0 empties that slot. The army's size does not
        // change, so the hint set above still holds and the method can end here.
        if (data->charType == CharType::Advisor) {
            if (cardBattle->Level() != 0)
                SetAdvisor(Team::Player, cardBattle->CharId(), cardBattle->Level());
            else
                SetAdvisor(Team::Player, "", 0);
            return;
        }
        ApplyChange(cardBattle->CharId(), data->level, 0, cardBattle->TroopCount());
        NotifyUnitChanged();
    }
    NotifyUnitChanged();
}

// Everything is stored before StartBattle, since that call leaves this scene.
void StageInfoLayer::HandOver(int limitRound, bool withTech) {
    if (_battleDataMan) {
        // Without withTech the stored techs stay as they were. With it the enemy's list is
        // emptied, and the player's is empty too if there is no research manager.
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

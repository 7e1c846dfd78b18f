/*
 * Holds the king challenge's stage assets, the catalogue that finds them and the two counter bars.
 * The container asset lists the stages; on first use KingChallengeManager indexes them by StageID,
 * and GetStageList picks a resource's levels out of that index. The Restore and Reset helpers work
 * apart from this, on the editable form of an army.
 */
#include "modes/conquest/KingChallenge.h"

#include <fmt/format.h>

#include "data/assets/StageData_Editor.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "scenes/Popup_Confirm.h"

// ---- one challenge stage

void KingChallengeStageAsset::Describe(engine::Fields<KingChallengeStageAsset>& f) {
    f.Base<engine::Asset>().Name("KingChallengeStageAsset");
    f.Add("EnemyArmy", &KingChallengeStageAsset::EnemyArmy);
    f.Add("TroopCount", &KingChallengeStageAsset::TroopCount);
    f.Add("FobiddenTroop", &KingChallengeStageAsset::FobiddenTroop);
    f.Add("StageID", &KingChallengeStageAsset::StageID);
    f.Add("ComingSoon", &KingChallengeStageAsset::ComingSoon);
    f.Add("Reward", &KingChallengeStageAsset::Reward);
    // The field is registered as "EnvironmentId" although the member is called _environmentId.
    f.Add("EnvironmentId", &KingChallengeStageAsset::_environmentId);
}

const ChoiceList& KingChallengeStageAsset::ExclusiveTroops() {
    // Static, so the returned reference stays valid after the call and the list is built once.
    static const ChoiceList list{
        {"Infantry", "inf"}, {"Skirmisher", "skr"}, {"Cavalry", "cav"}, {"General", "gen"}, {"Advisor", "adv"}};
    return list;
}

const ChoiceList& KingChallengeStageAsset::EnvironmentsMap() { return BattleEnvironment::EnvironmentsMap(); }

void KingChallengeStageAsset::RestoreChar(const CharData_Battle& charBattle, CharData_Editor& charEditor) {
    charEditor.Id = charBattle._charId;
    charEditor.Lvl = charBattle._level;
    charEditor.Qty = charBattle._quantity;
    // Called last, so it sees the new id, level and quantity.
    charEditor.UpdateTotal();
}

// Spreads a battle army over the editor's five slots: troops by class, the general by type, the
// advisor from its own member. Slots without a matching entry keep what they held, and troops of
// another class are passed over. With two infantry entries of 10 and then 20, the slot ends with
// 20, because the later one overwrites the first.
void KingChallengeStageAsset::RestoreArmy(const ArmyData_Battle& armyBattle, ArmyData_Editor& armyEditor) {
    for (const auto& entry : armyBattle.charDatas) {
        if (!entry) continue;
        if (entry->_charType == CharType::Troop) {
            switch (entry->_charClass) {
                case CharClass::Inf:
                    RestoreChar(*entry, armyEditor.Inf);
                    break;
                case CharClass::Skr:
                    RestoreChar(*entry, armyEditor.Skr);
                    break;
                case CharClass::Cav:
                    RestoreChar(*entry, armyEditor.Cav);
                    break;
                default:
                    break;
            }
        } else if (entry->_charType == CharType::General) {
            RestoreChar(*entry, armyEditor.Gen);
        }
    }
    if (armyBattle.advisorData) RestoreChar(*armyBattle.advisorData, armyEditor.Adv);
}

void KingChallengeStageAsset::ResetCharEditor(CharData_Editor& charEditor) {
    charEditor.Id = "";
    // An empty slot starts at level 1, with the quantity alone at 0.
    charEditor.Lvl = 1;
    charEditor.Qty = 0;
}

void KingChallengeStageAsset::ResetArmyEditor(ArmyData_Editor& armyEditor) {
    // Loops over pointers because a braced list of the slots themselves would hold copies, and the
    // reset would not reach the army.
    for (CharData_Editor* slot : {&armyEditor.Inf, &armyEditor.Skr, &armyEditor.Cav, &armyEditor.Gen, &armyEditor.Adv})
        ResetCharEditor(*slot);
}

// ---- the catalogue

void KingChallenge_Container::Describe(engine::Fields<KingChallenge_Container>& f) {
    f.Base<engine::Asset>().Name("KingChallenge_Container");
    f.Add("kingChallengeStageAssets", &KingChallenge_Container::kingChallengeStageAssets);
}

std::map<std::string, KingChallengeStageAsset*> KingChallenge_Container::GetDataObject() const {
    std::map<std::string, KingChallengeStageAsset*> byName;
    for (const auto& ref : kingChallengeStageAssets)
        if (KingChallengeStageAsset* stage = ref.Get()) {
            // An asset's object name is its file's name, without the folders.
            const std::string& name = stage->AssetName();
            // For "a/b/Stage_1" the key is "Stage_1". Without a slash find_last_of gives npos, and
            // npos + 1 wraps to 0, so the whole name is kept. Of two stages with the same file
            // name the later one stays.
            byName[name.substr(name.find_last_of('/') + 1)] = stage;
        }
    return byName;
}

namespace {
// Instance and Reset share this one pointer, which is why it sits in a function of its own; it is
// created on the first call.
std::unique_ptr<KingChallengeManager>& TheManager() {
    static std::unique_ptr<KingChallengeManager> manager;
    return manager;
}
}  // namespace

KingChallengeManager& KingChallengeManager::Instance() {
    std::unique_ptr<KingChallengeManager>& manager = TheManager();
    if (!manager) {
        // The manager is stored before the container is loaded, so a failed load leaves an empty
        // StageDict that stays until Reset; later calls do not try again. Unset references are
        // skipped, and a repeated StageID keeps the last stage.
        manager = std::make_unique<KingChallengeManager>();
        if (auto container = engine::Resources::Load<KingChallenge_Container>("KingChallenge_Container"))
            for (const auto& ref : container->kingChallengeStageAssets)
                if (KingChallengeStageAsset* stage = ref.Get()) manager->StageDict[stage->StageID] = stage;
    }
    return *manager;
}

// The next Instance() builds a new manager and reads the container again. References taken from
// Instance() earlier must not be used after this.
void KingChallengeManager::Reset() { TheManager().reset(); }

std::vector<KingChallengeStageAsset*> KingChallengeManager::GetStageList(const std::string& resource,
                                                                         int maxLevel) const {
    // Counting n upward gives the levels in numeric order, where sorted text keys would put 10
    // before 2. Gaps are skipped: for "Gold" and a maxLevel of 3, with just "Challenge.Gold.1" and
    // "Challenge.Gold.3" present, the list has two entries, so an index is not a level. A maxLevel
    // below 1 gives an empty list.
    std::vector<KingChallengeStageAsset*> list;
    for (int n = 1; n <= maxLevel; ++n)
        if (auto it = StageDict.find(fmt::format("Challenge.{}.{}", resource, n)); it != StageDict.end())
            list.push_back(it->second);
    return list;
}

// ---- the counters

void ChallengeTokenBar::Describe(engine::Fields<ChallengeTokenBar>& f) {
    f.Base<TimeCurrencyBar>().Name("ChallengeTokenBar");
    f.Add("_costToken", &ChallengeTokenBar::_costToken);
    f.Add("_tokenperSale", &ChallengeTokenBar::_tokenperSale);
    f.Action("BuySweep", &ChallengeTokenBar::BuySweep);
}

// The amount goes first and the cost second. The answer callback is empty, so confirming changes
// nothing here.
void ChallengeTokenBar::BuySweep() {
    // The offer is shown, but the game has no purchase behind it.
    Popup_Confirm::ShowWithMissingChallengeToken(_tokenperSale, _costToken, [](PopupResult) {});
}

void SweepTicketBar::Describe(engine::Fields<SweepTicketBar>& f) {
    f.Base<TimeCurrencyBar>().Name("SweepTicketBar");
    f.Add("_costSweepTicket", &SweepTicketBar::_costSweepTicket);
    f.Add("_sweepTickerperSale", &SweepTicketBar::_sweepTickerperSale);
    // The action has the same name as on ChallengeTokenBar but is bound to this class's own
    // method.
    f.Action("BuySweep", &SweepTicketBar::BuySweep);
}

/*
 * Turns army records, character ids and player progress into the lists and numbers that screens
 * and battles work with. Battle entries come from army slots through Fill_BattleHeroDatas or one
 * change at a time through UpdateBattleHero, and both paths use the same stable sort, so the list
 * has a single order. Character ids carry the type and class that pick slots, groups and casualty
 * fields, while sizes and card ids come from the character's asset. The GetPlayer lookups reach
 * the player's research through the data root.
 */
#include "data/army/GameUtils_Armies.h"

#include <algorithm>

#include "data/assets/CharacterAsset.h"
#include "data/economy/ResearchManager.h"
#include "data/player/Saturating.h"
#include "data/root/DataManagement.h"

namespace GameUtils {
namespace {

int SortValueOf(CharType type) {
    switch (type) {
        case CharType::Advisor:
            return CharData_Battle::SORT_VALUE_ADVISOR;
        case CharType::General:
            return CharData_Battle::SORT_VALUE_GENERAL;
        default:
            return CharData_Battle::SORT_VALUE_TROOP;
    }
}

// The sort must be stable: the three troop classes share one sort value, and could otherwise
// change places from one insertion to the next. A null entry counts as 0 instead of being
// dereferenced.
void SortBySortValue(BattleList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return (a ? a->_sortValue : 0) < (b ? b->_sortValue : 0); });
}

}  // namespace

// A quantity of 0 changes nothing, and a character already listed keeps its stored level, class
// and type whatever is passed in.
void UpdateBattleHero(const std::string& charId, CharType charType, CharClass charClass, int level,
                      int preferredQuantity, BattleList& list, int& addedQuantity) {
    addedQuantity = 0;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->_charId == charId; });
    if (preferredQuantity > 0) {
        if (found != list.end()) {
            (*found)->_quantity = SaturatingAdd((*found)->_quantity, preferredQuantity);
        } else {
            auto entry = std::make_shared<CharData_Battle>();
            entry->_charId = charId;
            entry->_charType = charType;
            entry->_charClass = charClass;
            entry->_quantity = preferredQuantity;
            entry->_level = level;
            entry->_sortValue = SortValueOf(charType);
            list.push_back(entry);
            SortBySortValue(list);
        }
        addedQuantity = preferredQuantity;
    } else if (preferredQuantity < 0 && found != list.end()) {
        int old = (*found)->_quantity;
        int left = SaturatingAdd(old, preferredQuantity);
        (*found)->_quantity = std::max(left, 0);
        // Reports the change made, not the one asked for: with 5 listed, -8 gives left = -3,
        // stores 0 and reports -5, while -3 stores 2 and reports -3.
        addedQuantity = left <= 0 ? -old : preferredQuantity;
    }
}

// Since the sort is stable, the troops stay in the order infantry, skirmishers, cavalry while the
// general and advisor, appended last, move ahead of them. Nothing is cleared or merged, so filling
// the same list twice doubles its entries.
void Fill_BattleHeroDatas(DatabaseManager*, const IArmyData& army, BattleList& list) {
    for (const ICharData* slot : {army.Infantry(), army.Skirmisher(), army.Cavalry(), army.General(), army.Advisor()})
        Fill_BattleHeroData(slot, list);
}

void Fill_BattleHeroData(const ICharData* slot, BattleList& list) {
    if (!IsFilled(slot)) return;
    std::string id = slot->CharId();
    CharType type = GetCharType(id);
    CharacterAsset* asset = CharacterAsset::LoadCharacter(id);
    auto entry = std::make_shared<CharData_Battle>();
    entry->_charId = id;
    entry->_formUnit = asset ? int(asset->_formUnit) : 0;
    entry->_level = slot->Level();
    entry->_quantity = type == CharType::Troop ? slot->Quantity() : 1;
    entry->_sortValue = SortValueOf(type);
    list.push_back(entry);
    SortBySortValue(list);
}

void AddBattlePreviewChar(const BattleList& list, IArmyPreview& preview) {
    for (const auto& entry : list)
        if (entry) AddBattlePreviewChar(*entry, preview);
}

// The class in the id picks the group, so a general such as General.Inf.Caldor stands in group 1
// with the infantry. An advisor id reads as CharClass::None and leaves through the default branch.
void AddBattlePreviewChar(const CharData_Battle& entry, IArmyPreview& preview) {
    CharacterAsset* asset = CharacterAsset::LoadCharacter(entry._charId);
    if (!asset) return;
    CharClass charClass = CharClass::None;
    ParseCharId(entry._charId, charClass);
    int group;
    switch (charClass) {
        case CharClass::Cav:
            group = 3;
            break;
        case CharClass::Skr:
            group = 2;
            break;
        case CharClass::Inf:
            group = 1;
            break;
        default:
            return;
    }
    preview.AddChar(group, entry._quantity, int(asset->_formUnit), entry._charId, asset);
}

// The division rounds down, so a size of 100 at 30 per character buys 3 and leaves 10 unused. A
// character size of 0 has to return early because it would divide by zero.
int CalcCharAmount(int totalSize, const std::string& charId) {
    CharacterAsset* asset = CharacterAsset::LoadCharacter(charId);
    if (!asset || int(asset->_charSize) == 0) return 0;
    return totalSize / int(asset->_charSize);
}

// Adds quantity times character size over the troops: 10 infantry of size 2 and 5 cavalry of size
// 4 make 40. A slot whose asset cannot be loaded adds nothing.
int CalcArmySize(const ArmyData_Server& army) {
    int size = 0;
    for (const CharData_Server* slot : {army.Inf.get(), army.Skr.get(), army.Cav.get()}) {
        if (!IsFilled(slot)) continue;
        CharacterAsset* asset = CharacterAsset::LoadCharacter(slot->Id);
        if (!asset) continue;
        size = SaturatingAdd(size, int(int64_t(slot->Qty) * int(asset->_charSize)));
    }
    return size;
}

void ClearArmyTroopsQuantity(ArmyData_Server* army) {
    if (!army) return;
    for (CharData_Server* slot : {army->Inf.get(), army->Skr.get(), army->Cav.get()})
        if (IsFilled(slot)) slot->Qty = 0;
}

// The result has six entries, with "" holding the place of an unfilled slot, so positions stay
// fixed: infantry, skirmisher, cavalry, general, advisor, then the closing "".
std::vector<std::string> GetCardDeck(const ArmyData_Server* army) {
    // Holds the fetched army for the whole call, since `army` below is only a raw pointer into it.
    std::shared_ptr<ArmyData_Server> own;
    if (!army) {
        own = Player::GetData<ArmyData_Server>("Army.Attack.1");
        army = own.get();
    }
    std::vector<std::string> ids;
    for (const CharData_Server* slot :
         {army ? army->Inf.get() : nullptr, army ? army->Skr.get() : nullptr, army ? army->Cav.get() : nullptr,
          army ? army->Gen.get() : nullptr, army ? army->Adv.get() : nullptr})
        ids.push_back(GetCardIdFromCharacter(slot));
    ids.push_back("");
    return ids;
}

std::string GetCardIdFromCharacter(const ICharData* slot) {
    if (!IsFilled(slot)) return "";
    CharacterAsset* asset = CharacterAsset::LoadCharacter(slot->CharId());
    return asset ? asset->_cardId : "";
}

std::string GetCardUpgradeId(CardRarity rarity, int level) {
    return "Card." + RarityName(rarity) + "." + std::to_string(level);
}

void Fill_CasualtiesData(const std::string& charId, int totalUnit, IArmyData& army) {
    // ParseCharId reads this value too: an unknown type word keeps it, so such an id is handled as
    // a troop's. An advisor selects no slot, and nothing is written for it.
    CharType type = CharType::Troop;
    CharClass charClass = CharClass::None;
    std::string name;
    ParseCharId(charId, type, charClass, name);
    ICharData* slot = nullptr;
    if (type == CharType::General) {
        slot = army.General();
    } else if (type == CharType::Troop) {
        if (charClass == CharClass::Inf) slot = army.Infantry();
        if (charClass == CharClass::Skr) slot = army.Skirmisher();
        if (charClass == CharClass::Cav) slot = army.Cavalry();
    }
    if (!slot) return;
    slot->SetQuantity(totalUnit);
    slot->SetCharId(charId);
    slot->SetLevel(1);
}

void Fill_CasualtiesData(const std::string& charId, int totalCharSize, CasualtiesData& data) {
    CharType type = CharType::Troop;
    CharClass charClass = CharClass::None;
    std::string name;
    ParseCharId(charId, type, charClass, name);
    if (type == CharType::General) {
        data.General = totalCharSize;
    } else if (type == CharType::Troop) {
        if (charClass == CharClass::Inf) data.Inf = totalCharSize;
        if (charClass == CharClass::Skr) data.Skr = totalCharSize;
        if (charClass == CharClass::Cav) data.Cav = totalCharSize;
    }
}

// The map hands out its entries sorted by id, so the list is sorted too. A null record counts as
// level 0, which Fill_TechData_Valid would leave out.
void Fill_TechData(const std::map<std::string, std::shared_ptr<TechProgressData>>& progress,
                   std::vector<TechData>& list) {
    list.clear();
    for (const auto& [id, p] : progress) list.emplace_back(id, p ? p->Level : 0);
}

void Fill_TechData_Valid(const std::vector<TechData>& source, std::vector<TechData>& target) {
    for (const auto& tech : source)
        if (tech.Level() > 0) target.push_back(tech);
}

// Class is compared for troops alone, so a hero matches on type and kind. The result points into
// `list` and is lost with any change that moves its elements.
const TechData_Battle* Get_Tech(const std::vector<TechData_Battle>& list, TechType type, CharType charType,
                                CharClass charClass) {
    for (const auto& tech : list) {
        if (tech.Type() == TechType::None || tech.Type() != type || tech.GetCharType() != charType) continue;
        if (charType == CharType::Troop && tech.GetCharClass() != charClass) continue;
        return &tech;
    }
    return nullptr;
}

// A hero's range is ignored. An unknown range gives TechType::None, for which Get_Tech returns
// null.
TechType Get_TechType(CharType charType, SkillRange range) {
    if (charType == CharType::General || charType == CharType::Advisor) return TechType::Attack;
    switch (range) {
        case SkillRange::Melee:
            return TechType::MeleeAttack;
        case SkillRange::Ranged:
            return TechType::RangeAttack;
        case SkillRange::Charge:
            return TechType::ChargeAttack;
        default:
            return TechType::None;
    }
}

namespace {
ResearchManager* Research() {
    DataManagement* root = DataManagement::Instance();
    return root ? root->GetResearchManager().get() : nullptr;
}
}  // namespace

// A troop of class None leaves `ids` null and so returns nullopt, which callers can tell from an
// empty list of models.
std::optional<std::vector<TechModel*>> GetPlayer_TechModels(CharType charType, CharClass charClass) {
    ResearchManager* research = Research();
    if (!research) return std::nullopt;
    const std::vector<std::string>* ids = nullptr;
    if (charType == CharType::General) {
        ids = &research->Player_TechIds_Gen();
    } else if (charType == CharType::Advisor) {
        ids = &research->Player_TechIds_Adv();
    } else if (charType == CharType::Troop) {
        if (charClass == CharClass::Cav) ids = &research->Player_TechIds_Cav();
        if (charClass == CharClass::Skr) ids = &research->Player_TechIds_Skr();
        if (charClass == CharClass::Inf) ids = &research->Player_TechIds_Inf();
    }
    if (!ids) return std::nullopt;
    return research->Player_GetTechModels(*ids);
}

TechModel* GetPlayer_TechModel(const std::vector<TechModel*>* list, TechType type) {
    if (!list || type == TechType::None) return nullptr;
    for (TechModel* model : *list)
        if (model && model->Asset() && model->Asset()->Type() == type) return model;
    return nullptr;
}

TechModel* GetPlayerManagerTech(ManagementTech tech) {
    ResearchManager* research = Research();
    if (!research) return nullptr;
    // Indexed by the ManagementTech value, so a new enumerator needs its name at the same position
    // here; CaravanSpeed = 2 reads the third entry.
    static const char* names[] = {"GoldChest", "GoldRaiding", "CaravanSpeed"};
    const char* name = names[int(tech)];
    for (TechModel* model : research->Player_GetTechModels(research->Player_TechIds_Management()))
        if (model && model->Id().find(name) != std::string::npos) return model;
    return nullptr;
}

void ReplaceIds(int oldId, int newId, std::vector<int>& list) { std::replace(list.begin(), list.end(), oldId, newId); }

}  // namespace GameUtils

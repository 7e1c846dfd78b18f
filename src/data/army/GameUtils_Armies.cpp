#include "data/army/GameUtils_Armies.h"

#include <algorithm>

#include "data/assets/CharacterAsset.h"
#include "data/player/Saturating.h"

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

void SortBySortValue(BattleList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return (a ? a->_sortValue : 0) < (b ? b->_sortValue : 0); });
}

}  // namespace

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
        addedQuantity = left <= 0 ? -old : preferredQuantity;
    }
}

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

int CalcCharAmount(int totalSize, const std::string& charId) {
    CharacterAsset* asset = CharacterAsset::LoadCharacter(charId);
    if (!asset || int(asset->_charSize) == 0) return 0;
    return totalSize / int(asset->_charSize);
}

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

std::vector<std::string> GetCardDeck(const ArmyData_Server* army) {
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

void Fill_TechData(const std::map<std::string, std::shared_ptr<TechProgressData>>& progress,
                   std::vector<std::shared_ptr<TechData>>& list) {
    list.clear();
    for (const auto& [id, p] : progress) list.push_back(std::make_shared<TechData>(id, p ? p->Level : 0));
}

void Fill_TechData_Valid(const std::vector<std::shared_ptr<TechData>>& source,
                         std::vector<std::shared_ptr<TechData>>& target) {
    for (const auto& tech : source)
        if (tech && tech->Level() > 0) target.push_back(tech);
}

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

void ReplaceIds(int oldId, int newId, std::vector<int>& list) { std::replace(list.begin(), list.end(), oldId, newId); }

}  // namespace GameUtils

#pragma once
// Rules on army lists and records shared by the army screens, the stage
// screens and the battle set-up: battle lists kept in display order
// (advisor, general, troops), army sizes, the attack decks, casualties
// written back into armies, and technology lists.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/army/ArmyData_Server.h"
#include "data/army/ArmyPreview.h"
#include "data/army/CharData_Battle.h"
#include "data/army/GameUtils_Ids.h"
#include "data/army/IArmyData.h"
#include "data/assets/AssetEnums.h"
#include "data/battle/TechData.h"
#include "data/economy/TechModel.h"
#include "data/player/Player.h"
#include "data/records/CasualtiesData.h"
#include "data/records/TechProgressData.h"

class DatabaseManager;

/// The management technologies.
enum class ManagementTech { GoldChest = 0, GoldRaiding = 1, CaravanSpeed = 2 };

namespace GameUtils {

using BattleList = std::vector<std::shared_ptr<CharData_Battle>>;

/// Adds units of a character to a battle list (a new entry keeps the list
/// in display order) or takes them away (never below 0; the entry stays).
/// `addedQuantity` is what really changed: removing from a character that
/// is not listed changes nothing and reports 0.
void UpdateBattleHero(const std::string& charId, CharType charType, CharClass charClass, int level,
                      int preferredQuantity, BattleList& list, int& addedQuantity);
/// Appends the filled slots in the order infantry, skirmishers, cavalry, general, advisor.
void Fill_BattleHeroDatas(DatabaseManager* database, const IArmyData& army, BattleList& list);
/// Appends one entry for a filled slot (a hero counts once) and re-sorts.
void Fill_BattleHeroData(const ICharData* slot, BattleList& list);
void AddBattlePreviewChar(const BattleList& list, IArmyPreview& preview);
/// Places an entry's figures with the troops of its class; advisors are not shown.
void AddBattlePreviewChar(const CharData_Battle& entry, IArmyPreview& preview);

/// How many characters an army size buys; 0 without the character's data.
int CalcCharAmount(int totalSize, const std::string& charId);
/// The size of the troops (the heroes never count).
int CalcArmySize(const ArmyData_Server& army);
void ClearArmyTroopsQuantity(ArmyData_Server* army);

/// The attack decks the player may use that hold an army, by deck number.
template <class Deck>
void Fill_DeckModels(Player& player, std::vector<Deck>& list);
/// Card ids of the five slots, then "". A null army means the player's first attack deck.
std::vector<std::string> GetCardDeck(const ArmyData_Server* army);
std::string GetCardIdFromCharacter(const ICharData* slot);
std::string GetCardUpgradeId(CardRarity rarity, int level);

/// Writes casualties into the army slot of each model's character.
template <class Casualty>
void ConvertCasualtiesToArmyData(const std::vector<Casualty>& models, IArmyData& army);
void Fill_CasualtiesData(const std::string& charId, int totalUnit, IArmyData& army);
/// Both sides' casualties by class, from a battle result's casualty lists.
template <class Result>
void Fill_CasualtiesData(const Result& result, CasualtiesData& atk, CasualtiesData& def);
void Fill_CasualtiesData(const std::string& charId, int totalCharSize, CasualtiesData& data);

void Fill_TechData(const std::map<std::string, std::shared_ptr<TechProgressData>>& progress,
                   std::vector<TechData>& list);
/// Appends the technologies above level 0.
void Fill_TechData_Valid(const std::vector<TechData>& source, std::vector<TechData>& target);
/// The first technology of that kind for that kind of character (troops
/// of the same class too); a technology of kind None never matches.
const TechData_Battle* Get_Tech(const std::vector<TechData_Battle>& list, TechType type, CharType charType,
                                CharClass charClass);
/// The technology kind that strengthens a character's skill.
TechType Get_TechType(CharType charType, SkillRange range);

/// The player's technologies for one kind of character, from the research
/// of the data root; nothing for a troop without a class or without a root.
std::optional<std::vector<TechModel*>> GetPlayer_TechModels(CharType charType, CharClass charClass);
/// The first model of that kind; null for no list or the kind None.
TechModel* GetPlayer_TechModel(const std::vector<TechModel*>* list, TechType type);
/// The first management technology whose id holds the technology's name.
TechModel* GetPlayerManagerTech(ManagementTech tech);

void ReplaceIds(int oldId, int newId, std::vector<int>& list);

// ---- templates over the model types of the screens and the battle

template <class Deck>
void Fill_DeckModels(Player& player, std::vector<Deck>& list) {
    list.clear();
    int n = player.Profile() ? player.Profile()->MaxAttackDeck() : 1;
    const char* ids[] = {"Army.Attack.1", "Army.Attack.2", "Army.Attack.3"};
    for (int deck = 1; deck <= n; ++deck) {
        std::shared_ptr<ArmyData_Server> army = player.GetArmySetup(ids[deck - 1]);
        if (!army || army->IsEmpty()) continue;
        Deck model;
        model._deckNumber = deck;
        model._armyKey = ids[deck - 1];
        model._armyData = army;
        list.push_back(std::move(model));
    }
}

template <class Casualty>
void ConvertCasualtiesToArmyData(const std::vector<Casualty>& models, IArmyData& army) {
    for (const auto& m : models) Fill_CasualtiesData(m._charId, m._quantity * int(m._formUnit), army);
}

template <class Result>
void Fill_CasualtiesData(const Result& result, CasualtiesData& atk, CasualtiesData& def) {
    for (const auto& m : result._atkCasualtyModels) Fill_CasualtiesData(m._charId, m._quantity * int(m._charSize), atk);
    for (const auto& m : result._defCasualtyModels) Fill_CasualtiesData(m._charId, m._quantity * int(m._charSize), def);
}

}  // namespace GameUtils

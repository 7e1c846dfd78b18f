/*
 * Builds the choice lists offered for a reward row and picks the one that fits the row's Type.
 * Each list is a table of label and id pairs in a function-local static: the first call builds it
 * and later calls return a reference to the same list, so a caller may keep the reference but
 * cannot change the contents. RewardIds is the way in for a given row, and the static functions
 * also work without one. Nothing here reads or checks the row's Id.
 */
#include "data/assets/RewardItemData_Editor.h"

// The first text of a pair is the label and the second the id, and one cannot be derived from the
// other: "Gold" stands for "Resource.Gold", but "Exp" for "Point.Exp" and "Anchor" for
// "TimeCurrency.Anchor". A new entry needs both texts spelled out.
const ChoiceList& RewardItemData_Editor::ResourceIds() {
    static const ChoiceList list{{"Gold", "Resource.Gold"},
                                 {"Diamond", "Resource.Diamond"},
                                 {"Exp", "Point.Exp"},
                                 {"Dark Soul", "EventResource.DarkSoul"},
                                 {"Fame", "EventResource.Fame"},
                                 {"GoldIngot", "EventResource.GoldIngot"},
                                 {"Ticket Archery", "TimeCurrency.Ticket"},
                                 {"Anchor", "TimeCurrency.Anchor"},
                                 {"Key", "TimeCurrency.Key"},
                                 {"Steel", "Resource.Steel"},
                                 {"Silk", "Resource.Silk"},
                                 {"Fur", "Resource.Fur"},
                                 {"Jade", "Resource.Jade"},
                                 {"Truffle", "Resource.Truffle"}};
    return list;
}

// The AnyCard ids here also stand in CardTroopIds under other labels: "AnyCard.Rare" is "Random
// Rare Card" here and "[CARD] Rare" there. An id alone therefore does not tell which list it was
// picked from.
const ChoiceList& RewardItemData_Editor::SpecialIds() {
    static const ChoiceList list{{"Random Common Card", "AnyCard.Common"},
                                 {"Random Rare Card", "AnyCard.Rare"},
                                 {"Random Epic Card", "AnyCard.Epic"},
                                 {"[SKIN] Heaven Caravan", "Skin.Caravan.Heaven"},
                                 {"[SKIN] Heaven Level Steel", "Skin.Level.HeavenSteel"},
                                 {"[SKIN] Heaven Level Bronze", "Skin.Level.HeavenBronze"},
                                 {"[SKIN] Heaven Level Silver", "Skin.Level.HeavenSilver"},
                                 {"[SKIN] Heaven Level Gold", "Skin.Level.HeavenGold"}};
    return list;
}

// The bracketed tag belongs to the label only and is not stored: "[CAV] FireCavalry" gives
// "Card.FireCav". The last four entries carry AnyCard ids instead of Card ids, and
// "AnyCard.Legendary" is in no other list here.
const ChoiceList& RewardItemData_Editor::CardTroopIds() {
    static const ChoiceList list{{"[INF] Swordsman", "Card.Swordsman"},
                                 {"[INF] Samurai", "Card.Samurai"},
                                 {"[INF] Pikeman", "Card.Pikeman"},
                                 {"[INF] Knight", "Card.Knight"},
                                 {"[INF] Ninja", "Card.Ninja"},
                                 {"[INF] Impaler", "Card.Impaler"},
                                 {"[INF] Arab Spearman", "Card.ArabSpearman"},
                                 {"[INF] Berserker", "Card.Berserker"},
                                 {"[INF] Maiden", "Card.Maiden"},
                                 {"[SKR] Bowman", "Card.Bowman"},
                                 {"[SKR] Bomber", "Card.Bomber"},
                                 {"[SKR] Longbowman", "Card.Longbowman"},
                                 {"[SKR] Hashashin", "Card.Hashassin"},
                                 {"[SKR] Matchlock", "Card.Matchlock"},
                                 {"[SKR] Chukonu", "Card.Chukonu"},
                                 {"[SKR] Joseon Archer", "Card.JoseonArcher"},
                                 {"[CAV] Horseman", "Card.Horseman"},
                                 {"[CAV] Chevalier", "Card.Chevalier"},
                                 {"[CAV] HorseArcher", "Card.HorseArcher"},
                                 {"[CAV] Templar", "Card.Templar"},
                                 {"[CAV] FireCavalry", "Card.FireCav"},
                                 {"[CAV] Valkyrie", "Card.Valkyrie"},
                                 {"[CARD] Common", "AnyCard.Common"},
                                 {"[CARD] Rare", "AnyCard.Rare"},
                                 {"[CARD] Epic", "AnyCard.Epic"},
                                 {"[CARD] Legendary", "AnyCard.Legendary"}};
    return list;
}

// These ids share the "Card." prefix with the troops, so the prefix does not tell a hero row from
// a troop row; the row's Type does.
const ChoiceList& RewardItemData_Editor::CardHeroIds() {
    static const ChoiceList list{{"[GEN] Caldor", "Card.Caldor"},      {"[GEN] Fenwold", "Card.Fenwold"},
                                 {"[GEN] Maelis", "Card.Maelis"},      {"[GEN] Tiejun", "Card.Tiejun"},
                                 {"[GEN] Orwyn", "Card.Orwyn"},        {"[GEN] Sanguor", "Card.Sanguor"},
                                 {"[GEN] Qadrin", "Card.Qadrin"},      {"[GEN] Ostrand King", "Card.Ostrand"},
                                 {"[GEN] Sorhan", "Card.Sorhan"},      {"[GEN] Kosuri", "Card.Kosuri"},
                                 {"[ADV] Tassemo", "Card.Tassemo"},    {"[ADV] Luomei", "Card.Luomei"},
                                 {"[ADV] Vesperin", "Card.Vesperin"},  {"[ADV] Dalmin", "Card.Dalmin"},
                                 {"[ADV] Bragnor", "Card.Bragnor"}};
    return list;
}

// Label and id are the same text here. The "{0}" entries are stored with their braces and this
// list fills in no number, so a reader of Id can meet the literal "Chest.Fire.{0}".
const ChoiceList& RewardItemData_Editor::ChestIds() {
    static const ChoiceList list{{"Chest.Fire.1", "Chest.Fire.1"},         {"Chest.Fire.{0}", "Chest.Fire.{0}"},
                                 {"Chest.Fortune.1", "Chest.Fortune.1"},   {"Chest.Fortune.{0}", "Chest.Fortune.{0}"},
                                 {"Chest.Ultimate.1", "Chest.Ultimate.1"}, {"Chest.Ultimate.{0}", "Chest.Ultimate.{0}"}};
    return list;
}

// Type is looked at anew on each call. After a change of Type the next call gives the other list,
// while an Id chosen earlier stays in the row even if the new list lacks it.
const ChoiceList& RewardItemData_Editor::RewardIds() const {
    switch (Type) {
        case RewardItemType::Resource: return ResourceIds();
        case RewardItemType::Troop: return CardTroopIds();
        case RewardItemType::Hero: return CardHeroIds();
        case RewardItemType::Chest: return ChestIds();
        // An enum variable can hold a number that has no name, such as 9; this branch covers that
        // as well as Others, so every path returns a list.
        default: return SpecialIds();
    }
}

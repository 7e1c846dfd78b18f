/*
 * Builds the card model from three sources through small Fill_ steps that each write part of it. A
 * card id or shop offer takes its fixed data from CardAsset and its level and copies from the
 * player's CardProgressData. An army slot leads through CharacterAsset to a card, or to the
 * character's own id when it names none, and brings its own level and quantity. Mode records the
 * source and decides whether RefreshProgress may read the player again.
 */
#include "data/economy/CardDisplayModel.h"

#include <cctype>

#include "data/army/GameUtils_Ids.h"
#include "data/army/GameUtils_NewCards.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/master/DatabaseManager.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "engine/content/Resources.h"

bool CardDisplayModel::Fill_InfoData(const std::string& cardId, CardDisplayModel& data) {
    CardAsset* card = CardAsset::Load(cardId);
    if (!card) return false;
    data.rarity = card->Rarity;
    return true;
}

bool CardDisplayModel::Fill_AssetData(const std::string& cardId, CardDisplayModel& data) {
    CardAsset* card = CardAsset::Load(cardId);
    if (!card) return false;
    data.name = card->displayName;
    data.shortname = card->shortName;
    data.cardIcon = card->CardIcon();
    data.charClass = card->CharClass();
    data.charType = card->CharType();
    data.charId = card->CharId;
    data.desc = card->Description;
    return true;
}

void CardDisplayModel::Fill_CharacterData(const std::string& charId, CardDisplayModel& data) {
    CharType type = CharType::Troop;
    CharClass charClass = CharClass::None;
    std::string name;
    GameUtils::ParseCharId(charId, type, charClass, name);
    data.charId = charId;
    data.charType = type;
    data.charClass = charClass;
    std::string key = name;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // Only the phrase keys are lowered: "Wolf" gives "card.name.wolf", but its portrait path keeps
    // the capital.
    for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
    data.name = "card.name." + key;
    data.shortname = "card.short." + key;
    const std::string portrait = "art/portraits/" + name;
    // The check names the file with its extension, while Load takes the path without it. With no
    // portrait the icon is left as it was.
    if (engine::Resources::Exists(portrait + ".png")) data.cardIcon = engine::Resources::Load<engine::Sprite>(portrait);
}

void CardDisplayModel::Fill_ProgressData(const std::string& cardId, CardDisplayModel& data) {
    Player* player = Player::Default();
    auto record = Player::GetData<CardProgressData>(cardId);
    if (!record) {
        // A card without progress gets a zero record, stored when there is a player; without one
        // it only serves the reads below.
        record = std::make_shared<CardProgressData>();
        if (player) player->Data().Set(cardId, record);
    }
    data.cardCount = record->Qty;
    data.level = record->Lvl;
    data.trainLevel = record->TrainLvl;
}

void CardDisplayModel::Fill_CharData(const ICharData& charData, CardDisplayModel& data) {
    data.level = charData.Level();
    data.troopCount = charData.Quantity();
}

std::shared_ptr<CardDisplayModel> CardDisplayModel::Create(const std::string& cardId) {
    auto m = std::make_shared<CardDisplayModel>();
    m->id = cardId;
    if (!Fill_InfoData(cardId, *m) || !Fill_AssetData(cardId, *m)) return nullptr;
    Fill_ProgressData(cardId, *m);
    m->Mode = CardDataFillMode::FromPlayer;
    m->troopCount = 1;
    m->isNew = GameUtils::FlagNewCard_IsNew(cardId);
    return m;
}

std::shared_ptr<CardDisplayModel> CardDisplayModel::Create(const ShopItemModel& item) {
    auto m = std::make_shared<CardDisplayModel>();
    m->id = item._itemId;
    if (!Fill_InfoData(m->id, *m) || !Fill_AssetData(m->id, *m)) return nullptr;
    // The offer sets the units from its quantity, while level and copies still come from the
    // player's progress, so the two steps fill different fields.
    Fill_ShopData(item, *m);
    Fill_ProgressData(m->id, *m);
    m->Mode = CardDataFillMode::FromShopItem;
    return m;
}

std::shared_ptr<CardDisplayModel> CardDisplayModel::Create(const ICharData& charData) {
    CharacterAsset* character = CharacterAsset::LoadCharacter(charData.CharId());
    if (!character) return nullptr;
    auto m = std::make_shared<CardDisplayModel>();
    // An empty card id marks a character that is no card. A card id that fails to load is a
    // failure instead and returns null.
    m->id = character->_cardId;
    if (m->id.empty())
        Fill_CharacterData(charData.CharId(), *m);
    else if (!Fill_InfoData(m->id, *m) || !Fill_AssetData(m->id, *m))
        return nullptr;
    // Level comes from the slot, not from the player's progress; copies and training level keep
    // their zero defaults.
    Fill_CharData(charData, *m);
    m->Mode = CardDataFillMode::FromChaData;
    return m;
}

void CardDisplayModel::RefreshProgress() {
    // Re-reading a slot model would replace the slot's level with the player's, so other modes are
    // left alone.
    if (Mode == CardDataFillMode::FromPlayer) Fill_ProgressData(id, *this);
}

CardUpgradeData* CardDisplayModel::GetNextLevelData() const {
    return DatabaseManager::Current().GetCardUpgradeData(rarity, level + 1);
}

CardUpgradeData* CardDisplayModel::GetCurrentLevelData() const {
    return DatabaseManager::Current().GetCardUpgradeData(rarity, level);
}

TroopTrainAsset* CardDisplayModel::GetNextTrainerData(const std::string& id) {
    return DatabaseManager::Current().GetCardTrainUpgradeData(id);
}

void CardDisplayModel::FillCharData(ICharData& slot) const {
    // Writes the character id, not the card id. A model made from a card id carries one unit, so
    // the slot then receives a quantity of 1.
    slot.SetCharId(charId);
    slot.SetLevel(level);
    slot.SetQuantity(troopCount);
}

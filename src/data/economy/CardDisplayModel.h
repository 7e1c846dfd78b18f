#pragma once
// CardDisplayModel: what a card widget shows of one card: names, icon,
// rarity, class and type, the player's copies, level and training level,
// and how many units it brings. Built from a card id (the player's own
// card), from a shop offer or from an army slot; a snapshot, except that a
// model built from a card id can re-read the player's progress.

#include <memory>
#include <string>

#include "data/army/CharEnums.h"
#include "data/army/ICharData.h"
#include "data/assets/AssetEnums.h"
#include "data/economy/ShopModels.h"
#include "data/master/LevelTables.h"
#include "data/master/TroopTrain.h"
#include "engine/render/Sprite.h"

class CardDisplayModel {
public:
    enum class CardDataFillMode { FromPlayer = 0, FromChaData = 1, FromShopItem = 2 };

    std::string id;
    std::string name;
    std::string shortname;
    int level = 0;
    int trainLevel = 0;
    int troopCount = 0;
    CardRarity rarity = CardRarity::Common;
    engine::Ref<engine::Sprite> cardIcon;
    engine::Ref<engine::Sprite> charIcon;
    int cardCount = 0;
    CharClass charClass = CharClass::None;
    CharType charType = CharType::Troop;
    std::string charId;
    std::string desc;
    bool isNew = false;
    bool canSelect = true;
    CardDataFillMode Mode = CardDataFillMode::FromPlayer;

    /// Null when the card is not shipped. Showing a card the player never
    /// had stores a zero progress record for it.
    static std::shared_ptr<CardDisplayModel> Create(const std::string& cardId);
    static std::shared_ptr<CardDisplayModel> Create(const ShopItemModel& model);
    /// Null when the slot's character, or the card it names, is not shipped.
    /// A character that is no card (an enemy general, a summoned unit)
    /// shows as one all the same, drawn from the character itself.
    static std::shared_ptr<CardDisplayModel> Create(const ICharData& charData);

    bool Unlocked() const { return level > 0; }
    /// Re-reads copies, level and training level; only for models built from a card id.
    void RefreshProgress();
    /// The upgrade row of the next level; null at the top level.
    CardUpgradeData* GetNextLevelData() const;
    CardUpgradeData* GetCurrentLevelData() const;
    static TroopTrainAsset* GetNextTrainerData(const std::string& id);
    /// Writes the character, level and units into the slot (not the training level).
    void FillCharData(ICharData& refCharData) const;

    /// False when the card is not shipped.
    static bool Fill_AssetData(const std::string& cardId, CardDisplayModel& data);
    static void Fill_ProgressData(const std::string& cardId, CardDisplayModel& data);
    /// Name, portrait ("art/portraits/<name>"), class and type of a
    /// character that has no card; the id stays empty and the rarity Common.
    static void Fill_CharacterData(const std::string& charId, CardDisplayModel& data);
    static void Fill_CharData(const ICharData& charData, CardDisplayModel& data);
    static bool Fill_InfoData(const std::string& cardId, CardDisplayModel& data);
    static void Fill_ShopData(const ShopItemModel& model, CardDisplayModel& data) { data.troopCount = model._quantity; }
};

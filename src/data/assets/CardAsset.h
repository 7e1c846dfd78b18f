#pragma once
// CardAsset: one card's designer data, named by its card id, in the "card"
// bundle (and in the content folder "CardAsset" for readers of the whole
// catalogue). Its character id names the unit the card fields.

#include <string>

#include "data/assets/AssetBundleCache.h"
#include "data/assets/AssetEnums.h"
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"
#include "foundation/utility/referencevalue/StringAsset.h"

class CardAsset : public engine::Asset {
public:
    engine::Ref<Qirv::ReferenceValue::StringAsset> CardIdRef;
    std::string CardId;
    CardRarity Rarity = CardRarity::Common;
    bool Hidden = false;
    engine::Ref<Qirv::ReferenceValue::StringAsset> CharIdRef;
    std::string CharId;
    std::string displayName;
    std::string shortName;
    std::string Description;

    static AssetBundleCache& Cache();
    /// The card of that id in the "card" bundle; null when absent.
    static CardAsset* Load(const std::string& cardId);

    /// The icon, the sprite asset "CardIcon." + CardId of the bundle, loaded once.
    engine::Sprite* CardIcon();
    /// From the character id's first part, lower-cased: general, advisor, else troop.
    ::CharType CharType() const;
    /// From the character id's second part, as written: Inf, Skr, Cav, else None.
    ::CharClass CharClass() const;

    static void Describe(engine::Fields<CardAsset>& f);

private:
    engine::Ref<engine::Sprite> _sprite;
    bool _spriteLoaded = false;
};


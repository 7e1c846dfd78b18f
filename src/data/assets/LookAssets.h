/*
 * Declares asset types that hold sprites, a colour and short texts, each with a Describe that
 * binds its stored keys. The rarity and shop looks have their own loaders, which put a folder
 * before the name. The badge skin and the sprite table have none; ResourceCache loads the latter
 * from a path its caller supplies.
 */
#pragma once
// Small look-up assets read through the resources: rarity looks, shop item
// looks, level badge skins and sprite tables.

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"

// Look of one rarity, found by name and not by enumeration value: "Epic" resolves to
// "RarityAsset/Epic" by default.
class RarityInfoAsset : public engine::Asset {
public:
    // Ends in a slash because LoadAsset() appends the name directly.
    static constexpr const char* defaultPath = "RarityAsset/";
    engine::Ref<engine::Sprite> LevelBar;
    engine::Ref<engine::Sprite> CardBack;
    engine::Color TextColor;
    std::string Phrase;
    /// `overridePath` + name, or "RarityAsset/" + name without an override.
    static RarityInfoAsset* LoadAsset(const std::string& name, const std::string& overridePath = "");
    static void Describe(engine::Fields<RarityInfoAsset>& f) {
        f.Base<engine::Asset>().Name("RarityInfoAsset");
        f.Add("LevelBar", &RarityInfoAsset::LevelBar);
        f.Add("CardBack", &RarityInfoAsset::CardBack);
        f.Add("TextColor", &RarityInfoAsset::TextColor);
        f.Add("Phrase", &RarityInfoAsset::Phrase);
    }
};

// Look of one shop item. The loader adds the folder itself, so ids are passed without it: "gems"
// becomes "Shop/gems".
class ShopItemAsset : public engine::Asset {
public:
    std::string _name;
    engine::Ref<engine::Sprite> _thumbnail;
    /// "Shop/" + id.
    static ShopItemAsset* Load(const std::string& id);
    static void Describe(engine::Fields<ShopItemAsset>& f) {
        f.Base<engine::Asset>().Name("ShopItemAsset");
        f.Add("_name", &ShopItemAsset::_name);
        f.Add("_thumbnail", &ShopItemAsset::_thumbnail);
    }
};

/// The three images of the level badge, "SkinLevel/" + skin name.
class SkinLevelAsset : public engine::Asset {
public:
    engine::Ref<engine::Sprite> Frame;
    engine::Ref<engine::Sprite> Insider;
    engine::Ref<engine::Sprite> Slider;
    static void Describe(engine::Fields<SkinLevelAsset>& f) {
        f.Base<engine::Asset>().Name("SkinLevelAsset");
        f.Add("Frame", &SkinLevelAsset::Frame);
        f.Add("Insider", &SkinLevelAsset::Insider);
        f.Add("Slider", &SkinLevelAsset::Slider);
    }
};

// Sprites by key. ResourceCache::LoadSprites() merges such a table into the shared one, skipping
// empty keys and keys that are already present.
class SpriteDictAsset : public engine::Asset {
public:
    engine::OrderedMap<std::string, engine::Ref<engine::Sprite>> Data;
    static void Describe(engine::Fields<SpriteDictAsset>& f) {
        f.Base<engine::Asset>().Name("SpriteDictAsset");
        f.Add("Data", &SpriteDictAsset::Data);
    }
};

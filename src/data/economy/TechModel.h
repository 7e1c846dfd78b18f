#pragma once
// A technology as the player has it (TechModel: level and multiplier) and
// as a battle applies it (TechData_Battle: what it raises and by how much).
// A tech's multiplier is 1 + step x level, in single precision.

#include <string>

#include "data/army/CharEnums.h"
#include "data/economy/ResearchAssets.h"

class TechModel {
public:
    TechModel() = default;
    TechModel(TechAsset* asset, int level) {
        SetAsset(asset);
        _level = level;
    }

    std::string techId;
    int _level = 0;
    engine::Ref<TechAsset> asset;
    float value = 0;

    void SetAsset(TechAsset* a) {
        asset = a;
        if (a) techId = a->Id();
    }
    void SetLevel(int level) {
        _level = level;
        Value();
    }
    /// Recomputed from the level on every read.
    float Value() {
        value = ValueAt(asset.Get(), _level);
        return value;
    }
    const std::string& Id() const { return techId; }
    int Level() const { return _level; }
    TechAsset* Asset() const { return asset.Get(); }

    static float ValueAt(const TechAsset* asset, int level) {
        float step = asset ? asset->Step() : 0.f;
        float gain = float(level) * step;
        return gain + 1.f;
    }
};

class TechData_Battle {
public:
    /// Reads what the tech raises from its id; an id of fewer than three
    /// parts keeps Health, Troop and None.
    TechData_Battle(std::string id, float value);

    std::string id;
    TechType type = TechType::Health;
    CharType charType = CharType::Troop;
    CharClass charClass = CharClass::None;
    float value = 0;

    const std::string& Id() const { return id; }
    TechType Type() const { return type; }
    CharType GetCharType() const { return charType; }
    CharClass GetCharClass() const { return charClass; }
    float Value() const { return value; }
};

#pragma once
// The pre-battle army preview belongs to the stage screens; the army rules
// place figures on it through this interface.

#include <string>

class CharacterAsset;

class IArmyPreview {
public:
    virtual ~IArmyPreview() = default;
    /// Places `quantity` figures of a character in a formation group
    /// (infantry 1, skirmishers 2, cavalry 3), each `formUnit` cells wide.
    virtual void AddChar(int group, int quantity, int formUnit, const std::string& charId, CharacterAsset* asset) = 0;
};

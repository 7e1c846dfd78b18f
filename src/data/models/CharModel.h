#pragma once
// Rating records of a character at a level: the power shown on cards and
// used by the battle's set-up, and for heroes the hit points and shield
// grown to that level. The data root caches one per character and level.

#include <memory>
#include <string>

#include "data/assets/AssetEnums.h"

class CharModel {
public:
    static constexpr int INVALID_ID = -1;
    /// The id the data root gives advisor models.
    static constexpr int PATTERN_ID = 0;

    virtual ~CharModel() = default;

    std::string _charId;
    int _id = INVALID_ID;
    std::string _name;
    CharType _type = CharType::Troop;
    CharClass _class = CharClass::None;
    int _level = 0;
    int _formUnit = 0;
    int _charSize = 0;
    CardRarity _rarity = CardRarity::Common;

    /// 1000 x factor x 1.1^(level + rarity bonus - 1); advisors have none.
    int PowerValue() const;
    virtual std::shared_ptr<CharModel> Clone() const;
    /// Copies the identity into `target`, whose id becomes INVALID_ID.
    void CloneTo(CharModel& target) const;
};

class HeroModel : public CharModel {
public:
    float _hp = 0;
    float _shield = 0;
    std::shared_ptr<CharModel> Clone() const override;
};

class AdvisorModel : public CharModel {
public:
    std::string _skillId;
};

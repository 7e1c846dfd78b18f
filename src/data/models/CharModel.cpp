/*
 * Computes a character's power from level, rarity, type and size, and makes copies that share
 * nothing with the source.
 */
#include "data/models/CharModel.h"

#include <cmath>

#include "data/player/Saturating.h"

// A Rare troop of size 2 at level 3 has the exponent 3 + 2 - 1 = 4, so 1.1^4 x 1000 x 2 gives
// about 2928.
int CharModel::PowerValue() const {
    if (_type == CharType::Advisor) return 0;
    int bonus = 0;
    switch (_rarity) {
        case CardRarity::Rare:
            bonus = 2;
            break;
        case CardRarity::Epic:
            bonus = 5;
            break;
        case CardRarity::Legendary:
            bonus = 8;
            break;
        default:
            break;
    }
    // A general counts as six whatever its _charSize.
    float factor = _type == CharType::General ? 6.f : float(_charSize);
    float power = std::pow(1.1f, float(_level + bonus - 1));
    power = power * 1000.f;
    power = power * factor;
    return SaturatingTrunc(power);
}

void CharModel::CloneTo(CharModel& target) const {
    // The copy gets no valid id of its own; whoever needs one must assign it.
    target._id = INVALID_ID;
    target._name = _name;
    target._charId = _charId;
    target._type = _type;
    target._class = _class;
    target._level = _level;
    target._formUnit = _formUnit;
    target._charSize = _charSize;
    target._rarity = _rarity;
}

std::shared_ptr<CharModel> CharModel::Clone() const {
    auto copy = std::make_shared<CharModel>();
    CloneTo(*copy);
    return copy;
}

std::shared_ptr<CharModel> HeroModel::Clone() const {
    auto copy = std::make_shared<HeroModel>();
    // CloneTo covers the base fields only, so a field added to HeroModel needs its own line here.
    CloneTo(*copy);
    copy->_hp = _hp;
    copy->_shield = _shield;
    return copy;
}

#pragma once
// AffectData: the record of one status effect on a unit: what kind it is,
// how a second one of its kind on the same unit is treated, who cast it,
// who carries it, and the component it belongs to. The unit lists these
// records; each reaches its effect through Affect().

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

class Affect;

class AffectData {
public:
    enum class AffectType { Taunt = 0, Shield = 1 };
    /// SingleFirst keeps the one already there, SingleLast replaces it,
    /// Multiple lists every one.
    enum class AffectLifeType { SingleFirst = 0, SingleLast = 1, Multiple = 3 };

    static void Describe(engine::Fields<AffectData>& f);

    AffectType Type() const { return _type; }
    AffectLifeType LifeType() const { return _lifeType; }
    int OwnCharId() const { return _ownCharId; }
    void SetOwnCharId(int id) { _ownCharId = id; }
    int TargetCharId() const { return _targetCharId; }
    void SetTargetCharId(int id) { _targetCharId = id; }
    /// The effect, or null once it is gone.
    Affect* GetAffect() const { return _affect.Get(); }
    void SetAffect(Affect* affect);

    void SetType(AffectType type) { _type = type; }
    void SetLifeType(AffectLifeType lifeType) { _lifeType = lifeType; }

private:
    AffectType _type = AffectType::Taunt;
    AffectLifeType _lifeType = AffectLifeType::SingleFirst;
    int _ownCharId = 0;
    int _targetCharId = 0;
    engine::Ref<Affect> _affect;
};

inline void DescribeEnum(engine::EnumFields<AffectData::AffectType>& e) {
    e("Taunt", AffectData::AffectType::Taunt)("Shield", AffectData::AffectType::Shield);
}
inline void DescribeEnum(engine::EnumFields<AffectData::AffectLifeType>& e) {
    e("SingleFirst", AffectData::AffectLifeType::SingleFirst)("SingleLast", AffectData::AffectLifeType::SingleLast)(
        "Multiple", AffectData::AffectLifeType::Multiple);
}

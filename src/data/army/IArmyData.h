#pragma once

#include "data/army/ICharData.h"

/// The five slots of an army (any of them may be missing), whichever form
/// the army takes.
class IArmyData {
public:
    virtual ~IArmyData() = default;
    virtual ICharData* Infantry() const = 0;
    virtual ICharData* Skirmisher() const = 0;
    virtual ICharData* Cavalry() const = 0;
    virtual ICharData* Advisor() const = 0;
    virtual ICharData* General() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool Equals(const IArmyData& other, CharDataCompareType type) const = 0;
};

/// A slot that holds a character: present and with an id.
inline bool IsFilled(const ICharData* slot) { return slot && !slot->CharId().empty(); }

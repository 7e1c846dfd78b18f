#pragma once

#include <string>

/// What a comparison of two army slots looks at.
enum class CharDataCompareType { CharId = 1, Level = 2, Quantity = 4, Exactly = 7 };

inline bool HasFlag(CharDataCompareType set, CharDataCompareType flag) { return (int(set) & int(flag)) != 0; }

/// One card slot of an army, whichever form the army takes.
class ICharData {
public:
    virtual ~ICharData() = default;
    virtual int Quantity() const = 0;
    virtual void SetQuantity(int value) = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual std::string CharId() const = 0;
    virtual void SetCharId(std::string value) = 0;
    virtual int TrainLevel() const = 0;
    virtual void SetTrainLevel(int value) = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool Compare(const ICharData& other, CharDataCompareType type) const = 0;
};

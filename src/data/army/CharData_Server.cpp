/*
 * Compares two slots by id and, on request, level and quantity.
 */
#include "data/army/CharData_Server.h"

bool CharData_Server::Compare(const ICharData& other, CharDataCompareType type) const {
    bool result = true;
    // Two empty slots skip the id test, but their levels and quantities can still differ below.
    if (!(Id.empty() && other.IsEmpty())) result = Id == other.CharId();
    if (HasFlag(type, CharDataCompareType::Level)) result = result && Lvl == other.Level();
    if (HasFlag(type, CharDataCompareType::Quantity)) result = result && Qty == other.Quantity();
    return result;
}

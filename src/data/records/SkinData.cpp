/*
 * Compares strictly, so a skin stops being active at EndDate itself.
 */
#include "data/records/SkinData.h"

#include "data/records/RecordClock.h"

bool SkinData::ActiveSelf() const { return EndDate > RecordClock::Now(); }

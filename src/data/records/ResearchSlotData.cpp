/*
 * Works out a slot's state from its stored dates on each call, so it changes with the clock and
 * nothing has to be updated.
 */
#include "data/records/ResearchSlotData.h"

#include "data/economy/CurrencyConverter.h"
#include "data/records/RecordClock.h"

ResearchSlotData::SlotStatus ResearchSlotData::Status() const {
    if (TechId.empty()) return SlotStatus::Available;
    // The end itself counts as done: at 0 ms left the slot is Completed and BoostCost is 0.
    return EndDate() <= RecordClock::Now() ? SlotStatus::Completed : SlotStatus::Upgrading;
}

double ResearchSlotData::TimeLeft() const { return EndDate() - RecordClock::Now(); }

int ResearchSlotData::BoostCost() const {
    double left = TimeLeft();
    return left > 0 ? CurrencyConverter::TimeToDiamond(left) : 0;
}

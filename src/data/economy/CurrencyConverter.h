#pragma once
// CurrencyConverter: the diamond price of a shortfall. Gold (and the
// currencies priced in gold: ingots at 10, dark souls and fame at 2) is
// priced on one piecewise-linear table; remaining waiting time on a power
// curve. Amounts beyond the table's last diamond step keep its last slope.

#include <cstdint>

class CurrencyConverter {
public:
    static constexpr int kSteps = 8;
    static const double GOLD_STEP[kSteps];
    /// One entry fewer: the last gold step has no diamond price of its own.
    static const double GEM_STEP[kSteps - 1];

    static int GoldToDiamond(int64_t gold);
    static int GoldIngotToDiamond(int64_t amount) { return GoldToDiamond(amount * 10); }
    /// Also prices fame.
    static int DarkSoulToDiamond(int64_t amount) { return GoldToDiamond(amount * 2); }
    static int TimeToDiamond(double milliseconds);
    static int TimeToDiamond(int64_t milliseconds);
};

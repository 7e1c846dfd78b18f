/*
 * Turns gold or waiting time into whole diamonds, rounding gold prices up and time prices down to
 * at least 1, and capping both at the int maximum.
 */
#include "data/economy/CurrencyConverter.h"

#include <cmath>
#include <limits>

const double CurrencyConverter::GOLD_STEP[kSteps] = {0, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
const double CurrencyConverter::GEM_STEP[kSteps - 1] = {0, 1.7, 4.25, 30, 250, 2250, 22500};

namespace {
int ClampToInt(double v) {
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(v);
}
}  // namespace

int CurrencyConverter::GoldToDiamond(int64_t gold) {
    const double q = double(gold);
    if (q <= GOLD_STEP[0]) return int(std::ceil(GEM_STEP[0]));
    constexpr int last = kSteps - 2;  // the last step with a diamond price
    int i = 1;
    while (i < last && GOLD_STEP[i] < q) ++i;
    // Past the last priced step the price goes on along the final slope.
    double slope = (GEM_STEP[i] - GEM_STEP[i - 1]) / (GOLD_STEP[i] - GOLD_STEP[i - 1]);
    // For 550 gold the step is 100 to 1000, priced 4.25 to 30: half of 25.75 is 12.875, plus 4.25
    // is 17.125, rounded up to 18.
    double part = (q - GOLD_STEP[i - 1]) / (GOLD_STEP[i] - GOLD_STEP[i - 1]) * (GEM_STEP[i] - GEM_STEP[i - 1]);
    if (q > GOLD_STEP[last]) part = (q - GOLD_STEP[i - 1]) * slope;
    double value = GEM_STEP[i - 1] + part;
    return ClampToInt(std::ceil(value));
}

int CurrencyConverter::TimeToDiamond(double milliseconds) {
    // Written as a negation so that NaN also costs nothing.
    if (!(milliseconds >= 1)) return 0;
    // Casting a double beyond the int64_t range is undefined, so huge values are capped first.
    if (milliseconds >= 9.2e18) return TimeToDiamond(std::numeric_limits<int64_t>::max());
    return TimeToDiamond(int64_t(milliseconds));
}

int CurrencyConverter::TimeToDiamond(int64_t milliseconds) {
    if (milliseconds < 1) return 0;
    const float hours = float(milliseconds) / 3600000.0f;
    // One hour gives 25.18375, so the price is 25.
    const float value = std::pow(hours, 0.7513f) * 25.18375f;
    if (!(value < 2147483520.0f)) return std::numeric_limits<int>::max();
    int result = int(value);
    return result < 1 ? 1 : result;
}

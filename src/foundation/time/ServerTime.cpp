#include "foundation/time/ServerTime.h"

#include <cfenv>
#include <cmath>

namespace Qirv::PlayFab {

double ServerTime::RoundMilliseconds(double ms) {
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; say so rather than rely on it.
    int mode = std::fegetround();
    if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(ms);
    if (mode != FE_TONEAREST) std::fesetround(mode);
    return r;
}

double ServerTime::LocalNow() {
    auto since = std::chrono::system_clock::now() - dateSince1970;
    return RoundMilliseconds(std::chrono::duration<double, std::milli>(since).count());
}

}  // namespace Qirv::PlayFab

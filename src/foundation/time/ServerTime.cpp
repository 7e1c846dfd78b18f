#include "foundation/time/ServerTime.h"

#include <cfenv>
#include <cmath>

#include "engine/runtime/Clock.h"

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
    // The game's clock, which a simulated run replaces.
    return RoundMilliseconds(double(engine::Clock::NowMs()));
}

}  // namespace Qirv::PlayFab

/*
 * Passes a fixed factor to the shared TimeScale from each button method and keeps no state of its
 * own. The factors do not multiply: pressing double and then half leaves the speed at 0.5, not 1.
 */
#include "scenes/developer/TimeController.h"

#include "engine/core/Fields.h"
#include "foundation/time/TimeScale.h"

void TimeController::Describe(engine::Fields<TimeController>& f) {
    f.Base<engine::Component>().Name("TimeController");
    f.Action("SpeedDouble", &TimeController::SpeedDouble);
    f.Action("SpeedNormal", &TimeController::SpeedNormal);
    f.Action("SpeedHalf", &TimeController::SpeedHalf);
    f.Action("SpeedQuarter", &TimeController::SpeedQuarter);
}

void TimeController::SpeedDouble() { TimeScale::timeScale(2.f); }
void TimeController::SpeedNormal() { TimeScale::timeScale(1.f); }
void TimeController::SpeedHalf() { TimeScale::timeScale(0.5f); }
void TimeController::SpeedQuarter() { TimeScale::timeScale(0.25f); }

/*
 * Notes the time when the application pauses and, on return, turns the gap into seconds away that
 * decide whether to reload.
 */
#include "scenes/AppController.h"

#include <chrono>
#include <ctime>

#include "engine/core/Object.h"
#include "engine/core/Persistent.h"
#include "scenes/BaseController.h"

namespace {

std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}

// Seconds from the start of year 1 to the start of 1970.
constexpr int64_t kEpochFromYearOne = 62135596800;

}  // namespace

void AppController::Describe(engine::Fields<AppController>& f) {
    f.Base<engine::Component>();
    f.Action("PreventReload", &AppController::PreventReload);
}

void AppController::SetClock(std::function<int64_t()> clock) { Clock() = std::move(clock); }

int64_t AppController::LocalSeconds() {
    if (Clock()) return Clock()();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return int64_t(now) + int64_t(local.tm_gmtoff) + kEpochFromYearOne;
}

void AppController::Awake() { engine::ClaimPersistent(_instance, this); }

void AppController::OnApplicationPause(bool paused) {
    // Only the kept instance times a pause, so one absence isn't handled twice.
    if (_instance.Get() != this) return;
    if (paused) {
        _pauseTime = LocalSeconds();
        return;
    }
    // Zero means no pause was noted, so a resume on its own does nothing.
    if (_pauseTime <= 0) return;
    int64_t away = LocalSeconds() - _pauseTime;
    _pauseTime = 0;
    OnAppForeground(away);
}

void AppController::OnAppForeground(int64_t seconds) {
    // Both limits are exclusive: 300 seconds stays, 301 reloads unless prevented, 1801 reloads
    // regardless.
    if (seconds > kAlwaysReloadAfter || (seconds > kReloadAfter && !_preventReload)) {
        if (BaseController* controller = BaseController::Controller())
            controller->LoadScene(SceneType::Loading, false, nullptr);
    }
    // Spent on every return, even a short one that wouldn't have reloaded.
    _preventReload = false;
}

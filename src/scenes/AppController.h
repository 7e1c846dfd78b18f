#pragma once
// AppController: the application object, kept for the run (a later copy
// destroys itself). When the player comes back after a long absence it
// restarts the game at the loading scene: always after more than 30
// minutes, and after more than 5 unless the game itself sent the player
// away (a purchase, an ad, a mail) just before. That exemption lasts for
// one return.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

class AppController : public engine::Component {
public:
    static void Describe(engine::Fields<AppController>& f);

    static AppController* Instance() { return _instance.Get(); }

    /// The game is about to send the player out of the application.
    void PreventReload() { _preventReload = true; }
    /// The reload rule for `seconds` away.
    void OnAppForeground(int64_t seconds);
    void OnAppBackground() {}

    /// The device's local time in whole seconds since the start of year 1.
    static int64_t LocalSeconds();
    /// Replaces the device clock (null restores it).
    static void SetClock(std::function<int64_t()> clock);

    int64_t PauseTime() const { return _pauseTime; }
    bool ReloadPrevented() const { return _preventReload; }

    static constexpr int64_t kReloadAfter = 300;
    static constexpr int64_t kAlwaysReloadAfter = 1800;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    int64_t _pauseTime = 0;
    bool _preventReload = false;

    static inline engine::Ref<AppController> _instance;
};

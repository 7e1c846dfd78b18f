/*
 * Keeps one registry alive across scene loads and stores start times in it by key. Awake claims
 * the shared instance and OnDestroy gives it up, while the log calls work on the map of begins.
 */
#include "scenes/developer/TimeLogger.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void TimeLogger::Describe(engine::Fields<TimeLogger>& f) { f.Base<engine::Component>().Name("TimeLogger"); }

void TimeLogger::Awake() {
    if (_instance.Get() && _instance.Get() != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
}

void TimeLogger::OnDestroy() {
    // A duplicate passes through here as well and must not clear the reference to the registry
    // that stays.
    if (_instance.Get() == this) _instance = nullptr;
}

void TimeLogger::LogBegin(const std::string& key) {
    if (key.empty()) return;
    // Beginning a key again overwrites its earlier time.
    _begins[key] = engine::Time::realtimeSinceStartup();
}

void TimeLogger::LogEnd(const std::string& key, bool analytics, int timeoutMilisec) {
    (void)analytics;
    (void)timeoutMilisec;
    if (key.empty()) return;
    (void)BeginOf(key);
}

std::optional<double> TimeLogger::BeginOf(const std::string& key) const {
    auto it = _begins.find(key);
    if (it == _begins.end()) return std::nullopt;
    return it->second;
}

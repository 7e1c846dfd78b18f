#pragma once
// TimeLogger: named stopwatches for the developer. The first registry keeps
// its object for the whole run; a later one removes itself. A begin notes
// the real time since start-up under its key; an end looks it up and
// reports nothing.

#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class TimeLogger : public engine::Component {
public:
    static void Describe(engine::Fields<TimeLogger>& f);

    static constexpr const char* TAG = "TimeLogger";
    static TimeLogger* Instance() { return _instance.Get(); }

    void LogBegin(const std::string& key);
    void LogEnd(const std::string& key, bool analytics, int timeoutMilisec);
    /// When the stopwatch of that key began, if it did.
    std::optional<double> BeginOf(const std::string& key) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TimeLogger> _instance;
    std::map<std::string, double> _begins;
};

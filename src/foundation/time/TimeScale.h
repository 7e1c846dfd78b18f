#pragma once
// TimeScale: the game's speed. Callers either write the speed directly
// (the debug speed buttons) or leave a named request (a pause) that they
// take back later; the newest pending request sets the speed, and with
// none left it returns to 1. The requests outlive scenes.

#include <string>
#include <vector>

class TimeScale {
public:
    TimeScale() = delete;

    /// Who asked. Kept with a request; it does not rank requests.
    enum class Priority { Normal = 0, Advisor = 1, Pause = 2 };

    struct ScaleItem {
        std::string _id;
        float _scaleTime = 1;
        Priority _priority = Priority::Normal;
    };

    /// Sets the speed now; the pending requests stay as they are and take
    /// over again at the next SetTimeScale or RemoveTimeScale.
    static void timeScale(float value);
    /// The speed the game runs at now.
    static float timeScale();

    /// Adds a request (one with the same id is not replaced) and applies the list.
    static void SetTimeScale(const std::string& id, float scaleTime, Priority priority);
    /// Takes back the oldest request with this id, then applies the list,
    /// also when there was none.
    static void RemoveTimeScale(const std::string& id);
    /// Sets the speed from the pending requests.
    static void UpdateTimeScale();

    static const std::vector<ScaleItem>& Items() { return _items; }

private:
    static float _timeScale;
    static std::vector<ScaleItem> _items;
};

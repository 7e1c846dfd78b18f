/*
 * Keeps speed requests in order of arrival and writes the resulting speed to the current world
 * after each change to the list.
 */
#include "foundation/time/TimeScale.h"

#include "engine/core/World.h"

float TimeScale::_timeScale = 1;
std::vector<TimeScale::ScaleItem> TimeScale::_items;

void TimeScale::timeScale(float value) {
    _timeScale = value;
    engine::World::Current().SetTimeScale(value);
}

float TimeScale::timeScale() { return engine::World::Current().TimeScale(); }

void TimeScale::SetTimeScale(const std::string& id, float scaleTime, Priority priority) {
    _items.push_back({id, scaleTime, priority});
    UpdateTimeScale();
}

void TimeScale::RemoveTimeScale(const std::string& id) {
    for (auto it = _items.begin(); it != _items.end(); ++it)
        if (it->_id == id) {
            // One request goes per call, so an id added twice needs two removals.
            _items.erase(it);
            break;
        }
    UpdateTimeScale();
}

void TimeScale::UpdateTimeScale() {
    // Later items overwrite earlier ones: with 0.5 then 0 the result is 0, and removing the second
    // brings back 0.5.
    float result = 1;
    for (const ScaleItem& item : _items)
        if (int(item._priority) >= 0) result = item._scaleTime;
    engine::World::Current().SetTimeScale(result);
}

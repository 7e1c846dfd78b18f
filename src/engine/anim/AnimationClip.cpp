/*
 * Gives clips, curves and events their content names, and adds the length rule and the helpers for
 * building a clip in code. A curve's keys and wrap modes come from its AnimationCurve base.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void ClipCurve::Describe(Fields<ClipCurve>& f) {
    f.Base<AnimationCurve>().Name("ClipCurve");
    f.Add("path", &ClipCurve::path);
    f.Add("component", &ClipCurve::component);
    f.Add("field", &ClipCurve::field).Required();
}

void ClipEvent::Describe(Fields<ClipEvent>& f) {
    f.Name("ClipEvent");
    f.Add("time", &ClipEvent::time);
    f.Add("action", &ClipEvent::action).Required();
    f.Add("argument", &ClipEvent::argument);
}

void AnimationClip::Describe(Fields<AnimationClip>& f) {
    f.Base<Asset>().Name("AnimationClip");
    f.Add("length", &AnimationClip::length);
    f.Add("loop", &AnimationClip::loop);
    f.Add("curves", &AnimationClip::curves);
    f.Add("events", &AnimationClip::events);
}

float AnimationClip::Length() const {
    // A written length wins even when keys or events lie beyond it. With none written, a last key
    // at 0.8 and an event at 1.0 give 1.0.
    if (length > 0) return length;
    float end = 0;
    for (auto& c : curves) end = std::max(end, c.EndTime());
    for (auto& e : events) end = std::max(end, e.time);
    return end;
}

ClipCurve& AnimationClip::AddCurve(std::string path, std::string component, std::string field,
                                   std::vector<Keyframe> keys) {
    ClipCurve c;
    c.keys = std::move(keys);
    c.SortKeys();
    c.path = std::move(path);
    c.component = std::move(component);
    c.field = std::move(field);
    curves.push_back(std::move(c));
    // The reference points into the curves vector, so the next AddCurve may invalidate it.
    return curves.back();
}

void AnimationClip::AddEvent(float time, std::string action, std::string argument) {
    // Events stay in the order they were added; they are not sorted by time.
    events.push_back({time, std::move(action), std::move(argument)});
}

}  // namespace engine

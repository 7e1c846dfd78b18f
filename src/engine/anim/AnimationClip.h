#pragma once
// AnimationClip: an asset of curves that drive described fields of an object
// and its descendants over time, with events at set times. Clips hold no
// play state: an Animator (or a director, a rig, a video) plays them through
// a ClipPlayer, and many objects share one clip. Written in content as
//
//   length: 0.8
//   loop: true
//   curves:
//     - {path: Body/Head, component: Transform, field: position.y, keys: [{t: 0, v: 0}, {t: 0.4, v: 6}, {t: 0.8, v:
//     0}]}
//     - {path: Spark, field: active, keys: [{t: 0, v: 0, mode: Constant}, {t: 0.5, v: 1, mode: Constant}]}
//   events:
//     - {time: 0.5, action: OnHit, argument: "2"}

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"

namespace engine {

/// One animated value: a field of a component on the object at `path`
/// (names from the animated object down, "" for the object itself). The
/// field `active` with no component drives the object's active flag.
struct ClipCurve : AnimationCurve {
    std::string path;
    std::string component;
    std::string field;

    static void Describe(Fields<ClipCurve>& f);
    bool operator==(const ClipCurve&) const = default;
    bool DrivesActive() const { return component.empty() && field == "active"; }
};

/// Calls the action `action` on every component of the animated object
/// that has one, when play passes `time`. The argument is converted to what
/// the action takes (a flag, a number or text).
struct ClipEvent {
    float time = 0;
    std::string action;
    std::string argument;

    static void Describe(Fields<ClipEvent>& f);
    bool operator==(const ClipEvent&) const = default;
};

class AnimationClip : public Asset {
public:
    static void Describe(Fields<AnimationClip>& f);

    /// The length of one pass: the written length, or else the last key or event.
    float Length() const;
    bool loop = false;
    float length = 0;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;

    // Building in code (tests, generated rigs).
    ClipCurve& AddCurve(std::string path, std::string component, std::string field, std::vector<Keyframe> keys);
    void AddEvent(float time, std::string action, std::string argument = {});
};

}  // namespace engine

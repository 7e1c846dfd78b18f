#pragma once
// AnimationCurve: a value over time drawn through keys. Clips use one per
// animated field; game code uses them directly for shapes that designers
// tune (a projectile's lift over its flight, depth by height). It is a plain
// value, copied freely, and written in content compactly:
//
//   lift: {keys: [{t: 0, v: 0, out: 2}, {t: 1, v: 0, in: -2}], post: PingPong}

#include <vector>

#include "engine/core/Fields.h"

namespace engine {

/// How a segment between two keys is drawn, chosen by the key at its start.
enum class KeyInterpolation : uint8_t {
    Tangent,   // cubic Hermite through this key's out and the next key's in tangent
    Linear,    // a straight line
    Constant,  // holds this key's value until the next key
    Smooth,    // eases in and out (flat tangents at both ends)
};
void DescribeEnum(EnumFields<KeyInterpolation>& e);

/// What the curve does before its first key or after its last.
enum class WrapMode : uint8_t { Clamp, Loop, PingPong };
void DescribeEnum(EnumFields<WrapMode>& e);

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key
    float outTangent = 0;  // slope leaving this key
    KeyInterpolation interpolation = KeyInterpolation::Tangent;

    static void Describe(Fields<Keyframe>& f);
    bool operator==(const Keyframe&) const = default;
};

struct AnimationCurve {
    std::vector<Keyframe> keys;  // kept sorted by time
    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;

    static void Describe(Fields<AnimationCurve>& f);
    bool operator==(const AnimationCurve&) const = default;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k);
    /// A line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    /// The value at `time`; 0 for a curve with no keys.
    float Evaluate(float time) const;
    /// Adds a key at its place in time; returns its index.
    size_t AddKey(Keyframe key);
    void SortKeys();
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    float Duration() const { return EndTime() - StartTime(); }
};

}  // namespace engine

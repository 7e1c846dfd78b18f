/*
 * Evaluates a keyed curve by wrapping the time into the keys' range, finding the two keys around
 * it by binary search and blending between them in the earlier key's mode. The search relies on
 * keys sorted by time, which the constructor and AddKey keep. Code that fills keys directly must
 * call SortKeys before Evaluate.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DescribeEnum(EnumFields<KeyInterpolation>& e) {
    e("Tangent", KeyInterpolation::Tangent)("Linear", KeyInterpolation::Linear)("Constant", KeyInterpolation::Constant)(
        "Smooth", KeyInterpolation::Smooth);
}

void DescribeEnum(EnumFields<WrapMode>& e) {
    e("Clamp", WrapMode::Clamp)("Loop", WrapMode::Loop)("PingPong", WrapMode::PingPong);
}

// Short field names: curves are written by hand in content, often many keys a line.
void Keyframe::Describe(Fields<Keyframe>& f) {
    f.Name("Keyframe");
    f.Add("t", &Keyframe::time);
    f.Add("v", &Keyframe::value);
    f.Add("in", &Keyframe::inTangent);
    f.Add("out", &Keyframe::outTangent);
    f.Add("mode", &Keyframe::interpolation);
}

void AnimationCurve::Describe(Fields<AnimationCurve>& f) {
    f.Name("AnimationCurve");
    f.Add("keys", &AnimationCurve::keys);
    f.Add("pre", &AnimationCurve::preWrap);
    f.Add("post", &AnimationCurve::postWrap);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // The slope serves as both tangents, which makes the default Tangent mode draw a straight
    // line: (0, 0) to (2, 6) gives 3. Two equal times would divide by zero, so they get a slope of
    // 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value}}); }

void AnimationCurve::SortKeys() {
    // The sort is stable, so keys that share a time keep their written order, which decides the
    // values on either side of a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

size_t AnimationCurve::AddKey(Keyframe key) {
    // A key goes after those with the same time: adding one at 1 to keys at 0, 1 and 1 returns
    // index 3.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    auto at = keys.insert(it, key);  // before begin(): the insert may move the keys
    return size_t(at - keys.begin());
}

namespace {

// Maps a time outside [start, end] back inside according to the wrap mode.
float Wrap(float time, float start, float end, WrapMode mode) {
    float length = end - start;
    // A range of no length would make fmod divide by zero below, so it clamps in every mode.
    if (length <= 0 || mode == WrapMode::Clamp) return std::clamp(time, start, end);
    float local = time - start;
    if (mode == WrapMode::Loop) {
        local = std::fmod(local, length);
        // fmod keeps the sign of the time: over the range 0 to 1, -0.25 stays -0.25 and is moved
        // up to 0.75.
        if (local < 0) local += length;
        return start + local;
    }
    float period = 2 * length;
    local = std::fmod(local, period);
    if (local < 0) local += period;
    // The second half of the period runs backwards: over the range 0 to 1, a time of 1.25 maps to
    // 2 - 1.25 = 0.75.
    return start + (local <= length ? local : period - local);
}

float Segment(const Keyframe& a, const Keyframe& b, float time) {
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    switch (a.interpolation) {
        case KeyInterpolation::Constant:
            return s >= 1 ? b.value : a.value;
        case KeyInterpolation::Linear:
            return a.value + (b.value - a.value) * s;
        case KeyInterpolation::Smooth: {
            float h = s * s * (3 - 2 * s);
            return a.value + (b.value - a.value) * h;
        }
        case KeyInterpolation::Tangent:
            break;
    }
    // Cubic Hermite basis; tangents are slopes in value per second, so they
    // scale by the segment's length.
    float s2 = s * s, s3 = s2 * s;
    // At s = 0 only h00 is 1 and at s = 1 only h01 is, so the curve passes through both keys
    // whatever the tangents.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    float start = keys.front().time, end = keys.back().time;
    if (time < start)
        time = Wrap(time, start, end, preWrap);
    else if (time > end)
        time = Wrap(time, start, end, postWrap);
    // These tests also catch wrapped times that land on an end. Past them the time is strictly
    // inside the range, so the search below finds neither begin() nor end() and both neighbours
    // exist.
    if (time <= start) return keys.front().value;
    if (time >= end) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    return Segment(a, b, time);
}

}  // namespace engine

/*
 * Turns linear progress into eased progress. Evaluate clamps its input and picks a curve; for most
 * families just the out form is written down, and In and InOut derive the other forms by mirroring
 * it. Quad, cubic, quart and expo have their in forms written out directly. The mirroring relies
 * on out forms that give 0 at 0 and 1 at 1.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void DescribeEnum(EnumFields<Ease>& e) {
    e("Linear", Ease::Linear);
    e("InSine", Ease::InSine)("OutSine", Ease::OutSine)("InOutSine", Ease::InOutSine);
    e("InQuad", Ease::InQuad)("OutQuad", Ease::OutQuad)("InOutQuad", Ease::InOutQuad);
    e("InCubic", Ease::InCubic)("OutCubic", Ease::OutCubic)("InOutCubic", Ease::InOutCubic);
    e("InQuart", Ease::InQuart)("OutQuart", Ease::OutQuart)("InOutQuart", Ease::InOutQuart);
    e("InExpo", Ease::InExpo)("OutExpo", Ease::OutExpo)("InOutExpo", Ease::InOutExpo);
    e("InBack", Ease::InBack)("OutBack", Ease::OutBack)("InOutBack", Ease::InOutBack);
    e("InElastic", Ease::InElastic)("OutElastic", Ease::OutElastic)("InOutElastic", Ease::InOutElastic);
    e("InBounce", Ease::InBounce)("OutBounce", Ease::OutBounce)("InOutBounce", Ease::InOutBounce);
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of about a tenth

// Four arcs of one parabola. As n is d squared, the value reaches 1 at t = 1/d, 2/d, 2.5/d and
// finally at t = 1. Between those landings it dips to 0.75, 0.9375 and 0.984375, the offsets added
// below.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // At t = 1 the formula gives about 1.0005, so the ends return t itself and the curve lands
    // exactly.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Without the test, 0 would map to 2^-10, about 0.001.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10); }

// The in and in-out forms of an ease made from its out form.
template <class F>
float In(F out, float t) {
    // Turns the out curve half a turn about (0.5, 0.5), so an overshoot past 1 becomes a dip below
    // 0 near the start.
    return 1 - out(1 - t);
}
template <class F>
float InOut(F out, float t) {
    // With outQuad, t = 0.25 gives (1 - 0.75) / 2 = 0.125 and t = 0.75 gives 0.875. The halves
    // meet at 0.5 because out(0) is 0.
    return t < 0.5f ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    auto outSine = [](float x) { return std::sin(x * kPi / 2); };
    auto outQuad = [](float x) { return 1 - (1 - x) * (1 - x); };
    auto outCubic = [](float x) { return 1 - std::pow(1 - x, 3.f); };
    auto outQuart = [](float x) { return 1 - std::pow(1 - x, 4.f); };
    // The formula stops at about 0.999 for x = 1, hence the exact 1.
    auto outExpo = [](float x) { return x >= 1 ? 1 : 1 - std::pow(2.f, -10 * x); };
    auto outBack = [](float x) {
        float y = x - 1;
        return 1 + (kBack + 1) * y * y * y + kBack * y * y;
    };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return In(outSine, t);
        case Ease::OutSine:
            return outSine(t);
        case Ease::InOutSine:
            return InOut(outSine, t);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return outQuad(t);
        case Ease::InOutQuad:
            return InOut(outQuad, t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return outCubic(t);
        case Ease::InOutCubic:
            return InOut(outCubic, t);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return outQuart(t);
        case Ease::InOutQuart:
            return InOut(outQuart, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return outExpo(t);
        case Ease::InOutExpo:
            return InOut(outExpo, t);
        case Ease::InBack:
            return In(outBack, t);
        case Ease::OutBack:
            return outBack(t);
        case Ease::InOutBack:
            return InOut(outBack, t);
        case Ease::InElastic:
            return In(OutElastic, t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(OutElastic, t);
        case Ease::InBounce:
            return In(OutBounce, t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(OutBounce, t);
    }
    // Reached by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine

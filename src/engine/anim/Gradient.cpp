/*
 * Samples a colour ramp by finding the neighbouring keys around a time and blending between them,
 * with the end colours held outside the keys.
 */
#include "engine/anim/Gradient.h"

namespace engine {

void GradientKey::Describe(Fields<GradientKey>& f) {
    f.Name("GradientKey");
    f.Add("t", &GradientKey::time);
    f.Add("color", &GradientKey::color);
}

void Gradient::Describe(Fields<Gradient>& f) {
    f.Name("Gradient");
    f.Add("keys", &Gradient::keys);
}

Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().color;
    // Relies on the keys being sorted. Two keys at 0.5 make a hard step: t = 0.5 still takes the
    // first one's colour, a later t starts from the second.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const GradientKey& a = keys[i - 1];
            const GradientKey& b = keys[i];
            float span = b.time - a.time;
            return LerpColor(a.color, b.color, span > 0 ? (t - a.time) / span : 1);
        }
    }
    return keys.back().color;
}

}  // namespace engine

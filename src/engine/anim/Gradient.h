#pragma once
// Gradient: a colour over a 0..1 span, for particles' colour over their
// lifetime and a trail's colour along its length. A plain value.
//
//   colour: {keys: [{t: 0, color: [1, 0.8, 0.2, 1]}, {t: 1, color: [1, 0.2, 0, 0]}]}

#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct GradientKey {
    float time = 0;
    Color color;
    static void Describe(Fields<GradientKey>& f);
    bool operator==(const GradientKey&) const = default;
};

struct Gradient {
    std::vector<GradientKey> keys;  // sorted by time; none reads as white
    static void Describe(Fields<Gradient>& f);
    bool operator==(const Gradient&) const = default;

    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }
    Color Evaluate(float t) const;
};

/// The channel-wise blend of two colours.
Color LerpColor(Color a, Color b, float t);

}  // namespace engine

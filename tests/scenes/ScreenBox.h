#pragma once
// Where the controls of a screen stand on the screen, in pixels from the
// top left, for the tests that lay a real screen out at the window shapes
// the game is made for and check what covers what.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/text/Text.h"

namespace scenetest {

/// A rectangle on the screen, in pixels from the top left.
struct Box {
    float x0, y0, x1, y1;
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Within(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    /// The part of this box inside `o` (empty where they do not meet).
    Box Clipped(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    /// Whether every edge lies within `pixels` of `o`'s.
    bool Matches(const Box& o, float pixels = 1) const {
        return std::abs(x0 - o.x0) <= pixels && std::abs(y0 - o.y0) <= pixels && std::abs(x1 - o.x1) <= pixels &&
               std::abs(y1 - o.y1) <= pixels;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x0 << ", " << b.y0 << ") to (" << b.x1 << ", " << b.y1 << ")";
}

/// Whether every point of `b` lies in `u` or in `v`: what one window's
/// frame and a part riding its edge together hide of the window behind.
inline bool WithinEither(const Box& b, const Box& u, const Box& v) {
    // Cut `b` at the other two boxes' edges; each cell lies wholly in or
    // wholly out of each, so its centre tells.
    float xs[6] = {b.x0, b.x1, u.x0, u.x1, v.x0, v.x1}, ys[6] = {b.y0, b.y1, u.y0, u.y1, v.y0, v.y1};
    std::sort(xs, xs + 6);
    std::sort(ys, ys + 6);
    auto in = [](const Box& o, float x, float y) { return x >= o.x0 && x <= o.x1 && y >= o.y0 && y <= o.y1; };
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            const float x = (xs[i] + xs[i + 1]) / 2, y = (ys[j] + ys[j + 1]) / 2;
            if (xs[i] < b.x0 || xs[i + 1] > b.x1 || ys[j] < b.y0 || ys[j + 1] > b.y1) continue;
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
            if (!in(u, x, y) && !in(v, x, y)) return false;
        }
    return true;
}

/// `b` with `room` added on every side: what must stay clear of another
/// box for the two to keep that much room between them.
inline Box Widened(const Box& b, float room) { return {b.x0 - room, b.y0 - room, b.x1 + room, b.y1 + room}; }

inline Box Around(std::initializer_list<glm::vec2> points) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (glm::vec2 p : points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

/// A control's rectangle on the screen.
inline Box OnScreen(engine::Object* o) {
    engine::Canvas* canvas = o->GetComponentInParent<engine::Canvas>();
    glm::vec3 c[4];
    o->GetTransform()->WorldCorners(c);
    return Around({canvas->WorldToScreen(c[0]), canvas->WorldToScreen(c[1]), canvas->WorldToScreen(c[2]),
                   canvas->WorldToScreen(c[3])});
}

/// Where a text's letters are drawn on the screen, glyph by glyph as its
/// font shapes them (empty where it draws none). The font needs a drawing
/// device, so a test calling this holds the shipped fonts.
inline Box Inked(engine::Text* text) {
    engine::Canvas* canvas = text->GetObject()->GetComponentInParent<engine::Canvas>();
    engine::MeshBuilder mesh;
    text->BuildMesh(mesh);
    const glm::mat4& toWorld = text->GetObject()->GetTransform()->LocalToWorld();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& v : mesh.vertices) {
        const glm::vec2 p = canvas->WorldToScreen(toWorld * glm::vec4(v.x, v.y, 0, 1));
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    return b;
}

/// A box of `sized`'s width and height centred on `around`: where a frame
/// that glides to a control comes to rest round it.
inline Box CentredOn(const Box& around, const Box& sized) {
    const float w = sized.x1 - sized.x0, h = sized.y1 - sized.y0;
    const float cx = (around.x0 + around.x1) / 2, cy = (around.y0 + around.y1) / 2;
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

/// A control's centre across, in world units (for comparing the order of
/// controls on one canvas).
inline float WorldCentreX(engine::Object* o) {
    glm::vec3 c[4];
    o->GetTransform()->WorldCorners(c);
    return (c[0].x + c[2].x) / 2;
}

/// A control's centre across in its parent's units, for a window laid out
/// on no screen.
inline float LocalCentreX(engine::Object* o) {
    const engine::Transform* t = o->GetTransform();
    return t->LocalPosition().x + t->LocalRect().Center().x;
}

/// The window shapes the game is made for.
inline constexpr std::pair<int, int> kWindowSizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2400, 1080}};

}  // namespace scenetest

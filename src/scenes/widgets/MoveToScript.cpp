/*
 * Runs three independent tweens, each armed by its own call and advanced by Step once a frame. A
 * call turns the remaining distance and the duration into a constant speed and stores the target;
 * a timer above zero is what marks that tween as running. When the timer runs out, Step writes the
 * stored target itself, so uneven frames leave no error behind.
 */
#include "scenes/widgets/MoveToScript.h"

#include <cmath>

#include "engine/core/World.h"

void MoveToScript::Describe(engine::Fields<MoveToScript>& f) { f.Base<engine::Component>().Name("MoveToScript"); }

void MoveToScript::Awake() {
    img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    txt = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

// The image wins when the object has both; without an image or a text the result is null.
engine::Graphic* MoveToScript::Faded() const {
    if (img) return img.Get();
    return txt.Get();
}

// Moving 300 units in 0.5 s gives a speed of 600. A time of zero or less, or no distance to cover,
// returns before the timer is set.
void MoveToScript::MoveTo(float x, float y, float time) {
    glm::vec3 p = GetTransform()->LocalPosition();
    float distance = std::hypot(x - p.x, y - p.y);
    speed = time > 0 ? distance / time : 0;
    if (speed == 0) return;
    moveTime = time;
    dest = {x, y};
}

void MoveToScript::ScaleTo(float scale, float time) {
    float current = GetTransform()->LocalScale().x;
    scaleSpeed = time > 0 ? (scale - current) / time : 0;
    if (scaleSpeed == 0) return;
    scaleTime = time;
    destScale = {scale, scale};
}

void MoveToScript::FadeTo(float opacity, float time) {
    engine::Graphic* g = Faded();
    float current = g ? g->GetColor().a : 1;
    fadeSpeed = time > 0 ? (opacity - current) / time : 0;
    if (fadeSpeed == 0) return;
    fadeTime = time;
    destOpacity = opacity;
}

// Clearing the timers leaves the widget where it is, with no jump to the targets.
void MoveToScript::ResetAction() { moveTime = scaleTime = fadeTime = 0; }

namespace {
/// `from` moved towards `to` by at most `step`.
glm::vec2 Towards(glm::vec2 from, glm::vec2 to, float step) {
    glm::vec2 d = to - from;
    float left = std::hypot(d.x, d.y);
    // Returning the target here prevents overshoot: with 4 left and a step of 10 the result is the
    // target.
    if (left <= step || left == 0) return to;
    return from + d / left * step;
}
}  // namespace

void MoveToScript::Update() { Step(float(engine::Time::deltaTime())); }

void MoveToScript::Step(float dt) {
    engine::Transform* t = GetTransform();
    if (scaleTime > 0) {
        scaleTime -= dt;
        glm::vec3 s = t->LocalScale();
        // The speed is negative when shrinking, but Towards expects a length, hence the absolute
        // value.
        glm::vec2 next = scaleTime <= 0 ? destScale : Towards({s.x, s.y}, destScale, std::abs(scaleSpeed) * dt);
        t->SetLocalScale({next.x, next.y, s.z});
    }
    if (moveTime > 0) {
        moveTime -= dt;
        glm::vec3 p = t->LocalPosition();
        glm::vec2 next = moveTime <= 0 ? dest : Towards({p.x, p.y}, dest, speed * dt);
        t->SetLocalPosition({next.x, next.y, p.z});
    }
    if (fadeTime > 0) {
        fadeTime -= dt;
        if (engine::Graphic* g = Faded()) {
            engine::Color c = g->GetColor();
            c.a = fadeTime <= 0 ? destOpacity : c.a + fadeSpeed * dt;
            g->SetColor(c);
        }
    }
}

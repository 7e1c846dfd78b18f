#pragma once
// MoveToScript: a small tween of one widget's position, scale and opacity,
// each running for a given time at a constant speed and landing exactly.
// The tab strip's icons, labels and arrows are driven by it.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class MoveToScript : public engine::Component {
public:
    static void Describe(engine::Fields<MoveToScript>& f);

    void MoveTo(float x, float y, float time);
    void ScaleTo(float scale, float time);
    void FadeTo(float opacity, float time);
    /// Stops all three.
    void ResetAction();
    bool Moving() const { return moveTime > 0; }

    glm::vec2 dest{0};
    float moveTime = 0, speed = 0, scaleSpeed = 0, scaleTime = 0;
    glm::vec2 destScale{1};
    float fadeSpeed = 0, fadeTime = 0, destOpacity = 1;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txt;

protected:
    void Awake() override;
    void Update() override;
    /// One frame of the three tweens.
    void Step(float dt);

private:
    engine::Graphic* Faded() const;
};

/*
 * Each frame, compares the sprite's world width with the camera's view and sets the x scale to
 * cover it.
 */
#include "scenes/BackdropFill.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void BackdropFill::Describe(engine::Fields<BackdropFill>& f) {
    f.Base<engine::Component>();
    f.Add("bleed", &BackdropFill::bleed);
}

float BackdropFill::WidthScale(float spriteWidth, float viewWidth, float authored) {
    if (spriteWidth <= 0 || authored <= 0) return authored;
    // A sprite 10 units wide authored at 1.5 paints 15; a view of 20 then gives 1.5 * 20 / 15 = 2.
    const float painted = spriteWidth * authored;
    return viewWidth > painted ? authored * viewWidth / painted : authored;
}

// Kept from before the first stretch: scaling from the current value instead would stop the
// backdrop shrinking back when the window narrows.
void BackdropFill::Awake() { _authoredX = GetTransform()->LocalScale().x; }

void BackdropFill::LateUpdate() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::Main();
    if (!renderer || !camera || !renderer->GetSprite()) return;
    const engine::Sprite* sprite = renderer->GetSprite();
    const float spriteWidth = sprite->PixelSize().x / sprite->pixelsPerUnit;
    const float viewWidth = 2 * (camera->HalfExtents().x + bleed);
    glm::vec3 scale = GetTransform()->LocalScale();
    const float x = WidthScale(spriteWidth, viewWidth, _authoredX);
    if (scale.x != x) {
        scale.x = x;
        GetTransform()->SetLocalScale(scale);
    }
}

#pragma once
// BackdropFill: keeps a scene's painted backdrop (a world sprite on the same
// object) as wide as the main camera's view. The backdrops are painted for
// a 16:9 window; on a wider one the sides would show the bare clear colour,
// so the sprite is stretched across, never up or down, which keeps the
// ground line where the figures and buttons stand. On a window no wider
// than the painting the authored scale is left alone. It follows the sprite
// and the window each frame, as both can change while the scene runs.
// A scene whose camera shakes gives the backdrop a bleed: that much more
// painting on either side of the view, so a jolt never bares an edge.

#include "engine/core/Component.h"

class BackdropFill : public engine::Component {
public:
    static void Describe(engine::Fields<BackdropFill>& f);

    /// The x scale that makes a sprite of this world width span a view of
    /// that world width, from the authored x scale: never below it.
    static float WidthScale(float spriteWidth, float viewWidth, float authored);

    /// World units of painting kept beyond each side of the view.
    float bleed = 0;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float _authoredX = 1;
};

#pragma once
// SpriteRenderer: draws a sprite in the world at its object's placement.
// Sprites sort with canvases by sorting layer, then order in layer, then
// depth (a smaller z is nearer and drawn later), then creation order.
// In sliced mode the sprite is stretched to `size` (world units) with its
// nine-slice corners kept. It lives as long as its object.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };
void DescribeEnum(EnumFields<SpriteDrawMode>& e);

class SpriteRenderer : public Component {
public:
    static void Describe(Fields<SpriteRenderer>& f);
    SpriteRenderer();
    ~SpriteRenderer() override;
    /// Every enabled sprite renderer on an active object (the draw system's list).
    static const std::vector<SpriteRenderer*>& Enabled();

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color c);
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool on);
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode);
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size);
    uint64_t Sequence() const { return _sequence; }

    /// The corners in local units (lower-left, upper-left, upper-right,
    /// lower-right) and texture coordinates (y upward) of each quad drawn.
    /// One quad when simple, up to nine when sliced.
    int Quads(glm::vec2 pos[9][4], glm::vec2 uv[9][4]) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    glm::vec2 _size{1, 1};
    uint64_t _sequence = 0;
    size_t _slot = size_t(-1);  // index in the enabled list
};

/// Splits `rect` into up to nine slices keeping `border` (left, bottom,
/// right, top in the rect's units) unstretched; borders larger than the
/// rect shrink in proportion. Fills the slice rectangles and their texture
/// rectangles (inside `uv`, whose borders are `uvBorder`); returns how many.
int NineSlice(Rect rect, glm::vec4 border, Rect uv, glm::vec4 uvBorder, Rect outRects[9], Rect outUvs[9]);

}  // namespace engine

#pragma once
// RawImage: an interface graphic that shows a texture (or the part of it
// named by uvRect, y upward) stretched over its rectangle; for pictures
// made at run time rather than sprites from the content.

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& f);
    Texture* GetTexture() const { return _texture.Get(); }
    void SetTexture(Texture* texture);
    Rect UvRect() const { return _uvRect; }
    void BuildMesh(MeshBuilder& mesh) override;

private:
    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine

/*
 * Draws one texture as a single tinted quad over the object's local rectangle, with a default
 * texture id when none is set.
 */
#include "engine/render/RawImage.h"

namespace engine {

void RawImage::Describe(Fields<RawImage>& f) {
    f.Base<Graphic>().Name("RawImage");
    f.Add("texture", &RawImage::_texture);
}

void RawImage::SetTexture(Texture* texture) {
    // Setting the same texture again must not cause a mesh rebuild.
    if (_texture == texture) return;
    _texture = texture;
    SetVerticesDirty();
}

void RawImage::BuildMesh(MeshBuilder& mesh) {
    Texture* t = _texture.Get();
    mesh.SetTexture(t ? t->Id() : platform::TextureId{});
    mesh.Quad(GetTransform()->LocalRect(), _uvRect, _color);
}

}  // namespace engine

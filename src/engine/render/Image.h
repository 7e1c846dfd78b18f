#pragma once
// Image: an interface graphic that shows a sprite in its rectangle:
// stretched (Simple), as a nine-slice frame (Sliced), partly filled
// (Filled: a bar across or up, or a clock sweep), or repeated (Tiled).
// One sprite pixel is one canvas unit at 100 pixels a unit.

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled, Tiled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
void DescribeEnum(EnumFields<ImageType>& e);
void DescribeEnum(EnumFields<FillMethod>& e);

class Image : public Graphic {
public:
    static void Describe(Fields<Image>& f);

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    // A simple image that fills its whole rectangle at the sprite's own
    // aspect, cropping what overflows evenly on both sides (backdrops on
    // screens of any shape).
    bool EnvelopeAspect() const { return _envelopeAspect; }
    void SetEnvelopeAspect(bool on);

    /// The sprite's own size in canvas units (zero without a sprite).
    glm::vec2 NativeSize() const;

    void BuildMesh(MeshBuilder& mesh) override;
    glm::vec2 PreferredSize() override { return NativeSize(); }

private:
    Rect DrawRect(Rect r) const;
    Rect EnvelopeUv(Rect r, Rect uv) const;
    void BuildFilled(MeshBuilder& mesh, Rect r, Rect uv);
    void BuildTiled(MeshBuilder& mesh, Rect r, Rect uv);

    Ref<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _envelopeAspect = false;
};

}  // namespace engine

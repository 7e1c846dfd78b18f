#pragma once
// GameTitle: the game's title logo. This build shows one logo on both the
// logo image and its mask; the other editions' logos stay unused.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

class GameTitle : public engine::Component {
public:
    static void Describe(engine::Fields<GameTitle>& f);

    engine::Ref<engine::Image> _imgLogo, _imgMask;
    engine::Ref<engine::Sprite> _title_Default, _title_MENA, _title_China, _title_Korea;

protected:
    void Awake() override;
};

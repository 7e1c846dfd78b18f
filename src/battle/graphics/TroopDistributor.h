#pragma once
// TroopDistributor: lays up to sixteen soldier sprites out as a small
// isometric block, the two middle columns first, then the back and the
// front; cavalry stand further apart than foot. Designers place it on
// scene objects; nothing in the battle calls it.

#include <array>
#include <vector>

#include "battle/graphics/IsometricConverter.h"
#include "data/army/CharEnums.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class TroopDistributor : public engine::Component {
public:
    static void Describe(engine::Fields<TroopDistributor>& f);

    static int TroopSizeByType(CharClass type);
    static float TroopPaceByType(CharClass type);

    void RefreshPosition();

    std::vector<engine::Ref<engine::Template>> troopTemplates;
    CharClass troopType = CharClass::Inf;
    int number = 0;
    IsometricConverter* mConverter = &IsometricConverter::Default();
    float length = 0.9f;
    float angle = 0.59f;
    std::vector<engine::Ref<engine::SpriteRenderer>> troops;
    CharClass _curType = CharClass::Inf;
    std::array<int, 16> indices{10, 6, 9, 5, 11, 7, 8, 4, 15, 14, 13, 12, 3, 2, 1, 0};
};

#pragma once
// RewardItemUI: one reward line of the battle result: "+amount" with the
// reward's icon, or the glory won (green) or lost (red) with the trophy.

#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class RewardItemData;

class RewardItemUI : public engine::Component {
public:
    static void Describe(engine::Fields<RewardItemUI>& f);
    void Setup(const RewardItemData& reward);

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Sprite> spriteTrophy;
};

/// A chest line of the same screen; it has no behaviour of its own.
class RewardChestItem : public engine::Component {
public:
    static void Describe(engine::Fields<RewardChestItem>& f) { f.Base<engine::Component>().Name("RewardChestItem"); }
};

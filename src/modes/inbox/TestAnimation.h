#pragma once
// TestAnimation: a developer's trial of the campaign star chests: each
// selection flies one or two stars to the star bar, and the 15-star and
// 30-star chests pop up as the bar passes their marks.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

class TestAnimation : public engine::Component {
public:
    static void Describe(engine::Fields<TestAnimation>& f);

    void OnSelected();
    void OnStarArrived();
    void AddSliderValue(int value);
    void TriggerChestAnimation();
    void CheckAnimationofChest(engine::Object* chest, engine::Object* mark);
    /// How many stars a selection flies: floor(2 x r + 1) for r in [0, 1).
    static int StarCount(float random01);

    engine::Ref<engine::Slider> _starSlider;
    engine::Ref<engine::Object> _totalCampaignStar;
    engine::Ref<engine::Text> _txtStar;
    engine::Ref<engine::Object> _15starChest;
    engine::Ref<engine::Object> _30starChest;
    engine::Ref<engine::Object> _15Mark;
    engine::Ref<engine::Object> _30Mark;
};

#pragma once
// TimeBar: a countdown bar that redraws once a second: the front image
// fills with the time gone by and the text shows the time left.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class TimeBar : public engine::Component {
public:
    static void Describe(engine::Fields<TimeBar>& f);

    void Enable(double totalSeconds, double remainingSeconds, float speed);

    double totalTime = 0, remainTime = 0;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> imgBack, imgFront;
    float speed = 0;

protected:
    void Update() override;

private:
    float _subTime = 0;
};

/*
 * Counts the remaining time down by each frame's delta and redraws fill and text about once a
 * second. Enable sets the times and the speed; a speed of zero or less halts countdown and drawing
 * alike.
 */
#include "scenes/hud/TimeBar.h"

#include "engine/core/World.h"
#include "foundation/utility/Formatter.h"

void TimeBar::Describe(engine::Fields<TimeBar>& f) {
    f.Base<engine::Component>().Name("TimeBar");
    f.Add("totalTime", &TimeBar::totalTime);
    f.Add("remainTime", &TimeBar::remainTime);
    f.Add("text", &TimeBar::text);
    f.Add("imgBack", &TimeBar::imgBack);
    f.Add("imgFront", &TimeBar::imgFront);
    f.Add("speed", &TimeBar::speed);
}

void TimeBar::Enable(double totalSeconds, double remainingSeconds, float newSpeed) {
    totalTime = totalSeconds;
    remainTime = remainingSeconds;
    speed = newSpeed;
}

void TimeBar::Update() {
    if (speed <= 0) return;
    float dt = float(engine::Time::deltaTime());
    _subTime -= dt;
    remainTime -= dt;
    if (_subTime >= 0) return;
    // _subTime starts at 0, so the first positive delta draws at once. With 60 total and 45 left,
    // the fill is 1 - 45/60 = 0.25.
    _subTime = 1;
    // A bar without a total shows nothing gone by rather than dividing by zero.
    if (imgFront) imgFront->SetFillAmount(totalTime > 0 ? float(1 - remainTime / totalTime) : 0.0f);
    if (text) text->SetText(Qirv::Utility::Formatter::TimeToString(remainTime));
}

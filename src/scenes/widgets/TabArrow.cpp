/*
 * Plays a tab arrow's entrance as a small state machine: ShowAt resets the arrow and enters state
 * 0, and Update leads it through widening, two timed moves and a final one, after which state 3
 * rests. Positions are offsets from targetPos.x multiplied by side, so the same numbers serve both
 * arrows mirrored.
 */
#include "scenes/widgets/TabArrow.h"

#include "engine/core/World.h"

void TabArrow::Describe(engine::Fields<TabArrow>& f) {
    f.Base<MoveToScript>().Name("TabArrow");
    f.Add("side", &TabArrow::side);
    f.Add("offsetY", &TabArrow::offsetY);
    f.Add("startOffsetX", &TabArrow::startOffsetX);
    f.Add("endOffsetX", &TabArrow::endOffsetX);
    f.Add("bounce", &TabArrow::bounce);
}

void TabArrow::ShowAt(float x, float y) {
    targetPos = {x, y};
    moveTime = 0;
    GetTransform()->SetLocalPosition({x + startOffsetX * float(side), offsetY, 0});
    // A previous showing leaves the width at 1; without this reset state 0 would skip the
    // widening.
    GetTransform()->SetLocalScale({0, 1, 1});
    if (auto* g = img ? static_cast<engine::Graphic*>(img.Get()) : txt.Get()) g->SetColor({1, 1, 1, 0});
    FadeTo(1, 0.3f);
    state = 0;
}

void TabArrow::Update() {
    float dt = float(engine::Time::deltaTime());
    Step(dt);
    float s = float(side);
    switch (state) {
        case 0: {
            glm::vec3 scale = GetTransform()->LocalScale();
            if (scale.x < 1) {
                // The width grows by 5 a second, so it is full after about 0.2 s. The second test
                // lets the frame that reaches 1 go straight on to the first move.
                scale.x += dt * 5;
                if (scale.x < 1) {
                    GetTransform()->SetLocalScale(scale);
                    break;
                }
            }
            // With the target at 100, endOffsetX 50, bounce 10 and side 1, the three moves go to
            // 140, 155 and 150; with side -1 they go to 60, 45 and 50.
            MoveTo(targetPos.x + (endOffsetX - bounce) * s, offsetY, 0.2f);
            state = 1;
            // This countdown repeats the duration given to MoveTo; change the two together, or the
            // next move starts early or late.
            time = 0.2f;
            GetTransform()->SetLocalScale({1, 1, 1});
            break;
        }
        case 1:
            time -= dt;
            if (time <= 0) {
                MoveTo(targetPos.x + (endOffsetX + bounce * 0.5f) * s, offsetY, 0.1f);
                state = 2;
                time = 0.1f;
            }
            break;
        case 2:
            time -= dt;
            if (time <= 0) {
                MoveTo(targetPos.x + endOffsetX * s, offsetY, 0.1f);
                state = 3;
            }
            break;
        default:
            break;
    }
}

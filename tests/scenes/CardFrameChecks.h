#pragma once
// How the remote's frame comes to rest round a card, for the screens that
// list cards: the frame wholly round the card, its band above the troop's
// rarity tab and the general's crown, no far larger than the card, and the
// card's own focus ring where the frame is, so that the two draw as one.

#include <string>

#include <gtest/gtest.h>

#include "ScreenBox.h"
#include "engine/core/Object.h"
#include "navigation/DpadIndicator.h"

namespace scenetest {

/// Checks the frame round the card whose select button is `select` (the
/// indicator already shown on it) and answers where the frame rests.
inline Box ExpectFrameRoundCard(DpadInput::DpadIndicator* indicator, engine::Object* select, const std::string& name) {
    // A general's crown peaks, outline and all, 2 units above the top of the
    // card's 428-unit-tall art (a troop's tab stands lower); the frame's dark
    // and gold band reaches 13 units in from its edge.
    constexpr float kCardHeight = 428, kCrownPeak = -2, kBand = 13;
    const Box drawn = OnScreen(select);
    // The frame glides to the card over the next frames: its size, laid
    // round the card.
    const Box frame = CentredOn(drawn, OnScreen(indicator->GetObject()));
    const float fh = frame.y1 - frame.y0;
    EXPECT_TRUE(drawn.Within(frame)) << name << " at " << drawn << " in the frame " << frame;
    // Pixels to one unit of the card's art, and of the frame's.
    const float unit = (drawn.y1 - drawn.y0) / kCardHeight;
    const float frameUnit = fh / indicator->GetTransform()->SizeDelta().y;
    EXPECT_LE(frame.y0 + kBand * frameUnit, drawn.y0 + kCrownPeak * unit)
        << name << ": the frame's band covers the top of the tab or the crown";
    EXPECT_LT(fh, (drawn.y1 - drawn.y0) * 1.15f) << name << ": a frame far larger than the card";
    engine::Object* ring = select->Find("FocusRing");
    EXPECT_NE(ring, nullptr) << name << " has no focus ring";
    if (ring) {
        EXPECT_TRUE(OnScreen(ring).Matches(frame, 1.5f))
            << name << ": the card's mark at " << OnScreen(ring) << " beside the frame at " << frame;
    }
    return frame;
}

}  // namespace scenetest
